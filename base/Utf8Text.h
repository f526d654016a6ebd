// SPDX-License-Identifier: GPL-3.0-or-later

// Counting and decoding the characters of UTF-8 text. Names typed by the user
// and names read from files meet in the store, so every length limit on them
// counts characters the same way, whatever the bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Decodes one UTF-8 sequence at text[pos] and moves pos past it; a malformed
// byte decodes as itself (one character), so that counting and case mapping
// never lose input.
char32_t DecodeUtf8At(std::string_view text, std::size_t& pos);

// Length in characters (code points); a malformed byte counts as one.
std::size_t CharacterCount(std::string_view utf8);

// The text with A-Z lowered and every other byte as it is: matching typed
// unit names without case, where only the ASCII letters have a case to fold.
std::string AsciiLower(std::string_view text);
// The same, appended to out: no string of its own per call.
void AppendAsciiLower(std::string& out, std::string_view text);
