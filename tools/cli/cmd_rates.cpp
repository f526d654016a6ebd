// SPDX-License-Identifier: GPL-3.0-or-later

// vardimo-cli rates: the currency factors the program would use, and the
// update that the Currency page's Update Now runs.
#include <optional>
#include <string>

#include "base/NumberText.h"
#include "base/Preferences.h"
#include "base/SettingsStore.h"
#include "base/Translate.h"
#include "catalogue/UnitCatalog.h"
#include "currency/CurrencyUpdater.h"
#include "tools/cli/Cli.h"

namespace {

struct RatesArgs {
    bool update = false;
    bool force = false;
    std::optional<int> timeoutSeconds;
    std::optional<std::string> url;
};

// Returns the error text, or nothing when the arguments are good.
std::optional<std::string> ParseRatesArgs(const std::vector<std::string>& args, RatesArgs& out) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        bool hasValue = i + 1 < args.size();
        if (arg == "--update") {
            out.update = true;
        } else if (arg == "--force") {
            out.force = true;
        } else if (arg == "--timeout" && hasValue) {
            int seconds = ParseIntOr(args[++i], -1);
            if (seconds < 0)
                return Tr("--timeout wants whole seconds, 0 or more: '%1'", args[i]);
            out.timeoutSeconds = seconds;
        } else if (arg == "--url" && hasValue) {
            out.url = args[++i];
        } else {
            return Tr("unknown or incomplete argument '%1'", arg);
        }
    }
    if (!out.update && (out.force || out.timeoutSeconds || out.url))
        return Tr("--timeout, --url and --force go with --update");
    return std::nullopt;
}

// A currency the last document did not rate has a fourth column saying so.
void PrintCurrencyRows(const UnitCatalog& catalog, const CurrencyUpdater& rates, CliWriter& out) {
    const UnitCategory* currency = catalog.FindCategory(kCurrencyCategory);
    if (!currency)
        return;
    for (const auto& unit : currency->Units()) {
        out << unit->name << '\t' << unit->abbreviation << '\t' << FormatRoundTrip(unit->factor);
        if (const std::string note = rates.RateNote(*unit); !note.empty())
            out << '\t' << note;
        out << '\n';
    }
}

}  // namespace

VARDIMO_CLI_COMMAND(
    "rates",
    TrNoop("  rates\n"
           "  rates --update [--timeout S] [--url URL] [--force]\n"
           "      Prints the date and age of the last rates received, then one line per\n"
           "      currency: name, code, factor in euros and, for a currency the last\n"
           "      document lacks, a note (tab-separated); the store is only read.\n"
           "      --update first downloads the bank's rates as Update Now does (not\n"
           "      when today's are already in; --force: anyway) and prints the\n"
           "      outcome. Exit status 0; 1 when the download failed; 2 for bad\n"
           "      arguments."),
    [](CliContext& c) {
        RatesArgs args;
        if (auto error = ParseRatesArgs(c.args, args)) {
            c.err << "vardimo-cli rates: " << *error << '\n';
            return kExitUsage;
        }
        // What the program holds at start: custom units in the Currency
        // category and the stored rates over the built-in factors.
        auto opened = c.OpenForWriting(kCliCatalogue | Session::kPreferences);
        UnitCatalog& catalog = opened->Catalog();
        Preferences& prefs = opened->Prefs();

        if (!args.update) {
            c.out
                << DescribeRatesAge(prefs.lastUpdateDate, TodayDate(), prefs.currencyStaleDays).text
                << '\n';
            PrintCurrencyRows(catalog, opened->Updater(), c.out);
            return kExitOk;
        }
        CurrencyUpdater& updater = opened->Updater();
        // Options of this run only; the stored settings stay.
        if (args.timeoutSeconds)
            prefs.currencyTimeout = *args.timeoutSeconds;
        if (args.url)
            updater.SetRatesDocumentUrl(*args.url);
        CatalogResult result =
            args.force ? updater.DownloadCurrencyRates() : updater.UpdateCurrencyRates();
        c.out << RatesOutcomeText(result, prefs.lastUpdateDate) << '\n';
        if (result == CatalogResult::Failed) {
            const std::string& reason = updater.Http().StatusText();
            c.err << "vardimo-cli rates: "
                  << (reason.empty() ? Tr("the document holds neither a date nor a rate") : reason)
                  << '\n';
        }
        PrintCurrencyRows(catalog, updater, c.out);
        return result == CatalogResult::Failed ? kExitFailure : kExitOk;
    });
