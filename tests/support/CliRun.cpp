// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/CliRun.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <sstream>

#include "support/TempDir.h"

extern char** environ;

CliProcess::CliProcess(const std::vector<std::string>& args, const std::string& input)
    : dir_(std::make_unique<TempDir>()) {
    std::vector<std::string> command = {VARDIMO_CLI};
    command.insert(command.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : command)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const std::string outFile = (*dir_ / "stdout").string();
    const std::string errFile = (*dir_ / "stderr").string();
    const std::string inFile = (*dir_ / "stdin").string();
    WriteFileBytes(inFile, input);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, inFile.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0)
        pid_ = pid;
    posix_spawn_file_actions_destroy(&actions);
}

CliProcess::~CliProcess() {
    Kill();
}

CliRun CliProcess::Wait() {
    CliRun run;
    if (pid_ <= 0)
        return run;
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    run.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = ReadFileBytes(*dir_ / "stdout");
    run.err = ReadFileBytes(*dir_ / "stderr");
    return run;
}

void CliProcess::Kill() {
    if (pid_ <= 0)
        return;
    ::kill(pid_, SIGKILL);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
}

CliRun RunCli(const std::vector<std::string>& args, const std::string& input) {
    return CliProcess(args, input).Wait();
}

std::vector<std::string> OutputLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}
