// SPDX-License-Identifier: GPL-3.0-or-later

#include "models/Session.h"

#include <cstdio>
#include <limits>

#include "base/LargeHeap.h"
#include "base/SettingsStore.h"
#include "base/StoreIndex.h"
#include "base/Translate.h"
#include "catalogue/CustomStore.h"
#include "catalogue/UnitLookup.h"
#include "currency/CurrencyUpdater.h"
#include "models/Favourites.h"

namespace {

// About 15,000 custom units.
constexpr std::uintmax_t kLargeStoreBytes = 1 << 20;

// A copy of the store file's document in memory: the catalogue may write
// (adding to the store is part of its bookkeeping), the user's file stays as
// it is.
class SnapshotStore : public MemorySettingsStore {
  public:
    explicit SnapshotStore(std::string text) { doc_ = IniDocument::Parse(std::move(text)); }
};

std::unique_ptr<SettingsStore> OpenProgramFile() {
    const std::filesystem::path path = FileSettingsStore::DefaultPath();
    // A store of many custom units is built into a document, a catalogue
    // and the search's rows, in all a few times the file's size, before
    // and right after the first paint: from heap in large pages.
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (!error && size >= kLargeStoreBytes)
        PrepareHeapForLargeData(static_cast<std::size_t>(size) * 8);
    auto file = std::make_unique<FileSettingsStore>(path);
    // The program still starts, on the defaults, and leaves whatever is
    // at that path alone; the message is for whoever started it.
    if (file->Problem()) {
        const std::string message =
            Tr("Vardimo: cannot use the settings store '%1': %2; running on the defaults, and "
               "nothing will be saved",
               file->Path().string(), *file->Problem());
        std::fprintf(stderr, "%s\n", message.c_str());
    }
    return file;
}

}  // namespace

StoreSource::StoreSource(Kind kind) : kind_(kind) {}

StoreSource StoreSource::File(std::filesystem::path path) {
    StoreSource source(Kind::File);
    source.path_ = path.empty() ? DefaultPath() : std::move(path);
    return source;
}

StoreSource StoreSource::ProgramFile() {
    return StoreSource(Kind::ProgramFile);
}

StoreSource StoreSource::Snapshot(std::string text) {
    StoreSource source(Kind::Snapshot);
    source.text_ = std::move(text);
    return source;
}

StoreSource StoreSource::Given(std::unique_ptr<SettingsStore> store) {
    StoreSource source(Kind::Given);
    source.given_ = std::move(store);
    return source;
}

bool StoreSource::ReadFile(const std::filesystem::path& path, std::string& text,
                           std::string& error) {
    return ReadStoreFile(path, text, error);
}

std::filesystem::path StoreSource::DefaultPath() {
    return FileSettingsStore::DefaultPath();
}

StoreSource::StoreSource(StoreSource&&) noexcept = default;
StoreSource& StoreSource::operator=(StoreSource&&) noexcept = default;
StoreSource::~StoreSource() = default;

std::unique_ptr<SettingsStore> StoreSource::Open() {
    switch (kind_) {
        case Kind::File:
            return std::make_unique<FileSettingsStore>(path_);
        case Kind::ProgramFile:
            return OpenProgramFile();
        case Kind::Snapshot:
            return std::make_unique<SnapshotStore>(std::move(text_));
        case Kind::Given:
            break;
    }
    return std::move(given_);
}

// ---------------------------------------------------------------------------

Session::Session(UnitCatalog& catalog, SettingsStore& store)
    : store_(&store),
      catalog_(&catalog),
      history_(kHistorySize, std::string(kHistoryPlaceholder)) {}

Session::Session() = default;
Session::~Session() = default;

Session::What Session::Parts(unsigned parts) {
    What what;
    what.parts = parts;
    return what;
}

std::unique_ptr<Session> Session::Open(StoreSource source, const What& what) {
    auto session = std::unique_ptr<Session>(new Session);
    session->ownedStore_ = source.Open();
    session->store_ = session->ownedStore_.get();
    session->history_.assign(kHistorySize, std::string(kHistoryPlaceholder));
    session->Load(what);
    return session;
}

void Session::Load(const What& what) {
    SettingsStore& store = *store_;
    if (what.parts & kPreferences)
        prefs_.Load(store);
    if (what.parts & kHistory)
        LoadHistory();
    if (what.parts & kCatalogue) {
        // One conversion needs one category: the rest of the table would
        // cost most of a command's start (its allocations and the pages
        // they touch).
        std::optional<std::string> only = what.onlyCategory;
        if (!only && what.onlyPair)
            only = CategoryOfUnitPair(store, what.onlyPair->first, what.onlyPair->second);
        if (only)
            ownedCatalog_ = std::make_unique<UnitCatalog>(store, *only);
        else if (!what.onlyCategories.empty())
            ownedCatalog_ = std::make_unique<UnitCatalog>(store, what.onlyCategories);
        else
            ownedCatalog_ = std::make_unique<UnitCatalog>(store);
        catalog_ = ownedCatalog_.get();
        // Custom categories and units, stored currency factors and
        // visibility flags over the built-in table.
        if (what.parts & (kCustomisations | kRates)) {
            std::size_t units = 0;
            if (what.unitsWhenAsked)
                store.ForEachEntryName(settings::kCustomUnitsSection,
                                       [&units](std::string_view) { ++units; });
            catalog_->LoadCustomizations(units >= kUnitsWhenAskedFrom);
        }
        if (what.parts & kRates)
            updater_ = std::make_unique<CurrencyUpdater>(*catalog_, prefs_, store);
    }
    if (what.parts & kFavourites)
        favourites_ = std::make_unique<Favourites>(store);
}

