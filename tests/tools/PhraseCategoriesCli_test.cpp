// SPDX-License-Identifier: GPL-3.0-or-later

// A phrase on the command line is read over a catalogue of the categories
// its words name, found reading by reading; a line of standard input is
// read over the whole catalogue. Both must give the same answer, the same
// messages, whatever the phrase and the store.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/SettingsStore.h"
#include "support/CliRun.h"
#include "support/TempDir.h"

namespace {

// The line's JSON without its "line" field, which only standard input has.
std::string WithoutLine(std::string json) {
    const std::string field = "\"line\":1,";
    if (const std::size_t at = json.find(field); at != std::string::npos)
        json.erase(at, field.size());
    return json;
}

// The reason on standard error without its prefix, which differs by source.
std::string WithoutWhere(std::string err) {
    for (const std::string prefix : {"vardimo-cli convert: ", "line 1: "}) {
        if (err.rfind(prefix, 0) == 0)
            err.erase(0, prefix.size());
    }
    return err;
}

void ExpectSameAsTheWholeCatalogue(const std::string& store, const std::string& phrase) {
    const CliRun alone = RunCli({"--store", store, "--json", phrase});
    const CliRun line = RunCli({"--store", store, "--json", "-"}, phrase + "\n");
    // A failed line of standard input exits 1, a failed phrase by its kind.
    EXPECT_EQ(alone.exit == 0, line.exit == 0) << phrase;
    EXPECT_EQ(WithoutLine(alone.out), WithoutLine(line.out)) << phrase;
    EXPECT_EQ(WithoutWhere(alone.err), WithoutWhere(line.err)) << phrase;
}

const char* const kPhrases[] = {
    "5 ft 11 in to cm",     // one category
    "60 mph in km/h",       // a compound unit
    "98.6 F to C",          // the collision table
    "2 A * 3 ohm",          // units of several categories
    "100 km / 2 h to mph",  // arithmetic over two
    "1 kcal to J",          // ambiguous within a category
    "1 ton to kg",          // ambiguous across categories
    "6'2\"",                // marks that lean to a reading
    "180 cm to ft in",      // a list of targets
    "10 USD to EUR",        // currencies
    "3 fot to m",           // a word that is no unit: suggestions
    "2 m to kg",            // units that do not convert
    "1 kWh to J",           // a prefix with a unit
    "5 zorks",              // nothing at all
    "4 gal to L in",        // a keyword with nothing after it
};

TEST(PhraseCategoriesCli, AnswersAsTheWholeCatalogueDoesOnNoStore) {
    TempDir dir;
    const std::string store = (dir / "none.INI").string();
    for (const char* phrase : kPhrases)
        ExpectSameAsTheWholeCatalogue(store, phrase);
}

// Stored rates change the currencies' factors; custom units and categories
// are read over the whole catalogue, whose index is built from it.
TEST(PhraseCategoriesCli, AnswersAsTheWholeCatalogueDoesOverAStore) {
    TempDir dir;
    const std::string rates = (dir / "rates.INI").string();
    {
        FileSettingsStore file(rates);
        file.WriteString("CurrencyValues", "United States dollar@Currency?val=0.5", " ");
    }
    const std::string custom = (dir / "custom.INI").string();
    {
        FileSettingsStore file(custom);
        file.BeginBatch();
        file.WriteString("CustomCategories", "Strides", "");
        file.WriteString("CustomUnits", "leg@Strides?val=1?i=0", " ");
        file.WriteString("CustomUnits", "pace@Strides?val=2?i=0", " ");
        file.WriteString("CustomUnits", "stride@Distance?val=76.2?i=0", " ");
        file.CommitBatch();
    }
    for (const std::string& store : {rates, custom}) {
        for (const char* phrase : kPhrases)
            ExpectSameAsTheWholeCatalogue(store, phrase);
        for (const char* phrase : {"3 leg to pace", "2 stride to m", "2 pace to m"})
            ExpectSameAsTheWholeCatalogue(store, phrase);
    }
    EXPECT_EQ(RunCli({"--store", rates, "10 USD to EUR"}).out, "5\n");
    EXPECT_EQ(RunCli({"--store", custom, "3 leg to pace"}).out, "1.5\n");
}

}  // namespace
