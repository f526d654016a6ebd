// SPDX-License-Identifier: GPL-3.0-or-later

#include "models/UnitSearch.h"

#include "base/Translate.h"
#include "models/Session.h"

#include <string.h>

#include <algorithm>
#include <numeric>

#include "base/ListOrder.h"
#include "base/Utf8Text.h"
#include "catalogue/UnitCatalog.h"

const std::vector<std::string>& UnitSearch::CoordinateEntries() {
    static const std::vector<std::string> entries = {
        Tr("Coordinate >> latitude and longitude (decimal)"),
        Tr("Coordinate >> latitude and longitude (degree, minute, second)"),
        Tr("Coordinate >> UTM (northing, easting, zone, hemisphere) "),
    };
    return entries;
}

namespace {

// Rows that begin alike: a category's units after "Length >> ", or a
// coordinate entry on its own.
struct RowSource {
    std::string lead;
    std::string foldedLead;
    const UnitCategory* category = nullptr;  // none: the lead is the whole row
};

// Appends lowered, raw's AsciiLower, to folded, and sets the bits of raised
// for the bytes lower-casing changed: the letters UnitSearch::Row raises again.
void AppendFolded(std::string& folded, std::vector<std::uint64_t>& raised, std::string_view raw,
                  std::string_view lowered) {
    const std::size_t at = folded.size();
    folded += lowered;
    if (raised.size() * 64 < folded.size())
        raised.resize((folded.size() + 63) / 64);
    for (std::size_t i = 0; i < raw.size(); ++i)
        if (raw[i] != lowered[i])
            raised[(at + i) / 64] |= std::uint64_t{1} << ((at + i) % 64);
}

// The rows of one source (their text after the lead) in scratch buffers
// reused from source to source, sorted there and appended to the list.
class RowSorter {
  public:
    explicit RowSorter(NameLanguage language) : language_(language) {}

    void Add(std::string_view lead, const UnitCategory* category, const UnitEntry* unit) {
        starts_.push_back(static_cast<std::uint32_t>(raw_.size()));
        const std::size_t from = raw_.size();
        raw_ += lead;
        // A custom unit keeps its name: 100,000 of them cost no string each.
        if (unit && (unit->custom || language_ == NameLanguage::English))
            AppendDisplayName(raw_, *unit, true);
        else if (unit)
            raw_ += DisplayName(*category, *unit, language_, true);
        AppendAsciiLower(folded_, std::string_view(raw_).substr(from));
    }

    void AddSource(const RowSource& source, std::string_view lead) {
        if (!source.category) {
            Add(lead, nullptr, nullptr);
            return;
        }
        for (const auto& unit : source.category->Units())
            Add(lead, source.category, unit.get());
    }

    // Folded text first, then bytes: the list's order.
    void MoveSorted(std::string_view lead, std::string_view foldedLead, std::string& folded,
                    std::vector<std::uint64_t>& raised, std::vector<std::uint32_t>& starts) {
        starts_.push_back(static_cast<std::uint32_t>(raw_.size()));
        order_.resize(starts_.size() - 1);
        std::iota(order_.begin(), order_.end(), std::uint32_t{0});
        std::sort(order_.begin(), order_.end(), [this](std::uint32_t a, std::uint32_t b) {
            const int byFold = Slice(folded_, a).compare(Slice(folded_, b));
            return byFold != 0 ? byFold < 0 : Slice(raw_, a) < Slice(raw_, b);
        });
        for (std::uint32_t i : order_) {
            starts.push_back(static_cast<std::uint32_t>(folded.size()));
            AppendFolded(folded, raised, lead, foldedLead);
            AppendFolded(folded, raised, Slice(raw_, i), Slice(folded_, i));
            folded += '\n';
        }
        raw_.clear();
        folded_.clear();
        starts_.clear();
    }

  private:
    std::string_view Slice(const std::string& buffer, std::uint32_t i) const {
        return std::string_view(buffer).substr(starts_[i], starts_[i + 1] - starts_[i]);
    }

    NameLanguage language_;
    std::string raw_;
    std::string folded_;
    std::vector<std::uint32_t> starts_;
    std::vector<std::uint32_t> order_;
};

}  // namespace

