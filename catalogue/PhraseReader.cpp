// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/PhraseReader.h"

#include <algorithm>
#include <cmath>

#include "base/NumberText.h"
#include "base/ResultText.h"
#include "base/Translate.h"
#include "base/Utf8Text.h"
#include "catalogue/UnitAliases.h"
#include "catalogue/UnitSpelling.h"
#include "evaluator/Evaluate.h"

namespace {

// Written forms of catalogue units besides the names people use that the
// unit-expression reader shares (UnitAliases). Each points at a unit that
// exists; none adds one. `preferred` marks the reading that wins when the
// rest of the phrase leaves more than one category open: the marks in 6'2"
// are foot and inch unless another word makes them arc minutes and seconds.
struct Alias {
    const char* text;
    const char* category;
    const char* unit;
    bool preferred = false;
};

constexpr Alias kAliases[] = {
    {"metre", "Distance", "meter"},
    {"metres", "Distance", "meter"},
    {"kilometre", "Distance", "kilometer"},
    {"kilometres", "Distance", "kilometer"},
    {"centimetre", "Distance", "centimeter"},
    {"centimetres", "Distance", "centimeter"},
    {"millimetre", "Distance", "millimeter"},
    {"millimetres", "Distance", "millimeter"},
    {"litre", "Volume", "liter"},
    {"litres", "Volume", "liter"},
    {"sq in", "Area", "inch²"},
    {"sq ft", "Area", "foot²"},
    {"sq yd", "Area", "yard²"},
    {"sq mi", "Area", "mile²"},
    {"sq mm", "Area", "millimeter²"},
    {"sq cm", "Area", "centimeter²"},
    {"sq m", "Area", "meter²"},
    {"sq km", "Area", "kilometer²"},
    {"cu in", "Volume", "inch³"},
    {"cu ft", "Volume", "feet³"},
    {"cu yd", "Volume", "yard³"},
    {"'", "Distance", "foot", true},
    {"′", "Distance", "foot", true},
    {"\"", "Distance", "inch", true},
    {"″", "Distance", "inch", true},
};

bool IsOperator(char c) {
    return c == '+' || c == '-' || c == '*' || c == '/' || c == '^';
}

// Runs of white space count as one space, so "sq  ft" is "sq ft".
std::string Normalised(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (!IsSpace(c))
            out += c;
        else if (!out.empty() && out.back() != ' ')
            out += ' ';
    }
    if (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

// The length of the keyword that starts at `at`, or 0.
std::size_t KeywordLength(std::string_view p, std::size_t at) {
    const std::string_view rest = p.substr(at);
    if (rest.starts_with("->"))
        return 2;
    if (rest.starts_with("→"))
        return std::string_view("→").size();
    if (rest.size() >= 2 && (rest.size() == 2 || IsSpace(rest[2]))) {
        const std::string word = AsciiLower(rest.substr(0, 2));
        if (word == "to" || word == "in" || word == "as")
            return 2;
    }
    return 0;
}

// The length of the number (an expression of the input box) that starts at
// `at`, or 0 when none does. Spaces belong to it only next to an operator.
std::size_t NumberLength(std::string_view p, std::size_t at) {
    std::size_t i = at;
    int depth = 0;
    bool sawDigit = false;
    char previous = '\0';  // the last character taken, spaces aside
    while (i < p.size()) {
        const char c = p[i];
        if (IsDigit(c) || c == '.') {
            sawDigit = sawDigit || IsDigit(c);
            ++i;
        } else if (IsOperator(c)) {
            if (c == '-' && i + 1 < p.size() && p[i + 1] == '>')
                break;
            ++i;
        } else if (c == '(') {
            ++depth;
            ++i;
        } else if (c == ')' && depth > 0) {
            --depth;
            ++i;
        } else if ((c == 'e' || c == 'E') && (IsDigit(previous) || previous == '.') &&
                   i + 1 < p.size() &&
                   (IsDigit(p[i + 1]) || ((p[i + 1] == '+' || p[i + 1] == '-') &&
                                          i + 2 < p.size() && IsDigit(p[i + 2])))) {
            i += 2;
        } else if (IsAlpha(c) && !IsDigit(previous) && previous != ')') {
            // A function call such as sqrt(2); any other word ends the number.
            std::size_t j = i;
            while (j < p.size() && IsAlpha(p[j]))
                ++j;
            if (j == p.size() || p[j] != '(')
                break;
            i = j;
        } else if (IsSpace(c)) {
            std::size_t j = i;
            while (j < p.size() && IsSpace(p[j]))
                ++j;
            const bool joins = IsOperator(previous) || previous == '(' ||
                               (j < p.size() && (IsOperator(p[j]) || (p[j] == ')' && depth > 0)) &&
                                !(p[j] == '-' && j + 1 < p.size() && p[j + 1] == '>'));
            if (!joins || j == p.size())
                break;
            i = j;
            continue;
        } else {
            break;
        }
        previous = p[i - 1];
    }
    if (!sawDigit)
        return 0;
    while (i > at && IsSpace(p[i - 1]))
        --i;
    return i - at;
}

// Where a unit's text may end: at a space, at the end, where a number starts
// directly after it (5ft11in, 6'2"), or before an arrow.
bool UnitMayEndAt(std::string_view p, std::size_t at, std::size_t e) {
    if (e == p.size() || IsSpace(p[e]))
        return true;
    if (e > at && IsDigit(p[e]) && !IsDigit(p[e - 1]) && p[e - 1] != '.')
        return true;
    const std::string_view rest = p.substr(e);
    return rest.starts_with("->") || rest.starts_with("→");
}

std::string Label(const UnitCategory& category, const UnitEntry& unit) {
    return DisplayName(unit, true) + " (" + category.name + ")";
}

std::string Listed(const std::vector<PhraseCandidate>& candidates) {
    std::string text;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        if (i > 0)
            text += i + 1 == candidates.size() ? Tr(" or ") : ", ";
        text += candidates[i].label;
    }
    return text;
}

bool HasOffsets(const UnitCategory& category) {
    return std::any_of(category.Units().begin(), category.Units().end(),
                       [](const auto& u) { return u->offset != 0; });
}

}  // namespace

