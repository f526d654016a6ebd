// SPDX-License-Identifier: GPL-3.0-or-later

// vardimo-cli reading phrases from standard input: one answer a line, the
// failures named by line number on standard error, and the prompt a
// terminal gets.
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <csignal>
#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/CliRun.h"
#include "support/TempDir.h"

using testing::HasSubstr;

namespace {

class PhraseLinesCli : public testing::Test {
  protected:
    TempDir dir;
    std::string store = (dir / "Vardimo.INI").string();

    CliRun Cli(std::vector<std::string> args, const std::string& input) {
        args.insert(args.begin(), {"--store", store});
        return RunCli(args, input);
    }
};

TEST_F(PhraseLinesCli, AnswersEachLineAndNamesTheOneThatFailed) {
    const CliRun run = Cli({}, "1 m to ft\n5 ft 11 in to cm\nfoo\n");
    EXPECT_EQ(run.exit, 1);
    EXPECT_EQ(run.out, "3.2808399\n180.34\n");
    EXPECT_THAT(run.err, testing::StartsWith("line 3: "));
    EXPECT_THAT(run.err, HasSubstr("'foo'"));
}

TEST_F(PhraseLinesCli, DashReadsStandardInputAndEveryLineAnsweredIsSuccess) {
    const CliRun run = Cli({"-"}, "60 mph to km/h\r\n180 cm to ft in");  // CR LF, no last LF
    EXPECT_EQ(run.exit, 0) << run.err;
    EXPECT_EQ(run.out, "96.56064\n5 ft 10.866142 in\n");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(Cli({}, "").exit, 0);
    const CliRun convert =
        Cli({"convert", "-", "--format", "2", "--precision", "1"}, "1 ft to m\n");
    EXPECT_EQ(convert.out, "0.3\n") << convert.err;
}

struct LineCase {
    const char* what;
    std::string line;    // between two lines that answer
    std::string reason;  // on standard error after "line 2: "; empty: skipped
};

void PrintTo(const LineCase& c, std::ostream* os) {
    *os << c.what;
}

class PhraseLineCases : public PhraseLinesCli, public testing::WithParamInterface<LineCase> {};

TEST_P(PhraseLineCases, TheLineIsSkippedOrFailsAloneAndTheRestAreAnswered) {
    const LineCase& c = GetParam();
    const CliRun run = Cli({}, "1 m to ft\n" + c.line + "\n2 m to ft\n");
    EXPECT_EQ(run.out, "3.2808399\n6.5616798\n");
    if (c.reason.empty()) {
        EXPECT_EQ(run.exit, 0);
        EXPECT_EQ(run.err, "");
    } else {
        EXPECT_EQ(run.exit, 1);
        EXPECT_THAT(run.err, testing::StartsWith("line 2: " + c.reason)) << run.err;
        EXPECT_EQ(run.err.find("line 1:"), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("line 3:"), std::string::npos) << run.err;
    }
}

const LineCase kLineCases[] = {
    {"a blank line is skipped", "", ""},
    {"a line of blanks is skipped", " \t ", ""},
    {"a comment is skipped", "# 1 furlong to m", ""},
    {"an indented comment is skipped", "   # notes", ""},
    {"a megabyte line is read past, not held", std::string(1 << 20, '9'), "longer than 4096 bytes"},
    {"a line past the phrase's length", "1 m to " + std::string(300, 'x'),
     "The phrase is too long"},
    {"invalid UTF-8", "1 m to f\xff\xfe", "not UTF-8 text"},
    {"a NUL byte", std::string("1 m\0 to ft", 10), "holds a NUL byte"},
    {"an unknown unit", "1 zorkmid to m", "Unknown unit 'zorkmid'"},
    {"no phrase at all", "hello", "Unknown unit 'hello'"},
};

std::string CaseName(const testing::TestParamInfo<LineCase>& info) {
    std::string name;
    for (const char* p = info.param.what; *p != '\0'; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Lines, PhraseLineCases, testing::ValuesIn(kLineCases), CaseName);

TEST_F(PhraseLinesCli, JsonGivesOneObjectALineFailuresIncluded) {
    const CliRun run = Cli({"--json"}, "1 m to ft\n\nfoo \x1b[2J\n180 cm to ft in\n");
    EXPECT_EQ(run.exit, 1);
    EXPECT_EQ(run.out,
              "{\"line\":1,\"input\":\"1 m to ft\",\"value\":3.2808398950131235,\"unit\":\"foot\","
              "\"text\":\"3.2808399\",\"category\":\"Distance\",\"reading\":\"1 meter to foot\"}\n"
              "{\"line\":3,\"input\":\"foo \\u001b[2J\",\"error\":{\"kind\":\"unknown\","
              "\"message\":\"Unknown unit 'foo'; did you mean foot [ft] (Distance)?\","
              "\"candidates\":[\"foot [ft] (Distance)\"]}}\n"
              "{\"line\":4,\"input\":\"180 cm to ft in\",\"value\":5.905511811023622,"
              "\"unit\":\"foot\",\"text\":\"5 ft 10.866142 in\",\"category\":\"Distance\","
              "\"reading\":\"180 centimeter to foot inch\"}\n");
    EXPECT_THAT(run.err, testing::StartsWith("line 3: Unknown unit 'foo'"));
}

TEST_F(PhraseLinesCli, JsonStringsEscapeQuotesBackslashesAndEveryControl) {
    const CliRun run = Cli({"--json", "-"}, "\"\\\x07\xc2\x85\xc3\xa9\n\xff\n");
    EXPECT_THAT(run.out, HasSubstr("\"input\":\"\\\"\\\\\\u0007\\u0085\xc3\xa9\""));
    EXPECT_THAT(run.out, HasSubstr("{\"line\":2,\"input\":\"\\ufffd\",\"error\":{\"kind\":"
                                   "\"encoding\""));
}

TEST_F(PhraseLinesCli, BadOptionsAreAUsageErrorBeforeAnyLineIsRead) {
    EXPECT_EQ(Cli({"-", "--format", "7"}, "1 m to ft\n").exit, 2);
    const CliRun category = Cli({"--category", "Nope", "-"}, "1 m to ft\n");
    EXPECT_EQ(category.exit, 2);
    EXPECT_EQ(category.out, "");
    EXPECT_EQ(Cli({"-", "-"}, "").exit, 2);
    const CliRun two = Cli({"1 m to ft", "2 m to ft"}, "");
    EXPECT_EQ(two.exit, 2);
    EXPECT_THAT(two.err, HasSubstr("one a line on standard input"));
}

// The prompt, on a pseudo-terminal as a user at a terminal has it.
class PromptCli : public testing::Test {
  protected:
    TempDir dir;
    int master = -1;
    pid_t pid = -1;
    std::string seen;

    void Start() {
        pid = ::forkpty(&master, nullptr, nullptr, nullptr);
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            const std::string state = (dir / "state").string();
            const std::string store = (dir / "Vardimo.INI").string();
            ::setenv("XDG_STATE_HOME", state.c_str(), 1);
            ::setenv("TERM", "dumb", 1);
            ::execl(VARDIMO_CLI, VARDIMO_CLI, "--store", store.c_str(), nullptr);
            ::_exit(127);
        }
    }
    // Reads what the terminal shows until text appears or a few seconds pass.
    bool WaitFor(const std::string& text) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (seen.find(text) == std::string::npos) {
            if (std::chrono::steady_clock::now() > end)
                return false;
            pollfd p{master, POLLIN, 0};
            if (::poll(&p, 1, 100) <= 0)
                continue;
            char buffer[512];
            const ssize_t n = ::read(master, buffer, sizeof buffer);
            if (n <= 0)
                return false;
            seen.append(buffer, static_cast<std::size_t>(n));
        }
        return true;
    }
    void Type(const std::string& keys) {
        ASSERT_EQ(::write(master, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
    }
    // The exit status, or 128 + the signal; -1 when it did not end in time.
    int Finish() {
        for (int i = 0; i < 100; ++i) {
            int status = 0;
            if (::waitpid(pid, &status, WNOHANG) == pid) {
                pid = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            char buffer[512];
            pollfd p{master, POLLIN, 0};
            if (::poll(&p, 1, 50) > 0 && ::read(master, buffer, sizeof buffer) > 0)
                continue;
        }
        return -1;
    }
    void TearDown() override {
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
        if (master >= 0)
            ::close(master);
    }
};

TEST_F(PromptCli, AnswersAtThePromptKeepsTheHistoryAndQuitLeaves) {
    Start();
    ASSERT_TRUE(WaitFor("> ")) << seen;
    Type("1 m to ft\n");
    ASSERT_TRUE(WaitFor("3.2808399")) << seen;
    Type("quit\n");
    EXPECT_EQ(Finish(), 0);
    // libedit writes a blank in the history as \040.
    EXPECT_THAT(ReadFileBytes(dir / "state" / "Vardimo" / "history"),
                testing::AnyOf(HasSubstr("1 m to ft"), HasSubstr("1\\040m\\040to\\040ft")));
}

TEST_F(PromptCli, CtrlDAndCtrlCLeave) {
    Start();
    ASSERT_TRUE(WaitFor("> ")) << seen;
    Type("\x04");
    EXPECT_EQ(Finish(), 0);

    seen.clear();
    ::close(master);
    Start();
    ASSERT_TRUE(WaitFor("> ")) << seen;
    Type("\x03");
    EXPECT_NE(Finish(), -1) << "still running after Ctrl+C";
}

}  // namespace
