// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/ListOrder.h"

#include <algorithm>

namespace {

char Fold(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

int CompareFolded(std::string_view a, std::string_view b) {
    std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        auto ca = static_cast<unsigned char>(Fold(a[i]));
        auto cb = static_cast<unsigned char>(Fold(b[i]));
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

}  // namespace

bool ListLess(std::string_view a, std::string_view b) {
    int folded = CompareFolded(a, b);
    return folded != 0 ? folded < 0 : a < b;
}

void SortList(std::vector<std::string>& items) {
    std::stable_sort(items.begin(), items.end(),
                     [](const std::string& x, const std::string& y) { return ListLess(x, y); });
}

int FindPrefix(const std::vector<std::string>& items, std::string_view prefix) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        std::string_view item = items[i];
        if (item.size() >= prefix.size() &&
            CompareFolded(item.substr(0, prefix.size()), prefix) == 0) {
            return static_cast<int>(i);
        }
    }
    return -1;
}
