// SPDX-License-Identifier: GPL-3.0-or-later

// The dimension of a quantity: integer powers of the SI base quantities, of
// angle, information and currency (kept as quantities of their own so that a
// turn never passes for a pure number and a byte never for a euro), and of
// at most one quantity that only one category knows (a category whose units
// are equated by a convention, or a custom category).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

enum class BaseQuantity : std::uint8_t {
    Length,
    Mass,
    Time,
    Current,
    Temperature,
    Amount,
    Luminous,
    Angle,
    Information,
    Currency,
};
inline constexpr std::size_t kBaseQuantities = 10;

struct Dimension {
    std::array<std::int8_t, kBaseQuantities> power{};
    // A quantity of one category only: its number (0: none) and power.
    std::uint16_t own = 0;
    std::int8_t ownPower = 0;

    static constexpr Dimension Of(int length, int mass = 0, int time = 0, int current = 0,
                                  int temperature = 0, int amount = 0, int luminous = 0,
                                  int angle = 0, int information = 0, int currency = 0) {
        Dimension d;
        const int p[] = {length, mass,     time,  current,     temperature,
                         amount, luminous, angle, information, currency};
        for (std::size_t i = 0; i < kBaseQuantities; ++i)
            d.power[i] = static_cast<std::int8_t>(p[i]);
        return d;
    }
    static constexpr Dimension Own(std::uint16_t number) {
        Dimension d;
        d.own = number;
        d.ownPower = 1;
        return d;
    }
    bool IsNumber() const;
    bool operator==(const Dimension&) const = default;
};

// Nothing when two quantities of different categories of their own meet, or
// a power leaves the range a dimension holds.
std::optional<Dimension> Multiply(const Dimension& a, const Dimension& b);
std::optional<Dimension> Divide(const Dimension& a, const Dimension& b);
std::optional<Dimension> Power(const Dimension& a, int n);
// The n-th root; nothing when a power is no multiple of n.
std::optional<Dimension> Root(const Dimension& a, int n);

// The dimension in words: "length", "energy or torque", "length/time²"; a
// quantity of its own is called by ownNames[own - 1].
std::string DimensionWords(const Dimension& d, std::span<const std::string> ownNames = {});
