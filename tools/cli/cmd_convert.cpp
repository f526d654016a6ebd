// SPDX-License-Identifier: GPL-3.0-or-later

// vardimo-cli convert VALUE FROM TO: the conversion form in one command; or
// convert PHRASE [TO], a conversion written out ("5 ft 11 in to cm").
#include <unistd.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/NumberText.h"
#include "base/ResultText.h"
#include "base/Translate.h"
#include "catalogue/BuiltinNameTables.h"
#include "catalogue/PhraseOutcome.h"
#include "catalogue/UnitAliases.h"
#include "catalogue/UnitLookup.h"
#include "catalogue/UnitSpelling.h"
#include "currency/CurrencyUpdater.h"
#include "evaluator/EvaluatorHelp.h"
#include "tools/cli/Cli.h"
#include "tools/cli/Phrases.h"

namespace {

struct ConvertArgs {
    std::vector<std::string> positional;
    std::string category;
    std::optional<int> format;
    std::optional<int> precision;
    bool json = false;
    bool explain = false;
};

// A negative VALUE ("-40") is a positional argument, not an option.
bool IsOption(const std::string& arg) {
    return arg.size() > 2 && arg[0] == '-' && arg[1] == '-';
}

std::optional<ConvertArgs> ParseArgs(const std::vector<std::string>& args, std::string& error) {
    ConvertArgs parsed;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (!optionsEnded && args[i] == "--") {
            optionsEnded = true;
            continue;
        }
        if (optionsEnded || !IsOption(args[i])) {
            parsed.positional.push_back(args[i]);
            continue;
        }
        if (args[i] == "--json") {
            parsed.json = true;
            continue;
        }
        if (args[i] == "--explain") {
            parsed.explain = true;
            continue;
        }
        std::string name = args[i];
        std::string value;
        if (const std::size_t eq = name.find('='); eq != std::string::npos) {
            value = name.substr(eq + 1);
            name.resize(eq);
        } else if (i + 1 < args.size()) {
            value = args[++i];
        } else {
            error = Tr("%1 needs a value", name);
            return std::nullopt;
        }
        if (name == "--category") {
            parsed.category = value;
        } else if (name == "--format" || name == "--precision") {
            std::size_t used = 0;
            const auto n = ParseInteger(value, 10, &used);
            const bool isFormat = name == "--format";
            if (!n || used != value.size() || value.empty() || *n < 0 ||
                *n > (isFormat ? 2 : kMaxFormatPrecision)) {
                error = isFormat ? Tr("%1 takes 0, 1 or 2, not '%2'", name, value)
                                 : Tr("%1 takes a whole number from 0 to %2, not '%3'", name,
                                      std::to_string(kMaxFormatPrecision), value);
                return std::nullopt;
            }
            (isFormat ? parsed.format : parsed.precision) = static_cast<int>(*n);
        } else {
            error = Tr("unknown option %1", name);
            return std::nullopt;
        }
    }
    if (parsed.positional.empty() || parsed.positional.size() > 3) {
        error = Tr("convert takes VALUE FROM TO, PHRASE [TO], or - for phrases on standard input");
        return std::nullopt;
    }
    if (parsed.json && parsed.positional.size() == 3) {
        error = Tr("--json goes with phrases, not with VALUE FROM TO");
        return std::nullopt;
    }
    return parsed;
}

void ApplyFormat(const ConvertArgs& args, Preferences& prefs) {
    if (args.format)
        prefs.format = *args.format;
    if (args.precision)
        prefs.precision = *args.precision;
}

// A currency the last rates document did not give is named on standard
// error, so that its old rate is not taken for the document's.
void NoteUnratedCurrencies(CliContext& c, const Session& opened, const UnitMatch& match) {
    if (match.category->name != kCurrencyCategory || !opened.HasRates())
        return;
    for (const UnitEntry* unit : {match.from, match.to}) {
        if (const std::string note = opened.Updater().RateNote(*unit); !note.empty())
            c.err << "vardimo-cli convert: " << unit->name << " " << note << "\n";
    }
}