std::string PhraseReading::InputText() const {
    if (terms.size() == 1)
        return terms.front().number;
    return FormatRoundTrip(quantity);
}

struct PhraseReader::Word {
    std::size_t offset = 0;
    std::size_t end = 0;
    std::vector<Hit> hits;
};

PhraseReader::PhraseReader(const UnitCatalog& catalog) {
    // Every unit at once, not a category at a time.
    catalog.LoadPendingUnits();
    exact_.reserve(4096);
    folded_.reserve(4096);
    for (const auto& category : catalog.Categories()) {
        // Number bases are digits, not quantities: "ff hex" is not a phrase.
        if (category->kind != CategoryKind::Linear)
            continue;
        for (const auto& unit : category->Units()) {
            const Hit hit{category.get(), unit.get(), false};
            AddKey(unit->name, hit);
            AddKey(Plural(unit->name), hit);
            // "NM, nmi": either is the abbreviation.
            std::string_view abbreviation = unit->abbreviation;
            while (!abbreviation.empty() && abbreviation != " ") {
                const std::size_t comma = abbreviation.find(", ");
                AddKey(std::string(abbreviation.substr(0, comma)), hit);
                abbreviation = comma == std::string_view::npos ? std::string_view()
                                                               : abbreviation.substr(comma + 2);
            }
        }
    }
    auto addAlias = [&](const char* text, const char* categoryName, const char* unitName,
                        bool preferred) {
        UnitCategory* category = catalog.FindCategory(categoryName);
        const UnitEntry* unit = category ? category->FindUnit(unitName) : nullptr;
        if (unit != nullptr)
            AddKey(text, Hit{category, unit, preferred});
    };
    for (const Alias& alias : kAliases)
        addAlias(alias.text, alias.category, alias.unit, alias.preferred);
    for (const UnitAlias& alias : UnitAliases())
        addAlias(alias.text, alias.category, alias.unit, false);
}

PhraseReader::PhraseReader(const UnitCatalog& catalog, const BuiltinNameTables& builtin)
    : longestKey_(builtin.phraseLongest),
      builtin_(&builtin),
      byPlace_(CategoriesByPlace(catalog)),
      missed_(byPlace_.size(), false) {}

