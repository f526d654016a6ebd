// Where a web-address setting leads: an address with a scheme is opened as it
// stands; any other names a page of the program's own documentation.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

bool HasUrlScheme(std::string_view address);

// The first of roots / address that exists; nullopt when none does or when the
// address climbs out of its root ("..").
std::optional<std::filesystem::path> FindDocumentPage(
    std::string_view address, const std::vector<std::filesystem::path>& roots);
