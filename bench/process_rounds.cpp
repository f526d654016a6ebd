// SPDX-License-Identifier: GPL-3.0-or-later

// Times whole processes the way a user pays for them: from the spawn to the
// reaped exit, each program started in turn within a round (A B C, B C A,
// C A B, ...), so that a machine growing busier or quieter touches every
// program alike. One line per counted run on OUT:
//   NAME <tab> ROUND <tab> WALL_US <tab> CPU_US <tab> MAX_RSS_KB <tab> MINOR_FAULTS
// The programs' output goes to /dev/null.
//   process_rounds OUT ROUNDS WARMUP NAME PROGRAM [ARG ...] [;; NAME PROGRAM [ARG ...]] ...
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Program {
    std::string name;
    std::vector<char*> argv;  // null-terminated
};

struct Sample {
    long long wallUs = 0;
    long long cpuUs = 0;
    long maxRssKb = 0;
    long minorFaults = 0;
};

long long Microseconds(const timeval& t) {
    return static_cast<long long>(t.tv_sec) * 1000000 + t.tv_usec;
}

bool RunOnce(const Program& program, int devNull, Sample& sample) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, devNull, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, devNull, STDERR_FILENO);
    timespec start{}, end{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    pid_t pid = -1;
    const int error =
        posix_spawnp(&pid, program.argv[0], &actions, nullptr, program.argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        std::fprintf(stderr, "process_rounds: cannot start %s: %s\n", program.argv[0],
                     std::strerror(error));
        return false;
    }
    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0) {
        if (errno != EINTR) {
            std::fprintf(stderr, "process_rounds: lost %s: %s\n", program.argv[0],
                         std::strerror(errno));
            return false;
        }
    }
    clock_gettime(CLOCK_MONOTONIC, &end);
    sample.wallUs = (end.tv_sec - start.tv_sec) * 1000000LL + (end.tv_nsec - start.tv_nsec) / 1000;
    sample.cpuUs = Microseconds(usage.ru_utime) + Microseconds(usage.ru_stime);
    sample.maxRssKb = usage.ru_maxrss;
    sample.minorFaults = usage.ru_minflt;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 6) {
        std::fprintf(stderr,
                     "usage: process_rounds OUT ROUNDS WARMUP NAME PROGRAM [ARG ...] "
                     "[;; NAME PROGRAM [ARG ...]] ...\n");
        return 2;
    }
    const int rounds = std::atoi(argv[2]);
    const int warmup = std::atoi(argv[3]);
    std::vector<Program> programs;
    for (int i = 4; i < argc;) {
        Program program;
        program.name = argv[i++];
        while (i < argc && std::strcmp(argv[i], ";;") != 0)
            program.argv.push_back(argv[i++]);
        ++i;  // past ";;"
        if (program.argv.empty()) {
            std::fprintf(stderr, "process_rounds: %s has no program\n", program.name.c_str());
            return 2;
        }
        program.argv.push_back(nullptr);
        programs.push_back(std::move(program));
    }
    std::FILE* out = std::fopen(argv[1], "w");
    const int devNull = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (!out || devNull < 0 || rounds <= 0 || warmup < 0) {
        std::fprintf(stderr, "process_rounds: cannot write %s or bad counts\n", argv[1]);
        return 2;
    }
    const std::size_t n = programs.size();
    for (int round = -warmup; round < rounds; ++round) {
        for (std::size_t k = 0; k < n; ++k) {
            const Program& program = programs[(static_cast<std::size_t>(round + warmup) + k) % n];
            Sample sample;
            if (!RunOnce(program, devNull, sample))
                return 1;
            if (round >= 0) {
                std::fprintf(out, "%s\t%d\t%lld\t%lld\t%ld\t%ld\n", program.name.c_str(), round,
                             sample.wallUs, sample.cpuUs, sample.maxRssKb, sample.minorFaults);
            }
        }
    }
    std::fclose(out);
    return 0;
}
