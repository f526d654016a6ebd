// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/Dimension.h"

#include <cstdlib>

#include "base/Translate.h"

namespace {

constexpr int kMaxPower = 60;

// Names for the dimensions people have words for; anything else is written
// as a product of the base quantities.
struct Named {
    Dimension dimension;
    const char* words;
};

constexpr Named kNamed[] = {
    {Dimension::Of(1), TrNoop("length")},
    {Dimension::Of(0, 1), TrNoop("mass")},
    {Dimension::Of(0, 0, 1), TrNoop("time")},
    {Dimension::Of(0, 0, 0, 1), TrNoop("current")},
    {Dimension::Of(0, 0, 0, 0, 1), TrNoop("temperature")},
    {Dimension::Of(0, 0, 0, 0, 0, 1), TrNoop("amount of substance")},
    {Dimension::Of(0, 0, 0, 0, 0, 0, 1), TrNoop("luminous intensity")},
    {Dimension::Of(0, 0, 0, 0, 0, 0, 0, 1), TrNoop("angle")},
    {Dimension::Of(0, 0, 0, 0, 0, 0, 0, 2), TrNoop("solid angle")},
    {Dimension::Of(0, 0, 0, 0, 0, 0, 0, 0, 1), TrNoop("information")},
    {Dimension::Of(0, 0, 0, 0, 0, 0, 0, 0, 0, 1), TrNoop("currency")},
    {Dimension::Of(2), TrNoop("area")},
    {Dimension::Of(3), TrNoop("volume")},
    {Dimension::Of(-2), TrNoop("fuel economy (length/volume)")},
    {Dimension::Of(1, 0, -1), TrNoop("velocity")},
    {Dimension::Of(1, 0, -2), TrNoop("acceleration")},
    {Dimension::Of(0, 0, -1), TrNoop("frequency")},
    {Dimension::Of(1, 1, -2), TrNoop("force")},
    {Dimension::Of(2, 1, -2), TrNoop("energy or torque")},
    {Dimension::Of(2, 1, -3), TrNoop("power")},
    {Dimension::Of(-1, 1, -2), TrNoop("pressure")},
    {Dimension::Of(-3, 1), TrNoop("density")},
    {Dimension::Of(3, 0, -1), TrNoop("flow")},
    {Dimension::Of(0, 0, 1, 1), TrNoop("charge")},
    {Dimension::Of(2, 1, -3, -1), TrNoop("voltage")},
    {Dimension::Of(2, 1, -3, -2), TrNoop("resistance")},
    {Dimension::Of(-2, -1, 4, 2), TrNoop("capacitance")},
    {Dimension::Of(-2, -1, 3, 2), TrNoop("conductance")},
    {Dimension::Of(2, 1, -2, -2), TrNoop("inductance")},
    {Dimension::Of(2, 1, -2, -1), TrNoop("magnetic flux")},
    {Dimension::Of(0, 1, -2, -1), TrNoop("magnetic flux density")},
    {Dimension::Of(0, 0, -1, 0, 0, 0, 0, 1), TrNoop("angular velocity")},
    {Dimension::Of(0, 0, -1, 0, 0, 0, 0, 0, 1), TrNoop("data rate")},
    {Dimension::Of(-3, 0, 0, 0, 0, 1), TrNoop("molar concentration")},
    {Dimension::Of(2, 0, -2), TrNoop("specific energy")},
    {Dimension::Of(2, 1, -2, 0, 0, -1), TrNoop("molar energy")},
    {Dimension::Of(0, 1, -3), TrNoop("heat flux")},
    {Dimension::Of(-1, 1, -3), TrNoop("power per volume")},
    {Dimension::Of(-2, 0, 0, 0, 0, 0, 1, 2), TrNoop("illuminance")},
    {Dimension::Of(0, 0, 0, 0, 0, 0, 1, 2), TrNoop("luminous flux")},
    {Dimension::Of(-1, 0, 1), TrNoop("permeability")},
    {Dimension::Of(0, 1, -2), TrNoop("surface tension")},
    {Dimension::Of(0, 1, -3, 0, -1), TrNoop("thermal conductance")},
    {Dimension::Of(-1, 1, -1), TrNoop("dynamic viscosity")},
    {Dimension::Of(2, 0, -1), TrNoop("kinematic viscosity")},
    {Dimension::Of(2, 0, -3), TrNoop("absorbed dose rate")},
};

constexpr const char* kBaseWords[kBaseQuantities] = {
    TrNoop("length"),      TrNoop("mass"),     TrNoop("time"),  TrNoop("current"),
    TrNoop("temperature"), TrNoop("amount"),   TrNoop("light"), TrNoop("angle"),
    TrNoop("information"), TrNoop("currency"),
};

void AppendPower(std::string& out, const std::string& word, int power) {
    if (!out.empty() && out.back() != '/')
        out += "·";
    out += word;
    if (power == 2)
        out += "²";
    else if (power == 3)
        out += "³";
    else if (power != 1) {
        // Appended piece by piece: a literal added to a temporary string makes
        // GCC 12 report a false -Wrestrict (bug 105329) in a Release build.
        out += '^';
        out += std::to_string(power);
    }
}

}  // namespace

