#include "catalogue/UnitNameIndex.h"

#include <functional>
#include <utility>

#include "base/TextHash.h"
#include "catalogue/UnitCatalog.h"

namespace {

// At most three slots in four taken: a look-up then probes a few slots, and
// there is always an empty one to stop at.
std::size_t SlotsFor(std::size_t units) {
    std::size_t slots = 8;
    while (slots * 3 < units * 4)
        slots *= 2;
    return slots;
}

}  // namespace

std::size_t UnitNameIndex::Home(std::string_view name) const {
    return static_cast<std::size_t>(HashText(name)) & (slots_.size() - 1);
}

UnitEntry* UnitNameIndex::Find(std::string_view name) const {
    if (slots_.empty())
        return nullptr;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = Home(name);; i = (i + 1) & mask) {
        UnitEntry* unit = slots_[i];
        if (!unit || unit->name == name)
            return unit;
    }
}

bool UnitNameIndex::Insert(UnitEntry* unit) {
    if ((count_ + 1) * 4 > slots_.size() * 3)
        Rehash(SlotsFor(count_ + 1));
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = Home(unit->name);; i = (i + 1) & mask) {
        if (!slots_[i]) {
            slots_[i] = unit;
            ++count_;
            return true;
        }
        if (slots_[i]->name == unit->name)
            return false;
    }
}

void UnitNameIndex::Erase(std::string_view name) {
    if (slots_.empty())
        return;
    const std::size_t mask = slots_.size() - 1;
    std::size_t hole = Home(name);
    while (slots_[hole] && slots_[hole]->name != name)
        hole = (hole + 1) & mask;
    if (!slots_[hole])
        return;
    slots_[hole] = nullptr;
    --count_;
    // Linear probing finds a unit by walking from its home slot to the first
    // empty one: the units after the hole that would no longer be reached
    // move back into it.
    for (std::size_t next = (hole + 1) & mask; slots_[next]; next = (next + 1) & mask) {
        const std::size_t home = Home(slots_[next]->name);
        // Whether home lies cyclically in (hole, next]: then the unit stays.
        const bool stays =
            hole < next ? (home > hole && home <= next) : (home > hole || home <= next);
        if (!stays) {
            slots_[hole] = std::exchange(slots_[next], nullptr);
            hole = next;
        }
    }
}

void UnitNameIndex::Reserve(std::size_t n) {
    if (SlotsFor(n) > slots_.size())
        Rehash(SlotsFor(n));
}

void UnitNameIndex::Clear() {
    slots_ = {};
    count_ = 0;
}

void UnitNameIndex::Rehash(std::size_t slots) {
    std::vector<UnitEntry*> old(slots, nullptr);
    old.swap(slots_);
    const std::size_t mask = slots_.size() - 1;
    for (UnitEntry* unit : old) {
        if (!unit)
            continue;
        std::size_t i = Home(unit->name);
        while (slots_[i])
            i = (i + 1) & mask;
        slots_[i] = unit;
    }
}
