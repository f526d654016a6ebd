// SPDX-License-Identifier: GPL-3.0-or-later

// The Visible Categories page of the options sheet, without widgets.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

class UnitCatalog;

class VisibleCategoriesModel {
  public:
    // Control ids of dialog 316.
    static constexpr int kCategoryList = 1021;
    static constexpr int kDisplayAllCheck = 1022;
    static constexpr int kColumnWidth = 175;

    struct Item {
        std::string name;
        bool checked;
    };

    // One row per category of the catalogue, in display order, checked when
    // the category is visible.
    explicit VisibleCategoriesModel(const UnitCatalog& catalog);

    const std::vector<Item>& Items() const { return items_; }
    void SetChecked(std::size_t row, bool checked);

    // "Display All Categories" sets every row to the check box's state.
    void SetDisplayAll(bool on);
    bool DisplayAll() const { return displayAll_; }

    // The list received the input focus: only then does OK write.
    void ListFocused() { changed_ = true; }
    bool Changed() const { return changed_; }

    // Sets and stores every row's visibility, first to last, if changed.
    void Ok(UnitCatalog& catalog) const;

  private:
    std::vector<Item> items_;
    bool displayAll_ = false;
    bool changed_ = false;
};
