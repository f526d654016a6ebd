// SPDX-License-Identifier: GPL-3.0-or-later

// The Add / Remove Units dialog's decisions, without widgets. While the dialog
// is open its category list drives the catalogue's current category and its
// source list that category's input unit; the opener restores its own
// category afterwards.
#pragma once

#include <optional>

#include "catalogue/UnitCatalog.h"

#include <string>
#include <string_view>
#include <vector>

#include "catalogue/NameRules.h"

class Session;

class CustomUnitsModel {
  public:
    // Control ids of dialog 320.
    static constexpr int kAddButton = 1045;
    static constexpr int kRemoveButton = 1046;
    static constexpr int kNameEdit = 1047;
    static constexpr int kCoefficientEdit = 1048;
    static constexpr int kCategoryList = 1049;
    static constexpr int kSourceList = 1050;
    static constexpr int kInvertCheck = 1051;
    static constexpr int kPreview = 1056;

    // Opens the dialog's state: empty name, coefficient "1", every category
    // listed and the first one selected.
    explicit CustomUnitsModel(Session& session);

    // Typing filters; they act on typed characters only, pasted text passes.
    static bool NameKeyAccepted(char32_t c);
    static bool CoefficientKeyAccepted(char32_t c);

    const std::vector<std::string>& CategoryNames() const { return categories_; }
    const std::vector<std::string>& SourceNames() const { return sources_; }
    const std::string& SelectedCategory() const { return selectedCategory_; }
    const std::string& SelectedSource() const { return selectedSource_; }

    // Category change; false (and nothing changed) when the name is unknown.
    bool SelectCategory(std::string_view name);
    // Source change: the unit becomes the current category's input unit.
    void SelectSource(std::string_view name);
    void SetName(std::string_view text) { name_ = text; }
    void SetCoefficient(std::string_view text) { coefficient_ = text; }
    void SetInvert(bool on) { invert_ = on; }

    const std::string& Name() const { return name_; }
    const std::string& Coefficient() const { return coefficient_; }
    bool Invert() const { return invert_; }

    // Source list, coefficient, Remove and Invert are enabled only while the
    // category has units.
    bool SourceControlsEnabled() const { return !sources_.empty(); }
    // Lines end in "\r\n".
    std::string Preview() const;

    DialogMessage Add();
    DialogMessage Remove();

    // CatalogResult of the last add or remove (0 before any) and the category
    // it took effect in.
    std::optional<CatalogResult> LastResult() const { return lastResult_; }
    const std::string& ResultCategory() const { return resultCategory_; }

  private:
    double CoefficientValue() const;
    DialogMessage Added();

    Session& session_;
    std::vector<std::string> categories_;
    std::vector<std::string> sources_;
    std::string selectedCategory_;
    std::string selectedSource_;
    std::string name_;
    std::string coefficient_ = "1";
    bool invert_ = false;
    std::optional<CatalogResult> lastResult_;  // none until a name reaches the catalogue
    std::string resultCategory_;
};
