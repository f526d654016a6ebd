// SPDX-License-Identifier: GPL-3.0-or-later

// The Search Units list without its widget: every unit of every category,
// hidden ones included, narrowed by a typed text; a pick makes the found
// unit current on both sides.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/LocalNames.h"

class Session;
class UnitCatalog;

class UnitSearch {
  public:
    // Built once per run, after the customisations were loaded, with the
    // names in the language; the current category is left as it was.
    void Build(UnitCatalog& catalog, NameLanguage language = NameLanguage::English);

    // Narrows the rows to the entries holding the typed text, ignoring case,
    // in list order; an empty text shows every entry. Returns the number of
    // rows. A text holding the previous one (a key typed at either end)
    // narrows the previous rows instead of looking at every entry again:
    // with 100,000 custom units that is the difference a keystroke feels.
    std::size_t Filter(std::string_view typed);
    std::size_t RowCount() const { return rows_.size(); }
    // The text of a shown row; row < RowCount(). Made afresh on each call
    // (the list asks only for the rows it shows).
    std::string Row(std::size_t row) const;
    std::size_t EntryCount() const { return starts_.empty() ? 0 : starts_.size() - 1; }

    // Double-click on row (-1: none). True when the category and unit became
    // current and the form is to show them.
    bool Pick(Session& session, int row);

    // The notations of the coordinate conversion; no category has their name.
    static const std::vector<std::string>& CoordinateEntries();

  private:
    void ShowAll();
    std::string_view Slice(const std::string& buffer, std::uint32_t entry) const {
        return std::string_view(buffer).substr(starts_[entry],
                                               starts_[entry + 1] - 1 - starts_[entry]);
    }
    void FindEverywhere(std::string_view needle);

    // The entries in list order, lower-cased (AsciiLower), each followed by
    // a line feed, in one buffer (a store of 100,000 custom units is then one
    // allocation, not 100,000): entry i is [starts_[i], starts_[i + 1] - 1).
    // The entries' own text is not kept beside it: lower-casing changes only
    // A-Z, byte for byte, so one bit per byte of folded_ (raised_, bit i of
    // word i / 64) says which letters were upper case, an eighth of a second
    // copy of the text.
    std::string folded_;
    std::vector<std::uint64_t> raised_;
    std::vector<std::uint32_t> starts_;
    std::vector<std::uint32_t> rows_;                // entry numbers, ascending
    std::string needle_;                             // the folded text rows_ was taken for
    NameLanguage language_ = NameLanguage::English;  // of the names in the rows
};

// The category and unit names a search row stands for.
struct SearchRowNames {
    std::string category;
    std::string unit;
};
SearchRowNames SplitSearchRow(std::string_view row);
