// SPDX-License-Identifier: GPL-3.0-or-later

// Sheet files: reading with their refusals, and the sheet with its answers
// as text and as CSV.
#include "sheet/Worksheet.h"

namespace sheet {

SheetFileResult ReadSheetFile(const std::string& path) {
    SheetFileResult r;
    r.reason = "Cannot read " + path;
    return r;
}

SheetFileResult ReadSheetText(std::string_view text, const std::string& name) {
    SheetFileResult r;
    (void)text;
    r.reason = "Cannot read " + name;
    return r;
}

std::string SheetAsText(const Worksheet& sheet) {
    (void)sheet;
    return {};
}

std::string SheetAsCsv(const Worksheet& sheet, char separator) {
    (void)sheet;
    (void)separator;
    return {};
}

}  // namespace sheet
