// SPDX-License-Identifier: GPL-3.0-or-later

// The Add / Remove Categories dialog's decisions, without widgets.
#pragma once

#include <optional>

#include "catalogue/UnitCatalog.h"

#include <string>
#include <string_view>
#include <vector>

#include "catalogue/NameRules.h"

class UnitCatalog;

class CustomCategoriesModel {
  public:
    // Control ids of dialog 321.
    static constexpr int kNameEdit = 1052;
    static constexpr int kAddButton = 1053;
    static constexpr int kCategoryList = 1054;
    static constexpr int kRemoveButton = 1055;

    explicit CustomCategoriesModel(UnitCatalog& catalog);

    // Every category of the catalogue, built-in and custom, visible or not,
    // in display order.
    const std::vector<std::string>& CategoryNames() const { return names_; }

    DialogMessage Add(std::string_view typedName);
    // selected: the list's selected text, or nullptr when none is selected.
    DialogMessage Remove(const std::string* selected);

    // CatalogResult of the last add or remove; 0 before any.
    std::optional<CatalogResult> LastResult() const { return lastResult_; }

  private:
    void ListNames();
    UnitCatalog& catalog_;
    std::vector<std::string> names_;
    std::optional<CatalogResult> lastResult_;  // none until a name reaches the catalogue
};
