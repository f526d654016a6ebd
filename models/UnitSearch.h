// The Search Units list without its widget: every unit of every category,
// hidden ones included, narrowed by a typed text; a pick makes the found
// unit current on both sides.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class UnitCatalog;

class UnitSearch {
  public:
    // Built once per run, after the customisations were loaded; the current
    // category is left as it was.
    void Build(UnitCatalog& catalog);

    // The rows the list shows for a typed text, sorted as the list sorts.
    // An empty text shows every entry.
    const std::vector<std::string>& Filter(std::string_view typed);
    const std::vector<std::string>& Rows() const { return rows_; }
    const std::vector<std::string>& Entries() const { return entries_; }

    // Double-click on row (-1: none). True when the category and unit became
    // current and the form is to show them.
    bool Pick(UnitCatalog& catalog, int row);

    // From the last successful pick.
    const std::string& PickedCategory() const { return pickedCategory_; }
    const std::string& PickedUnit() const { return pickedUnit_; }

    // The notations of the coordinate conversion; no category has their name.
    static const std::vector<std::string>& CoordinateEntries();

  private:
    std::vector<std::string> entries_;  // in list order
    std::vector<std::string> folded_;   // entries_ lower-cased, same order
    std::vector<std::string> rows_;
    std::string pickedCategory_;
    std::string pickedUnit_;
};

// The category and unit names a search row stands for.
struct SearchRowNames {
    std::string category;
    std::string unit;
};
SearchRowNames SplitSearchRow(std::string_view row);
