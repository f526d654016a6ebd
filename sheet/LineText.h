// SPDX-License-Identifier: GPL-3.0-or-later

// What a worksheet line is before it is read: empty, a comment, an
// expression, or a name and the expression it is given; and the words in it
// that could be names.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace sheet {

struct LineParts {
    enum class Kind { Empty, Comment, Expression, Definition, Fault };
    Kind kind = Kind::Empty;
    std::string name;               // a Definition's
    std::size_t expressionAt = 0;   // where the expression starts in the line
    std::size_t expressionEnd = 0;  // and where it ends: the comment's '#' or the line's end
    std::string fault;              // a Fault's reason
    std::size_t position = std::string::npos;
};

LineParts SplitLine(std::string_view line);

// Whether text is a name a line may define ([A-Za-z_][A-Za-z0-9_]*).
bool IsSheetName(std::string_view text);

// Every stretch of the expression the reader may look up as one word that
// could be a sheet name: each run of letters, digits and _ from a letter or
// _ that no letter or _ comes before, up to a digit in it or its end. More
// than the reader looks up, never fewer; each one once.
std::vector<std::string> NameCandidates(std::string_view expression);

// The place of word standing as a whole name in text, or npos.
std::size_t FindName(std::string_view text, std::string_view word);

}  // namespace sheet
