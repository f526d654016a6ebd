// SPDX-License-Identifier: GPL-3.0-or-later

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "base/StoreIndex.h"
#include "base/Translate.h"
#include "base/Version.h"
#include "tools/cli/Cli.h"

namespace {

std::vector<CliCommand>& Registry() {
    static std::vector<CliCommand> commands;
    return commands;
}

const CliCommand* Named(std::string_view name) {
    for (const CliCommand& c : Registry()) {
        if (c.name == name)
            return &c;
    }
    return nullptr;
}

void PrintHelp(CliWriter& out) {
    // Each section one text to translate; the man page is made from the
    // English help (packaging/cli-man.py runs it under the C locale).
    out << Lines{Tr("Usage: vardimo-cli [OPTIONS] PHRASE\n"
                    "       vardimo-cli [OPTIONS] [-]\n"
                    "       vardimo-cli [--store FILE] [--locale-numbers] COMMAND [ARGS...]\n"
                    "       vardimo-cli help [COMMAND]\n"
                    "       vardimo-cli --version\n")}
        << '\n'
        << Lines{Tr("Converts units, number bases, currencies and coordinates, and works on the\n"
                    "per-user store that the Vardimo program uses.\n")}
        << '\n'
        << Lines{Tr(
               "Phrases:\n"
               "  PHRASE\n"
               "      A conversion written as one would say it, quoted as one argument: one or\n"
               "      more NUMBER UNIT terms of one category, added together, then \"to\" (or\n"
               "      \"in\", \"as\", \"->\") and the unit or units wanted: \"60 mph to km/h\",\n"
               "      \"5 ft 11 in to cm\", \"180 cm to ft in\", \"98.6 °F to °C\". Units are "
               "names\n"
               "      or abbreviations; NUMBER is anything the input box accepts (7/8,\n"
               "      2+3/4). A word that means several units is never guessed: the message\n"
               "      lists them. The answer is printed in the stored result format.\n"
               "  -\n"
               "      Reads one phrase a line from standard input; so does no argument when\n"
               "      standard input is not a terminal. Each answer is printed on its own\n"
               "      line as soon as it is known; blank lines and lines starting with # are\n"
               "      skipped; a line that fails prints nothing on standard output and its\n"
               "      reason on standard error as \"line N: reason\", and the rest go on.\n"
               "      Lines longer than 4096 bytes, with a NUL byte or not in UTF-8 fail.\n"
               "      On a terminal it is a prompt with line editing and a history kept in\n"
               "      $XDG_STATE_HOME/Vardimo/history; quit, Ctrl+D or Ctrl+C leaves it.\n")}
        << '\n'
        << Lines{Tr(
               "Unit expressions:\n"
               "  Compound units\n"
               "      Products by a blank, *, · or ×; quotients by /, ÷ or per; powers by ^,\n"
               "      **, a digit or a superscript (m^2, m2, m², s⁻¹) and the words sq,\n"
               "      square, cu, cubic, squared, cubed; parentheses: \"1 N m to J\",\n"
               "      \"9.81 m/s^2 to ft/s²\", \"1 J/(kg K) to J/(kg °F)\", \"1 acre ft to m3\".\n"
               "      Units of one dimension convert across categories.\n"
               "  Prefixes\n"
               "      SI prefixes from quecto (q) to quetta (Q), µ or u for micro, on the SI\n"
               "      units, in their case (Mg is a megagram, mg a milligram); Ki to Yi on\n"
               "      bit and byte: \"100 Mbit/s to MB/s\", \"1 GiB to MB\".\n"
               "  Arithmetic\n"
               "      + - * / ^, parentheses and the input box's functions over quantities:\n"
               "      \"100 km / 2 h to mph\", \"5 kg * 9.80665 m/s^2 to N\", \"3 ft + 2 m to\n"
               "      in\", \"sqrt(16 m^2) to ft\". Without a target a product or quotient is\n"
               "      given in the named SI unit of its dimension: \"2 A * 3 Ω\" is 6 V.\n"
               "  Targets and lists\n"
               "      to, in, as, -> or →, then a unit expression or a list of units for a\n"
               "      mixed answer, with a fraction step for imperial lengths: \"180 cm to\n"
               "      ft in\", \"3725 s to h min s\", \"1.8 m to ft in 1/16\".\n"
               "  Fractions\n"
               "      \"10 1/2 in to cm\" is ten and a half inches; \"5' 10 3/8\\\" to cm\".\n"
               "  Temperatures\n"
               "      A lone temperature converts with its zero: \"98.6 F to C\" is 37, as\n"
               "      \"98.6 °F to °C\"; inside a compound unit it is a difference (\"2 °C/min\n"
               "      to °F/h\"), and F and C in a product are the farad and the coulomb.\n"
               "  Ambiguity\n"
               "      A word with several meanings is never guessed: \"1 kcal to kJ\" names the\n"
               "      three kilocalories, \"1 ton to kg\" the short, long and metric ton,\n"
               "      unless the rest of the phrase settles it. convert --explain prints how\n"
               "      a phrase was read.\n")}
        << '\n'
        << Lines{Tr(
               "Options:\n"
               "  --store FILE\n"
               "      Uses FILE as the store instead of $XDG_CONFIG_HOME/Vardimo/Vardimo.INI.\n"
               "  --category NAME\n"
               "      Reads the units of phrases in category NAME only.\n"
               "  --format 0|1|2\n"
               "      Prints results automatic (0), scientific (1) or fixed (2) instead of\n"
               "      the stored format.\n"
               "  --precision N\n"
               "      Prints results with N digits (0 to 20) instead of the stored number.\n"
               "  --locale-numbers\n"
               "      Reads and prints the numbers of phrases, convert and eval with the\n"
               "      decimal mark of the locale's LC_NUMERIC: under de_DE.UTF-8 \"1,5 m to\n"
               "      ft\" answers 4,9212598, and ';' separates a function's arguments\n"
               "      (max(1,5; 2)). A number with a point and no comma still reads; digits\n"
               "      are never grouped. Without it the point, whatever the locale.\n"
               "  --json\n"
               "      Prints one JSON object a phrase on standard output: line, input,\n"
               "      value, unit (the first unit wanted), text (what is printed without\n"
               "      --json), category and reading (how the phrase was read); for a phrase\n"
               "      that fails, line, input and error with its kind (unknown, ambiguous,\n"
               "      refused, fault, too-long, nul, encoding), message and candidates. The\n"
               "      reason still goes to standard error and into the exit status.\n"
               "  -h, --help\n"
               "      Prints this help; help COMMAND or COMMAND --help prints a command's.\n"
               "  -V, --version\n"
               "      Prints the version.\n")}
        << '\n'
        << Lines{Tr("Commands:\n")};
    std::vector<const CliCommand*> sorted;
    for (const CliCommand& c : Registry())
        sorted.push_back(&c);
    std::sort(sorted.begin(), sorted.end(),
              [](const CliCommand* a, const CliCommand* b) { return a->name < b->name; });
    for (const CliCommand* c : sorted)
        out << Lines{Tr(c->usage.data())} << '\n';
    out << '\n'
        << Lines{Tr(
               "Exit status:\n"
               "  0\n"
               "      Success: the command did its work; every phrase was answered.\n"
               "  1\n"
               "      The operation ran and failed: an evaluator fault, a file that cannot\n"
               "      be read or written, a failed download, a phrase line that failed.\n"
               "  2\n"
               "      Bad arguments or options, unknown or ambiguous names: nothing was done.\n")};
}

// help COMMAND and COMMAND --help.
int PrintCommandHelp(CliWriter& out, CliWriter& err, std::string_view name) {
    const CliCommand* command = Named(name);
    if (command == nullptr) {
        err << Tr("vardimo-cli help: no command '%1' (see vardimo-cli --help)", name) << '\n';
        return kExitUsage;
    }
    out << Lines{Tr("Usage: vardimo-cli [--store FILE]")} << '\n'
        << Lines{Tr(command->usage.data())} << '\n';
    return kExitOk;
}

// The decimal mark of the locale the environment names for LC_NUMERIC
// (LC_ALL, LC_NUMERIC, LANG), looked up and put back to C at once: every
// other number of the program goes through base/NumberText whatever the
// C library's locale says.
DecimalMark LocaleDecimalMark() {
    DecimalMark mark = DecimalMark::Point;
    if (std::setlocale(LC_NUMERIC, "") != nullptr) {
        const std::lconv* conventions = std::localeconv();
        if (conventions != nullptr && std::string_view(conventions->decimal_point) == ",")
            mark = DecimalMark::Comma;
    }
    std::setlocale(LC_NUMERIC, "C");
    return mark;
}

bool HasDigit(const std::string& a) {
    return std::any_of(a.begin(), a.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
}

// The arguments convert gets when args are a phrase ("-" added when no
// phrase is named), or nothing when they are a command's.
std::optional<std::vector<std::string>> PhraseArguments(const std::vector<std::string>& args) {
    std::vector<std::string> positional;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--category" || a == "--format" || a == "--precision") {
            ++i;
        } else if (a == "--json" || a == "--explain" || a.rfind("--category=", 0) == 0 ||
                   a.rfind("--format=", 0) == 0 || a.rfind("--precision=", 0) == 0) {
        } else {
            positional.push_back(a);
        }
    }
    if (positional.size() > 1 || (positional.size() == 1 && positional[0] != "-" &&
                                  (!HasDigit(positional[0]) || Named(positional[0]))))
        return std::nullopt;
    std::vector<std::string> result = args;
    if (positional.empty())
        result.push_back("-");
    return result;
}

}  // namespace

