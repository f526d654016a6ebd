// SPDX-License-Identifier: GPL-3.0-or-later

// Text from the user, a file or the store on its way to a terminal. A unit
// name holding ESC or a C1 control would otherwise retitle the terminal, move
// its cursor or answer back on its input; every writer of such text to a
// terminal (or a file meant for one) passes it through here.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The text with every C0 control, DEL, C1 control (U+0080-U+009F) and byte
// that is no part of valid UTF-8 written as \xNN, so that it is seen and not
// obeyed. Everything else, other characters and the backslash included, is
// kept as it is.
std::string VisibleText(std::string_view text);
// The same, appended to out.
void AppendVisibleText(std::string& out, std::string_view text);

// The length of the well-formed UTF-8 sequence of two to four bytes at
// text[at], 0 when the bytes there form none (an ASCII byte, a stray
// continuation byte, an overlong form, a surrogate, a code point past
// U+10FFFF or a sequence cut short).
std::size_t Utf8SequenceLength(std::string_view text, std::size_t at);
// Whether the whole text is well-formed UTF-8.
bool IsUtf8(std::string_view text);
