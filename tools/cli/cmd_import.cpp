// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/Preferences.h"
#include "base/SettingsStore.h"
#include "catalogue/UnitCatalog.h"
#include "models/ExportImport.h"
#include "tools/cli/Cli.h"

namespace {

void PrintCounts(CliWriter& out, const ImportResult& r) {
    out << "categories added: " << r.categoriesAdded << '\n'
        << "categories already present: " << r.categoriesPresent << '\n'
        << "units added: " << r.unitsAdded << '\n'
        << "units already present: " << r.unitsPresent << '\n'
        << "lines skipped: " << r.SkippedTotal() << '\n';
    for (std::size_t i = 0; i < r.skipped.size(); ++i) {
        auto reason = static_cast<ImportSkip>(i);
        if (r.Skipped(reason) != 0)
            out << "  " << ImportSkipText(reason) << ": " << r.Skipped(reason) << '\n';
    }
    out << "lines without a marker: " << r.otherLines << '\n';
}

}  // namespace

VARDIMO_CLI_COMMAND("import",
                    "  import [--] FILE\n"
                    "      Adds the custom categories and units of FILE (.zvc) to the store and\n"
                    "      prints what was added, already present and skipped; each skipped line\n"
                    "      is named on standard error. Exit status 0; 1 when FILE cannot be read\n"
                    "      or the store written; 2 for bad arguments.",
                    [](CliContext& c) {
                        std::string error;
                        const std::optional<std::string> file = FileOperand(c.args, error);
                        if (!file) {
                            c.err << "vardimo-cli: import: " << error
                                  << "; usage: vardimo-cli import [--] FILE\n";
                            return kExitUsage;
                        }
                        // What the program holds at start, so that existing entries count as
                        // present rather than added.
                        auto opened = c.OpenForWriting(kCliCatalogue | Session::kPreferences);
                        ImportResult result = ImportCustomConversions(opened->Catalog(), *file);
                        for (const ImportResult::SkippedLine& s : result.skippedLines) {
                            c.err << *file << ':' << s.line
                                  << ": skipped: " << ImportSkipText(s.reason) << '\n';
                        }
                        if (result.SkippedTotal() > result.skippedLines.size()) {
                            c.err << *file << ": "
                                  << result.SkippedTotal() - result.skippedLines.size()
                                  << " more lines skipped\n";
                        }
                        if (!result.ok)
                            c.err << "vardimo-cli: import: " << result.error << '\n';
                        // Counts say what is in the store now: only once it was written.
                        if (result.stored)
                            PrintCounts(c.out, result);
                        return result.ok ? kExitOk : kExitFailure;
                    });
