// vardimo-cli categories: one tab-separated row per category.
#include <iostream>

#include "tools/cli/Cli.h"

namespace {

int Categories(CliContext& c) {
    if (!c.args.empty()) {
        c.err << "vardimo-cli categories: takes no arguments (see vardimo-cli --help)\n";
        return kExitUsage;
    }
    auto opened = c.Open(kCliCatalogue);
    std::string out;
    for (const auto& category : opened->Catalog().Categories()) {
        out.append(category->name).append("\t").append(std::to_string(category->UnitCount()));
        out.append("\t").append(std::to_string(category->visible)).append("\n");
    }
    c.out << out;
    return kExitOk;
}

}  // namespace

VARDIMO_CLI_COMMAND("categories",
                    "  categories\n"
                    "      Lists every category: name, number of units and visible (0/1),\n"
                    "      tab-separated, in the catalogue's order.",
                    Categories);
