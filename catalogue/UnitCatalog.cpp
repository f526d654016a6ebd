// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/UnitCatalog.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "base/NumberText.h"
#include "base/Preferences.h"
#include "base/SettingsStore.h"
#include "catalogue/BuiltinTable.h"
#include "evaluator/Evaluate.h"

double StoredFactorValue(double factor) {
    // What FormatDouble('g', 8) and ParseDouble give, without a string in
    // between: every unit of a large store passes through here.
    char text[32];
    double value = 0.0;
    if (std::isfinite(factor)) {
        const auto written =
            std::to_chars(text, text + sizeof text, factor, std::chars_format::general, 8);
        if (written.ec == std::errc() &&
            std::from_chars(text, written.ptr, value).ec == std::errc())
            return value;
    }
    return ParseDouble(FormatDouble('g', 8, factor));
}

// ---------------------------------------------------------------------------

std::string DisplayName(const UnitEntry& unit, bool withAbbreviation) {
    std::string text;
    AppendDisplayName(text, unit, withAbbreviation);
    return text;
}

void AppendDisplayName(std::string& out, const UnitEntry& unit, bool withAbbreviation) {
    out += unit.name;
    if (withAbbreviation && unit.abbreviation != " ")
        out.append(" [").append(unit.abbreviation).append("]");
}

UnitCategory::UnitCategory(UnitCatalog& catalog, std::string categoryName, Origin origin,
                           bool visibleFlag, CategoryKind categoryKind)
    : name(std::move(categoryName)),
      custom(origin == Origin::Custom),
      visible(visibleFlag),
      kind(categoryKind),
      catalog_(catalog) {}

UnitCategory::~UnitCategory() {
    RemoveAllUnits(false);
}

void UnitCategory::Arrive() const {
    if (unitsPending_)
        catalog_.LoadPendingUnitsOf(name);
}

const UnitEntry* UnitCategory::FindUnit(std::string_view unitName) const {
    Arrive();
    return index_.Find(unitName);
}

void UnitCategory::ReserveUnits(std::size_t n) {
    units_.reserve(n);
    index_.Reserve(n);
}

CatalogResult UnitCategory::AddUnit(std::string_view unitName, std::string_view abbreviation,
                                    double factor, double offset, bool inverse, Origin origin,
                                    Persistence persistence) {
    // A name taken by a unit still in the store is taken.
    Arrive();
    // The store keeps a custom factor to eight digits; the unit works with
    // exactly that value, so a conversion gives the same digits now and after
    // the next start.
    return AddUnitAsGiven(unitName, abbreviation,
                          origin == Origin::Custom ? StoredFactorValue(factor) : factor, offset,
                          inverse, origin, persistence);
}

CatalogResult UnitCategory::AddUnitAsGiven(std::string_view unitName, std::string_view abbreviation,
                                           double factor, double offset, bool inverse,
                                           Origin origin, Persistence persistence) {
    auto unit = std::make_unique<UnitEntry>();
    unit->name = std::string(unitName);
    unit->abbreviation = std::string(abbreviation);
    unit->factor = factor;
    unit->offset = offset;
    unit->inverse = inverse;
    unit->custom = origin == Origin::Custom;
    // One look-up, keyed by the new unit's own name: the whole built-in table
    // passes through here at every start. A taken name drops the new unit.
    if (!index_.Insert(unit.get()))
        return CatalogResult::AlreadyExists;
    UnitEntry* raw = unit.get();
    units_.push_back(std::move(unit));
    ++catalog_.revision_;
    if (persistence == Persistence::Stored) {
        catalog_.stored_.WriteUnit(raw->name, name, raw->factor, inverse);
    }
    return CatalogResult::Done;
}

void UnitCategory::EraseStoredEntry(const UnitEntry& unit) {
    catalog_.stored_.EraseUnit(unit.name, name, unit.factor, unit.inverse);
}

