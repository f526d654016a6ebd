// SPDX-License-Identifier: GPL-3.0-or-later

// The name tables of the settings document's sections and of a category's
// units, written once: open addressing (linear probing) over HashText, where
// each slot is a small handle (a position, a pointer) to something that holds
// its own name. A store of 100,000 custom units costs it 4 to 8 bytes a slot
// and no allocation per name, where a node-based map costs a heap node of 48
// bytes and a bucket for each.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

#include "base/TextHash.h"

// Slot{} is a free slot; every other Slot is a taken one. Each call that reads
// names is handed nameOf, slot -> std::string_view, rather than the table
// keeping it: what holds the names may move (a vector of entries that grows).
// No name here is a bare "slots": the windows' code includes this after Qt,
// which makes that word a macro.
template <class Slot>
class NameTable {
  public:
    // The slot of that name, or Slot{}.
    template <class NameOf>
    Slot Find(std::string_view name, const NameOf& nameOf) const {
        if (slots_.empty())
            return Slot{};
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = Home(name);; i = (i + 1) & mask) {
            const Slot slot = slots_[i];
            if (slot == Slot{} || nameOf(slot) == name)
                return slot;
        }
    }

    // False, and nothing changes, when a slot of that name is in already.
    template <class NameOf>
    bool Insert(Slot slot, const NameOf& nameOf) {
        if ((size_ + 1) * 4 > slots_.size() * 3)
            Rehash(SlotsFor(size_ + 1), nameOf);
        const std::string_view name = nameOf(slot);
        const std::size_t mask = slots_.size() - 1;
        std::size_t i = Home(name);
        for (; slots_[i] != Slot{}; i = (i + 1) & mask) {
            if (nameOf(slots_[i]) == name)
                return false;
        }
        slots_[i] = slot;
        ++size_;
        return true;
    }

    // The slot that was taken out, or Slot{} when no slot had that name.
    template <class NameOf>
    Slot Erase(std::string_view name, const NameOf& nameOf) {
        if (slots_.empty())
            return Slot{};
        const std::size_t mask = slots_.size() - 1;
        std::size_t hole = Home(name);
        while (slots_[hole] != Slot{} && nameOf(slots_[hole]) != name)
            hole = (hole + 1) & mask;
        const Slot erased = std::exchange(slots_[hole], Slot{});
        if (erased == Slot{})
            return erased;
        --size_;
        // A probe walks from a name's home slot to the first free one: the
        // names after the hole that it would no longer reach move back into it.
        for (std::size_t next = (hole + 1) & mask; slots_[next] != Slot{};
             next = (next + 1) & mask) {
            const std::size_t home = Home(nameOf(slots_[next]));
            // Whether home lies cyclically in (hole, next]: then the name stays.
            const bool stays =
                hole < next ? (home > hole && home <= next) : (home > hole || home <= next);
            if (!stays) {
                slots_[hole] = std::exchange(slots_[next], Slot{});
                hole = next;
            }
        }
        return erased;
    }

    // Room for count names without growing.
    template <class NameOf>
    void Reserve(std::size_t count, const NameOf& nameOf) {
        if (SlotsFor(count) > slots_.size())
            Rehash(SlotsFor(count), nameOf);
    }

    // Empties the table and keeps its room.
    void Clear() {
        std::fill(slots_.begin(), slots_.end(), Slot{});
        size_ = 0;
    }
    std::size_t Size() const { return size_; }

  private:
    // At most three slots in four taken: a probe then ends soon, and there is
    // always a free slot to stop at.
    static std::size_t SlotsFor(std::size_t count) {
        std::size_t size = 8;
        while (size * 3 < count * 4)
            size *= 2;
        return size;
    }
    std::size_t Home(std::string_view name) const {
        return static_cast<std::size_t>(HashText(name)) & (slots_.size() - 1);
    }
    template <class NameOf>
    void Rehash(std::size_t size, const NameOf& nameOf) {
        std::vector<Slot> old(size, Slot{});
        old.swap(slots_);
        const std::size_t mask = slots_.size() - 1;
        for (const Slot slot : old) {
            if (slot == Slot{})
                continue;
            std::size_t i = Home(nameOf(slot));
            while (slots_[i] != Slot{})
                i = (i + 1) & mask;
            slots_[i] = slot;
        }
    }

    std::vector<Slot> slots_;  // a power of two long, or empty
    std::size_t size_ = 0;
};