void PhraseReader::AddKey(std::string key, const Hit& hit) {
    key = Normalised(key);
    if (key.empty())
        return;
    longestKey_ = std::max(longestKey_, key.size());
    for (auto* map : {&exact_, &folded_}) {
        std::vector<Hit>& hits = (*map)[map == &exact_ ? key : AsciiLower(key)];
        const bool known =
            std::any_of(hits.begin(), hits.end(), [&](const Hit& h) { return h.unit == hit.unit; });
        if (!known)
            hits.push_back(hit);
    }
}

// The hits of a key of the index made at build time, on the catalogue; false,
// each category noted, when the catalogue lacks one of them (the phrase is
// then read again with it).
bool PhraseReader::BuiltinHits(const BuiltinNameKey& key, std::vector<Hit>& hits) const {
    hits.clear();
    bool whole = true;
    for (const BuiltinHitRow& row : builtin_->hits.subspan(key.first, key.count)) {
        UnitCategory* category = byPlace_[row.category];
        if (category == nullptr) {
            missed_[row.category] = true;
            whole = false;
            continue;
        }
        hits.push_back({category, category->Units()[row.unit].get(), row.preferred});
    }
    return whole;
}

bool PhraseReader::Lookup(std::string_view text, std::vector<Hit>& hits) const {
    const std::string key = Normalised(text);
    if (builtin_ != nullptr) {
        const BuiltinNameKey* found = FindKey(*builtin_, NameList::PhraseExact, key);
        if (found == nullptr)
            found = FindKey(*builtin_, NameList::PhraseFolded, AsciiLower(key));
        return found != nullptr && BuiltinHits(*found, hits);
    }
    if (auto it = exact_.find(key); it != exact_.end()) {
        hits = it->second;
        return true;
    }
    if (auto it = folded_.find(AsciiLower(key)); it != folded_.end()) {
        hits = it->second;
        return true;
    }
    return false;
}

// f(key, hitsOf) for every folded key; hitsOf() gives its hits, made from
// the index made at build time only for the keys f asks about.
template <class F>
void PhraseReader::ForEachFolded(F f) const {
    if (builtin_ == nullptr) {
        for (const auto& entry : folded_) {
            const std::vector<Hit>& hits = entry.second;
            f(std::string_view(entry.first), [&hits]() -> const std::vector<Hit>& { return hits; });
        }
        return;
    }
    std::vector<Hit> hits;
    for (const BuiltinNameKey& key : KeysOf(*builtin_, NameList::PhraseFolded)) {
        f(TextOf(*builtin_, key), [&]() -> const std::vector<Hit>& {
            BuiltinHits(key, hits);
            return hits;
        });
    }
}

// The longest known unit text starting at `at`.
bool PhraseReader::MatchUnit(std::string_view phrase, std::size_t at, std::size_t& end,
                             std::vector<Hit>& hits) const {
    // Spaces may be doubled in the phrase, so allow for some slack.
    const std::size_t limit = std::min(phrase.size(), at + 2 * longestKey_ + 1);
    for (std::size_t e = limit; e > at; --e) {
        if (!UnitMayEndAt(phrase, at, e))
            continue;
        if (Lookup(phrase.substr(at, e - at), hits)) {
            end = e;
            return true;
        }
    }
    return false;
}

