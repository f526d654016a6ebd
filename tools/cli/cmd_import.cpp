#include <ostream>

#include "base/Preferences.h"
#include "base/SettingsStore.h"
#include "catalogue/UnitCatalog.h"
#include "models/ExportImport.h"
#include "tools/cli/Cli.h"

namespace {

void PrintCounts(std::ostream& out, const ImportResult& r) {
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

VARDIMO_CLI_COMMAND(
    "import",
    "  import FILE          add the custom categories and units of FILE (.zvc) to the store",
    [](CliContext& c) {
        if (c.args.size() != 1) {
            c.err << "vardimo-cli: usage: vardimo-cli import FILE\n";
            return kExitUsage;
        }
        SettingsStore& store = c.Store();
        Preferences prefs;
        prefs.Load(store);
        // What the program holds at start, so that existing entries count as
        // present rather than added.
        UnitCatalog catalog(store);
        catalog.LoadCustomizations();
        ImportResult result = ImportCustomConversions(catalog, c.args[0]);
        for (const ImportResult::SkippedLine& s : result.skippedLines) {
            c.err << c.args[0] << ':' << s.line << ": skipped: " << ImportSkipText(s.reason)
                  << '\n';
        }
        if (result.SkippedTotal() > result.skippedLines.size()) {
            c.err << c.args[0] << ": " << result.SkippedTotal() - result.skippedLines.size()
                  << " more lines skipped\n";
        }
        if (result.opened)
            PrintCounts(c.out, result);
        if (!result.ok) {
            c.err << "vardimo-cli: import: " << result.error << '\n';
            return kExitFailure;
        }
        return kExitOk;
    });
