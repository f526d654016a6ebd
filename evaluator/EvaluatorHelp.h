// SPDX-License-Identifier: GPL-3.0-or-later

// The evaluator's help: the requests that ask for it and the text it writes.
#pragma once

#include <string_view>

namespace evaluator {

// The whole help text, from its leading newline to its trailing one.
std::string_view HelpText();

// Whether the prepared text (blanks removed, lower case) is "help", "/h", "?"
// or "/?".
inline bool IsHelpRequest(std::string_view prepared) {
    return prepared == "help" || prepared == "/h" || prepared == "?" || prepared == "/?";
}

// The same question of a text as typed: blanks are dropped and letters
// lowered first, as the evaluation does before it asks.
bool AsksForHelp(std::string_view typed);

}  // namespace evaluator
