// SPDX-License-Identifier: GPL-3.0-or-later

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/HttpClient.h"
#include "base/NumberText.h"
#include "support/HttpTestServer.h"
#include "support/LoopbackServerTest.h"
#include "support/TempDir.h"

namespace {

using testing::HasSubstr;
using Clock = std::chrono::steady_clock;

const std::string& RatesDocument() {
    static const std::string bytes =
        ReadFileBytes(VARDIMO_TEST_DATA "/eurofxref-daily-2018-09-12.xml");
    return bytes;
}

long long MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

class DownloadServer : public LoopbackServerTest<> {
  protected:
    HttpClient grab;
    std::string output;
};

TEST_F(DownloadServer, ALongBodyArrivesWholeInBlocksOfAtMost4095BytesWithProgressTexts) {
    std::vector<std::string> texts;
    ASSERT_TRUE(grab.GetFile(Url("/large"), output, {}, [&](const std::string& text) {
        texts.push_back(text);
    })) << grab.StatusText();
    std::string expected;
    for (int i = 0; i < 100000; ++i)
        expected += static_cast<char>(i % 251);
    EXPECT_EQ(output, expected);

    // Every block announces the running total; no step is larger than a block.
    std::size_t previous = 0;
    std::size_t blocks = 0;
    for (const std::string& text : texts) {
        if (!text.starts_with("Read "))
            continue;
        std::optional<std::int64_t> read = ParseInteger(std::string_view(text).substr(5), 10);
        ASSERT_TRUE(read) << text;
        auto n = static_cast<std::size_t>(*read);
        EXPECT_GT(n, previous) << text;
        EXPECT_LE(n - previous, HttpClient::kBlockBytes) << text;
        previous = n;
        ++blocks;
    }
    EXPECT_EQ(previous, expected.size());
    EXPECT_GE(blocks, expected.size() / HttpClient::kBlockBytes + 1);

    // The phases in order, then the empty text of a finished download.
    std::vector<std::string> phases = {"Resolving name for 127.0.0.1",
                                       "Resolved name for 127.0.0.1",
                                       "Connecting to socket address ",
                                       "Connected to socket address",
                                       "Sending request...",
                                       "Request sent",
                                       "Response received",
                                       "Request complete"};
    auto at = texts.begin();
    for (const std::string& phase : phases) {
        at = std::find(at, texts.end(), phase);
        EXPECT_NE(at, texts.end()) << "missing or out of order: " << phase;
    }
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back(), "");
    EXPECT_EQ(grab.StatusText(), "");
}

struct DownloadCase {
    const char* name;
    const char* path;
    bool ok;
    long responseCode;
    std::function<void(const std::string& output)> checkBody;
    const char* statusPart;  // a part of the failure text, or "" on success
};
void PrintTo(const DownloadCase& c, std::ostream* os) {
    *os << c.name;
}

class DownloadCases : public DownloadServer, public testing::WithParamInterface<DownloadCase> {};

TEST_P(DownloadCases, ReturnsTheOutcomeAndKeepsTheBody) {
    const DownloadCase& c = GetParam();
    EXPECT_EQ(grab.GetFile(Url(c.path), output), c.ok) << grab.StatusText();
    EXPECT_EQ(grab.ResponseCode(), c.responseCode);
    c.checkBody(output);
    EXPECT_THAT(grab.StatusText(), HasSubstr(c.statusPart));
}

auto BodyIs(std::string expected) {
    return [expected](const std::string& output) { EXPECT_EQ(output, expected); };
}
auto BodyIsRatesDocument() {
    return [](const std::string& output) { EXPECT_EQ(output, RatesDocument()); };
}
auto BodySize(std::size_t size) {
    return [size](const std::string& output) { EXPECT_EQ(output.size(), size); };
}
auto BodyAtMost8MiB() {
    return [](const std::string& output) { EXPECT_LE(output.size(), HttpClient::kMaxBodyBytes); };
}

