// SPDX-License-Identifier: GPL-3.0-or-later

// vardimo-cli favourites: the pinned unit pairs, one a line, in the user's order.
#include "base/Translate.h"
#include "models/Favourites.h"
#include "tools/cli/Cli.h"

VARDIMO_CLI_COMMAND(
    "favourites",
    TrNoop("  favourites\n"
           "      Prints the favourite unit pairs in their order, one a line:\n"
           "      \"category: input unit → output unit\", with \" (unavailable)\" after a pair\n"
           "      whose category or units are gone. Exit status 0; 2 for an argument."),
    [](CliContext& c) {
        if (!c.args.empty()) {
            c.err << "vardimo-cli: " << Tr("usage: vardimo-cli favourites") << '\n';
            return kExitUsage;
        }
        auto opened = c.Open(kCliCatalogue | Session::kFavourites);
        for (const FavouriteRow& row : opened->Favs().Rows(opened->Catalog()))
            c.out << row.text << '\n';
        return kExitOk;
    });
