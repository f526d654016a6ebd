#pragma once

#include <string>
#include <vector>

// One run of the built vardimo-cli with its two streams caught.
struct CliRun {
    int exit = -1;  // -1 when it could not start or did not exit normally
    std::string out;
    std::string err;
};

// Runs vardimo-cli with args (no shell in between) in the test's environment.
CliRun RunCli(const std::vector<std::string>& args);