CatalogResult UnitCategory::RemoveUnit(std::string_view unitName) {
    Arrive();
    UnitEntry* unit = index_.Find(unitName);
    if (!unit)
        return CatalogResult::NotFound;
    if (!unit->custom)
        return CatalogResult::NotCustom;
    EraseStoredEntry(*unit);
    index_.Erase(unit->name);
    auto pos = std::find_if(units_.begin(), units_.end(),
                            [unit](const auto& u) { return u.get() == unit; });
    units_.erase(pos);
    ++catalog_.revision_;
    return CatalogResult::Done;
}

void UnitCategory::RemoveAllUnits(bool eraseStored) {
    if (eraseStored) {
        Arrive();
        catalog_.stored_.BeginBatch();
        for (const auto& unit : units_) {
            if (unit->custom)
                EraseStoredEntry(*unit);
        }
        catalog_.stored_.CommitBatch();
    }
    index_.Clear();
    units_.clear();
    ++catalog_.revision_;
}

CatalogResult UnitCategory::SetUnitFactor(std::string_view unitName, double factor) {
    Arrive();
    UnitEntry* unit = index_.Find(unitName);
    if (!unit)
        return CatalogResult::NotFound;
    unit->factor = factor;
    ++catalog_.revision_;
    return CatalogResult::Done;
}

double ConvertBetween(const UnitEntry& in, const UnitEntry& out, double x) {
    // One rounding per step: an inverse unit divides once (factor / x), not
    // through the rounded reciprocal 1/x.
    const double scaled = in.inverse != 0 ? in.factor / x : x * in.factor;
    double a = scaled + in.offset;
    a = a - out.offset;
    // Offsets cancel at a scale's zero (32 °F in °C, 491.67 °R in °C), where
    // what is left is only the rounding of the operands: their factors
    // (5/9), offsets (273.15) and the typed value carry an error of an ulp
    // each. A remainder within a few ulps of the largest operand is that
    // error, not a temperature: it is zero.
    if (in.offset != 0 || out.offset != 0) {
        const double scale =
            std::max({std::abs(scaled), std::abs(in.offset), std::abs(out.offset)});
        if (std::abs(a) <= 4 * std::numeric_limits<double>::epsilon() * scale)
            a = 0;
    }
    return out.inverse != 0 ? out.factor / a : a / out.factor;
}

ConversionOutcome UnitCategory::ConvertInput(const UnitEntry& in, const UnitEntry& out,
                                             std::string_view text, bool writeFaultRecord,
                                             DecimalMark mark) const {
    ConversionOutcome outcome;
    if (kind == CategoryKind::NumberBase) {
        // Whole numbers in a base: the text itself, never the evaluator.
        outcome.text = UnitCatalog::ConvertNumberBase(text, in.name, out.name);
        outcome.kind = outcome.text == kNumberBaseError ? ConversionOutcome::Kind::BadDigits
                                                        : ConversionOutcome::Kind::Digits;
        return outcome;
    }
    const evaluator::Result input = evaluator::Evaluate(
        text, writeFaultRecord ? evaluator::FaultRecord::Write : evaluator::FaultRecord::Skip,
        mark);
    if (!input.Ok()) {
        outcome.kind = ConversionOutcome::Kind::Fault;
        outcome.faultCode = evaluator::Code(input.fault);
        outcome.text = input.message;
        return outcome;
    }
    outcome.kind = ConversionOutcome::Kind::Value;
    outcome.value = ConvertBetween(in, out, input.value);
    return outcome;
}

// ---------------------------------------------------------------------------

UnitCatalog::UnitCatalog(SettingsStore& store) : stored_(store) {
    categories_.reserve(BuiltinCatalog().size());
    index_.reserve(BuiltinCatalog().size());
    for (const BuiltinCategory& category : BuiltinCatalog())
        EnterBuiltinCategory(category);
}

