#include "workspace/ExportImportCommands.h"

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

std::string FileErrorMessage(std::string_view path, bool writing, std::string_view reason) {
    std::string text =
        "The file \"" + std::string(path) + "\" could not be " + (writing ? "written" : "read");
    if (!reason.empty())
        text += ": " + std::string(reason);
    return text + ".";
}

}  // namespace transfer