std::unique_ptr<Session> CliContext::Open(const Session::What& what) const {
    Session::What narrowed = what;
    std::string text;
    std::string error;
    if (!ReadStoreFor(*store, narrowed, text, error)) {
        err << "vardimo-cli: cannot use the store '" << store->Path().string() << "': " << error
            << '\n';
        out.Flush();
        err.Flush();
        std::exit(kExitFailure);
    }
    return Session::Open(StoreSource::Snapshot(std::move(text)), narrowed);
}

std::unique_ptr<Session> CliContext::OpenForWriting(unsigned parts) const {
    return Session::Open(StoreSource::File(storePath), Session::Parts(parts));
}

bool RegisterCliCommand(CliCommand command) {
    Registry().push_back(command);
    return true;
}

std::optional<std::string> FileOperand(const std::vector<std::string>& args, std::string& error) {
    std::vector<std::string> operands;
    bool optionsEnded = false;
    for (const std::string& arg : args) {
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && arg.size() > 1 && arg[0] == '-') {
            error = Tr("unknown option '%1' (a file of that name goes after --)", arg);
            return std::nullopt;
        } else {
            operands.push_back(arg);
        }
    }
    if (operands.size() != 1) {
        error = Tr("takes one FILE");
        return std::nullopt;
    }
    return operands.front();
}

