// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/IniText.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace {

// Bytes that may need an escape somewhere; every other byte is copied as
// part of a run.
constexpr std::array<bool, 256> kMaybeEscaped = [] {
    std::array<bool, 256> table{};
    for (int c = 0; c < 0x20; ++c)
        table[static_cast<std::size_t>(c)] = true;
    for (char c : std::string_view("\x7f\\ =][;#"))
        table[static_cast<unsigned char>(c)] = true;
    return table;
}();

// The escape for text[i], or nothing when it stands as it is.
std::string_view EscapeOf(std::string_view text, std::size_t i, IniField field, char (&hexOut)[4]) {
    const char c = text[i];
    const auto uc = static_cast<unsigned char>(c);
    const bool edge = i == 0 || i + 1 == text.size();
    switch (c) {
        case '\\':
            return "\\\\";
        case '\n':
            return "\\n";
        case '\r':
            return "\\r";
        case '\t':
            return "\\t";
        default:
            break;
    }
    if (uc < 0x20 || uc == 0x7f) {
        static const char hex[] = "0123456789abcdef";
        hexOut[0] = '\\';
        hexOut[1] = 'x';
        hexOut[2] = hex[uc >> 4];
        hexOut[3] = hex[uc & 15];
        return std::string_view(hexOut, 4);
    }
    if (c == ' ' && edge)
        return "\\s";
    if (c == '=' && field == IniField::EntryName)
        return "\\=";
    if (c == ']' && field == IniField::SectionName)
        return "\\]";
    if (i == 0 && field == IniField::EntryName && (c == '[' || c == ';' || c == '#')) {
        hexOut[0] = '\\';
        hexOut[1] = c;
        return std::string_view(hexOut, 2);
    }
    return {};
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The first of line[from..] that is a backslash or the stop (the end of the
// line when there is neither). With no stop (0), a NUL byte is ordinary text.
std::size_t NextSpecial(std::string_view line, std::size_t from, char stop) {
    const char end = stop != 0 ? stop : '\\';
    // Eight bytes at a time: a byte equal to either is a zero byte of the
    // word xor-ed with it, and the first zero byte is found exactly.
    if constexpr (std::endian::native == std::endian::little) {
        constexpr std::uint64_t kOnes = 0x0101010101010101ull;
        constexpr std::uint64_t kHighs = 0x8080808080808080ull;
        const std::uint64_t backslashes = kOnes * static_cast<unsigned char>('\\');
        const std::uint64_t stops = kOnes * static_cast<unsigned char>(end);
        for (; from + 8 <= line.size(); from += 8) {
            std::uint64_t word;
            std::memcpy(&word, line.data() + from, 8);
            const std::uint64_t a = word ^ backslashes;
            const std::uint64_t b = word ^ stops;
            const std::uint64_t zeros = ((a - kOnes) & ~a & kHighs) | ((b - kOnes) & ~b & kHighs);
            if (zeros != 0)
                return from + static_cast<std::size_t>(std::countr_zero(zeros) / 8);
        }
    }
    while (from < line.size() && line[from] != '\\' && line[from] != end)
        ++from;
    return from;
}

// The byte that the escape at line[i] (a backslash) stands for, with i moved
// past the escape; -1 for a malformed or cut-off escape.
int UnescapeAt(std::string_view line, std::size_t& i) {
    if (i + 1 >= line.size())
        return -1;
    const char e = line[i + 1];
    i += 2;
    switch (e) {
        case 'n':
            return '\n';
        case 'r':
            return '\r';
        case 't':
            return '\t';
        case 's':
            return ' ';
        case 'x': {
            if (i + 2 > line.size())
                return -1;
            const int hi = HexDigit(line[i]);
            const int lo = HexDigit(line[i + 1]);
            if (hi < 0 || lo < 0)
                return -1;
            i += 2;
            return hi * 16 + lo;
        }
        case '\\':
        case '=':
        case ']':
        case '[':
        case ';':
        case '#':
            return static_cast<unsigned char>(e);
        default:
            return -1;
    }
}

char* CopyRun(char* to, std::string_view line, std::size_t from, std::size_t upTo) {
    std::memcpy(to, line.data() + from, upTo - from);
    return to + (upTo - from);
}

// ReadIniField's slow way, for a field with an escape at line[i]. Unescaping
// never lengthens text: the scratch has room for the rest of the line (the
// caller reserved a line's worth), so views into it stay put. The runs
// between escapes are copied whole.
bool UnescapeField(std::string_view line, std::size_t& pos, std::size_t i, char stop,
                   std::string& scratch, std::string_view& out) {
    const std::size_t from0 = scratch.size();
    scratch.resize(from0 + (line.size() - pos));
    char* const room = scratch.data() + from0;
    char* to = CopyRun(room, line, pos, i);
    for (;;) {
        // line[i] is a backslash.
        const int byte = UnescapeAt(line, i);
        if (byte < 0)
            return false;
        *to++ = static_cast<char>(byte);
        const std::size_t from = i;
        i = NextSpecial(line, from, stop);
        to = CopyRun(to, line, from, i);
        if (i == line.size()) {
            if (stop != 0)
                return false;
            break;
        }
        if (line[i] != '\\')
            break;  // the stop
    }
    pos = i;
    const auto used = static_cast<std::size_t>(to - room);
    scratch.resize(from0 + used);
    out = std::string_view(room, used);
    return true;
}

}  // namespace

void AppendIniEscaped(std::string& out, std::string_view text, IniField field) {
    // Run by run between the bytes that need an escape.
    std::size_t run = 0;
    char buffer[4];
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!kMaybeEscaped[static_cast<unsigned char>(text[i])])
            continue;
        const std::string_view escape = EscapeOf(text, i, field, buffer);
        if (escape.empty())
            continue;
        out.append(text.data() + run, i - run);
        out += escape;
        run = i + 1;
    }
    out.append(text.data() + run, text.size() - run);
}

bool ReadIniField(std::string_view line, std::size_t& pos, char stop, std::string& scratch,
                  std::string_view& out) {
    // Nearly every name and value holds no backslash: it is then the line's
    // own bytes up to the stop.
    const std::size_t i = NextSpecial(line, pos, stop);
    if (i < line.size() && line[i] == '\\')
        return UnescapeField(line, pos, i, stop, scratch, out);
    if (i == line.size() && stop != 0)
        return false;
    out = line.substr(pos, i - pos);
    pos = i;
    return true;
}
