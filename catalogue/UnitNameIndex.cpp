// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/UnitNameIndex.h"

#include "catalogue/UnitEntry.h"

namespace {

// Finds, adds and removes units by reading the key through each stored pointer, so a unit's name
// must not change while it is in the table.
constexpr auto kNameOf = [](const UnitEntry* unit) -> std::string_view { return unit->name; };

}  // namespace

UnitEntry* UnitNameIndex::Find(std::string_view name) const {
    return table_.Find(name, kNameOf);
}

// Only the pointer is kept: erase a unit before destroying it.
bool UnitNameIndex::Insert(UnitEntry* unit) {
    return table_.Insert(unit, kNameOf);
}

void UnitNameIndex::Erase(std::string_view name) {
    table_.Erase(name, kNameOf);
}

void UnitNameIndex::Reserve(std::size_t n) {
    table_.Reserve(n, kNameOf);
}

void UnitNameIndex::Clear() {
    // A category emptied gives its table's room back, too.
    table_ = {};
}
