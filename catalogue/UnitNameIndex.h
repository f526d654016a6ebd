// A category's units by name: an open-addressing table (linear probing) of
// pointers to the units themselves, whose own names are the keys. A store of
// 100,000 custom units costs it 11 to 21 bytes a unit and no allocation per
// unit, where a node-based map costs a heap node of 48 bytes and a bucket.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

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
    std::size_t Size() const { return count_; }

  private:
    std::size_t Home(std::string_view name) const;
    void Rehash(std::size_t slots);

    std::vector<UnitEntry*> slots_;  // a power of two long; null: empty
    std::size_t count_ = 0;
};
