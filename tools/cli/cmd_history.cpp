#include <ostream>

#include "base/Preferences.h"
#include "catalogue/UnitCatalog.h"
#include "tools/cli/Cli.h"

VARDIMO_CLI_COMMAND(
    "history",
    "  history              print the 25 stored history rows, newest first (\"...\" for empty)",
    [](CliContext& c) {
        if (!c.args.empty()) {
            c.err << "vardimo-cli: usage: vardimo-cli history\n";
            return kExitUsage;
        }
        UnitCatalog catalog(c.Store());
        catalog.LoadHistory();
        for (std::size_t i = 0; i < UnitCatalog::kHistorySize; ++i)
            c.out << catalog.GetHistoryEntry(i) << '\n';
        return kExitOk;
    });