int main(int argc, char** argv) {
    // The messages in the user's language, set up when the first is made (a
    // conversion prints none); numbers stay locale-independent (LC_NUMERIC is
    // "C", and base/NumberText reads and writes them anyway).
    SetUpLanguageWhenFirstNeeded();
    CliWriter out(stdout);
    CliWriter err(stderr);
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string storePath;
    DecimalMark mark = DecimalMark::Point;
    // Global options come before "--"; what follows it belongs to the command.
    for (std::size_t i = 0; i < args.size() && args[i] != "--";) {
        if (args[i] == "--locale-numbers") {
            mark = LocaleDecimalMark();
            args.erase(args.begin() + static_cast<std::ptrdiff_t>(i));
        } else if (args[i] == "--store" && i + 1 < args.size()) {
            storePath = args[i + 1];
            args.erase(args.begin() + static_cast<std::ptrdiff_t>(i),
                       args.begin() + static_cast<std::ptrdiff_t>(i) + 2);
        } else if (args[i].rfind("--store=", 0) == 0) {
            storePath = args[i].substr(8);
            args.erase(args.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    if (!args.empty() && (args[0] == "--version" || args[0] == "-V")) {
        out << "vardimo-cli " VARDIMO_VERSION "\n";
        return kExitOk;
    }
    if (!args.empty() && (args[0] == "--help" || args[0] == "-h" || args[0] == "help")) {
        if (args.size() == 2 && args[0] == "help")
            return PrintCommandHelp(out, err, args[1]);
        if (args.size() > 1) {
            err << Tr("vardimo-cli: help takes at most one COMMAND") << '\n';
            return kExitUsage;
        }
        PrintHelp(out);
        return kExitOk;
    }
    // vardimo-cli "60 mph to km/h": one argument with a number in it, and no
    // command of that name, is a phrase to convert; "-", or no argument at
    // all, reads phrases from standard input. Options of phrases may come
    // before or after.
    const std::optional<std::vector<std::string>> phrase = PhraseArguments(args);
    auto command = phrase ? Named("convert") : Named(args[0]);
    std::vector<std::string> commandArgs =
        phrase ? *phrase : std::vector<std::string>(args.begin() + 1, args.end());
    if (command == nullptr && args.size() > 1 && HasDigit(args[0])) {
        err << Tr("vardimo-cli: one PHRASE a call; for several, one a line on standard input "
                  "(printf '%s\\n' PHRASE... | vardimo-cli)")
            << '\n';
        return kExitUsage;
    }
    if (command == nullptr) {
        err << Tr("vardimo-cli: unknown command '%1' (see vardimo-cli --help)", args[0]) << '\n';
        return kExitUsage;
    }
    const auto optionsEnd = std::find(commandArgs.begin(), commandArgs.end(), "--");
    if (std::find(commandArgs.begin(), optionsEnd, "--help") != optionsEnd)
        return PrintCommandHelp(out, err, command->name);
    // Every command starts from the store, even one that only reads it: a
    // store that cannot be read is reported once, here, and nothing runs.
    const std::filesystem::path path =
        storePath.empty() ? StoreSource::DefaultPath() : std::filesystem::path(storePath);
    // A large store is read as the command needs it (base/StoreIndex.h).
    auto store = std::make_shared<StoreFile>();
    std::string error;
    const std::string* text = nullptr;
    if (!store->Open(path, error) ||
        (store->Identity().size < kIndexedStoreBytes && !store->Whole(text, error))) {
        err << Tr("vardimo-cli: cannot use the store '%1': %2", path.string(), error) << '\n';
        return kExitFailure;
    }
    CliContext context{commandArgs, storePath, std::move(store), out, err, mark};
    return command->run(context);
}
