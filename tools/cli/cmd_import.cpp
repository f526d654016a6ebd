// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/Preferences.h"
#include "base/SettingsStore.h"
#include "base/Translate.h"
#include "catalogue/UnitCatalog.h"
#include "models/ExportImport.h"
#include "tools/cli/Cli.h"

namespace {

void PrintCounts(CliWriter& out, const ImportResult& r) {
    out << Tr("categories added: %1", std::to_string(r.categoriesAdded)) << '\n'
        << Tr("categories already present: %1", std::to_string(r.categoriesPresent)) << '\n'
        << Tr("units added: %1", std::to_string(r.unitsAdded)) << '\n'
        << Tr("units already present: %1", std::to_string(r.unitsPresent)) << '\n'
        << Tr("lines skipped: %1", std::to_string(r.SkippedTotal())) << '\n';
    for (std::size_t i = 0; i < r.skipped.size(); ++i) {
        auto reason = static_cast<ImportSkip>(i);
        if (r.Skipped(reason) != 0)
            out << "  " << ImportSkipText(reason) << ": " << r.Skipped(reason) << '\n';
    }
    out << Tr("lines without a marker: %1", std::to_string(r.otherLines)) << '\n';
}

}  // namespace

VARDIMO_CLI_COMMAND(
    "import",
    TrNoop("  import [--] FILE\n"
           "      Adds the custom categories and units of FILE (.zvc) to the store and\n"
           "      prints what was added, already present and skipped; each skipped line\n"
           "      is named on standard error. Exit status 0; 1 when FILE cannot be read\n"
           "      or the store written; 2 for bad arguments."),
    [](CliContext& c) {
        std::string error;
        const std::optional<std::string> file = FileOperand(c.args, error);
        if (!file) {
            c.err << "vardimo-cli: import: " << Tr("%1; usage: vardimo-cli import [--] FILE", error)
                  << '\n';
            return kExitUsage;
        }
        // What the program holds at start, so that existing entries count as
        // present rather than added.
        auto opened = c.OpenForWriting(kCliCatalogue | Session::kPreferences);
        ImportResult result = ImportCustomConversions(opened->Catalog(), *file);
        for (const ImportResult::SkippedLine& s : result.skippedLines) {
            c.err << *file << ':' << s.line << ": " << Tr("skipped: %1", ImportSkipText(s.reason))
                  << '\n';
        }
        if (result.SkippedTotal() > result.skippedLines.size()) {
            const std::size_t more = result.SkippedTotal() - result.skippedLines.size();
            c.err << *file << ": "
                  << TrN("%1 more line skipped", "%1 more lines skipped", more,
                         {std::to_string(more)})
                  << '\n';
        }
        if (!result.ok)
            c.err << "vardimo-cli: import: " << result.error << '\n';
        // Counts say what is in the store now: only once it was written.
        if (result.stored)
            PrintCounts(c.out, result);
        return result.ok ? kExitOk : kExitFailure;
    });