bool Dimension::IsNumber() const {
    for (std::int8_t p : power) {
        if (p != 0)
            return false;
    }
    return ownPower == 0;
}

std::optional<Dimension> Multiply(const Dimension& a, const Dimension& b) {
    if (a.ownPower != 0 && b.ownPower != 0 && a.own != b.own)
        return std::nullopt;
    Dimension d;
    for (std::size_t i = 0; i < kBaseQuantities; ++i) {
        const int p = a.power[i] + b.power[i];
        if (std::abs(p) > kMaxPower)
            return std::nullopt;
        d.power[i] = static_cast<std::int8_t>(p);
    }
    const int own = a.ownPower + b.ownPower;
    if (std::abs(own) > kMaxPower)
        return std::nullopt;
    d.ownPower = static_cast<std::int8_t>(own);
    d.own = own == 0 ? 0 : (a.ownPower != 0 ? a.own : b.own);
    return d;
}

std::optional<Dimension> Divide(const Dimension& a, const Dimension& b) {
    const std::optional<Dimension> inverse = Power(b, -1);
    return inverse ? Multiply(a, *inverse) : std::nullopt;
}

std::optional<Dimension> Power(const Dimension& a, int n) {
    if (std::abs(n) > kMaxPower)
        return std::nullopt;
    Dimension d;
    for (std::size_t i = 0; i < kBaseQuantities; ++i) {
        const int p = a.power[i] * n;
        if (std::abs(p) > kMaxPower)
            return std::nullopt;
        d.power[i] = static_cast<std::int8_t>(p);
    }
    const int own = a.ownPower * n;
    if (std::abs(own) > kMaxPower)
        return std::nullopt;
    d.ownPower = static_cast<std::int8_t>(own);
    d.own = own == 0 ? 0 : a.own;
    return d;
}

std::optional<Dimension> Root(const Dimension& a, int n) {
    if (n <= 0)
        return std::nullopt;
    Dimension d;
    for (std::size_t i = 0; i < kBaseQuantities; ++i) {
        if (a.power[i] % n != 0)
            return std::nullopt;
        d.power[i] = static_cast<std::int8_t>(a.power[i] / n);
    }
    if (a.ownPower % n != 0)
        return std::nullopt;
    d.ownPower = static_cast<std::int8_t>(a.ownPower / n);
    d.own = d.ownPower == 0 ? 0 : a.own;
    return d;
}

std::string DimensionWords(const Dimension& d, std::span<const std::string> ownNames) {
    if (d.IsNumber())
        return Tr("a plain number");
    for (const Named& named : kNamed) {
        if (named.dimension == d)
            return Tr(named.words);
    }
    std::string top;
    std::string bottom;
    for (std::size_t i = 0; i < kBaseQuantities; ++i) {
        if (d.power[i] > 0)
            AppendPower(top, Tr(kBaseWords[i]), d.power[i]);
        else if (d.power[i] < 0)
            AppendPower(bottom, Tr(kBaseWords[i]), -d.power[i]);
    }
    if (d.ownPower != 0) {
        const std::string name = d.own >= 1 && d.own <= ownNames.size()
                                     ? ownNames[d.own - 1]
                                     : std::string(Tr("a quantity of its own"));
        AppendPower(d.ownPower > 0 ? top : bottom, name, std::abs(d.ownPower));
    }
    if (top.empty())
        top.push_back('1');
    return bottom.empty()
               ? top
               : top + "/" + (bottom.find("·") != std::string::npos ? "(" + bottom + ")" : bottom);
}