UnitCatalog::UnitCatalog(SettingsStore& store, std::string_view onlyCategory)
    : UnitCatalog(store, std::span<const std::string>(std::vector{std::string(onlyCategory)})) {}

UnitCatalog::UnitCatalog(SettingsStore& store, std::span<const std::string> onlyCategories)
    : stored_(store),
      only_(std::vector<std::string>(onlyCategories.begin(), onlyCategories.end())) {
    for (const BuiltinCategory& category : BuiltinCatalog()) {
        if (Admits(category.name))
            EnterBuiltinCategory(category);
    }
}

bool UnitCatalog::Admits(std::string_view name) const {
    return !only_ || std::find(only_->begin(), only_->end(), name) != only_->end();
}

void UnitCatalog::EnterBuiltinCategory(const BuiltinCategory& category) {
    AddCategory(category.name, Origin::BuiltIn, Persistence::MemoryOnly, category.visible);
    UnitCategory& entered = *FindCategory(category.name);
    entered.kind = category.kind;
    entered.ReserveUnits(category.units.size());
    for (const BuiltinUnit& u : category.units) {
        entered.AddUnit(u.Name(), u.Abbreviation(), u.factor, u.offset, u.inverse, Origin::BuiltIn,
                        Persistence::MemoryOnly);
    }
}

UnitCatalog::~UnitCatalog() {
    index_.clear();
    categories_.clear();
}

UnitCategory* UnitCatalog::FindCategory(std::string_view name) const {
    auto it = index_.find(name);
    return it == index_.end() ? nullptr : it->second;
}

CatalogResult UnitCatalog::AddCategory(std::string_view name, Origin origin,
                                       Persistence persistence, bool visible) {
    if (index_.count(name))
        return CatalogResult::AlreadyExists;
    auto category = std::make_unique<UnitCategory>(*this, std::string(name), origin, visible);
    UnitCategory* raw = category.get();
    categories_.push_back(std::move(category));
    index_.emplace(raw->name, raw);
    ++revision_;
    if (persistence == Persistence::Stored)
        stored_.WriteCategory(name);
    return CatalogResult::Done;
}

CatalogResult UnitCatalog::RemoveCategory(std::string_view name) {
    auto it = index_.find(name);
    if (it == index_.end())
        return CatalogResult::NotFound;
    UnitCategory* category = it->second;
    if (!category->custom)
        return CatalogResult::NotCustom;
    category->RemoveAllUnits(true);
    stored_.EraseCategory(name);
    index_.erase(it);
    auto pos = std::find_if(categories_.begin(), categories_.end(),
                            [category](const auto& c) { return c.get() == category; });
    categories_.erase(pos);
    ++revision_;
    return CatalogResult::Done;
}

CatalogResult UnitCatalog::SetCategoryVisible(std::string_view name, bool visible) {
    UnitCategory* category = FindCategory(name);
    if (!category)
        return CatalogResult::NotFound;
    category->visible = visible;
    stored_.WriteVisible(name, visible);
    return CatalogResult::Done;
}

bool UnitCatalog::CategoryVisible(std::string_view name) const {
    UnitCategory* category = FindCategory(name);
    return category && category->visible;
}

