// SPDX-License-Identifier: GPL-3.0-or-later

// Reads quantities as engineers type them: compound units ("kg m/s^2",
// "J/(kg K)", "L/100km"), prefixes, arithmetic ("100 km / 2 h to mph"),
// mixed sums and fractions ("5' 10 3/8\""), temperatures with their zeros,
// and targets that may be lists ("to ft in 1/16"). Every unit is a quantity
// with a dimension and an exact factor: its catalogue factor times its
// category's base value. A word that could mean several units is never
// guessed: the dimension of the rest of the phrase settles it, or the
// reading names every candidate.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "catalogue/BuiltinNameTables.h"
#include "catalogue/Dimension.h"
#include "catalogue/UnitAliases.h"

class UnitCatalog;

// Longer phrases are refused before any work is done on them.
inline constexpr std::size_t kMaxExpressionLength = 256;
class UnitCategory;
struct UnitEntry;

// One thing a word can mean.
struct UnitMeaning {
    std::string name;   // "degree Fahrenheit", "kilojoule"
    std::string label;  // as offered to pick from: "kilocalorie (IT) [kcal (IT)] (Energy)"
    const UnitCategory* category = nullptr;  // the catalogue's unit, when it is one
    const UnitEntry* unit = nullptr;
    double factor = 1;  // coherent SI units per one of it
    double zero = 0;    // an absolute temperature: its zero in kelvin
    Dimension dimension;
    bool absolute = false;  // a temperature with a zero of its own (°F, K)
    bool bare = false;      // a bare F or C read as a temperature: only standing alone
    bool weak = false;      // taken only when no other reading of the word fits
    // A named quantity (a worksheet's line) rather than a unit: it is worth
    // `factor` coherent SI units (kelvin, when absolute), hides a function,
    // pi or a reader's word of its spelling, and an answer kept in it is
    // shown in `shownUnit` (one of which is shownFactor SI units above
    // shownZero), or in the named SI unit when that is empty.
    bool quantity = false;
    std::string shownUnit;
    double shownFactor = 1;
    double shownZero = 0;
};

// The names the reader looks words up in. One small interface, so that an
// index made at build time can stand in for the one built from a catalogue.
class UnitNames {
  public:
    virtual ~UnitNames() = default;
    // What text means as one unit word, by the order of precedence (full
    // name, SI symbol, abbreviation, alias, prefix with a unit, case folded);
    // empty when it is no unit.
    virtual std::vector<UnitMeaning> Find(std::string_view text) const = 0;
    // No name is longer than this many bytes.
    virtual std::size_t LongestName() const = 0;
    // Meanings of the names nearest to a word that is none, nearest first.
    virtual std::vector<UnitMeaning> Near(std::string_view text, std::size_t most) const = 0;
    // Whether quantities of these dimensions convert through the reciprocal
    // (fuel economy against consumption, U-value against R-value).
    virtual bool Reciprocal(const Dimension& a, const Dimension& b) const = 0;
    // The words for a dimension, with the names of the categories that are
    // quantities of their own.
    virtual std::string Words(const Dimension& d) const = 0;
};

// The names of a catalogue as it is when built: rebuild after units or
// categories were added or removed.
class CatalogUnitNames final : public UnitNames {
  public:
    explicit CatalogUnitNames(const UnitCatalog& catalog);
    std::vector<UnitMeaning> Find(std::string_view text) const override;
    std::size_t LongestName() const override { return longest_; }
    std::vector<UnitMeaning> Near(std::string_view text, std::size_t most) const override;
    bool Reciprocal(const Dimension& a, const Dimension& b) const override;
    std::string Words(const Dimension& d) const override;

  private:
    friend struct CatalogNamesView;  // the look-up (UnitNameSearch.h)
    friend struct NameIndexWriter;   // the index made at build time (tools/name-index)