INSTANTIATE_TEST_SUITE_P(
    Loopback, DownloadCases,
    testing::Values(
        DownloadCase{"TheRatesDocumentArrivesAsSent", "/rates.xml", true, 200,
                     BodyIsRatesDocument(), ""},
        DownloadCase{"AnEmptyBodyIsASuccess", "/empty", true, 200, BodyIs(""), ""},
        DownloadCase{"AGzipBodyArrivesDecompressed", "/gzip", true, 200, BodyIsRatesDocument(), ""},
        DownloadCase{"ExactlyEightMiBIsAccepted", "/exactly-8mib", true, 200,
                     BodySize(HttpClient::kMaxBodyBytes), ""},
        DownloadCase{"ARedirectToHttpIsFollowed", "/redirect-ok", true, 200, BodyIsRatesDocument(),
                     ""},
        DownloadCase{"FiveRedirectsAreFollowed", "/chain?n=5", true, 200, BodyIs("end of chain"),
                     ""},
        DownloadCase{"ASixthRedirectIsNot", "/chain?n=6", false, 302, BodyIs(""), "redirect"},
        DownloadCase{"ARedirectToAFileIsNotFollowed", "/redirect-file", false, 302, BodyIs(""),
                     "file"},
        DownloadCase{"ANotFoundPageIsAFailureButStaysReadable", "/404", false, 404,
                     [](const std::string& output) { EXPECT_THAT(output, HasSubstr("Not Found")); },
                     "404"},
        DownloadCase{"TheDocumentBehindAServerErrorIsAFailure", "/500", false, 500,
                     BodyIsRatesDocument(), "500"},
        DownloadCase{"AConnectionClosedMidBodyFailsAndKeepsThePart", "/close-mid-body", false, 200,
                     BodyIs(std::string(2000, 'p')), "closed"},
        DownloadCase{"AnAnnouncedBodyOverEightMiBIsRefused", "/oversized", false, 200,
                     BodyAtMost8MiB(), "Refused"},
        DownloadCase{"AnUnannouncedBodyOverEightMiBIsRefused", "/oversized-chunked", false, 200,
                     BodyAtMost8MiB(), "Refused"},
        DownloadCase{"AGzipBodyUnpackingBeyondEightMiBIsRefused", "/gzip-bomb", false, 200,
                     BodyAtMost8MiB(), "Refused"}),
    [](const testing::TestParamInfo<DownloadCase>& row) { return row.param.name; });

TEST_F(DownloadServer, NothingListeningIsAFailureWithTheReason) {
    EXPECT_FALSE(grab.GetFile(UnusedLoopbackUrl(), output));
    EXPECT_EQ(grab.ResponseCode(), 0);
    EXPECT_FALSE(grab.StatusText().empty());
}

TEST_F(DownloadServer, OnlyHttpAndHttpsAreFetched) {
    TempDir dir;
    WriteFileBytes(dir / "secret", "local file");
    EXPECT_FALSE(grab.GetFile("file://" + (dir / "secret").string(), output));
    EXPECT_EQ(output, "");
}

// The bound covers the whole download: a server that stalls after its
// headers and one that drips a byte every 50 ms are both cut off in time.
class DownloadTimeout : public DownloadServer, public testing::WithParamInterface<const char*> {};

TEST_P(DownloadTimeout, TheTimeOutEndsTheDownloadWithinTwiceItsLength) {
    constexpr int kTimeoutMs = 2000;
    grab.SetTimeout(kTimeoutMs);
    auto start = Clock::now();
    EXPECT_FALSE(grab.GetFile(Url(GetParam()), output));
    long long elapsed = MillisecondsSince(start);
    EXPECT_GE(elapsed, kTimeoutMs - 50);
    EXPECT_LT(elapsed, 2 * kTimeoutMs);
    EXPECT_THAT(grab.StatusText(), HasSubstr("timed out"));
}

INSTANTIATE_TEST_SUITE_P(Loopback, DownloadTimeout, testing::Values("/stall", "/drip?n=100&ms=50"),
                         [](const testing::TestParamInfo<const char*>& row) {
                             return std::string(row.param).starts_with("/stall")
                                        ? "StallAfterHeaders"
                                        : "DripOfBytes";
                         });

TEST_F(DownloadServer, ANewTimeOutAppliesToTheNextDownload) {
    // 20 bytes, one every 50 ms: about a second.
    const std::string drip = Url("/drip?n=20&ms=50");
    grab.SetTimeout(300);
    EXPECT_FALSE(grab.GetFile(drip, output));
    grab.SetTimeout(10000);
    std::vector<std::string> reads;
    EXPECT_TRUE(grab.GetFile(drip, output, {}, [&](const std::string& text) {
        if (text.starts_with("Read "))
            reads.push_back(text);
    })) << grab.StatusText();
    EXPECT_EQ(output, std::string(20, 'd'));
    // The speed shows once a whole second has passed, with a point whatever
    // the locale.
    ASSERT_FALSE(reads.empty());
    EXPECT_THAT(reads.front(), testing::MatchesRegex("Read [0-9]+ bytes"));
    EXPECT_EQ(reads.back(), "Read 20 bytes (0.0 Kb/s)");
    grab.SetTimeout(0);  // no bound at all
    EXPECT_TRUE(grab.GetFile(drip, output)) << grab.StatusText();
    EXPECT_EQ(output, std::string(20, 'd'));
}

TEST_F(DownloadServer, CancelFromAnotherThreadEndsAStalledDownload) {
    std::thread canceller([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        grab.Cancel();
    });
    auto start = Clock::now();
    EXPECT_FALSE(grab.GetFile(Url("/stall"), output));  // no time-out: only Cancel ends it
    long long elapsed = MillisecondsSince(start);
    canceller.join();
    EXPECT_LT(elapsed, 2000);
    EXPECT_EQ(grab.StatusText(), "Download cancelled");
    // The flag belongs to that download; the next one runs.
    EXPECT_TRUE(grab.GetFile(Url("/rates.xml"), output));
}

