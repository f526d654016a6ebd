// SPDX-License-Identifier: GPL-3.0-or-later

// Category and unit names in German, French and Spanish: what is shown, that
// every shown name leads back to its unit, and that the reader takes the
// translated names. Expected values come from the units' definitions.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/SettingsStore.h"
#include "base/Utf8Text.h"
#include "catalogue/LocalNames.h"
#include "catalogue/PhraseOutcome.h"
#include "catalogue/UnitCatalog.h"
#include "catalogue/UnitExpression.h"
#include "catalogue/UnitSpelling.h"

namespace {

using L = NameLanguage;

// English has its own case that breaks to the final return, so the switch names each language and
// the function still returns a string for a value outside the list. The codes appear in failure
// messages and in printed test parameters.
const char* Code(L language) {
    switch (language) {
        case L::German:
            return "de";
        case L::French:
            return "fr";
        case L::Spanish:
            return "es";
        case L::English:
            break;
    }
    return "en";
}

// One row of the display table. The category and unit are the English names that FindCategory and
// FindUnit take, while shown is the text expected in the given language. It is used in both
// directions, as the expected display and as the text to look up.
struct ShownCase {
    const char* category;
    const char* unit;  // empty: the category's own name
    L language;
    const char* shown;
};

// GoogleTest finds this operator by argument-dependent lookup, so it has to stay in the namespace
// of ShownCase. Without it a failing row would be printed as raw bytes.
std::ostream& operator<<(std::ostream& out, const ShownCase& c) {
    return out << c.category << "|" << c.unit << " in " << Code(c.language);
}

// GoogleTest builds a new fixture for each row, so every row starts from its own store and
// catalogue.
class Shown : public testing::TestWithParam<ShownCase> {
  protected:
    // Declared before the catalogue, which is constructed from it: members are built in order of
    // declaration and destroyed in reverse, so the store is there first and goes last.
    MemorySettingsStore store;
    UnitCatalog catalog{store};
};

// Checks a row both ways: the unit or category gives the expected text, and that text leads back
// to it. The lookup uses the row's text and not the result of DisplayName, so the two directions
// fail independently. Pointers are compared, so another entry of equal name would not pass.
TEST_P(Shown, InTheLanguage) {
    const ShownCase& c = GetParam();
    const UnitCategory* category = catalog.FindCategory(c.category);
    ASSERT_NE(category, nullptr);
    // A category row such as "Distance", "" in German, shown as "Länge", ends inside this branch,
    // so the empty unit name never reaches FindUnit.
    if (*c.unit == '\0') {
        EXPECT_EQ(DisplayName(*category, c.language), c.shown);
        EXPECT_EQ(FindShownCategory(catalog, c.shown, c.language), category);
        return;
    }
    const UnitEntry* unit = category->FindUnit(c.unit);
    // An ASSERT rather than an EXPECT, because it leaves the test before the pointer is
    // dereferenced below.
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(DisplayName(*category, *unit, c.language), c.shown);
    EXPECT_EQ(FindShownUnit(*category, c.shown, c.language), unit);
}

// clang-format off
const ShownCase kShown[] = {
    {"Distance", "", L::German, "Länge"},
    {"Distance", "", L::French, "Longueur"},
    {"Distance", "", L::Spanish, "Longitud"},
    {"Temperature", "", L::German, "Temperatur"},
    {"Mass", "", L::Spanish, "Masa"},
    {"Volume (Dry)", "", L::French, "Volume (matières sèches)"},
    {"Distance", "", L::English, "Distance"},
    {"Distance", "foot", L::German, "Fuß"},
    {"Distance", "foot", L::French, "pied"},
    {"Distance", "foot", L::Spanish, "pie"},
    {"Distance", "inch", L::German, "Zoll"},
    {"Distance", "inch", L::French, "pouce"},
    {"Distance", "inch", L::Spanish, "pulgada"},
    {"Distance", "mile", L::French, "mille"},
    {"Distance", "mile", L::Spanish, "milla"},
    {"Distance", "meter", L::German, "Meter"},
    {"Distance", "meter", L::French, "mètre"},
    {"Distance", "kilometer", L::Spanish, "kilómetro"},
    {"Distance", "centimeter", L::German, "Zentimeter"},
    {"Distance", "nautical mile", L::Spanish, "milla náutica"},
    {"Distance", "foot (US Survey)", L::German, "foot (US Survey)"},
    {"Distance", "foot", L::English, "foot"},
    {"Mass", "kilogram", L::German, "Kilogramm"},
    {"Mass", "kilogram", L::French, "kilogramme"},
    {"Mass", "kilogram", L::Spanish, "kilogramo"},
    {"Mass", "pound", L::French, "livre"},
    {"Mass", "ounce", L::German, "Unze"},
    {"Mass", "ton(metric)", L::Spanish, "tonelada"},
    {"Volume", "ounce", L::German, "Flüssigunze"},
    {"Volume", "ounce (UK)", L::French, "once liquide (UK)"},
    {"Volume", "gallon (UK)", L::German, "Gallone (UK)"},
    {"Volume", "milliliter", L::Spanish, "mililitro"},
    {"Volume", "tablespoon", L::French, "cuillère à soupe"},
    {"Volume", "meter³", L::French, "mètre³"},
    {"Temperature", "degree Celsius", L::German, "Grad Celsius"},
    {"Temperature", "degree Fahrenheit", L::Spanish, "grado Fahrenheit"},
    {"Temperature Difference", "degree Celsius (difference)", L::French, "degré Celsius (différence)"},
    {"Angle", "minute", L::German, "Bogenminute"},
    {"Time", "minute", L::German, "Minute"},
    {"Time", "millisecond", L::French, "milliseconde"},
    {"Velocity", "kilometer/hour", L::German, "Kilometer/Stunde"},
    {"Velocity", "knot", L::French, "nœud"},
    {"Energy", "kilowatt hour", L::Spanish, "kilovatio hora"},
    {"Energy", "kilocalorie (IT)", L::German, "Kilokalorie (IT)"},
    {"Energy", "British thermal unit (IT)", L::Spanish, "unidad térmica británica (IT)"},
    {"Energy", "British thermal unit (IT)", L::German, "British thermal unit (IT)"},
    {"Power", "horsepower (metric)", L::German, "Pferdestärke"},
    {"Pressure", "psi", L::French, "psi"},
    {"Data", "megabyte", L::French, "mégaoctet"},
    {"Area", "hectare", L::Spanish, "hectárea"},
    {"Area", "mile²", L::German, "Meile²"},
    {"Fuel Consumption", "mile/gallon(US)", L::French, "mille/gallon(US)"},
    // The length the catalogue calls an ounce is no ounce of mass.
    {"Distance", "ounce", L::German, "ounce"},
    // No translation: the English name.
    {"Distance", "furlong", L::German, "furlong"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(LocalNames, Shown, testing::ValuesIn(kShown));

// The languages the round-trip test below goes through. A further language is covered there only
// once it is added here, and it needs its own case in Code to be named correctly in the messages.
const L kTranslated[] = {L::German, L::French, L::Spanish};

// Two units of one category shown alike could not be told apart, and a
// shown name that is another unit's English name would pick that unit.
TEST(LocalNames, EveryShownNameLeadsBackToItsOwnUnitAndCategory) {
    MemorySettingsStore store;
    UnitCatalog catalog{store};
    for (L language : kTranslated) {
        // Started anew for each language, since a shown name has to be unique only within one
        // language.
        std::set<std::string> categories;
        for (const auto& category : catalog.Categories()) {
            const std::string shown = DisplayName(*category, language);
            // insert returns false in second when the text is already in the set, which means an
            // earlier category is shown by the same name.
            EXPECT_TRUE(categories.insert(shown).second) << shown << " in " << Code(language);
            EXPECT_EQ(FindShownCategory(catalog, shown, language), category.get()) << shown;
            // Maps the shown name to the English name, for one category at a time. Units of
            // different categories may share a name, as the liter of Volume and of Volume (Dry)
            // does.
            std::map<std::string, std::string> units;
            for (const auto& unit : category->Units()) {
                const std::string name = DisplayName(*category, *unit, language);
                // emplace leaves an existing entry alone and returns an iterator to it, so after a
                // clash at->second is the English name of the earlier unit and the message can
                // name both.
                const auto [at, added] = units.emplace(name, unit->name);
                EXPECT_TRUE(added) << category->name << ": " << unit->name << " and " << at->second
                                   << " are both shown as " << name << " in " << Code(language);
                EXPECT_EQ(FindShownUnit(*category, name, language), unit.get())
                    << category->name << ": " << name;
            }
        }
    }
}

TEST(LocalNames, CustomNamesStayAndATranslationTheyTakeFallsBackToEnglish) {
    MemorySettingsStore store;
    UnitCatalog catalog{store};
    // Asserted because the pointer fetched next is used without a check of its own.
    ASSERT_EQ(catalog.AddCategory("Längen", Origin::Custom, Persistence::MemoryOnly),
              CatalogResult::Done);
    UnitCategory* own = catalog.FindCategory("Längen");
    ASSERT_EQ(own->AddUnit("foot", " ", 1, 0, false, Origin::Custom, Persistence::MemoryOnly),
              CatalogResult::Done);
    EXPECT_EQ(DisplayName(*own, L::German), "Längen");
    // A translation belongs to a unit within its category: the user's "foot" in "Längen" keeps its
    // name, though the built-in foot of Distance is shown as "Fuß" in German.
    EXPECT_EQ(DisplayName(*own, *own->FindUnit("foot"), L::German), "foot");

    UnitCategory* distance = catalog.FindCategory("Distance");
    // The user's unit takes the very word that German shows for the built-in foot. From here on
    // the two would look alike if the built-in one kept its translation.
    ASSERT_EQ(distance->AddUnit("Fuß", " ", 1, 0, false, Origin::Custom, Persistence::MemoryOnly),
              CatalogResult::Done);
    const UnitEntry* foot = distance->FindUnit("foot");
    const UnitEntry* custom = distance->FindUnit("Fuß");
    // The built-in unit gives way and is shown by its English name. The last argument, true, asks
    // for the symbol as well, which gives "foot [ft]" instead of "foot".
    EXPECT_EQ(DisplayName(*distance, *foot, L::German, true), "foot [ft]");
    EXPECT_EQ(DisplayName(*distance, *custom, L::German), "Fuß");
    // The lookup has to follow the same fallback as the display: "foot" finds the built-in unit
    // and "Fuß" now finds the custom one.
    EXPECT_EQ(FindShownUnit(*distance, "foot", L::German), foot);
    EXPECT_EQ(FindShownUnit(*distance, "Fuß", L::German), custom);
    // French is not concerned by the German name.
    EXPECT_EQ(DisplayName(*distance, *foot, L::French), "pied");
}

TEST(LocalNames, LanguageCodesAsTheEnvironmentWritesThem) {
    // Region, encoding and modifier do not change the result, so "de_AT.UTF-8" reads as "de" does.
    // Languages without translations and the empty string give English, and "dk" shows that a
    // first letter shared with "de" is not enough.
    EXPECT_EQ(NameLanguageOf("de"), L::German);
    EXPECT_EQ(NameLanguageOf("de_AT.UTF-8"), L::German);
    EXPECT_EQ(NameLanguageOf("fr_CA"), L::French);
    EXPECT_EQ(NameLanguageOf("es_MX.UTF-8@euro"), L::Spanish);
    EXPECT_EQ(NameLanguageOf("en_GB"), L::English);
    EXPECT_EQ(NameLanguageOf("it"), L::English);
    EXPECT_EQ(NameLanguageOf(""), L::English);
    EXPECT_EQ(NameLanguageOf("dk"), L::English);
    // "it" by itself gives English, yet in a list it must be passed over so that the next entry,
    // "fr_FR", decides. An unsupported language and English therefore have to be told apart here.
    const std::vector<std::string> italianThenFrench = {"it", "fr_FR", "de"};
    EXPECT_EQ(FirstNameLanguage(italianThenFrench), L::French);
    // English counts as a real choice and ends the search, so the "de" after it is not reached. An
    // empty list falls back to English as well.
    const std::vector<std::string> englishFirst = {"en_US", "de"};
    EXPECT_EQ(FirstNameLanguage(englishFirst), L::English);
    EXPECT_EQ(FirstNameLanguage({}), L::English);
}

// Definitions, in SI units.
namespace def {
constexpr double kFoot = 0.3048;
constexpr double kInch = 0.0254;
constexpr double kMile = 5280 * kFoot;
constexpr double kNauticalMile = 1852;
// In kilograms. The ounce of mass below is a sixteenth of it, about 28.35 g, and is a different
// quantity from the fluid ounce.
constexpr double kPound = 0.45359237;
constexpr double kOunce = kPound / 16;
// 231 cubic inches, about 0.0037854 m³. A fluid ounce is 1/128 of that, about 2.957e-5 m³, which
// the rows multiply by 1e6 to get 29.57 mL.
constexpr double kGallonUS = 231 * kInch * kInch * kInch;  // m³
constexpr double kFluidOunce = kGallonUS / 128;
constexpr double kHour = 3600;
constexpr double kPi = 3.14159265358979323846;
// Pound-force per square inch in pascals: the pound's mass times standard gravity, divided by the
// square inch in m², about 6894.76.
constexpr double kPsi = kPound * 9.80665 / (kInch * kInch);
}  // namespace def

// One phrase and its numeric answer. The expected value is in the phrase's target unit, not in SI:
// "1 pulgada to cm" expects 2.54, not 0.0254. The name becomes part of the test's name, so it must
// be unique in the table.
struct PhraseCase {
    const char* name;
    const char* phrase;
    double expected;
};

std::ostream& operator<<(std::ostream& out, const PhraseCase& c) {
    return out << c.phrase;
}

class Phrases : public testing::TestWithParam<PhraseCase> {
  protected:
    MemorySettingsStore store;
    UnitCatalog catalog{store};
};

TEST_P(Phrases, AnswerTheDefinitionsValue) {
    const PhraseCase& c = GetParam();
    // The nullptr restricts the reading to no category, so the words of the phrase alone have to
    // settle the units.
    const PhraseOutcome a = ReadPhrase(catalog, c.phrase, nullptr, 0, 8);
    ASSERT_EQ(a.kind, PhraseOutcome::Kind::Answer) << a.message;
    const PhraseReading& p = a.phrase;
    // Either of two readers may have answered. The expression reader supplies its value directly;
    // for the phrase reader the typed quantity is converted here to the first target. Both ways
    // give an unrounded number, so the comparison does not depend on how the answer's text is
    // rounded.
    const double value = a.fromExpression
                             ? a.expression.value
                             : ConvertBetween(*p.From(), *p.targets.front(), p.quantity);
    // The tolerance is relative: for 212 it is 2.12e-7. A row that expects 0 would get a tolerance
    // of 0 and need an exact result.
    EXPECT_NEAR(value, c.expected, 1e-9 * std::abs(c.expected)) << a.text;
}

// clang-format off
const PhraseCase kPhrases[] = {
    {"GermanFeetToMetres", "3 Fuß to Meter", 3 * def::kFoot},
    {"GermanFeetInMetres", "3 Fuß in Meter", 3 * def::kFoot},
    {"GermanFeetWithoutEszett", "1 Fuss to m", def::kFoot},
    {"SpanishInchToCentimetres", "1 pulgada to cm", 2.54},
    {"FrenchFeetToMetres", "2 pied to m", 2 * def::kFoot},
    {"FrenchPluralsWithEn", "3 pieds en mètres", 3 * def::kFoot},
    {"SpanishPlurals", "5 millas to kilómetros", 5 * def::kMile / 1000},
    {"SpanishWithoutAccent", "3 kilometros to m", 3000},
    {"GermanPluralMiles", "2 Meilen to km", 2 * def::kMile / 1000},
    {"GermanCompoundBySlash", "36 Kilometer/Stunde to m/s", 10},
    {"GermanPressure", "1 psi to Kilopascal", def::kPsi / 1000},
    {"FrenchNauticalMiles", "2 milles marins to km", 2 * def::kNauticalMile / 1000},
    {"GermanMassOunce", "1 Unze to g", def::kOunce * 1000},
    {"GermanFluidOunce", "1 Flüssigunze to mL", def::kFluidOunce * 1e6},
    {"SpanishFluidOunces", "2 onzas líquidas to mL", 2 * def::kFluidOunce * 1e6},
    {"FrenchPoundToKilogram", "1 livre to kilogrammes", def::kPound},
    {"GermanCelsiusToFahrenheit", "100 Grad Celsius to Grad Fahrenheit", 212},
    {"FrenchCelsiusToKelvin", "20 degrés Celsius to K", 293.15},
    {"GermanDegreeSettledByRadian", "180 Grad to rad", def::kPi},
    {"GermanDegreeSettledByKelvin", "20 Grad to K", 293.15},
    {"SpanishHoursToMinutes", "2 horas to min", 120},
    {"GermanKilowattHour", "1 Kilowattstunde to J", 3.6e6},
    {"FrenchMixedWithEnglish", "1 mile to mètres", def::kMile},
    {"SpanishKnot", "10 nudos to km/h", 10 * def::kNauticalMile / def::kHour * 3.6},
    {"GermanSquareMetres", "1 Meter² to ft²", 1 / (def::kFoot * def::kFoot)},
    {"GermanMetricTon", "2 Tonnen to kg", 2000},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(LocalNames, Phrases, testing::ValuesIn(kPhrases),
                         [](const testing::TestParamInfo<PhraseCase>& row) {
                             // GoogleTest accepts only ASCII letters, digits and underscores in a
                             // test name, so a phrase such as "3 Fuß to Meter" could not serve as
                             // one.
                             return std::string(row.param.name);
                         });

TEST(LocalNames, AWordSeveralUnitsShareIsNeverGuessed) {
    MemorySettingsStore store;
    UnitCatalog catalog{store};
    // The angle or Celsius: the rest of the phrase does not say.
    for (const char* phrase : {"20 Grad", "20 grados", "20 degrés"}) {
        const PhraseOutcome a = ReadPhrase(catalog, phrase, nullptr, 0, 8);
        EXPECT_EQ(a.kind, PhraseOutcome::Kind::Ambiguous) << phrase << ": " << a.text;
        EXPECT_EQ(a.candidates.size(), 2u) << phrase;
    }
    // Two pints in English, two in German: as the English word is read.
    const PhraseOutcome english = ReadPhrase(catalog, "2 pint to L", nullptr, 0, 8);
    const PhraseOutcome german = ReadPhrase(catalog, "2 Pint to L", nullptr, 0, 8);
    EXPECT_EQ(english.kind, PhraseOutcome::Kind::Ambiguous);
    EXPECT_EQ(german.kind, PhraseOutcome::Kind::Ambiguous);
    // Equal kinds would not be enough, since the German word could be ambiguous between other
    // units. The candidates offered have to match too.
    EXPECT_EQ(german.candidates, english.candidates);
}

// Compares what two meanings measure and ignores their names, labels and catalogue entries. The
// absolute flag keeps a temperature apart from a temperature difference of the same factor. The
// tolerances are relative to a, so when a.zero is 0, b.zero must be exactly 0.
bool SameQuantity(const UnitMeaning& a, const UnitMeaning& b) {
    return a.dimension == b.dimension && a.absolute == b.absolute &&
           std::abs(a.factor - b.factor) <= 1e-12 * std::abs(a.factor) &&
           std::abs(a.zero - b.zero) <= 1e-12 * std::abs(a.zero);
}

// The reader's meaning of a catalogue unit, "Category|unit name".
UnitMeaning MeaningOf(const UnitCatalog& catalog, const UnitNames& names,
                      const std::string& wanted) {
    // Splits at the first bar: "Distance|foot" gives "Distance" and "foot". Both parts must exist
    // in the catalogue, because the pointers found are used at once.
    const std::size_t bar = wanted.find('|');
    const UnitEntry* unit =
        catalog.FindCategory(wanted.substr(0, bar))->FindUnit(wanted.substr(bar + 1));
    // Two units of one name and value are one meaning (the liter of Volume
    // and of Volume (Dry)).
    const std::vector<UnitMeaning> found = names.Find(unit->name);
    // Three passes run from the strictest match to the loosest, and the order matters: the very
    // entry wins over one that merely has the same name and factor, wherever it stands in the
    // list.
    for (const UnitMeaning& m : found) {
        if (m.unit == unit)
            return m;
    }
    for (const UnitMeaning& m : found) {
        if (m.unit != nullptr && m.unit->name == unit->name && m.unit->factor == unit->factor)
            return m;
    }
    // Last resort: the same name with the dimension of the first meaning found. Reading found[0]
    // needs no check for an empty list, since the loop body runs only when there is an element.
    for (const UnitMeaning& m : found) {
        if (m.unit != nullptr && m.unit->name == unit->name && m.dimension == found[0].dimension)
            return m;
    }
    // Records a failure without leaving the function, which has to return a value. The caller gets
    // an empty meaning and goes on to the remaining words.
    ADD_FAILURE() << wanted << " is not read by its own name";
    return {};
}

// A translated word the English names already give (a name, symbol,
// abbreviation or alias of another unit) would be read as the English unit
// without a word said: each word reads as the units it was made for and as
// nothing else, or is in the collision table.
TEST(LocalNames, NoTranslatedWordIsTakenByAnEnglishName) {
    MemorySettingsStore store;
    UnitCatalog catalog{store};
    const CatalogUnitNames names(catalog);
    // A list for each word, since one word may be made for several units, as "Grad" is for the
    // angle and for Celsius. All of them must be gathered before any word is checked, or a
    // legitimate second meaning would count as foreign.
    std::map<std::string, std::vector<UnitMeaning>> wanted;
    // Words that are also the English name of their unit ("minutes"): read
    // as the English word is, with whatever else it means.
    std::set<std::string> english;
    for (const LocalUnitWord& word : LocalUnitWords()) {
        wanted[word.text].push_back(MeaningOf(catalog, names, word.wanted));
        const std::string name = word.wanted.substr(word.wanted.find('|') + 1);
        // The plural and British forms count as English names too. Case is ignored, so a
        // capitalised "Minute" matches "minute".
        for (const std::string& form :
             {name, Plural(name), BritishSpelling(name), BritishSpelling(Plural(name))}) {
            if (AsciiLower(form) == AsciiLower(word.text))
                english.insert(word.text);
        }
    }
    std::set<std::string> collisions;
    for (const UnitCollision& c : LocalCollisions())
        collisions.insert(c.text);
    // Guards against an empty or truncated word list, with which the loop below would pass while
    // checking little or nothing. Words are counted once each, however many units they stand for.
    ASSERT_GT(wanted.size(), 300u);
    for (const auto& [text, meanings] : wanted) {
        if (collisions.count(text) != 0)
            continue;
        const std::vector<UnitMeaning> found = names.Find(text);
        // First direction: each unit the word was made for must be among the meanings read. This
        // also applies to words that are English names.
        for (const UnitMeaning& m : meanings) {
            EXPECT_TRUE(std::any_of(found.begin(), found.end(),
                                    [&](const UnitMeaning& f) { return SameQuantity(f, m); }))
                << text << " is not read as " << m.label;
        }
        // Second direction: nothing beyond the intended units may be read. For a word that is also
        // its unit's English name the loop stops at once, because further English meanings are
        // allowed there.
        for (const UnitMeaning& f : found) {
            if (english.count(text) != 0)
                break;
            EXPECT_TRUE(std::any_of(meanings.begin(), meanings.end(),
                                    [&](const UnitMeaning& m) { return SameQuantity(f, m); }))
                << text << " is also read as " << f.label;
        }
    }
}

// French "en" introduces the target as "in" does; no unit has that name
// (in lower case), so no phrase read before reads otherwise now. Spanish "a" is the ampere's
// symbol folded ("3 m a ft" is a product) and stays a unit.
TEST(LocalNames, FrenchEnIsATargetWordAndSpanishAIsNot) {
    MemorySettingsStore store;
    UnitCatalog catalog{store};
    const CatalogUnitNames names(catalog);
    EXPECT_TRUE(names.Find("en").empty());
    // Only the lower-case word: "EN" is the exanewton.
    const PhraseOutcome exanewton = ReadPhrase(catalog, "1 EN to N", nullptr, 0, 8);
    ASSERT_EQ(exanewton.kind, PhraseOutcome::Kind::Answer) << exanewton.message;
    // One exanewton is 1e18 N; the tolerance of 1e6 is one part in 1e12, which leaves room for
    // floating-point rounding.
    EXPECT_NEAR(exanewton.expression.value, 1e18, 1e6);
    EXPECT_FALSE(names.Find("a").empty());
    const PhraseOutcome en = ReadPhrase(catalog, "1 kg en lb", nullptr, 0, 8);
    const PhraseOutcome to = ReadPhrase(catalog, "1 kg to lb", nullptr, 0, 8);
    ASSERT_EQ(en.kind, PhraseOutcome::Kind::Answer) << en.message;
    // Comparing with the text of the "to" phrase shows that "en" changes nothing in the answer,
    // without fixing its digits here.
    EXPECT_EQ(en.text, to.text);
    const PhraseOutcome a = ReadPhrase(catalog, "3 m a ft", nullptr, 0, 8);
    EXPECT_FALSE(a.kind == PhraseOutcome::Kind::Answer && a.text == to.text);
    // "en" alone is no unit.
    EXPECT_NE(ReadPhrase(catalog, "3 ft en", nullptr, 0, 8).kind, PhraseOutcome::Kind::Answer);
}

}  // namespace