    // Each meaning is kept once; the tables hold their numbers.
    using Table = std::unordered_map<std::string, std::vector<std::uint32_t>>;
    std::uint32_t Keep(const UnitMeaning& meaning);
    void Add(Table& table, std::string key, std::uint32_t meaning);
    const Table* TableOf(NameList table) const;
    void AddCategory(const UnitCategory& category);
    void AddSiSymbols();
    void AddAliases(const UnitCatalog& catalog);
    void AddCollisions(const UnitCatalog& catalog);
    void AddLocalNames(const UnitCatalog& catalog);  // catalogue/LocalNames.h
    std::optional<std::uint32_t> CatalogMeaning(const UnitCatalog& catalog,
                                                std::string_view wanted) const;

    std::vector<UnitMeaning> meanings_;
    // The alias table's multiples of a unit ("ksi": 1000 psi), and of which.
    struct MultipleOf {
        std::uint32_t meaning;
        const UnitEntry* unit;  // null: of an SI unit
        double times;
    };
    std::vector<MultipleOf> multiples_;

    Table full_, si_, abbreviation_, alias_, folded_, collision_;
    Table prefixSymbols_, prefixNames_;  // the SI units that take a prefix
    std::vector<UnitPrefix> prefixes_;
    std::size_t longestPrefixed_ = 0;
    std::vector<std::string> ownNames_;
    std::vector<Dimension> reciprocal_;
    std::size_t longest_ = 0;
};

// The names of catalog: from builtin, the index made at build time, when
// the catalogue holds the built-in table as it is (stored currency rates
// change factors, and factors are read from the catalogue), else indexed
// from the catalogue.
std::unique_ptr<UnitNames> UnitNamesOf(const UnitCatalog& catalog,
                                       const BuiltinNameTables& builtin);

// A unit a word could mean, offered to the user; `offset` is the word's
// first byte in the phrase.
struct WordCandidate {
    std::size_t offset = 0;
    UnitMeaning meaning;
};
// The user's pick for the word at offset: the candidate's label.
struct WordChoice {
    std::size_t offset = 0;
    std::string label;
};

struct ExpressionReading {
    enum class Kind {
        Answer,     // answer, value and reading are set
        Ambiguous,  // a word means several units that give different answers: candidates
        Unknown,    // a word is no unit: message, position (its first byte), near candidates
        Refused,    // anything else: message, and position when one byte is to blame
    };
    Kind kind = Kind::Refused;
    std::string message;
    std::size_t position = std::string::npos;
    std::vector<WordCandidate> candidates;

    std::string answer;     // "37 °C", "5 ft 10 5/16 in", "7.5 kW"
    double value = 0;       // the number of the answer (the last unit's in a list)
    std::string unit;       // the unit of value as written ("°C", "kW"); empty for a number
    bool mixed = false;     // the answer is a list of units ("5 ft 10 in")
    bool targeted = false;  // the phrase names what to convert to
    std::string reading;    // "degree Fahrenheit → degree Celsius"
    std::string shown;      // the phrase and its answer: "98.6 °F → °C = 37 °C"
    bool reciprocal = false;
    Dimension dimension;    // of the quantity typed
    double si = 0;          // that quantity in coherent SI units (kelvin, when absolute)
    bool absolute = false;  // the answer is a temperature counted from its zero
    double unitFactor = 0;  // one `unit` in coherent SI units; 0 when there is no one unit
    double unitZero = 0;    // and its zero, for an absolute temperature

    // A number in one catalogue unit converted to another of its category
    // ("98.6 F to C"): the form can show it as it stands. Null otherwise.
    const UnitCategory* category = nullptr;
    const UnitEntry* from = nullptr;
    const UnitEntry* to = nullptr;  // null when no target was written
    double input = 0;               // the number typed, in `from`
    std::string inputText;          // that number as typed: "98.6", "-40"
};

// Whether the reader takes name as a function ("sqrt", "ln", ...).
bool IsUnitFunction(std::string_view name);

class UnitExpressionReader {
  public:
    // format and precision: as the output box formats a number.
    explicit UnitExpressionReader(const UnitNames& names, int format = 0, int precision = 8);
    ExpressionReading Read(std::string_view phrase, std::span<const WordChoice> choices = {}) const;

  private:
    const UnitNames& names_;
    int format_;
    int precision_;
};