void UnitSearch::Build(UnitCatalog& catalog, NameLanguage language) {
    // Every unit at once, not a category at a time.
    catalog.LoadPendingUnits();
    language_ = language;
    std::vector<RowSource> sources;
    sources.reserve(catalog.CategoryCount() + CoordinateEntries().size());
    std::size_t rows = 0;
    std::size_t bytes = 0;
    for (const auto& category : catalog.Categories()) {
        RowSource& source = sources.emplace_back();
        source.lead.append(DisplayName(*category, language)).append(" >> ");
        source.category = category.get();
        for (const auto& unit : category->Units()) {
            bytes += source.lead.size() + unit->name.size() + 1;
            if (unit->abbreviation != " ")
                bytes += unit->abbreviation.size() + 3;
        }
        rows += category->UnitCount();
    }
    for (const std::string& entry : CoordinateEntries()) {
        sources.push_back({entry, {}, nullptr});
        bytes += entry.size() + 1;
        ++rows;
    }
    for (RowSource& source : sources)
        source.foldedLead = AsciiLower(source.lead);
    std::sort(sources.begin(), sources.end(), [](const RowSource& a, const RowSource& b) {
        return a.foldedLead != b.foldedLead ? a.foldedLead < b.foldedLead : a.lead < b.lead;
    });
    // Where no folded lead begins another, every row of a source sorts
    // before every row of the next: each source is sorted on its own, a
    // thousand rows at a time. Otherwise (two categories alike but for case,
    // or a name that begins with another's "Name >> ") rows of different
    // sources interleave and all are sorted together.
    const bool leadsApart =
        std::adjacent_find(sources.begin(), sources.end(), [](const auto& a, const auto& b) {
            return b.foldedLead.starts_with(a.foldedLead);
        }) == sources.end();
    folded_.clear();
    folded_.reserve(bytes);
    raised_.assign((bytes + 63) / 64, 0);
    starts_.clear();
    starts_.reserve(rows + 1);
    {
        // The sorter's scratch (the rows of the largest source, or of every
        // source when they interleave) is gone before the rows are shown.
        RowSorter sorter(language);
        for (const RowSource& source : sources) {
            if (leadsApart) {
                sorter.AddSource(source, {});
                sorter.MoveSorted(source.lead, source.foldedLead, folded_, raised_, starts_);
            } else {
                sorter.AddSource(source, source.lead);
            }
        }
        if (!leadsApart)
            sorter.MoveSorted({}, {}, folded_, raised_, starts_);
    }
    starts_.push_back(static_cast<std::uint32_t>(folded_.size()));
    ShowAll();
}

std::string UnitSearch::Row(std::size_t row) const {
    const std::uint32_t entry = rows_[row];
    const std::size_t from = starts_[entry];
    std::string text(Slice(folded_, entry));
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((raised_[(from + i) / 64] >> ((from + i) % 64)) & 1)
            text[i] = static_cast<char>(text[i] - ('a' - 'A'));
    return text;
}

void UnitSearch::FindEverywhere(std::string_view needle) {
    // One pass of memmem over every folded entry at once: with 100,000
    // entries this is what a first key costs.
    rows_.clear();
    const char* text = folded_.data();
    std::size_t from = 0;
    std::uint32_t entry = 0;
    while (from < folded_.size()) {
        const void* hit =
            ::memmem(text + from, folded_.size() - from, needle.data(), needle.size());
        if (!hit)
            break;
        const auto at = static_cast<std::size_t>(static_cast<const char*>(hit) - text);
        while (starts_[entry + 1] <= at)
            ++entry;
        // A hit that runs past its entry's end is no hit (the needle holds
        // the separator); look again from the next byte.
        if (at + needle.size() < starts_[entry + 1]) {
            rows_.push_back(entry);
            from = starts_[entry + 1];
        } else {
            from = at + 1;
        }
    }
}

void UnitSearch::ShowAll() {
    rows_.resize(EntryCount());
    std::iota(rows_.begin(), rows_.end(), std::uint32_t{0});
    needle_.clear();
}

std::size_t UnitSearch::Filter(std::string_view typed) {
    std::string needle = AsciiLower(typed);
    if (needle.empty()) {
        ShowAll();
        return rows_.size();
    }
    // Every entry holding the new text holds the old one too, when the old
    // is part of the new: the rows shown are all that can still match.
    if (needle.find(needle_) == std::string::npos || needle_.empty())
        FindEverywhere(needle);
    else
        std::erase_if(rows_, [&](std::uint32_t i) {
            return Slice(folded_, i).find(needle) == std::string_view::npos;
        });
    needle_ = std::move(needle);
    return rows_.size();
}

SearchRowNames SplitSearchRow(std::string_view row) {
    SearchRowNames names;
    std::size_t arrows = row.find(" >>");
    std::size_t bracket = row.find('[');
    names.category = row.substr(0, arrows == std::string_view::npos ? row.size() : arrows);
    if (arrows == std::string_view::npos) {
        // No separator: no category by this name, the unit is irrelevant.
        return names;
    }
    std::size_t start = arrows + 4;
    if (start > row.size())
        return names;
    if (arrows == 0 || bracket == std::string_view::npos || bracket == 0 || bracket < start + 1) {
        names.unit = row.substr(start);
    } else {
        names.unit = row.substr(start, bracket - 1 - start);
    }
    return names;
}

bool UnitSearch::Pick(Session& session, int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= rows_.size())
        return false;
    // The row shows the names in the language it was built in.
    SearchRowNames names = SplitSearchRow(Row(static_cast<std::size_t>(row)));
    const UnitCategory* shown = FindShownCategory(session.Catalog(), names.category, language_);
    if (shown == nullptr || !session.SelectCategory(shown->name))
        return false;
    if (const UnitEntry* unit = FindShownUnit(*shown, names.unit, language_))
        names.unit = unit->name;
    // The unit found is the one to convert from; the output keeps the
    // category's own choice unless that is the same unit, and is then the
    // first other unit in the lists' order.
    const UnitEntry* kept = session.OutputUnit();
    const std::string keptName = kept ? kept->name : std::string();
    if (!session.SetInputUnit(names.unit))
        return true;
    if (!keptName.empty() && keptName != names.unit) {
        session.SetOutputUnit(keptName);
        return true;
    }
    std::vector<std::string> others;
    for (const auto& unit : session.Current()->Units()) {
        if (unit->name != names.unit)
            others.push_back(unit->name);
    }
    SortList(others);
    session.SetOutputUnit(others.empty() ? names.unit : others.front());
    return true;
}