bool ReadStoreFor(const StoreFile& file, Session::What& what, std::string& text,
                  std::string& error) {
    const bool oneCategory =
        (what.parts & Session::kCatalogue) && (what.onlyCategory || what.onlyPair);
    if (!oneCategory) {
        const std::string* whole = nullptr;
        if (!file.Whole(whole, error))
            return false;
        text = *whole;
        return true;
    }
    StorePick pick{settings::kCustomUnitsSection, StoredUnitLineKeys, {}, {}};
    if (!what.onlyCategory) {
        // First the units named like the pair, to find its category as the
        // whole store would settle it; then that category's units.
        const auto& [from, to] = *what.onlyPair;
        pick.firsts = {from, to};
        if (!ReadStorePart(file, pick, text, error))
            return false;
        const SnapshotStore named(std::move(text));
        std::optional<std::string> category = CategoryOfUnitPair(named, from, to);
        if (!category) {
            // The whole catalogue, so that the look-up can say why.
            what = Session::Parts(what.parts);
            return ReadStoreFor(file, what, text, error);
        }
        what.onlyCategory = std::move(category);
        what.onlyPair.reset();
    }
    pick.seconds = {*what.onlyCategory};
    return ReadStorePart(file, pick, text, error);
}

RatesTrigger Session::TriggerAtStartup() const {
    return RatesPolicy(prefs_).AtStartUp();
}

// ---------------------------------------------------------------------------

bool Session::SelectCategory(std::string_view name) {
    if (!catalog_ || !catalog_->FindCategory(name))
        return false;
    current_ = std::string(name);
    return true;
}

UnitPair Session::CurrentPair() const {
    const UnitCategory* category = Current();
    const UnitEntry* in = InputUnit();
    const UnitEntry* out = OutputUnit();
    if (!category || !in || !out)
        return {};
    return {category->name, in->name, out->name};
}

bool Session::PickFavourite(const Favourites& favourites, int row) {
    const UnitPair* pair = catalog_ ? favourites.Available(*catalog_, row) : nullptr;
    if (!pair || !SelectCategory(pair->category))
        return false;
    SetInputUnit(pair->inputUnit);
    SetOutputUnit(pair->outputUnit);
    return true;
}

UnitCategory* Session::Current() const {
    return catalog_ && !current_.empty() ? catalog_->FindCategory(current_) : nullptr;
}

std::string Session::CurrentCategoryName() const {
    const UnitCategory* category = Current();
    return category ? category->name : "";
}

const Session::Pair* Session::PairOf(std::string_view category) const {
    auto it = pairs_.find(category);
    return it == pairs_.end() ? nullptr : &it->second;
}

const UnitEntry* Session::InputUnitOf(const UnitCategory& category) const {
    const Pair* pair = PairOf(category.name);
    return pair && !pair->input.empty() ? category.FindUnit(pair->input) : nullptr;
}

const UnitEntry* Session::OutputUnitOf(const UnitCategory& category) const {
    const Pair* pair = PairOf(category.name);
    return pair && !pair->output.empty() ? category.FindUnit(pair->output) : nullptr;
}

const UnitEntry* Session::InputUnit() const {
    const UnitCategory* category = Current();
    return category ? InputUnitOf(*category) : nullptr;
}

const UnitEntry* Session::OutputUnit() const {
    const UnitCategory* category = Current();
    return category ? OutputUnitOf(*category) : nullptr;
}

bool Session::SetUnit(std::string Pair::*side, std::string_view unitName) {
    const UnitCategory* category = Current();
    if (!category || !category->FindUnit(unitName))
        return false;
    pairs_[category->name].*side = std::string(unitName);
    return true;
}

bool Session::SetInputUnit(std::string_view unitName) {
    return SetUnit(&Pair::input, unitName);
}

bool Session::SetOutputUnit(std::string_view unitName) {
    return SetUnit(&Pair::output, unitName);
}

double Session::Convert(double x) const {
    const UnitEntry* in = InputUnit();
    const UnitEntry* out = OutputUnit();
    if (!in || !out)
        return std::numeric_limits<double>::quiet_NaN();
    return ConvertBetween(*in, *out, x);
}

ConversionOutcome Session::ConvertInput(std::string_view text, bool writeFaultRecord) const {
    const UnitCategory* category = Current();
    const UnitEntry* in = InputUnit();
    const UnitEntry* out = OutputUnit();
    if (!category || !in || !out)
        return {};
    return category->ConvertInput(*in, *out, text, writeFaultRecord);
}

// ---------------------------------------------------------------------------

void Session::AddHistoryEntry(std::string_view entry) {
    if (entry.size() <= 4)
        return;
    std::erase(history_, entry);
    history_.insert(history_.begin(), std::string(entry));
    if (history_.size() > kHistorySize)
        history_.resize(kHistorySize);
}

std::string Session::GetHistoryEntry(std::size_t index) const {
    return index < history_.size() ? history_[index] : std::string(kHistoryPlaceholder);
}

void Session::LoadHistory() {
    // From the oldest down to the newest: each goes in at the front, so the
    // stored order comes back. Placeholders and missing keys add nothing.
    for (std::size_t i = kHistorySize; i-- > 0;) {
        AddHistoryEntry(
            store_->ReadString(settings::kHistorySection, std::to_string(i), kHistoryPlaceholder));
    }
}

bool Session::StoreHistory() const {
    store_->BeginBatch();
    for (std::size_t i = 0; i < kHistorySize; ++i)
        store_->WriteString(settings::kHistorySection, std::to_string(i), GetHistoryEntry(i));
    return store_->CommitBatch();
}
