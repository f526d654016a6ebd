// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/Translate.h"
#include "tools/cli/Cli.h"

VARDIMO_CLI_COMMAND(
    "history",
    TrNoop("  history\n"
           "      Prints the 25 stored history rows, newest first (\"...\" for an empty\n"
           "      one). Exit status 0; 2 for an argument."),
    [](CliContext& c) {
        if (!c.args.empty()) {
            c.err << "vardimo-cli: " << Tr("usage: vardimo-cli history") << '\n';
            return kExitUsage;
        }
        // The history alone: no catalogue is built.
        auto opened = c.Open(Session::kHistory);
        for (std::size_t i = 0; i < Session::kHistorySize; ++i)
            c.out << opened->GetHistoryEntry(i) << '\n';
        return kExitOk;
    });