std::vector<PhraseCandidate> PhraseReader::Suggestions(std::string_view word, std::size_t offset,
                                                       const UnitCategory* category) const {
    // What is read over a catalogue that lacks a category met is read
    // again: no need to look at every key now.
    if (std::find(missed_.begin(), missed_.end(), true) != missed_.end())
        return {};
    const std::string wanted = AsciiLower(word);
    const std::size_t allowed = std::max<std::size_t>(1, wanted.size() / 3);
    struct Near {
        std::size_t distance;
        std::string_view key;
        Hit hit;
    };
    std::vector<Near> near;
    ForEachFolded([&](std::string_view key, const auto& hitsOf) {
        if (key.size() + allowed < wanted.size() || key.size() > wanted.size() + allowed)
            return;
        const std::size_t d = EditDistance(wanted, key);
        if (d > allowed)
            return;
        for (const Hit& hit : hitsOf()) {
            if (category == nullptr || hit.category == category)
                near.push_back({d, key, hit});
        }
    });
    // Nearest first, then by key; of one key's units the preferred reading
    // first (the foot and inch of ' and "), then in the order they were added.
    std::stable_sort(near.begin(), near.end(), [](const Near& a, const Near& b) {
        if (a.distance != b.distance)
            return a.distance < b.distance;
        if (a.key != b.key)
            return a.key < b.key;
        return a.hit.preferred && !b.hit.preferred;
    });
    std::vector<PhraseCandidate> out;
    for (const Near& n : near) {
        const bool listed = std::any_of(out.begin(), out.end(), [&](const PhraseCandidate& c) {
            return c.choice.unit == n.hit.unit;
        });
        if (!listed)
            out.push_back(
                {{offset, n.hit.category, n.hit.unit}, Label(*n.hit.category, *n.hit.unit)});
        if (out.size() == 5)
            break;
    }
    return out;
}

namespace {

// Marks the reading refused; false, so that a step can return it.
bool Refuse(PhraseReading& r, std::string message) {
    r.kind = PhraseReading::Kind::Refused;
    r.message = std::move(message);
    return false;
}

}  // namespace

struct PhraseReader::Scanned {
    std::vector<Word> words;          // every unit word, terms' first, then targets
    std::vector<std::size_t> termOf;  // for each term word, its term
};

bool PhraseReader::ReadWord(std::string_view phrase, std::size_t at, const UnitCategory* only,
                            const std::vector<PhraseChoice>& choices, NearNames near,
                            PhraseReading& r, Word& word) const {
    word.offset = at;
    std::vector<Hit> hits;
    const bool known = MatchUnit(phrase, at, word.end, hits);
    if (!known) {
        word.end = at;
        while (word.end < phrase.size() && !IsSpace(phrase[word.end]))
            ++word.end;
    }
    const auto chosen = std::find_if(choices.begin(), choices.end(),
                                     [at](const PhraseChoice& c) { return c.offset == at; });
    if (chosen != choices.end() && chosen->unit != nullptr) {
        word.hits.push_back({chosen->category, chosen->unit, true});
        return true;
    }
    if (known) {
        word.hits = std::move(hits);
        return true;
    }
    const std::string text(phrase.substr(at, word.end - at));
    r.kind = PhraseReading::Kind::Unknown;
    if (near == NearNames::Listed)
        r.candidates = Suggestions(text, at, only);
    r.message = r.candidates.empty()
                    ? Tr("Unknown unit '%1'", text)
                    : Tr("Unknown unit '%1'; did you mean %2?", text, Listed(r.candidates));
    return false;
}

bool PhraseReader::Scan(std::string_view phrase, const UnitCategory* only,
                        const std::vector<PhraseChoice>& choices, NearNames near, PhraseReading& r,
                        Scanned& scanned) const {
    std::size_t keywordAt = std::string_view::npos;
    std::size_t keywordLength = 0;
    enum class Last { Nothing, Number, Unit, Keyword } last = Last::Nothing;

    std::size_t at = 0;
    while (true) {
        while (at < phrase.size() && IsSpace(phrase[at]))
            ++at;
        if (at == phrase.size())
            break;
        const bool inTarget = keywordAt != std::string_view::npos;
        if (last == Last::Unit && !inTarget) {
            if (const std::size_t k = KeywordLength(phrase, at)) {
                keywordAt = at;
                keywordLength = k;
                at += k;
                last = Last::Keyword;
                continue;
            }
        }
        if (!inTarget && last != Last::Number) {
            if (const std::size_t n = NumberLength(phrase, at)) {
                const std::string number(phrase.substr(at, n));
                const evaluator::Result value =
                    evaluator::Evaluate(number, evaluator::FaultRecord::Skip);
                if (!value.Ok()) {
                    r.faultCode = evaluator::Code(value.fault);
                    return Refuse(r, Tr("'%1': %2", number, value.message));
                }
                r.terms.push_back({number, value.value, nullptr});
                at += n;
                last = Last::Number;
                continue;
            }
        }
        if (last == Last::Number && KeywordLength(phrase, at) != 0 &&
            AsciiLower(phrase.substr(at, 2)) != "in")
            return Refuse(r, Tr("'%1' has no unit", r.terms.back().number));

        Word word;
        if (!ReadWord(phrase, at, only, choices, near, r, word))
            return false;
        if (last == Last::Number) {
            scanned.termOf.push_back(r.terms.size() - 1);
        } else if (!inTarget) {
            const std::string text(phrase.substr(at, word.end - at));
            return Refuse(r, r.terms.empty() ? Tr("A number must come before '%1'", text)
                                             : Tr("Write 'to %1' to convert to '%1'", text));
        }
        scanned.words.push_back(std::move(word));
        at = scanned.words.back().end;
        last = Last::Unit;
    }

    if (r.terms.empty())
        return Refuse(r, Tr("Type a number and a unit, such as \"5 ft 11 in to cm\""));
    if (last == Last::Number)
        return Refuse(r, Tr("'%1' has no unit", r.terms.back().number));
    if (last == Last::Keyword)
        return Refuse(r, Tr("Nothing follows '%1': write the unit to convert to",
                            phrase.substr(keywordAt, keywordLength)));
    return true;
}