namespace {

// "base-16 (hexadecimal)" -> 16: the part before "(", then after "-", then
// its leading decimal digits.
long long BaseOfUnitName(std::string_view name) {
    auto paren = name.find('(');
    if (paren != std::string_view::npos && paren > 0)
        name = name.substr(0, paren);
    auto dash = name.find('-');
    if (dash != std::string_view::npos && dash > 0)
        name = name.substr(dash + 1);
    std::size_t i = 0;
    while (i < name.size() && (name[i] == ' ' || name[i] == '\t'))
        ++i;
    long long value = 0;
    for (; i < name.size() && name[i] >= '0' && name[i] <= '9'; ++i) {
        value = value * 10 + (name[i] - '0');
        if (value > 1000)
            return value;  // far outside 2..36 already
    }
    return value;
}

bool IsBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// The whole text as a number of the base: blanks around it, an optional
// sign, for base 16 an optional "0x", then digits of the base and nothing
// else. What the C library would read up to a stray character ("12abc" in
// base 10 as 12, "102" in base 2 as 2, "3.5" as 3) is refused instead: a
// number cut short is a wrong answer given without a word. An empty or blank
// text is 0, and so is a lone "0x", the start of a base-16 number being
// typed. nullopt for anything else and past 64 bits.
std::optional<std::int64_t> ReadWholeNumber(std::string_view text, int base) {
    std::size_t used = 0;
    std::optional<std::int64_t> value = ParseInteger(text, base, &used);
    std::size_t end = used;
    if (base == 16 && used > 0 && text[used - 1] == '0' && used < text.size() &&
        (text[used] == 'x' || text[used] == 'X') &&
        (used == 1 || !std::isalnum(static_cast<unsigned char>(text[used - 2])))) {
        ++end;
    }
    while (end < text.size() && IsBlank(text[end]))
        ++end;
    if (end != text.size())
        return std::nullopt;
    return value;
}

}  // namespace

std::string UnitCatalog::ConvertNumberBase(std::string_view text, std::string_view inputUnitName,
                                           std::string_view outputUnitName) {
    long long inBase = BaseOfUnitName(inputUnitName);
    long long outBase = BaseOfUnitName(outputUnitName);
    if (inBase < 2 || inBase > 36 || outBase < 2 || outBase > 36)
        return std::string(kNumberBaseError);
    auto parsed = ReadWholeNumber(text, static_cast<int>(inBase));
    if (!parsed || *parsed < std::numeric_limits<std::int32_t>::min() ||
        *parsed > std::numeric_limits<std::int32_t>::max()) {
        return std::string(kNumberBaseError);
    }
    auto value = static_cast<std::int32_t>(*parsed);
    static const char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    bool negative = outBase == 10 && value < 0;
    // Outside base 10 a negative value shows its 32-bit two's complement.
    std::uint64_t magnitude = negative
                                  ? static_cast<std::uint64_t>(-static_cast<std::int64_t>(value))
                                  : static_cast<std::uint32_t>(value);
    std::string out;
    do {
        out += digits[magnitude % static_cast<std::uint64_t>(outBase)];
        magnitude /= static_cast<std::uint64_t>(outBase);
    } while (magnitude != 0);
    if (negative)
        out += '-';
    std::reverse(out.begin(), out.end());
    return out;
}

// Loading what the store holds: nothing here writes to it.

CatalogResult UnitCatalog::LoadCustomUnit(std::string_view key, Persistence persistence) {
    UnitCategory* recent = nullptr;
    return LoadCustomUnit(key, persistence, recent);
}

CatalogResult UnitCatalog::LoadCustomUnit(std::string_view key, Persistence persistence,
                                          UnitCategory*& recent) {
    auto parts = ParseStoredUnitKey(key);
    if (!parts || !CustomFactorAccepted(parts->factor))
        return CatalogResult::Failed;
    // A category's units follow one another in the store: one comparison
    // instead of a hash look-up each.
    if (!recent || recent->name != parts->categoryName)
        recent = FindCategory(parts->categoryName);
    if (!recent)
        return CatalogResult::NotFound;
    return AddStoredUnit(*recent, *parts, persistence);
}

CatalogResult UnitCatalog::AddStoredUnit(UnitCategory& category, const StoredUnitKeyParts& parts,
                                         Persistence persistence) {
    if (parts.factorAsStored) {
        return category.AddUnitAsGiven(parts.unitName, " ", parts.factor, 0.0, parts.inverse,
                                       Origin::Custom, persistence);
    }
    return category.AddUnit(parts.unitName, " ", parts.factor, 0.0, parts.inverse, Origin::Custom,
                            persistence);
}

