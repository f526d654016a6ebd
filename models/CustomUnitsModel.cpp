// SPDX-License-Identifier: GPL-3.0-or-later

#include "models/CustomUnitsModel.h"

#include "base/ListOrder.h"
#include "base/NumberText.h"
#include "base/Translate.h"
#include "catalogue/CustomStore.h"
#include "catalogue/UnitCatalog.h"
#include "models/Session.h"

namespace {

bool Among(char32_t c, std::string_view allowed) {
    return c < 0x80 && allowed.find(static_cast<char>(c)) != std::string_view::npos;
}

}  // namespace

CustomUnitsModel::CustomUnitsModel(Session& session) : session_(session) {
    for (const auto& category : session_.Catalog().Categories())
        categories_.push_back(category->name);
    SortList(categories_);
    if (!categories_.empty())
        SelectCategory(categories_.front());
}

bool CustomUnitsModel::NameKeyAccepted(char32_t c) {
    return Among(c, "-0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ /\b");
}

bool CustomUnitsModel::CoefficientKeyAccepted(char32_t c) {
    return Among(c, "+-0123456789.eE/\b");
}

bool CustomUnitsModel::SelectCategory(std::string_view name) {
    if (!session_.SelectCategory(name))
        return false;
    selectedCategory_ = std::string(name);
    sources_.clear();
    selectedSource_.clear();
    for (const auto& unit : session_.Current()->Units())
        sources_.push_back(unit->name);
    SortList(sources_);
    if (!sources_.empty())
        SelectSource(sources_.front());
    return true;
}

void CustomUnitsModel::SelectSource(std::string_view name) {
    if (session_.SetInputUnit(name))
        selectedSource_ = std::string(name);
}

double CustomUnitsModel::CoefficientValue() const {
    // atof rules: "1/3" reads as 1, an empty text as 0.
    return ParseDouble(coefficient_);
}

std::string CustomUnitsModel::Preview() const {
    const UnitEntry* input = session_.InputUnit();
    if (sources_.empty() || !input)
        return {};
    const std::string coefficient = FormatDouble('g', 8, CoefficientValue());
    std::string text = invert_ ? Tr("Output = %1 × (1.0 / Input) ", coefficient)
                               : Tr("Output = %1 × Input ", coefficient);
    text += "\r\n" + Tr("Input is in %1", input->name);
    text += "\r\n" + Tr("Output is in %1", name_);
    return text;
}

DialogMessage CustomUnitsModel::Add() {
    if (!NameLengthAccepted(name_))
        return DialogMessage::Error(Tr("The unit name must be between 2 and 25 characters long."));
    // The typing filter keeps these out; a pasted name gets here.
    if (UnitNameHasMarker(name_))
        return DialogMessage::Error(Tr("The unit name cannot contain \"@\" or \"?\"."));
    UnitCategory* category = session_.Current();
    if (!category)
        return {};
    if (sources_.empty()) {
        // The first unit of an empty category is its base unit.
        CatalogResult result =
            category->AddUnit(name_, " ", 1.0, 0.0, false, Origin::Custom, Persistence::Stored);
        lastResult_ = result;
        if (result == CatalogResult::AlreadyExists)
            return DialogMessage::Error(Tr("This unit name already exists."));
        return result == CatalogResult::Done ? Added() : DialogMessage{};
    }
    const UnitEntry* source = session_.InputUnit();
    if (!source)
        return {};
    double c = CoefficientValue();
    double factor = 0.0;
    bool inverse = false;
    if (invert_ == source->inverse) {
        factor = c * source->factor;
    } else {
        factor = source->factor / c;
        inverse = true;
    }
    // Refused before anything is stored: the start-up load would pass over
    // the unit, and until then every value would convert to 0, inf or nan.
    if (!CustomFactorAccepted(factor))
        return DialogMessage::Error(Tr("The coefficient must be a number greater than 0."));
    CatalogResult result =
        category->AddUnit(name_, " ", factor, 0.0, inverse, Origin::Custom, Persistence::Stored);
    lastResult_ = result;
    if (result == CatalogResult::AlreadyExists)
        return DialogMessage::Error(Tr("This unit name already exists."));
    return result == CatalogResult::Done ? Added() : DialogMessage{};
}

DialogMessage CustomUnitsModel::Added() {
    resultCategory_ = session_.CurrentCategoryName();
    return DialogMessage::Success(
        Tr("Unit name [%1] was successfully added to [%2]", name_, resultCategory_));
}

DialogMessage CustomUnitsModel::Remove() {
    UnitCategory* category = session_.Current();
    const UnitEntry* input = session_.InputUnit();
    if (sources_.empty() || !category || !input)
        return {};
    std::string unit = input->name;
    CatalogResult result = category->RemoveUnit(unit);
    lastResult_ = result;
    if (result == CatalogResult::NotCustom)
        return DialogMessage::Error(Tr("You may only remove previously added custom units."));
    if (result != CatalogResult::Done)
        return {};
    resultCategory_ = session_.CurrentCategoryName();
    return DialogMessage::Success(
        Tr("Unit name [%1] was removed from [%2]", unit, resultCategory_));
}
