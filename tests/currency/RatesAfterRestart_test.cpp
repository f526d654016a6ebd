// SPDX-License-Identifier: GPL-3.0-or-later

// The rates a download leaves in the store, read by new processes: the
// command line downloads each of three documents the bank published, and
// every later vardimo-cli shows exactly the document's rates.
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/NumberText.h"
#include "base/SettingsStore.h"
#include "support/CliRun.h"
#include "support/LoopbackServerTest.h"
#include "support/TempDir.h"

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

// A currency of the document and its rate, as the document writes them.
struct DocumentRate {
    std::string code;
    std::string rate;
};

// Read here by searching the markers, apart from the program's own reader.
std::vector<DocumentRate> RatesOf(const std::string& document) {
    std::vector<DocumentRate> rates;
    const std::string code = "currency='";
    const std::string rate = "' rate='";
    for (std::size_t at = document.find(code); at != std::string::npos;
         at = document.find(code, at + 1)) {
        const std::size_t r = document.find(rate, at);
        const std::size_t end = document.find('\'', r + rate.size());
        rates.push_back({document.substr(at + code.size(), 3),
                         document.substr(r + rate.size(), end - r - rate.size())});
    }
    return rates;
}

std::string EightDigits(double value) {
    return FormatDouble('g', 8, value);
}

