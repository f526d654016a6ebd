// SPDX-License-Identifier: GPL-3.0-or-later

#include "models/ExportImportCommands.h"

#include "base/Translate.h"

namespace transfer {

std::vector<std::string> NameFilters(std::string_view classicFilter) {
    // The whole filter is one text to translate, so that a translation keeps
    // its patterns beside their descriptions.
    const std::string translated = TrString(classicFilter);
    const std::string_view filter = translated;
    std::vector<std::string> filters;
    std::size_t start = 0;
    bool description = true;
    while (start < filter.size()) {
        std::size_t bar = filter.find('|', start);
        if (bar == std::string_view::npos)
            bar = filter.size();
        std::string_view part = filter.substr(start, bar - start);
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
        text = writing ? Tr("The file \"%1\" could not be written", path)
                       : Tr("The file \"%1\" could not be read", path);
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
    return Tr("Imported %1 and %2.",
              TrN("%1 category", "%1 categories", categories, {std::to_string(categories)}),
              TrN("%1 unit", "%1 units", units, {std::to_string(units)}));
}

std::string UnwrittenMessage(std::string_view path, const std::vector<std::string>& names) {
    std::string text =
        Tr("These custom conversions could not be written to \"%1\", which holds one byte per "
           "character:",
           path);
    for (const std::string& name : names)
        text += "\n" + name;
    return text;
}

}  // namespace transfer
