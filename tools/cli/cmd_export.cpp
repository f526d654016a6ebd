// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/SettingsStore.h"
#include "base/Translate.h"
#include "models/ExportImport.h"
#include "tools/cli/Cli.h"

VARDIMO_CLI_COMMAND(
    "export",
    TrNoop("  export [--] FILE\n"
           "      Writes the stored custom categories and units to FILE (.zvc, ISO 8859-1)\n"
           "      and prints the counts; names that encoding cannot carry are named on\n"
           "      standard error and left out. Exit status 0; 1 when FILE cannot be\n"
           "      written; 2 for bad arguments."),
    [](CliContext& c) {
        std::string error;
        const std::optional<std::string> file = FileOperand(c.args, error);
        if (!file) {
            c.err << "vardimo-cli: export: " << Tr("%1; usage: vardimo-cli export [--] FILE", error)
                  << '\n';
            return kExitUsage;
        }
        ExportResult result = ExportCustomConversions(c.OpenForWriting(0)->Store(), *file);
        if (!result.ok) {
            c.err << "vardimo-cli: export: " << result.error << '\n';
            return kExitFailure;
        }
        for (const std::string& name : result.unwritable) {
            c.err << "vardimo-cli: export: "
                  << Tr("not written, ISO 8859-1 cannot carry it: \"%1\"", name) << '\n';
        }
        c.out << Tr("categories written: %1", std::to_string(result.categoriesWritten)) << '\n'
              << Tr("units written: %1", std::to_string(result.unitsWritten)) << '\n'
              << Tr("not written: %1", std::to_string(result.unwritable.size())) << '\n';
        return kExitOk;
    });
