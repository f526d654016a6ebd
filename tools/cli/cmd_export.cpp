// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/SettingsStore.h"
#include "models/ExportImport.h"
#include "tools/cli/Cli.h"

VARDIMO_CLI_COMMAND(
    "export",
    "  export [--] FILE\n"
    "      Writes the stored custom categories and units to FILE (.zvc, ISO 8859-1)\n"
    "      and prints the counts; names that encoding cannot carry are named on\n"
    "      standard error and left out. Exit status 0; 1 when FILE cannot be\n"
    "      written; 2 for bad arguments.",
    [](CliContext& c) {
        std::string error;
        const std::optional<std::string> file = FileOperand(c.args, error);
        if (!file) {
            c.err << "vardimo-cli: export: " << error << "; usage: vardimo-cli export [--] FILE\n";
            return kExitUsage;
        }
        ExportResult result = ExportCustomConversions(c.OpenForWriting(0)->Store(), *file);
        if (!result.ok) {
            c.err << "vardimo-cli: export: " << result.error << '\n';
            return kExitFailure;
        }
        for (const std::string& name : result.unwritable) {
            c.err << "vardimo-cli: export: not written, ISO 8859-1 cannot carry it: \"" << name
                  << "\"\n";
        }
        c.out << "categories written: " << result.categoriesWritten << '\n'
              << "units written: " << result.unitsWritten << '\n'
              << "not written: " << result.unwritable.size() << '\n';
        return kExitOk;
    });
