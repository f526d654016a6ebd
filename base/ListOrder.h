// SPDX-License-Identifier: GPL-3.0-or-later

// The order and search of the form's lists and chooser: case-insensitive, as
// the platform's sorted list boxes were, so index 0 is the alphabetically
// first item whatever case its name starts with.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Only A to Z are folded; names are UTF-8 and other bytes compare as they are.
// Names equal but for case fall back to byte order so the order is total.
bool ListLess(std::string_view a, std::string_view b);

void SortList(std::vector<std::string>& items);

// The first item, in list order, that begins with prefix (case-insensitive);
// -1 when none does.
int FindPrefix(const std::vector<std::string>& items, std::string_view prefix);
