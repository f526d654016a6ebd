#include "catalogue/NameRules.h"

#include <cwctype>

namespace {

// Decodes one UTF-8 sequence at text[pos]; a malformed byte decodes as itself
// so that counting and case mapping never lose input.
char32_t DecodeAt(std::string_view text, std::size_t& pos) {
    auto byte = static_cast<unsigned char>(text[pos]);
    std::size_t extra = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : byte >= 0xC0 ? 1 : 0;
    if (extra == 0 || pos + extra >= text.size()) {
        ++pos;
        return byte;
    }
    char32_t cp = byte & (0x3F >> extra);
    for (std::size_t i = 1; i <= extra; ++i) {
        auto next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0) != 0x80) {
            ++pos;
            return byte;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    pos += extra + 1;
    return cp;
}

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

std::size_t CharacterCount(std::string_view utf8) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < utf8.size(); ++count)
        DecodeAt(utf8, pos);
    return count;
}

bool NameLengthAccepted(std::string_view utf8) {
    std::size_t n = CharacterCount(utf8);
    return n >= kMinCustomNameLength && n <= kMaxCustomNameLength;
}

std::string CapitaliseName(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    bool first = true;
    for (std::size_t pos = 0; pos < utf8.size();) {
        std::size_t start = pos;
        char32_t cp = DecodeAt(utf8, pos);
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
