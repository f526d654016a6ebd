// SPDX-License-Identifier: GPL-3.0-or-later

// A category's units by name: the name table of base/NameTable.h over
// pointers to the units themselves, whose own names are the keys. A store of
// 100,000 custom units costs it 11 to 21 bytes a unit and no allocation per
// unit, where a node-based map costs a heap node of 48 bytes and a bucket.
#pragma once

#include <cstddef>
#include <string_view>

#include "base/NameTable.h"

struct UnitEntry;

class UnitNameIndex {
  public:
    UnitEntry* Find(std::string_view name) const;
    // False, and nothing changes, when a unit of that name is in already.
    bool Insert(UnitEntry* unit);
    void Erase(std::string_view name);
    // Room for n units without growing.
    void Reserve(std::size_t n);
    void Clear();
    std::size_t Size() const { return table_.Size(); }

  private:
    NameTable<UnitEntry*> table_;  // null: a free slot
};