class RatesAfterRestart : public LoopbackServerTest<> {
  protected:
    CliRun Cli(std::vector<std::string> args) const {
        args.insert(args.begin(), {"--store", Store().string()});
        return RunCli(args);
    }
    CliRun Download(const std::string& document) const {
        CliRun run = Cli({"rates", "--update", "--url", Url("/data/" + document)});
        EXPECT_EQ(run.exit, 0) << run.err;
        return run;
    }
    // 1 from in to, every digit the program has.
    double Converted(const std::string& from, const std::string& to) const {
        CliRun run = Cli({"convert", "1", from, to, "--format", "1", "--precision", "16"});
        EXPECT_EQ(run.exit, 0) << from << " -> " << to << ": " << run.err;
        return ParseDouble(run.out);
    }
    std::vector<std::string> Listing() const {
        CliRun run = Cli({"rates"});
        EXPECT_EQ(run.exit, 0) << run.err;
        std::vector<std::string> lines;
        std::istringstream in(run.out);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    std::filesystem::path Store() const { return dir.Path() / "Vardimo.INI"; }

    TempDir dir;
};

class EachDocument : public RatesAfterRestart, public testing::WithParamInterface<const char*> {};

TEST_P(EachDocument, EveryCurrencyReadsAsTheDocumentSays) {
    const std::string name = GetParam();
    const std::vector<DocumentRate> rates =
        RatesOf(ReadFileBytes(std::string(VARDIMO_TEST_DATA "/") + name));
    ASSERT_GE(rates.size(), 30u);
    Download(name);
    double dollar = 0;
    for (const DocumentRate& r : rates) {
        if (r.code == "USD")
            dollar = ParseDouble(r.rate);
    }
    ASSERT_GT(dollar, 0);
    // Each conversion is a new process on the store the download left.
    for (const DocumentRate& r : rates) {
        const double rate = ParseDouble(r.rate);
        EXPECT_EQ(EightDigits(Converted("EUR", r.code)), EightDigits(rate)) << r.code;
        EXPECT_EQ(EightDigits(Converted("USD", r.code)), EightDigits(rate / dollar)) << r.code;
    }
}

INSTANTIATE_TEST_SUITE_P(TheBanksDocuments, EachDocument,
                         testing::Values("eurofxref-daily-2013-01-28.xml",
                                         "eurofxref-daily-2018-09-12.xml",
                                         "eurofxref-daily-2025-05-29.xml"),
                         [](const testing::TestParamInfo<const char*>& row) {
                             std::string date = std::string(row.param).substr(16, 10);
                             std::erase(date, '-');
                             return "Of" + date;
                         });

TEST_F(RatesAfterRestart, ACurrencyTheTableLacksIsAddedUnderItsCode) {
    Download("eurofxref-daily-2025-05-29.xml");
    EXPECT_THAT(Listing(), Contains("Icelandic krona\tISK\t" + FormatRoundTrip(1 / 144.20)));
    EXPECT_EQ(EightDigits(Converted("Icelandic krona", "EUR")), EightDigits(1 / 144.20));
    // Kept with the rates, not as a custom unit: the export leaves it out.
    FileSettingsStore store(Store());
    EXPECT_THAT(store.EntryNames("CustomUnits"), IsEmpty());
    CliRun exported = Cli({"export", (dir.Path() / "out.zvc").string()});
    EXPECT_EQ(exported.exit, 0) << exported.err;
    EXPECT_THAT(ReadFileBytes(dir.Path() / "out.zvc"), testing::Not(HasSubstr("Icelandic")));
}

TEST_F(RatesAfterRestart, ACurrencyTheLatestDocumentLacksSaysSo) {
    Download("eurofxref-daily-2025-05-29.xml");
    std::vector<std::string> listed = Listing();
    for (const char* currency : {"Croatian kuna\tHRK", "Russian ruble\tRUB", "Latvian lats\tLVL",
                                 "Lithuanian litas\tLTL"}) {
        EXPECT_THAT(listed,
                    Contains(testing::AllOf(
                        HasSubstr(currency),
                        testing::EndsWith("\tnot in the rates of 2025-05-29: built-in rate"))))
            << currency;
    }
    CliRun kuna = Cli({"convert", "1", "EUR", "HRK"});
    EXPECT_EQ(kuna.exit, 0);
    EXPECT_EQ(kuna.err,
              "vardimo-cli convert: Croatian kuna not in the rates of 2025-05-29: built-in rate\n");
    EXPECT_EQ(Cli({"convert", "1", "EUR", "USD"}).err, "");

    // After an older document gave it a rate, that rate is named by its date.
    ASSERT_EQ(
        Cli({"rates", "--update", "--force", "--url", Url("/data/eurofxref-daily-2013-01-28.xml")})
            .exit,
        0);
    EXPECT_EQ(EightDigits(Converted("EUR", "HRK")), "7.5878");
    Download("eurofxref-daily-2025-05-29.xml");
    EXPECT_EQ(EightDigits(Converted("EUR", "HRK")), "7.5878");
    EXPECT_THAT(Cli({"convert", "1", "EUR", "HRK"}).err,
                HasSubstr("Croatian kuna not in the rates of 2025-05-29: rate of 2013-01-28"));
}

// A store an earlier version wrote: eight digits, no date or code in the key.
TEST_F(RatesAfterRestart, AnEightDigitStoreReadsAsBefore) {
    WriteFileBytes(Store(),
                   "[Settings]\n"
                   "LastUpdateDate=2013-01-28\n"
                   "[CurrencyValues]\n"
                   "United States dollar@Currency?val\\=0.74382624=\\s\n"
                   "Croatian kuna@Currency?val\\=0.13179051=\\s\n");
    EXPECT_EQ(Converted("United States dollar", "EUR"), 0.74382624);
    EXPECT_EQ(Converted("Croatian kuna", "EUR"), 0.13179051);
    EXPECT_EQ(EightDigits(Converted("EUR", "USD")), "1.3444");
    for (const std::string& line : Listing())
        EXPECT_THAT(line, testing::Not(HasSubstr("not in the rates"))) << line;

    // A new document replaces what it rates; the rest is an earlier rate.
    Download("eurofxref-daily-2025-05-29.xml");
    EXPECT_EQ(EightDigits(Converted("EUR", "USD")), "1.1281");
    EXPECT_EQ(Converted("Croatian kuna", "EUR"), 0.13179051);
    EXPECT_EQ(Cli({"convert", "1", "EUR", "HRK"}).err,
              "vardimo-cli convert: Croatian kuna not in the rates of 2025-05-29: earlier rate\n");
}

}  // namespace
