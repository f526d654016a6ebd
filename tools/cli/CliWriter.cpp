// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/cli/CliWriter.h"

#include "base/TerminalText.h"

// Builds the visible form of a text in shown_, cleared on each call, and hands it to Put in one
// piece.
CliWriter& CliWriter::operator<<(std::string_view text) {
    shown_.clear();
    AppendVisibleText(shown_, text);
    Put(shown_);
    return *this;
}

CliWriter& CliWriter::operator<<(Lines text) {
    shown_.clear();
    for (std::size_t start = 0; start < text.text.size();) {
        std::size_t end = text.text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.text.size();
        AppendVisibleText(shown_, text.text.substr(start, end - start));
        // Only a break present in the text is copied: "a\nb" gets none at its end.
        if (end < text.text.size())
            shown_ += '\n';
        start = end + 1;
    }
    Put(shown_);
    return *this;
}
