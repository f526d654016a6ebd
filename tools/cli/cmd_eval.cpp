// vardimo-cli eval: the input box's evaluator on one expression.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "base/NumberText.h"
#include "evaluator/Evaluator.h"
#include "evaluator/EvaluatorHelp.h"
#include "tools/cli/Cli.h"

namespace {

// What a user of the input box and of eval needs to know of the language.
constexpr char kLanguage[] = R"(Expressions, as the input box and vardimo-cli eval read them

Numbers     12  12.5  .5  1.2e-5  1.2E+5   (a leading zero is ignored: 03.1 is 3.1)
Variables   x y z t   (eval takes their values after the expression; 0 otherwise)
Operators   + - * / and ^ (power), with brackets ( ); blanks and letter case do
            not matter. ^ binds tighter than * and /, which bind tighter than
            + and -. + - * / group from the left (8/2/2 is 2); ^ from the right
            (2^3^2 is 2^9). A sign stands only at the start of the expression
            or of a bracket: write 2*(-3) and 2^(-1). -2^2 is -4; (-2)^2 is 4.
Constants   pi  e  M_2PI (2 pi)  M_PI2 and M_PI_2 (pi/2)  M_PI3 and M_PI_3 (pi/3)
            M_PI4 and M_PI_4 (pi/4)  M_A_PI (1/pi)  M_E (e)
Functions   arguments between brackets, separated by commas; angles in radians
  sqrt sqr exp ln log log10 lg log2 abs        roots, powers, logarithms
  floor ceil round int trunc frac              rounding
  sign signum step stepm stepp delta           steps
  sin cos tan tg cot ctg sec csc cosec         trigonometry
  asin acos atan acot asec acsc (arcsin ...)   inverse trigonometry
  sinh cosh tanh coth sech csch (sh ch th ...) hyperbolic
  asinh acosh atanh acoth asech acsch          inverse hyperbolic
  deg2rad d2r rad2deg r2d                      degrees and radians
  min(a,b) max(a,b) mod(a,b) pow(a,b) power(a,b) atan2(a,b) atan2p(a,b)
  rand() rand(a,b) rand_close_open(a,b)        pseudo-random values
  impuls(a,a1,a2)                              1 when a lies between a1 and a2
Examples    7/8   2+3/4   sqrt(2)   2^3*4^2 (128)   sin(pi/2) (1)   x*y
A fault is reported as "error N: message", N its number.
)";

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
        c.err << "usage: vardimo-cli eval [--tsv] [--diagnostics] EXPRESSION [x [y [z [t]]]]\n";
        return kExitUsage;
    }
    // "help" answers with the language, not a value.
    if (operands.size() == 1 && evaluator::AsksForHelp(operands[0])) {
        c.out << Lines{kLanguage};
        return kExitOk;
    }
    double variables[4] = {0, 0, 0, 0};
    for (std::size_t i = 1; i < operands.size(); ++i) {
        std::size_t used = 0;
        variables[i - 1] = ParseDouble(operands[i], &used);
        if (used == 0 || used != operands[i].size()) {
            c.err << "vardimo-cli eval: '" << operands[i] << "' is not a number\n";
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
        c.err << "error " << code << ": " << std::string_view(message) << '\n';
    }
    return code == 0 ? kExitOk : kExitFailure;
}

}  // namespace

VARDIMO_CLI_COMMAND("eval",
                    "  eval [--tsv] [--diagnostics] EXPRESSION [x [y [z [t]]]]\n"
                    "      Evaluates an expression of the input box with the variables x, y, z\n"
                    "      and t (0 unless given) and prints its value with 17 significant\n"
                    "      digits; a fault prints \"error N: message\" on standard error.\n"
                    "      eval help describes the operators, functions and constants. --tsv\n"
                    "      prints value<TAB>code<TAB>message whatever the outcome;\n"
                    "      --diagnostics writes the evaluator's fault records to standard\n"
                    "      error. Exit status 0; 1 for a fault; 2 for bad arguments.",
                    RunEval);
