#include "shell/WebAddress.h"

#include <cctype>
#include <system_error>

bool HasUrlScheme(std::string_view address) {
    // RFC 3986: a letter, then letters, digits, "+", "-" or ".", then ":".
    // One letter before ":" is a drive letter, not a scheme.
    std::size_t colon = address.find(':');
    if (colon == std::string_view::npos || colon < 2)
        return false;
    if (!std::isalpha(static_cast<unsigned char>(address[0])))
        return false;
    for (std::size_t i = 1; i < colon; ++i) {
        auto c = static_cast<unsigned char>(address[i]);
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.')
            return false;
    }
    return true;
}

std::optional<std::filesystem::path> FindDocumentPage(
    std::string_view address, const std::vector<std::filesystem::path>& roots) {
    std::filesystem::path relative(address);
    if (address.empty() || relative.is_absolute())
        return std::nullopt;
    for (const auto& part : relative) {
        if (part == "..")
            return std::nullopt;
    }
    for (const auto& root : roots) {
        std::error_code ec;
        std::filesystem::path candidate = root / relative;
        if (std::filesystem::is_regular_file(candidate, ec))
            return candidate;
    }
    return std::nullopt;
}
