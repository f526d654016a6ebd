// SPDX-License-Identifier: GPL-3.0-or-later

// vardimo-cli units [CATEGORY]: the catalogue as tab-separated rows.
#include "base/NumberText.h"
#include "base/Translate.h"
#include "tools/cli/Cli.h"

namespace {

int Units(CliContext& c) {
    if (c.args.size() > 1) {
        c.err << "vardimo-cli units: " << Tr("takes at most one CATEGORY (see vardimo-cli --help)")
              << '\n';
        return kExitUsage;
    }
    auto opened = c.Open(kCliCatalogue);
    UnitCatalog& catalog = opened->Catalog();
    if (!c.args.empty() && catalog.FindCategory(c.args[0]) == nullptr) {
        c.err << "vardimo-cli units: "
              << Tr("unknown category '%1' (see vardimo-cli categories)", c.args[0]) << '\n';
        return kExitUsage;
    }
    c.out << "category\tname\tabbreviation\tfactor\toffset\tinverse\tcustom\tvisible\n";
    for (const auto& category : catalog.Categories()) {
        if (!c.args.empty() && category->name != c.args[0])
            continue;
        for (const auto& u : category->Units()) {
            // Each field on its own, so a tab inside a name shows as \x09
            // and the columns stay where a script looks for them.
            c.out << category->name << '\t' << u->name << '\t' << u->abbreviation << '\t'
                  << FormatRoundTrip(u->factor) << '\t' << FormatRoundTrip(u->offset) << '\t'
                  << static_cast<int>(u->inverse) << '\t' << static_cast<int>(u->custom) << '\t'
                  << static_cast<int>(category->visible) << '\n';
        }
    }
    return kExitOk;
}

}  // namespace

VARDIMO_CLI_COMMAND(
    "units",
    TrNoop("  units [CATEGORY]\n"
           "      Lists every unit (or those of CATEGORY) in the catalogue's order: a\n"
           "      header line, then category, name, abbreviation, factor, offset,\n"
           "      inverse, custom and the category's visible flag, tab-separated.\n"
           "      Exit status 0; 2 for an unknown CATEGORY."),
    Units);
