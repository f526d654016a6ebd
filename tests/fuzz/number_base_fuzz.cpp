// SPDX-License-Identifier: GPL-3.0-or-later

// ConvertNumberBase on arbitrary text between bases 2 to 36, against a
// reference built on the C library's strtoll and std::to_chars: the 32-bit
// value in the output base, two's complement outside base 10, "Error" past
// the 32-bit range, for a base outside 2..36 and for anything but blanks
// after what strtoll reads (a lone "0x" in base 16 aside). Unit names the input spells
// out itself are fed too, for crashes only.
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

#include "catalogue/UnitCatalog.h"

namespace {

std::string Reference(const std::string& text, int from, int to) {
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, from);
    const std::size_t read = static_cast<std::size_t>(end - text.c_str());
    std::string_view rest = std::string_view(text).substr(read);
    if (from == 16 && read > 0 && text[read - 1] == '0' && !rest.empty() &&
        (rest[0] == 'x' || rest[0] == 'X') &&
        (read == 1 || !std::isalnum(static_cast<unsigned char>(text[read - 2])))) {
        rest.remove_prefix(1);
    }
    if (rest.find_first_not_of(" \t\n\v\f\r") != std::string_view::npos)
        return "Error";
    if (errno == ERANGE || value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max()) {
        return "Error";
    }
    char buffer[40];
    const auto v = static_cast<std::int32_t>(value);
    auto done =
        to == 10 ? std::to_chars(buffer, buffer + sizeof buffer, v)
                 : std::to_chars(buffer, buffer + sizeof buffer, static_cast<std::uint32_t>(v), to);
    return std::string(buffer, done.ptr);
}

std::string UnitName(int base) {
    return "base-" + std::string(base < 10 ? "0" : "") + std::to_string(base) + " (fuzz)";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    const int from = 2 + data[0] % 35;
    const int to = 2 + data[1] % 35;
    const std::string_view rest(reinterpret_cast<const char*>(data) + 2, size - 2);

    // strtoll stops at a NUL; so must the text given to both.
    const std::string text(rest.substr(0, rest.find('\0')));
    const std::string got = UnitCatalog::ConvertNumberBase(text, UnitName(from), UnitName(to));
    if (got != Reference(text, from, to))
        std::abort();
    const bool negative = !text.empty() && std::strtoll(text.c_str(), nullptr, from) < 0;
    if (got != "Error" && (to == 10 || !negative)) {
        // And back: the output read in its own base is the same value. A
        // negative value outside base 10 is shown as its two's complement,
        // which reads back as a number past the 32-bit range: not that one.
        const std::string back = UnitCatalog::ConvertNumberBase(got, UnitName(to), UnitName(from));
        if (back != UnitCatalog::ConvertNumberBase(text, UnitName(from), UnitName(from)))
            std::abort();
    }

    // Unit names from the input: "text\0input name\0output name".
    const std::size_t a = rest.find('\0');
    if (a != std::string_view::npos) {
        const std::string_view names = rest.substr(a + 1);
        const std::size_t b = names.find('\0');
        UnitCatalog::ConvertNumberBase(rest.substr(0, a), names.substr(0, b),
                                       b == std::string_view::npos ? names : names.substr(b + 1));
    }
    return 0;
}