CatalogResult UnitCatalog::LoadStoredFactor(std::string_view key) {
    auto parts = ParseStoredFactorKey(key);
    // A hand-edited zero or negative factor would make every amount infinite
    // or negative: the built-in factor stays, and so does the entry.
    if (!parts || !CustomFactorAccepted(parts->factor))
        return CatalogResult::Failed;
    UnitCategory* category = FindCategory(parts->categoryName);
    if (!category)
        return CatalogResult::NotFound;
    const CatalogResult set = category->SetUnitFactor(parts->unitName, parts->factor);
    // A currency the bank's document brought and the built-in table lacks
    // comes back with its rate; never a second unit for a code one has.
    if (set == CatalogResult::NotFound && !parts->code.empty() &&
        category->name == kCurrencyCategory &&
        std::none_of(category->Units().begin(), category->Units().end(),
                     [&](const auto& unit) { return unit->abbreviation == parts->code; })) {
        return category->AddUnit(parts->unitName, parts->code, parts->factor, 0.0, false,
                                 Origin::BuiltIn, Persistence::MemoryOnly);
    }
    return set;
}

void UnitCatalog::LoadCustomizations(bool unitsWhenAsked) {
    // Categories first: the units that follow may belong to them.
    // Nothing here writes to the store, so the keys are read in place.
    stored_.ForEachCategory([this](std::string_view name) {
        if (Admits(name))
            AddCategory(name, Origin::Custom, Persistence::MemoryOnly);
    });
    if (unitsWhenAsked) {
        // Any category may hold custom units, a built-in one too.
        for (const auto& category : categories_)
            category->unitsPending_ = true;
        pendingCategories_ = categories_.size();
    } else {
        UnitCategory* recent = nullptr;
        stored_.ForEachUnitKey([this, &recent](std::string_view key) {
            LoadCustomUnit(key, Persistence::MemoryOnly, recent);
        });
    }
    stored_.ForEachFactorKey([this](std::string_view key) { LoadStoredFactor(key); });
    for (const auto& category : categories_)
        category->visible = stored_.ReadVisible(category->name, category->visible);
}

// The units arrive as they stand in the store when they are asked for: a
// window keeps today's reading of the store towards other processes, which
// it reads again only before its own writes.
void UnitCatalog::LoadPendingUnitsOf(std::string_view categoryName) const {
    UnitCategory* category = FindCategory(categoryName);
    if (category == nullptr || !category->unitsPending_)
        return;
    category->unitsPending_ = false;
    category->unitsArriving_ = true;
    --pendingCategories_;
    LoadArrivingUnits();
    category->unitsArriving_ = false;
}

void UnitCatalog::LoadPendingUnits() const {
    if (pendingCategories_ == 0)
        return;
    for (const auto& category : categories_) {
        category->unitsArriving_ = category->unitsPending_;
        category->unitsPending_ = false;
    }
    pendingCategories_ = 0;
    LoadArrivingUnits();
    for (const auto& category : categories_)
        category->unitsArriving_ = false;
}

void UnitCatalog::LoadArrivingUnits() const {
    // Loading writes nothing, so the keys are read in place. The units go
    // in as LoadCustomizations puts them, in the store's order.
    UnitCategory* recent = nullptr;
    stored_.ForEachUnitKey([this, &recent](std::string_view key) {
        const std::optional<StoredUnitKeyParts> parts = ParseStoredUnitKey(key);
        if (!parts || !CustomFactorAccepted(parts->factor))
            return;
        if (!recent || recent->name != parts->categoryName)
            recent = FindCategory(parts->categoryName);
        if (recent == nullptr || !recent->unitsArriving_)
            return;
        AddStoredUnit(*recent, *parts, Persistence::MemoryOnly);
    });
}

bool UnitCatalog::StoreVisibilityFlags() {
    stored_.BeginBatch();
    for (const auto& category : categories_)
        SetCategoryVisible(category->name, category->visible);
    return stored_.CommitBatch();
}
