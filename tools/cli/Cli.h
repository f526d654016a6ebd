// SPDX-License-Identifier: GPL-3.0-or-later

// vardimo-cli: the program's core from the command line. Each subcommand
// lives in its own file and registers itself with VARDIMO_CLI_COMMAND.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/SettingsStore.h"
#include "models/Session.h"
#include "tools/cli/CliWriter.h"

// The catalogue as the program holds it at start: the built-in table with
// the stored customisations and currency factors laid over it.
inline constexpr unsigned kCliCatalogue =
    Session::kCatalogue | Session::kCustomisations | Session::kRates;

struct CliContext {
    std::vector<std::string> args;  // the subcommand's arguments, without global options
    std::string storePath;          // --store FILE, or the per-user store
    // The store file, opened before the command ran; read as the session
    // each command opens needs it.
    std::shared_ptr<const StoreFile> store;
    CliWriter& out;
    CliWriter& err;

    // A session over the bytes of the file main opened (a store that cannot
    // be used stops every command there, one that cannot be read stops it
    // here): nothing a command does reaches the file.
    std::unique_ptr<Session> Open(const Session::What& what) const;
    std::unique_ptr<Session> Open(unsigned parts) const { return Open(Session::Parts(parts)); }
    // A session on the file itself, for a command that changes the store.
    std::unique_ptr<Session> OpenForWriting(unsigned parts) const;
};

// Literals and a plain function, so that registering the commands at start
// copies nothing to the heap.
struct CliCommand {
    std::string_view name;
    std::string_view usage;  // one or more lines for --help
    int (*run)(CliContext&);
};

// Exit statuses shared by every subcommand.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;  // the operation ran and failed
inline constexpr int kExitUsage = 2;    // bad arguments, unknown names

// The one FILE operand of a command that takes nothing else. "--" ends the
// options, so "-- --help" names a file "--help"; before it any argument
// starting with "-" is an option, and none is known here.
std::optional<std::string> FileOperand(const std::vector<std::string>& args, std::string& error);

bool RegisterCliCommand(CliCommand command);

#define VARDIMO_CLI_CAT2(a, b) a##b
#define VARDIMO_CLI_CAT(a, b) VARDIMO_CLI_CAT2(a, b)
#define VARDIMO_CLI_COMMAND(...)                               \
    static const bool VARDIMO_CLI_CAT(registered_, __LINE__) = \
        RegisterCliCommand(CliCommand{__VA_ARGS__})
