// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/UnitSpelling.h"

#include <algorithm>
#include <vector>

std::string Plural(std::string_view name) {
    if (name.starts_with("degree "))
        return "degrees" + std::string(name.substr(6));
    std::size_t end = name.size();
    // Cuts at the earliest stop: "foot (US Survey)" splits at 4 into "foot" and " (US Survey)". A
    // stop that is absent gives npos, which min ignores.
    for (std::string_view stop : {"/", " (", "(", "²", "³", "·"})
        end = std::min(end, name.find(stop));
    const std::string_view head = name.substr(0, end);
    const std::string_view rest = name.substr(end);
    const std::size_t wordStart =
        head.rfind(' ') == std::string_view::npos ? 0 : head.rfind(' ') + 1;
    const std::string_view last = head.substr(wordStart);
    // Refuses last words under three letters, with non-letters or all in capitals, as these are
    // more likely symbols than nouns. The length test also keeps the index size - 2 below in
    // range.
    if (last.size() < 3 || !std::all_of(last.begin(), last.end(), IsAlpha) ||
        std::all_of(last.begin(), last.end(), [](char c) { return c >= 'A' && c <= 'Z'; }) ||
        last == "feet")
        return {};
    std::string plural(head.substr(0, wordStart));
    if (last == "foot") {
        plural += "feet";
    } else if (last.ends_with("s") || last.ends_with("x") || last.ends_with("z") ||
               last.ends_with("ch") || last.ends_with("sh")) {
        // A "y" after a consonant becomes "ies", as in "century" to "centuries", while "day" falls
        // through to "days".
        plural.append(last).append("es");
    } else if (last.ends_with("y") &&
               std::string_view("aeiou").find(last[last.size() - 2]) == std::string_view::npos) {
        plural.append(last.substr(0, last.size() - 1)).append("ies");
    } else {
        plural.append(last).append("s");
    }
    return plural.append(rest);
}

// Keeps one row of the usual table instead of all of it. A swap of neighbours counts as two edits,
// so "metre" and "meter" are 2 apart.
std::size_t EditDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            // The old value is saved before it is overwritten, because the next column needs it as
            // its diagonal.
            const std::size_t above = row[j];
            row[j] =
                std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0U : 1U)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

std::string BritishSpelling(std::string_view name) {
    std::string out(name);
    bool changed = false;
    for (std::string_view from : {"meter", "liter"}) {
        for (std::size_t at = out.find(from); at != std::string::npos; at = out.find(from, at)) {
            // Swaps the final "er" for "re" without changing the length, so the position stays
            // valid, and the rewritten word no longer matches the search.
            out.replace(at + 3, 2, "re");
            changed = true;
        }
    }
    return changed ? out : std::string();
}
