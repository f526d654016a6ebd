// SPDX-License-Identifier: GPL-3.0-or-later

#include "models/ExportImportCommands.h"

namespace transfer {

std::vector<std::string> NameFilters(std::string_view classicFilter) {
    std::vector<std::string> filters;
    std::size_t start = 0;
    bool description = true;
    while (start < classicFilter.size()) {
        std::size_t bar = classicFilter.find('|', start);
        if (bar == std::string_view::npos)
            bar = classicFilter.size();
        std::string_view part = classicFilter.substr(start, bar - start);
        if (part.empty())
            break;  // "||" ends the list
        if (description)
            filters.emplace_back(part);
        description = !description;
        start = bar + 1;
    }
    return filters;
}

std::string FileErrorMessage(std::string_view path, bool writing, std::string_view error) {
    std::string text;
    if (error.empty()) {
        text =
            "The file \"" + std::string(path) + "\" could not be " + (writing ? "written" : "read");
    } else {
        text = std::string(error);
        if (text[0] >= 'a' && text[0] <= 'z')
            text[0] = static_cast<char>(text[0] - 'a' + 'A');
    }
    if (text.back() != '.')
        text += '.';
    return text;
}

std::string ImportFinishedMessage(std::size_t categories, std::size_t units) {
    auto counted = [](std::size_t n, const char* one, const char* many) {
        return std::to_string(n) + " " + (n == 1 ? one : many);
    };
    return "Imported " + counted(categories, "category", "categories") + " and " +
           counted(units, "unit", "units") + ".";
}

std::string UnwrittenMessage(std::string_view path, const std::vector<std::string>& names) {
    std::string text = "These custom conversions could not be written to \"" + std::string(path) +
                       "\", which holds one byte per character:";
    for (const std::string& name : names)
        text += "\n" + name;
    return text;
}

}  // namespace transfer
