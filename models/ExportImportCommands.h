// SPDX-License-Identifier: GPL-3.0-or-later

// The export and import commands' file dialogs and messages, without widgets.
// The file format and the work itself belong to the export/import core; the
// commands only ask for a file name and report.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/Translate.h"

namespace transfer {

// Filter in the classic "description|patterns|...||" form the program has
// always used; NameFilters turns it into a list of "description (patterns)".
// NameFilters gives the descriptions in the user's language.
inline constexpr std::string_view kFileFilter =
    TrNoop("Zentrik Converter Files (*.zvc)|*.zvc|All Files (*.*)|*.*||");
inline constexpr std::string_view kDefaultSuffix = "zvc";
inline constexpr std::string_view kProposedName = "CustomConversions";

// In English; ExportFinishedText() in the user's language.
inline constexpr std::string_view kExportFinished =
    TrNoop("Finished Exporting. You may now transfer the file to another computer.");
inline std::string ExportFinishedText() {
    return TrString(kExportFinished);
}

// Descriptions of the filter's pairs; each carries its patterns in brackets.
std::vector<std::string> NameFilters(std::string_view classicFilter);

// What the core reports about the file: whether it could be created (export)
// or opened (import) and written or read to the end, and why not.
struct FileOutcome {
    bool ok = true;
    std::string error;  // what went wrong, naming the file; may be empty
    // Entries the file could not carry; the others were written.
    std::vector<std::string> unwritten;
    // What an import added (existing ones are kept and not counted).
    std::size_t categoriesAdded = 0;
    std::size_t unitsAdded = 0;
};

// The closing message of an import: the imports show at once, so it says
// what was added rather than asking for a restart.
std::string ImportFinishedMessage(std::size_t categories, std::size_t units);

// The message for a file that could not be created, written, opened or read:
// the core's words as a sentence, or, without them, one that names the file.
std::string FileErrorMessage(std::string_view path, bool writing, std::string_view error);

// The warning that an export left entries out, naming them.
std::string UnwrittenMessage(std::string_view path, const std::vector<std::string>& names);

}  // namespace transfer
