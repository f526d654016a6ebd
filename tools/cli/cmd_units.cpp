// vardimo-cli units [CATEGORY]: the catalogue as tab-separated rows.
#include <iostream>

#include "base/NumberText.h"
#include "tools/cli/Cli.h"

namespace {

int Units(CliContext& c) {
    if (c.args.size() > 1) {
        c.err << "vardimo-cli units: takes at most one CATEGORY (see vardimo-cli --help)\n";
        return kExitUsage;
    }
    auto opened = c.Open(kCliCatalogue);
    UnitCatalog& catalog = opened->Catalog();
    if (!c.args.empty() && catalog.FindCategory(c.args[0]) == nullptr) {
        c.err << "vardimo-cli units: unknown category '" << c.args[0]
              << "' (see vardimo-cli categories)\n";
        return kExitUsage;
    }
    std::string out = "category\tname\tabbreviation\tfactor\toffset\tinverse\tcustom\tvisible\n";
    for (const auto& category : catalog.Categories()) {
        if (!c.args.empty() && category->name != c.args[0])
            continue;
        for (const auto& u : category->Units()) {
            out.append(category->name).append("\t").append(u->name).append("\t");
            out.append(u->abbreviation).append("\t").append(FormatRoundTrip(u->factor));
            out.append("\t").append(FormatRoundTrip(u->offset)).append("\t");
            out.append(std::to_string(u->inverse)).append("\t");
            out.append(std::to_string(u->custom)).append("\t");
            out.append(std::to_string(category->visible)).append("\n");
        }
    }
    c.out << out;
    return kExitOk;
}

}  // namespace

VARDIMO_CLI_COMMAND("units",
                    "  units [CATEGORY]\n"
                    "      Lists every unit (or those of CATEGORY) in the catalogue's order: a\n"
                    "      header line, then category, name, abbreviation, factor, offset,\n"
                    "      inverse, custom and the category's visible flag, tab-separated.",
                    Units);
