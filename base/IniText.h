// SPDX-License-Identifier: GPL-3.0-or-later

// The store's escapes, both ways. Names carry data (custom unit keys,
// category names), so any byte may stand in one; a byte that would be read as
// syntax is escaped on the way out and unescaped on the way in, and the two
// directions live side by side so that they cannot drift apart.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Where a text stands in the file: each place has its own syntax to escape.
enum class IniField { SectionName, EntryName, Value };

// Appends text escaped for its place. Ordinary names stay readable
// ("Format=0"); escaped are backslash, control characters, "=" in names, "]"
// in section names, a leading "[", ";" or "#" in names, and blanks at either
// end (which a hand editor would not see).
void AppendIniEscaped(std::string& out, std::string_view text, IniField field);

// Reads escaped text from line[pos] up to an unescaped stop character (or the
// end when stop is 0), leaving pos on the stop: a view into line when it holds
// no escape, else unescaped and appended to scratch, which must have room for
// the rest of the line (so that no earlier view into it moves). False on a
// malformed escape or a missing stop.
bool ReadIniField(std::string_view line, std::size_t& pos, char stop, std::string& scratch,
                  std::string_view& out);