TEST_F(DownloadServer, TheCancelCheckRunsWhileNothingArrivesAndCanEndTheDownload) {
    int calls = 0;
    auto start = Clock::now();
    grab.SetCancelCheck([&] {
        ++calls;
        return MillisecondsSince(start) > 400;
    });
    EXPECT_FALSE(grab.GetFile(Url("/stall"), output));
    EXPECT_LT(MillisecondsSince(start), 2000);
    // Called about every 50 ms, so a window can keep painting.
    EXPECT_GE(calls, 4);
    EXPECT_EQ(grab.StatusText(), "Download cancelled");
}

TEST_F(DownloadServer, TheSessionAndItsConnectionAreReusedUntilClose) {
    std::string first;
    ASSERT_TRUE(grab.GetFile(Url("/conn"), first, "TestAgent/1.0"));
    ASSERT_TRUE(grab.HasSession());
    std::string second;
    ASSERT_TRUE(grab.GetFile(Url("/conn"), second));
    EXPECT_EQ(first, second) << "the second download opened a new connection";
    // The agent is the session's, given when it was opened.
    ASSERT_TRUE(grab.GetFile(Url("/agent"), output, "Other"));
    EXPECT_EQ(output, "TestAgent/1.0");

    grab.Close();
    EXPECT_FALSE(grab.HasSession());
    ASSERT_TRUE(grab.GetFile(Url("/agent"), output));
    EXPECT_EQ(output, "Vardimo");
}

// Proxies come from the environment: with http_proxy naming the loopback
// server, a request for another host reaches it as a proxy request.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name))
            old_ = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

  private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST_F(DownloadServer, TheProxyIsTakenFromTheEnvironment) {
    ScopedEnv proxy("http_proxy", Url("").c_str());
    ScopedEnv noProxy("no_proxy", nullptr);
    ScopedEnv noProxyUpper("NO_PROXY", nullptr);
    std::vector<std::string> texts;
    ASSERT_TRUE(grab.GetFile("http://rates.invalid/rates.xml", output, {},
                             [&](const std::string& text) { texts.push_back(text); }))
        << grab.StatusText();
    EXPECT_EQ(output, RatesDocument());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Resolving name for rates.invalid"),
              texts.end());
}

struct StatusCase {
    const char* name;
    int code;
    std::string info;
    std::string expected;
};
void PrintTo(const StatusCase& c, std::ostream* os) {
    *os << c.name;
}

class DownloadStatusTexts : public testing::TestWithParam<StatusCase> {};

TEST_P(DownloadStatusTexts, EachEventHasItsText) {
    const StatusCase& c = GetParam();
    std::vector<std::string> shown;
    HttpSession session("", [&](const std::string& text) { shown.push_back(text); });
    session.SetStatus("before");
    session.OnStatus(c.code, c.info);
    EXPECT_EQ(session.StatusText(), c.expected);
    // Events without a text leave the status and the window alone.
    EXPECT_EQ(shown.size(), c.expected == "before" ? 1u : 2u);
}

std::string AsyncResult(std::uint32_t result, std::uint32_t error) {
    std::string bytes(8, '\0');
    std::memcpy(bytes.data(), &result, 4);
    std::memcpy(bytes.data() + 4, &error, 4);
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Table, DownloadStatusTexts,
    testing::Values(StatusCase{"Resolving", 10, "example.org", "Resolving name for example.org"},
                    StatusCase{"Resolved", 11, "example.org", "Resolved name for example.org"},
                    StatusCase{"Connecting", 20, "", "Connecting to socket address "},
                    StatusCase{"Connected", 21, "", "Connected to socket address"},
                    StatusCase{"Sending", 30, "", "Sending request..."},
                    StatusCase{"Sent", 31, "", "Request sent"},
                    StatusCase{"ReceivingKeepsTheStatus", 40, "", "before"},
                    StatusCase{"Received", 41, "", "Response received"},
                    StatusCase{"Closing", 50, "", "Closing the connection to the server"},
                    StatusCase{"Closed", 51, "", "Connection to the server closed"},
                    StatusCase{"HandleCreatedEmpties", 60, "", ""},
                    StatusCase{"HandleClosingKeepsTheStatus", 70, "", "before"},
                    StatusCase{"CompleteWithoutResult", 100, "", "Request complete"},
                    StatusCase{"CompleteWithResult", 100, AsyncResult(1, 0x2EE2),
                               "Request complete, dwResult = 00000001, dwError = 00002EE2"},
                    StatusCase{"Unknown", 42, "", "Unknown status: 42"}),
    [](const testing::TestParamInfo<StatusCase>& row) { return row.param.name; });

TEST(HttpStatus, ALongTextIsCutTo511BytesNeverInsideACharacter) {
    HttpSession session("", nullptr);
    session.OnStatus(10, std::string(600, 'h'));
    EXPECT_EQ(session.StatusText(), "Resolving name for " + std::string(492, 'h'));
    // "é" is two bytes; byte 511 would be the first half of one.
    std::string accented;
    for (int i = 0; i < 300; ++i)
        accented += "\xC3\xA9";
    session.SetStatus(accented);
    EXPECT_EQ(session.StatusText(), accented.substr(0, 510));
}

}  // namespace
