// SPDX-License-Identifier: GPL-3.0-or-later

#include "models/VisibleCategoriesModel.h"

#include "base/ListOrder.h"
#include "base/SettingsStore.h"
#include "catalogue/NameRules.h"
#include "catalogue/UnitCatalog.h"

VisibleCategoriesModel::VisibleCategoriesModel(const UnitCatalog& catalog) {
    std::vector<std::string> names;
    for (const auto& category : catalog.Categories())
        names.push_back(category->name);
    SortList(names);
    for (std::string& name : names) {
        int visible = catalog.CategoryVisible(name);
        items_.push_back({std::move(name), visible != 0});
    }
}

void VisibleCategoriesModel::SetChecked(std::size_t row, bool checked) {
    if (row < items_.size())
        items_[row].checked = checked;
}

void VisibleCategoriesModel::SetDisplayAll(bool on) {
    displayAll_ = on;
    for (Item& item : items_)
        item.checked = on;
}

void VisibleCategoriesModel::Ok(UnitCatalog& catalog) const {
    if (!changed_)
        return;
    catalog.Stored().BeginBatch();
    for (const Item& item : items_)
        catalog.SetCategoryVisible(item.name, item.checked ? 1 : 0);
    catalog.Stored().CommitBatch();
}
