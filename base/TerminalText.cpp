// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/TerminalText.h"

#include <cstddef>

namespace {

// Takes an unsigned byte so that the shift yields 0 to 15 for bytes from 0x80 up as well. ESC,
// 0x1b, becomes the four characters \x1b.
void AppendEscaped(std::string& out, unsigned char byte) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += "\\x";
    out += kHex[byte >> 4];
    out += kHex[byte & 0xf];
}

}  // namespace

// Reads text[at] before any length check, so at must be below text.size(). low and high bound the
// second byte alone; later bytes may be anything from 0x80 to 0xbf.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xbf;
    // Leads 0xc0 and 0xc1 are left out because they could only begin overlong forms of ASCII; they
    // end at 0 below.
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        if (lead == 0xe0)
            low = 0xa0;  // overlong below U+0800
        if (lead == 0xed)
            high = 0x9f;  // the surrogates
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        if (lead == 0xf0)
            low = 0x90;  // overlong below U+10000
        if (lead == 0xf4)
            high = 0x8f;  // past U+10FFFF
    } else {
        return 0;
    }
    // Must come before byte(1) is read. A sequence that ends exactly at the end of the text
    // passes.
    if (at + length > text.size())
        return 0;
    // ED A0 80 would be the surrogate U+D800: the lead lowers high to 0x9f, and A0 lies above it.
    if (byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xbf)
            return 0;
    }
    return length;
}

bool IsUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        // ASCII is stepped over here because Utf8SequenceLength() returns 0 for it, which would
        // read as malformed.
        if (static_cast<unsigned char>(text[at]) < 0x80) {
            ++at;
            continue;
        }
        const std::size_t length = Utf8SequenceLength(text, at);
        if (length == 0)
            return false;
        at += length;
    }
    return true;
}

void AppendVisibleText(std::string& out, std::string_view text) {
    std::size_t at = 0;
    while (at < text.size()) {
        const auto c = static_cast<unsigned char>(text[at]);
        if (c >= 0x20 && c < 0x7f) {
            out += static_cast<char>(c);
            ++at;
            continue;
        }
        // Newline and tab are escaped too, so the result never breaks a line.
        if (c < 0x80) {  // C0 controls and DEL
            AppendEscaped(out, c);
            ++at;
            continue;
        }
        const std::size_t length = Utf8SequenceLength(text, at);
        // U+0080-U+009F, the C1 controls, are C2 80 to C2 9F.
        const bool c1 = length == 2 && c == 0xc2 && static_cast<unsigned char>(text[at + 1]) < 0xa0;
        // A C1 control is escaped whole, C2 9B as \xc2\x9b. For malformed input only one byte is
        // consumed, so the scan resumes at the next one: E2 followed by "A" gives \xe2A, and the
        // letter survives.
        if (length == 0 || c1) {
            const std::size_t bad = length == 0 ? 1 : length;
            for (std::size_t i = 0; i < bad; ++i)
                AppendEscaped(out, static_cast<unsigned char>(text[at + i]));
            at += bad;
            continue;
        }
        out.append(text.substr(at, length));
        at += length;
    }
}

std::string VisibleText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    AppendVisibleText(out, text);
    return out;
}
