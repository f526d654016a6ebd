// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sys/types.h>

#include <memory>
#include <string>
#include <vector>

class TempDir;

// One run of the built vardimo-cli with its two streams caught.
struct CliRun {
    int exit = -1;  // -1 when it could not start or did not exit normally
    std::string out;
    std::string err;
};

// The lines of a program's output, without their line ends.
std::vector<std::string> OutputLines(const std::string& text);

// Runs vardimo-cli with args (no shell in between) in the test's environment,
// input on its standard input (empty unless given; never the terminal).
CliRun RunCli(const std::vector<std::string>& args, const std::string& input = "");

// A vardimo-cli started and not yet waited for, so that several run at once
// or one can be killed part way. The destructor kills and reaps one that is
// still running.
class CliProcess {
  public:
    explicit CliProcess(const std::vector<std::string>& args, const std::string& input = "");
    ~CliProcess();
    CliProcess(const CliProcess&) = delete;
    CliProcess& operator=(const CliProcess&) = delete;

    bool Started() const { return pid_ > 0; }
    // Waits for the end; exit is -1 after a signal.
    CliRun Wait();
    // Sends SIGKILL and reaps the process.
    void Kill();

  private:
    std::unique_ptr<TempDir> dir_;
    pid_t pid_ = -1;
};
