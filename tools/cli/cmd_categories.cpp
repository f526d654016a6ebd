// SPDX-License-Identifier: GPL-3.0-or-later

// vardimo-cli categories: one tab-separated row per category.
#include "base/Translate.h"
#include "tools/cli/Cli.h"

namespace {

int Categories(CliContext& c) {
    if (!c.args.empty()) {
        c.err << "vardimo-cli categories: " << Tr("takes no arguments (see vardimo-cli --help)")
              << '\n';
        return kExitUsage;
    }
    auto opened = c.Open(kCliCatalogue);
    for (const auto& category : opened->Catalog().Categories()) {
        c.out << category->name << '\t' << category->UnitCount() << '\t'
              << static_cast<int>(category->visible) << '\n';
    }
    return kExitOk;
}

}  // namespace

VARDIMO_CLI_COMMAND(
    "categories",
    TrNoop("  categories\n"
           "      Lists every category in the catalogue's order: name, number of units\n"
           "      and visible (0 or 1), tab-separated. Exit status 0; 2 for an argument."),
    Categories);