// PHRASE, or PHRASE TO with the target apart ("5 ft 11 in" cm), or "-":
// one phrase a line from standard input, at a prompt when it is a terminal.
// With missed, over a catalogue of some categories: nothing is written when
// the reading met categories the catalogue lacks, which missed then names.
int ConvertPhrase(CliContext& c, const ConvertArgs& args, Session& opened,
                  std::vector<std::string>* missed = nullptr) {
    UnitCatalog& catalog = opened.Catalog();
    PhraseOptions options;
    if (!args.category.empty()) {
        options.category = catalog.FindCategory(args.category);
        if (options.category == nullptr) {
            c.err << "vardimo-cli convert: "
                  << Tr("unknown category '%1' (see vardimo-cli categories)", args.category)
                  << "\n";
            return kExitUsage;
        }
    }
    Preferences& prefs = opened.Prefs();
    ApplyFormat(args, prefs);
    options.format = prefs.format;
    options.precision = prefs.precision;
    options.mark = c.mark;
    options.json = args.json;
    options.explain = args.explain;
    const PhraseAnswerer answerer(catalog, options);
    if (args.positional.size() == 1 && args.positional[0] == "-") {
        if (::isatty(STDIN_FILENO) == 1)
            return AnswerInteractively(c, answerer, options);
        return AnswerLines(c, answerer, options, stdin);
    }
    std::string phrase = args.positional[0];
    if (args.positional.size() == 2)
        phrase += " to " + args.positional[1];
    const PhraseAnswer answer = answerer.Answer(phrase);
    if (missed != nullptr && !(*missed = answerer.Missed()).empty())
        return kExitOk;
    WriteAnswer(c, options, 0, phrase, answer);
    return answer.ok ? kExitOk : answer.status;
}

// One phrase is read over a catalogue of the categories its words name, not
// all 48, whose building was half of a phrase's instructions: first over
// none, then over those the reading's look-ups met. Nothing when that does
// not settle it (a store with custom units or added currencies, a category
// asked for, three readings): the whole catalogue then reads it.
std::optional<int> ConvertPhraseOverItsCategories(CliContext& c, const ConvertArgs& args) {
    if (!args.category.empty() || (args.positional.size() == 1 && args.positional[0] == "-"))
        return std::nullopt;
    Session::What what = Session::Parts(kCliCatalogue | Session::kPreferences);
    what.onlyCategory = std::string();  // a name that is no category: none
    for (int reading = 0; reading < 3; ++reading) {
        const auto opened = c.Open(what);
        bool custom = false;
        opened->Catalog().Stored().ForEachCategory([&custom](std::string_view) { custom = true; });
        opened->Catalog().Stored().ForEachUnitKey([&custom](std::string_view) { custom = true; });
        if (custom || !HoldsBuiltinCategories(opened->Catalog()))
            return std::nullopt;
        std::vector<std::string> missed;
        const int status = ConvertPhrase(c, args, *opened, &missed);
        if (missed.empty())
            return status;
        what.onlyCategory.reset();
        what.onlyCategories.insert(what.onlyCategories.end(), missed.begin(), missed.end());
    }
    return std::nullopt;
}

// A unit written as an expression (m/s^2, N m, kWh is a name): the pair
// lookup knows names only.
bool Compound(std::string_view unit) {
    static constexpr std::string_view kMarks[] = {" ", "*", "/", "^", "(", "·", "⋅", "×",
                                                  "÷", "²", "³", "⁻", "0", "1", "2", "3",
                                                  "4", "5", "6", "7", "8", "9"};
    for (std::string_view mark : kMarks) {
        if (unit.find(mark) != std::string_view::npos)
            return true;
    }
    return unit == "kWh" || unit == "Wh";
}

// A word the collision table gives several meanings (kcal, ton, mpg): the
// expression reader names them.
bool Shared(std::string_view word) {
    for (const UnitCollision& c : UnitCollisions()) {
        if (word == c.text && c.meanings[1] != nullptr)
            return true;
    }
    return false;
}