// The category: the one every word can mean (and the one asked for).
bool PhraseReader::SettleCategories(std::string_view phrase, const UnitCategory* only,
                                    const std::vector<Word>& words, PhraseReading& r,
                                    std::vector<UnitCategory*>& open) {
    for (const Word& w : words) {
        std::vector<UnitCategory*> mine;
        for (const Hit& h : w.hits) {
            if ((only == nullptr || h.category == only) &&
                std::find(mine.begin(), mine.end(), h.category) == mine.end())
                mine.push_back(h.category);
        }
        if (&w == &words.front()) {
            open = mine;
        } else {
            std::erase_if(open, [&](UnitCategory* c) {
                return std::find(mine.begin(), mine.end(), c) == mine.end();
            });
        }
        if (open.empty()) {
            const std::string text(phrase.substr(w.offset, w.end - w.offset));
            if (mine.empty())
                return Refuse(r, Tr("'%1' is no unit of %2", text, only->name));
            std::string categories = mine.front()->name;
            for (std::size_t i = 1; i < mine.size(); ++i)
                categories += (i + 1 == mine.size() ? Tr(" or ") : ", ") + mine[i]->name;
            return Refuse(r, Tr("'%1' is a unit of %2, which the rest of the phrase is not", text,
                                categories));
        }
    }
    if (open.size() > 1) {
        // Marks such as ' and " lean to one reading when nothing else decides.
        std::vector<UnitCategory*> leaning = open;
        for (const Word& w : words) {
            const auto preferred = std::find_if(w.hits.begin(), w.hits.end(),
                                                [](const Hit& h) { return h.preferred; });
            if (preferred != w.hits.end())
                std::erase_if(leaning, [&](UnitCategory* c) { return c != preferred->category; });
        }
        if (leaning.size() == 1)
            open = leaning;
    }
    return true;
}

// Each word's one unit in the open categories; a word with several is asked about.
bool PhraseReader::PickUnits(std::string_view phrase, const std::vector<Word>& words,
                             const std::vector<UnitCategory*>& open, PhraseReading& r,
                             std::vector<const UnitEntry*>& units) {
    for (const Word& w : words) {
        std::vector<const Hit*> inOpen;
        for (const Hit& h : w.hits) {
            if (std::find(open.begin(), open.end(), h.category) != open.end())
                inOpen.push_back(&h);
        }
        if (inOpen.size() > 1) {
            r.kind = PhraseReading::Kind::Ambiguous;
            for (const Hit* h : inOpen)
                r.candidates.push_back(
                    {{w.offset, h->category, h->unit}, Label(*h->category, *h->unit)});
            // Built in a string of its own and moved in: appending to the
            // reading's message makes GCC 12 report a false -Wrestrict
            // (GCC bug 105329) in a Release build.
            std::string message =
                Tr("'%1' is %2?", phrase.substr(w.offset, w.end - w.offset), Listed(r.candidates));
            r.message = std::move(message);
            return false;
        }
        units.push_back(inOpen.front()->unit);
    }
    return true;
}

