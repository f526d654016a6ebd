// SPDX-License-Identifier: GPL-3.0-or-later

// A set of flags of one scoped enum, so that a mask of one kind cannot be
// mixed with a mask of another or with a plain number. The enum's values are
// single bits.
#pragma once

#include <type_traits>

template <typename Flag>
class FlagSet {
    static_assert(std::is_enum_v<Flag>);
    using Bits = std::underlying_type_t<Flag>;

  public:
    constexpr FlagSet() = default;
    // Implicit: one flag is a set of one.
    constexpr FlagSet(Flag flag) : bits_(static_cast<Bits>(flag)) {}

    constexpr bool Has(Flag flag) const { return (bits_ & static_cast<Bits>(flag)) != 0; }
    constexpr bool Empty() const { return bits_ == 0; }
    // True when any flag is set, so that `if (changes & wanted)` reads as a test.
    constexpr explicit operator bool() const { return bits_ != 0; }

    friend constexpr FlagSet operator|(FlagSet a, FlagSet b) {
        return FlagSet(static_cast<Bits>(a.bits_ | b.bits_));
    }
    friend constexpr FlagSet operator&(FlagSet a, FlagSet b) {
        return FlagSet(static_cast<Bits>(a.bits_ & b.bits_));
    }
    constexpr FlagSet& operator|=(FlagSet other) {
        bits_ = static_cast<Bits>(bits_ | other.bits_);
        return *this;
    }
    friend constexpr bool operator==(FlagSet, FlagSet) = default;

  private:
    constexpr explicit FlagSet(Bits bits) : bits_(bits) {}
    Bits bits_ = 0;
};
