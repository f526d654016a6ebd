// SPDX-License-Identifier: GPL-3.0-or-later

// vardimo-cli eval: the input box's evaluator on one expression.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "base/NumberText.h"
#include "base/Translate.h"
#include "evaluator/Evaluator.h"
#include "tools/cli/Cli.h"

namespace {

int RunEval(CliContext& c) {
    bool tsv = false;
    bool diagnostics = false;
    bool optionsEnded = false;
    std::vector<std::string> operands;
    for (const std::string& arg : c.args) {
        if (!optionsEnded && arg == "--tsv") {
            tsv = true;
        } else if (!optionsEnded && arg == "--diagnostics") {
            diagnostics = true;
        } else if (!optionsEnded && arg == "--") {
            optionsEnded = true;
        } else {
            // Anything else, "-2^2" included, is the expression or a variable.
            operands.push_back(arg);
        }
    }
    if (operands.empty() || operands.size() > 5) {
        c.err << Tr("usage: vardimo-cli eval [--tsv] [--diagnostics] EXPRESSION [x [y [z [t]]]]")
              << '\n';
        return kExitUsage;
    }
    double variables[4] = {0, 0, 0, 0};
    for (std::size_t i = 1; i < operands.size(); ++i) {
        std::size_t used = 0;
        variables[i - 1] = ParseDouble(operands[i], &used);
        if (used == 0 || used != operands[i].size()) {
            c.err << "vardimo-cli eval: " << Tr("'%1' is not a number", operands[i]) << '\n';
            return kExitUsage;
        }
    }
    int code = 0;
    // The evaluator writes the help text and its records on the C streams;
    // flush ours first so that the lines keep their order.
    c.out.Flush();
    c.err.Flush();
    const double value =
        eval_math_expression_xyzt(operands[0].c_str(), variables[0], variables[1], variables[2],
                                  variables[3], code, diagnostics ? 1 : 0);
    std::fflush(stdout);
    std::fflush(stderr);
    char message[KX_MATH_EXPRESSION_LENGTH];
    math_expression_error_text(message, code);
    if (tsv) {
        c.out << FormatRoundTrip(value) << '\t' << code << '\t' << std::string_view(message)
              << '\n';
    } else if (code == 0) {
        c.out << FormatRoundTrip(value) << '\n';
    } else {
        c.err << Tr("error %1: %2", std::to_string(code), message) << '\n';
    }
    return code == 0 ? kExitOk : kExitFailure;
}

}  // namespace

VARDIMO_CLI_COMMAND(
    "eval",
    TrNoop("  eval [--tsv] [--diagnostics] EXPRESSION [x [y [z [t]]]]\n"
           "      Evaluates an expression of the input box with the variables x, y, z\n"
           "      and t (0 unless given) and prints its value with 17 significant\n"
           "      digits; a fault prints \"error N: message\" on standard error.\n"
           "      eval help describes the operators, functions and constants. --tsv\n"
           "      prints value<TAB>code<TAB>message whatever the outcome;\n"
           "      --diagnostics writes the evaluator's fault records to standard\n"
           "      error. Exit status 0; 1 for a fault; 2 for bad arguments."),
    RunEval);