PhraseReading PhraseReader::Read(std::string_view phrase, const UnitCategory* only,
                                 const std::vector<PhraseChoice>& choices, DecimalMark mark,
                                 NearNames near) const {
    if (mark == DecimalMark::Point)
        return ReadPointForm(phrase, only, choices, near);
    // The point form has the phrase's length: the choices' offsets hold.
    const std::string point = PointForm(phrase, mark, CommaScope::Phrase);
    PhraseReading r;
    if (const std::size_t at = SecondPointInANumber(point); at != std::string::npos) {
        Refuse(r,
               Tr("A number has a second decimal mark (at character %1)", std::to_string(at + 1)));
        return r;
    }
    r = ReadPointForm(point, only, choices, near);
    r.message = MarkedNumbers(r.message, mark);
    return r;
}

PhraseReading PhraseReader::ReadPointForm(std::string_view phrase, const UnitCategory* only,
                                          const std::vector<PhraseChoice>& choices,
                                          NearNames near) const {
    PhraseReading r;
    if (phrase.size() > kMaxPhraseLength) {
        Refuse(r, Tr("The phrase is too long (at most %1 characters)",
                     std::to_string(kMaxPhraseLength)));
        return r;
    }
    Scanned scanned;
    std::vector<UnitCategory*> open;
    std::vector<const UnitEntry*> units;
    if (!Scan(phrase, only, choices, near, r, scanned) ||
        !SettleCategories(phrase, only, scanned.words, r, open) ||
        !PickUnits(phrase, scanned.words, open, r, units))
        return r;
    r.category = open.front();

    const std::vector<std::size_t>& termOf = scanned.termOf;
    for (std::size_t i = 0; i < termOf.size(); ++i)
        r.terms[termOf[i]].unit = units[i];
    r.targets.assign(units.begin() + static_cast<std::ptrdiff_t>(termOf.size()), units.end());

    const bool sum = r.terms.size() > 1;
    const bool mixed = r.targets.size() > 1;
    if ((sum || mixed) && HasOffsets(*r.category)) {
        Refuse(r, sum ? Tr("Temperatures cannot be added: convert one at a time")
                      : Tr("A temperature goes to one unit at a time: convert one at a time"));
        return r;
    }
    // An inverse unit (km/L) is no amount that parts of add up to.
    for (const UnitEntry* unit : units) {
        if (unit->inverse && (sum || mixed)) {
            Refuse(r, Tr("'%1' is an inverse unit: it cannot be added or split", unit->name));
            return r;
        }
    }
    r.quantity = r.terms.front().value;
    for (std::size_t i = 1; i < r.terms.size(); ++i)
        r.quantity += ConvertBetween(*r.terms[i].unit, *r.From(), r.terms[i].value);
    r.kind = PhraseReading::Kind::Conversion;
    return r;
}

std::string PhraseResultText(const PhraseReading& reading, int format, int precision,
                             DecimalMark mark) {
    if (reading.kind != PhraseReading::Kind::Conversion)
        return {};
    const UnitEntry& from = *reading.From();
    if (reading.targets.empty())
        return FormatResult(reading.quantity, format, precision, mark);
    double value = ConvertBetween(from, *reading.targets.front(), reading.quantity);
    if (reading.targets.size() == 1)
        return FormatResult(value, format, precision, mark);
    if (!std::isfinite(value))
        return FormatResult(value, format, precision, mark);
    auto symbol = [](const UnitEntry& u) {
        return u.abbreviation == " " ? u.name : u.abbreviation.substr(0, u.abbreviation.find(", "));
    };
    std::string text = value < 0 ? "-" : "";
    value = std::abs(value);
    for (std::size_t i = 0; i + 1 < reading.targets.size(); ++i) {
        const UnitEntry& unit = *reading.targets[i];
        // A hair of rounding must not turn 6 ft into "5 ft 12 in".
        const double whole = std::floor(value * (1 + 1e-12));
        text += FormatResult(whole, 0, 0) + " " + symbol(unit) + " ";
        value = std::max(0.0, ConvertBetween(unit, *reading.targets[i + 1], value - whole));
    }
    return text + FormatResult(value, format, precision, mark) + " " +
           symbol(*reading.targets.back());
}
