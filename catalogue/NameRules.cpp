// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/NameRules.h"

#include <cwctype>

namespace {

void Encode(char32_t cp, std::string& out) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

char32_t MapCase(char32_t cp, bool upper) {
    if (cp < 0x80) {
        if (upper && cp >= 'a' && cp <= 'z')
            return cp - 'a' + 'A';
        if (!upper && cp >= 'A' && cp <= 'Z')
            return cp - 'A' + 'a';
        return cp;
    }
    auto wide = static_cast<std::wint_t>(cp);
    return static_cast<char32_t>(upper ? std::towupper(wide) : std::towlower(wide));
}

}  // namespace

bool NameLengthAccepted(std::string_view utf8) {
    std::size_t n = CharacterCount(utf8);
    return n >= kMinCustomNameLength && n <= kMaxCustomNameLength;
}

bool UnitNameHasMarker(std::string_view name) {
    return name.find_first_of("@?") != std::string_view::npos;
}

std::string CapitaliseName(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    bool first = true;
    for (std::size_t pos = 0; pos < utf8.size();) {
        std::size_t start = pos;
        char32_t cp = DecodeUtf8At(utf8, pos);
        bool malformed = pos - start == 1 && cp >= 0x80;
        if (malformed) {
            out.push_back(utf8[start]);
        } else {
            Encode(MapCase(cp, first), out);
        }
        first = false;
    }
    return out;
}

std::string FillPlaceholders(std::string_view pattern,
                             std::initializer_list<std::string_view> args) {
    std::string out;
    auto arg = args.begin();
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] == 's' &&
            arg != args.end()) {
            out.append(*arg++);
            ++i;
        } else {
            out.push_back(pattern[i]);
        }
    }
    return out;
}
