// SPDX-License-Identifier: GPL-3.0-or-later

#include "models/CustomCategoriesModel.h"

#include "base/ListOrder.h"
#include "base/Translate.h"
#include "catalogue/UnitCatalog.h"

CustomCategoriesModel::CustomCategoriesModel(UnitCatalog& catalog) : catalog_(catalog) {
    ListNames();
}

void CustomCategoriesModel::ListNames() {
    names_.clear();
    for (const auto& category : catalog_.Categories())
        names_.push_back(category->name);
    SortList(names_);
}

DialogMessage CustomCategoriesModel::Add(std::string_view typedName) {
    if (!NameLengthAccepted(typedName))
        return DialogMessage::Error(
            Tr("The category name must be between 2 and 25 characters long."));
    std::string name = CapitaliseName(typedName);
    CatalogResult result = catalog_.AddCategory(name, Origin::Custom, Persistence::Stored);
    lastResult_ = result;
    if (result == CatalogResult::AlreadyExists)
        return DialogMessage::Error(Tr("This category name already exists."));
    if (result == CatalogResult::Done) {
        ListNames();  // the dialog stays open: its list shows the new category
        return DialogMessage::Success(Tr("Category [%1] was successfully added.", name));
    }
    return {};
}

DialogMessage CustomCategoriesModel::Remove(const std::string* selected) {
    if (!selected)
        return {};
    CatalogResult result = catalog_.RemoveCategory(*selected);
    lastResult_ = result;
    if (result == CatalogResult::NotCustom)
        return DialogMessage::Error(Tr("You may only remove previously added custom categories."));
    if (result == CatalogResult::Done) {
        ListNames();
        return DialogMessage::Success(Tr("Category [%1] was successfully removed.", *selected));
    }
    return {};
}