// VALUE FROM TO that the pair lookup cannot read ("5 miles km", "1 kWh J")
// or reads otherwise (F, C, au, ton): FROM and TO as unit expressions, VALUE
// as a phrase's number. Nothing when the expression reader refuses too: the
// pair lookup then says why, as it always has.
// With answersOnly, an ambiguity is left to the pair lookup's own message too.
std::optional<int> ConvertAsPhrase(CliContext& c, const ConvertArgs& args,
                                   bool answersOnly = false) {
    auto whole = c.Open(kCliCatalogue | Session::kPreferences);
    Preferences& prefs = whole->Prefs();
    ApplyFormat(args, prefs);
    PhraseOptions options;
    options.format = prefs.format;
    options.precision = prefs.precision;
    options.mark = c.mark;
    options.explain = args.explain;
    const std::string phrase =
        ConversionPhrase(args.positional[0], args.positional[1], args.positional[2]);
    const PhraseAnswer answer = PhraseAnswerer(whole->Catalog(), options).Answer(phrase);
    if (!answer.ok && (answersOnly || answer.kind != "ambiguous"))
        return std::nullopt;
    WriteAnswer(c, options, 0, phrase, answer);
    return answer.ok ? kExitOk : answer.status;
}

// "10 1/2" is ten and a half as a phrase's number; the input box, which
// drops blanks, would read 101/2.
bool BlankInside(const std::string& value) {
    const std::size_t first = value.find_first_not_of(' ');
    return first != std::string::npos && value.find(' ', first) < value.find_last_not_of(' ');
}

// A pair the lookup settles with a word the collision table reads
// otherwise (98.6 F C is no faraday), or a unit written as an expression.
// Whether the collision table gives the word the one unit the pair lookup
// found already ("ft" the foot): the expression reader, which builds a name
// index of the whole catalogue, then has nothing to settle.
bool TableAgrees(std::string_view word, const UnitCategory& category, const UnitEntry& unit) {
    for (const UnitCollision& collision : UnitCollisions()) {
        if (word != collision.text)
            continue;
        if (collision.meanings[1] != nullptr || collision.meanings[0] == nullptr)
            return false;
        const std::string_view meaning = collision.meanings[0];
        const std::size_t bar = meaning.find('|');
        return bar != std::string_view::npos && meaning.substr(0, bar) == category.name &&
               meaning.substr(bar + 1) == unit.name;
    }
    return true;  // not in the table
}

bool ForExpressionReader(const ConvertArgs& args, const UnitMatch* matched) {
    const std::string& from = args.positional[1];
    const std::string& to = args.positional[2];
    const bool settledByTable =
        matched != nullptr && !(TableAgrees(from, *matched->category, *matched->from) &&
                                TableAgrees(to, *matched->category, *matched->to));
    const bool compound = Compound(from) || Compound(to) || Shared(from) || Shared(to);
    return args.category.empty() && (matched ? settledByTable : compound);
}

// Whether word is a unit's plural or British spelling rather than a name
// of the catalogue: only on the way to an error, so the walk is cheap enough.
bool SpelledOtherwise(const UnitCatalog& catalog, std::string_view word) {
    for (const auto& category : catalog.Categories()) {
        for (const auto& unit : category->Units()) {
            const std::string british = BritishSpelling(unit->name);
            if (word == Plural(unit->name) ||
                (!british.empty() && (word == british || word == Plural(british))))
                return true;
        }
    }
    return false;
}

// One conversion needs one category: the one named, or the one the pair
// settles on; no history.
std::unique_ptr<Session> OpenForPair(CliContext& c, const ConvertArgs& args) {
    Session::What what = Session::Parts(kCliCatalogue | Session::kPreferences);
    if (!args.category.empty())
        what.onlyCategory = args.category;
    else
        what.onlyPair = {args.positional[1], args.positional[2]};
    return c.Open(what);
}

int WriteConversion(CliContext& c, const Session& opened, const UnitMatch& match,
                    const std::string& text) {
    const Preferences& prefs = opened.Prefs();
    const ConversionOutcome outcome =
        match.category->ConvertInput(*match.from, *match.to, text, false, c.mark);
    switch (outcome.kind) {
        case ConversionOutcome::Kind::Value: {
            char result[kFormattedDoubleCapacity];
            char* end = FormatResultTo(result, result + sizeof result, outcome.value, prefs.format,
                                       prefs.precision, c.mark);
            c.out << std::string_view(result,
                                      static_cast<std::size_t>((end ? end : result) - result))
                  << "\n";
            NoteUnratedCurrencies(c, opened, match);
            break;
        }
        case ConversionOutcome::Kind::Digits:
            c.out << outcome.text << "\n";
            break;
        case ConversionOutcome::Kind::BadDigits:
            c.out << outcome.text << "\n";
            c.err << "vardimo-cli convert: "
                  << Tr("'%1' is not a whole number in %2: only its digits, an optional sign, "
                        "within 32 bits",
                        text, match.from->name)
                  << "\n";
            return kExitFailure;
        case ConversionOutcome::Kind::Fault:
            c.err << "vardimo-cli convert: "
                  << Tr("error %1: %2", std::to_string(outcome.faultCode), outcome.text) << "\n";
            return kExitFailure;
        case ConversionOutcome::Kind::NoUnits:
            return kExitFailure;
    }
    return kExitOk;
}

