#include <algorithm>
#include <clocale>
#include <cstdio>
#include <string_view>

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
    out << "Usage: vardimo-cli [--store FILE] COMMAND [ARGS...]\n"
           "       vardimo-cli [--store FILE] PHRASE\n"
           "       vardimo-cli --version\n\n"
           "Converts units and works on the per-user store that the Vardimo program uses\n"
           "($XDG_CONFIG_HOME/Vardimo/Vardimo.INI). --store FILE names another store file.\n\n"
           "Commands:\n";
    std::vector<const CliCommand*> sorted;
    for (const CliCommand& c : Registry())
        sorted.push_back(&c);
    std::sort(sorted.begin(), sorted.end(),
              [](const CliCommand* a, const CliCommand* b) { return a->name < b->name; });
    for (const CliCommand* c : sorted)
        out << Lines{c->usage} << '\n';
    out << "\nExit status: 0 success; 1 the operation failed; 2 bad arguments or unknown names.\n";
}

// The arguments convert gets when args are a phrase ("-" added when no
// phrase is named), or nothing when they are a command's.
std::optional<std::vector<std::string>> PhraseArguments(const std::vector<std::string>& args) {
    std::vector<std::string> positional;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--category" || a == "--format" || a == "--precision") {
            ++i;
        } else if (a == "--json" || a.rfind("--category=", 0) == 0 ||
                   a.rfind("--format=", 0) == 0 || a.rfind("--precision=", 0) == 0) {
        } else {
            positional.push_back(a);
        }
    }
    const auto hasDigit = [](const std::string& a) {
        return std::any_of(a.begin(), a.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
    };
    if (positional.size() > 1 || (positional.size() == 1 && positional[0] != "-" &&
                                  (!hasDigit(positional[0]) || Named(positional[0]))))
        return std::nullopt;
    std::vector<std::string> result = args;
    if (positional.empty())
        result.push_back("-");
    return result;
}

}  // namespace

std::unique_ptr<Session> CliContext::Open(const Session::What& what) const {
    return Session::Open(StoreSource::Snapshot(storeText), what);
}

std::unique_ptr<Session> CliContext::OpenForWriting(unsigned parts) const {
    return Session::Open(StoreSource::File(storePath), Session::Parts(parts));
}

bool RegisterCliCommand(CliCommand command) {
    Registry().push_back(std::move(command));
    return true;
}

const std::vector<CliCommand>& CliCommands() {
    return Registry();
}

std::optional<std::string> FileOperand(const std::vector<std::string>& args, std::string& error) {
    std::vector<std::string> operands;
    bool optionsEnded = false;
    for (const std::string& arg : args) {
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && arg.size() > 1 && arg[0] == '-') {
            error = "unknown option '" + arg + "' (a file of that name goes after --)";
            return std::nullopt;
        } else {
            operands.push_back(arg);
        }
    }
    if (operands.size() != 1) {
        error = "takes one FILE";
        return std::nullopt;
    }
    return operands.front();
}

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "C");
    CliWriter out(stdout);
    CliWriter err(stderr);
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string storePath;
    // Global options come before "--"; what follows it belongs to the command.
    for (std::size_t i = 0; i < args.size() && args[i] != "--";) {
        if (args[i] == "--store" && i + 1 < args.size()) {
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
    if (command == nullptr) {
        err << "vardimo-cli: unknown command '" << args[0] << "' (see vardimo-cli --help)\n";
        return kExitUsage;
    }
    const auto optionsEnd = std::find(commandArgs.begin(), commandArgs.end(), "--");
    if (std::find(commandArgs.begin(), optionsEnd, "--help") != optionsEnd) {
        out << "Usage: vardimo-cli [--store FILE]\n" << Lines{command->usage} << '\n';
        return kExitOk;
    }
    // Every command starts from the store, even one that only reads it: a
    // store that cannot be read is reported once, here, and nothing runs.
    const std::filesystem::path path =
        storePath.empty() ? StoreSource::DefaultPath() : std::filesystem::path(storePath);
    std::string storeText;
    std::string error;
    if (!StoreSource::ReadFile(path, storeText, error)) {
        err << "vardimo-cli: cannot use the store '" << path.string() << "': " << error << '\n';
        return kExitFailure;
    }
    CliContext context{commandArgs, storePath, std::move(storeText), out, err};
    return command->run(context);
}
