// SPDX-License-Identifier: GPL-3.0-or-later

// Reads a conversion written as one would say it: "5 ft 11 in to cm",
// "60 mph in km/h", "6'2\"", "98.6 °F to °C". A quantity is one or more
// NUMBER UNIT terms of one category, added together; an optional keyword
// (to, in, as, ->, →) introduces the unit or units to convert to.
//
// Words that could mean more than one unit are never guessed: the other words
// of the phrase decide when they can, otherwise the reading lists the
// candidates and a front end offers them as choices.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "catalogue/BuiltinNameTables.h"
#include "catalogue/UnitCatalog.h"

// Longer phrases are refused before any work is done on them.
inline constexpr std::size_t kMaxPhraseLength = 256;

// A unit picked for the word that starts at byte `offset` of the phrase.
struct PhraseChoice {
    std::size_t offset = 0;
    UnitCategory* category = nullptr;
    const UnitEntry* unit = nullptr;
};

// A unit a word could mean, as offered to the user: "ton(metric) [t] (Mass)".
struct PhraseCandidate {
    PhraseChoice choice;
    std::string label;
};

struct PhraseTerm {
    std::string number;  // as typed: anything the input box accepts
    double value = 0.0;
    const UnitEntry* unit = nullptr;
};

struct PhraseReading {
    enum class Kind {
        Conversion,  // category, terms and targets are set
        Ambiguous,   // a word means several units: message and candidates
        Unknown,     // a word is no unit: message, and candidates when some are near
        Refused,     // anything else the phrase gets wrong: message
    };
    Kind kind = Kind::Refused;
    std::string message;
    int faultCode = 0;  // Refused for a number the evaluator faulted: its code
    std::vector<PhraseCandidate> candidates;

    UnitCategory* category = nullptr;
    std::vector<PhraseTerm> terms;
    std::vector<const UnitEntry*> targets;  // none: no target was written
    double quantity = 0.0;                  // the terms' sum in the first term's unit

    const UnitEntry* From() const { return terms.empty() ? nullptr : terms.front().unit; }
    // What the input box shows for the quantity: the number as typed for one
    // term, the sum in the first term's unit for several.
    std::string InputText() const;
};

// The words the reader knows, indexed once over a catalogue. A reader is
// bound to the catalogue's state when it was built: rebuild it after units
// or categories were added or removed.
class PhraseReader {
  public:
    explicit PhraseReader(const UnitCatalog& catalog);
    // The words of the built-in table from the index made at build time,
    // over a catalogue that holds that table as it is (PhraseReaderOf).
    PhraseReader(const UnitCatalog& catalog, const BuiltinNameTables& builtin);

    // `category`, when given, is the only category considered. `choices` pick
    // a unit for words the reader asked about.
    PhraseReading Read(std::string_view phrase, const UnitCategory* category = nullptr,
                       const std::vector<PhraseChoice>& choices = {}) const;

    struct Hit {
        UnitCategory* category = nullptr;
        const UnitEntry* unit = nullptr;
        bool preferred = false;  // the reading to take when nothing else decides
    };

  private:
    friend struct NameIndexWriter;  // the index made at build time (tools/name-index)
    struct Word;
    struct Scanned;
    // Each step returns false when the reading already says what is wrong.
    bool Scan(std::string_view phrase, const UnitCategory* only,
              const std::vector<PhraseChoice>& choices, PhraseReading& r, Scanned& scanned) const;
    bool ReadWord(std::string_view phrase, std::size_t at, const UnitCategory* only,
                  const std::vector<PhraseChoice>& choices, PhraseReading& r, Word& word) const;
    static bool SettleCategories(std::string_view phrase, const UnitCategory* only,
                                 const std::vector<Word>& words, PhraseReading& r,
                                 std::vector<UnitCategory*>& open);
    static bool PickUnits(std::string_view phrase, const std::vector<Word>& words,
                          const std::vector<UnitCategory*>& open, PhraseReading& r,
                          std::vector<const UnitEntry*>& units);
    bool Lookup(std::string_view text, std::vector<Hit>& hits) const;
    bool MatchUnit(std::string_view phrase, std::size_t at, std::size_t& end,
                   std::vector<Hit>& hits) const;
    template <class F>
    void ForEachFolded(F f) const;
    void AddKey(std::string key, const Hit& hit);
    std::vector<PhraseCandidate> Suggestions(std::string_view word, std::size_t offset,
                                             const UnitCategory* category) const;

    std::unordered_map<std::string, std::vector<Hit>> exact_;
    std::unordered_map<std::string, std::vector<Hit>> folded_;  // ASCII lower case
    std::size_t longestKey_ = 0;
    // Set when the words come from the index made at build time.
    const UnitCatalog* catalog_ = nullptr;
    const BuiltinNameTables* builtin_ = nullptr;
};

// A reader of catalog's words: from builtin, the index made at build time,
// when the catalogue holds the built-in table as it is, else indexed from it.
PhraseReader PhraseReaderOf(const UnitCatalog& catalog, const BuiltinNameTables& builtin);

// The result as the output box would show it: one target gives the usual
// formatted number; several give the mixed form "5 ft 10.866142 in", the last
// unit carrying the fraction. Without a target, the quantity itself.
std::string PhraseResultText(const PhraseReading& reading, int format, int precision);