int Convert(CliContext& c) {
    std::string error;
    const auto args = ParseArgs(c.args, error);
    if (!args) {
        c.err << "vardimo-cli convert: " << Tr("%1 (see vardimo-cli --help)", error) << "\n";
        return kExitUsage;
    }
    if (args->positional.size() < 3) {
        if (const std::optional<int> status = ConvertPhraseOverItsCategories(c, *args))
            return *status;
        // A phrase may use any word of the catalogue.
        auto whole = c.Open(kCliCatalogue | Session::kPreferences);
        return ConvertPhrase(c, *args, *whole);
    }
    if (args->category.empty() && BlankInside(args->positional[0])) {
        if (const std::optional<int> status = ConvertAsPhrase(c, *args))
            return *status;
    }
    auto opened = OpenForPair(c, *args);
    const auto match = FindUnitPair(opened->Catalog(), args->category, args->positional[1],
                                    args->positional[2], error);
    if (ForExpressionReader(*args, match ? &*match : nullptr)) {
        if (const std::optional<int> status = ConvertAsPhrase(c, *args))
            return *status;
    }
    // A plural or British spelling the phrase reader knows ("5 miles km",
    // "1 furlongs m") is no unknown unit: FROM and TO as unit expressions.
    // Case and ambiguity keep the lookup's rules and messages.
    if (!match && args->category.empty() && !ForExpressionReader(*args, nullptr) &&
        (SpelledOtherwise(opened->Catalog(), args->positional[1]) ||
         SpelledOtherwise(opened->Catalog(), args->positional[2]))) {
        if (const std::optional<int> status = ConvertAsPhrase(c, *args, true))
            return *status;
    }
    if (!match) {
        c.err << "vardimo-cli convert: " << Lines{error};
        return kExitUsage;
    }
    ApplyFormat(*args, opened->Prefs());
    const std::string& text = args->positional[0];
    // The evaluator answers "help" with its help text and the value 0, which
    // is not a value to convert.
    if (match->category->kind == CategoryKind::Linear && evaluator::AsksForHelp(text)) {
        c.err << "vardimo-cli convert: "
              << Tr("'%1' is not a value (see vardimo-cli eval help)", text) << "\n";
        return kExitFailure;
    }
    return WriteConversion(c, *opened, *match, text);
}

}  // namespace

VARDIMO_CLI_COMMAND(
    "convert",
    TrNoop("  convert VALUE FROM TO [--category NAME] [--format 0|1|2] [--precision N]\n"
           "  convert PHRASE [TO] [--json] [--category NAME] [--format F] [--precision N]\n"
           "  convert - [--json] [--category NAME] [--format F] [--precision N]\n"
           "      Converts VALUE from unit FROM to unit TO and prints what the output box\n"
           "      shows. Units are full names (or their plurals and British spellings:\n"
           "      miles, metres), unambiguous abbreviations, or unit expressions as a\n"
           "      phrase writes them (kWh, m/s^2, \"N m\", L/100km), case-sensitive;\n"
           "      --category picks the category when the units exist in several;\n"
           "      --format and --precision override the stored result format (see\n"
           "      Options). VALUE is anything the input box accepts: a number or an\n"
           "      expression (7/8, 2+3/4, sqrt(2)), or a mixed number as a phrase reads\n"
           "      it (\"10 1/2\"); in \"Numbers\" a whole number in the FROM base. With\n"
           "      PHRASE (and TO, the units wanted, apart) or - it reads phrases as\n"
           "      vardimo-cli PHRASE and vardimo-cli - do. Exit status 0; 1 when the\n"
           "      evaluator reports a fault (printed as \"error N: message\"), a base\n"
           "      conversion gives \"Error\" or a line of - fails; 2 for unknown or\n"
           "      ambiguous units and bad options."),
    Convert);
