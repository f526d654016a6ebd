#include <algorithm>
#include <clocale>
#include <iostream>
#include <string_view>

#include "base/Version.h"
#include "tools/cli/Cli.h"

namespace {

std::vector<CliCommand>& Registry() {
    static std::vector<CliCommand> commands;
    return commands;
}

void PrintHelp(std::ostream& out) {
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
        out << c->usage << '\n';
    out << "\nExit status: 0 success; 1 the operation failed; 2 bad arguments or unknown names.\n";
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
        std::cout << "vardimo-cli " VARDIMO_VERSION "\n";
        return kExitOk;
    }
    if (args.empty() || args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        PrintHelp(args.empty() ? std::cerr : std::cout);
        return args.empty() ? kExitUsage : kExitOk;
    }
    auto named = [&](std::string_view name) {
        return std::find_if(Registry().begin(), Registry().end(),
                            [&](const CliCommand& c) { return c.name == name; });
    };
    auto command = named(args[0]);
    std::vector<std::string> commandArgs(args.begin() + 1, args.end());
    // vardimo-cli "60 mph to km/h": one argument with a number in it, and no
    // command of that name, is a phrase to convert.
    if (command == Registry().end() && args.size() == 1 &&
        std::any_of(args[0].begin(), args[0].end(),
                    [](char ch) { return ch >= '0' && ch <= '9'; })) {
        command = named("convert");
        commandArgs = args;
    }
    if (command == Registry().end()) {
        std::cerr << "vardimo-cli: unknown command '" << args[0] << "' (see vardimo-cli --help)\n";
        return kExitUsage;
    }
    const auto optionsEnd = std::find(commandArgs.begin(), commandArgs.end(), "--");
    if (std::find(commandArgs.begin(), optionsEnd, "--help") != optionsEnd) {
        std::cout << "Usage: vardimo-cli [--store FILE]\n" << command->usage << '\n';
        return kExitOk;
    }
    // Every command starts from the store, even one that only reads it: a
    // store that cannot be read is reported once, here, and nothing runs.
    const std::filesystem::path path =
        storePath.empty() ? StoreSource::DefaultPath() : std::filesystem::path(storePath);
    std::string storeText;
    std::string error;
    if (!StoreSource::ReadFile(path, storeText, error)) {
        std::cerr << "vardimo-cli: cannot use the store '" << path.string() << "': " << error
                  << '\n';
        return kExitFailure;
    }
    CliContext context{commandArgs, storePath, std::move(storeText), std::cout, std::cerr};
    return command->run(context);
}
