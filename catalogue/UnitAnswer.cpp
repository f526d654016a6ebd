// SPDX-License-Identifier: GPL-3.0-or-later

// From the quantity typed to the answer: into the target (one unit
// expression, a list for a mixed answer, or through the reciprocal), or,
// with no target, into the unit typed or the named SI unit of the
// dimension with the prefix that puts the number between 1 and 1000.
#include <cmath>
#include <numeric>

#include "base/ResultText.h"
#include "base/Translate.h"
#include "catalogue/UnitAliases.h"
#include "catalogue/UnitExpressionParts.h"
#include "catalogue/UnitSpelling.h"

namespace unit_expression {

namespace {

using D = Dimension;

// One row per dimension that has a named unit. Dividing a coherent SI value by factor gives the
// number in the symbol: mass is held in kg, so g has 1e-3. Limits of 0 and 0 mean the symbol takes
// no prefix, as with m², where a prefix would be squared too.
struct Named {
    Dimension dimension;
    const char* symbol;
    double factor;        // of the symbol in coherent SI units
    int lowest, highest;  // the powers of 1000 its prefixes may take
};

// clang-format off
// J for energy and torque alike; a base combination only where no unit is named.
const Named kNamedSi[] = {
    {D::Of(1),                        "m",     1,    -10, 0},
    {D::Of(0, 1),                     "g",     1e-3, -10, 1},
    {D::Of(0, 0, 1),                  "s",     1,    -10, 0},
    {D::Of(0, 0, 0, 1),               "A",     1,    -10, 10},
    {D::Of(0, 0, 0, 0, 1),            "K",     1,    0, 0},
    {D::Of(0, 0, 0, 0, 0, 1),         "mol",   1,    -10, 10},
    {D::Of(0, 0, 0, 0, 0, 0, 1),      "cd",    1,    0, 0},
    {D::Of(0, 0, 0, 0, 0, 0, 0, 1),   "rad",   1,    -10, 0},
    {D::Of(0, 0, 0, 0, 0, 0, 0, 2),   "sr",    1,    0, 0},
    {D::Of(0, 0, 0, 0, 0, 0, 0, 0, 1), "bit",  1,    0, 0},
    {D::Of(0, 0, 0, 0, 0, 0, 0, 0, 0, 1), "EUR", 1,  0, 0},
    {D::Of(2),                        "m²",    1,    0, 0},
    {D::Of(3),                        "m³",    1,    0, 0},
    {D::Of(1, 0, -1),                 "m/s",   1,    0, 0},
    {D::Of(1, 0, -2),                 "m/s²",  1,    0, 0},
    {D::Of(0, 0, -1),                 "Hz",    1,    -10, 10},
    {D::Of(1, 1, -2),                 "N",     1,    -10, 10},
    {D::Of(2, 1, -2),                 "J",     1,    -10, 10},
    {D::Of(2, 1, -3),                 "W",     1,    -10, 10},
    {D::Of(-1, 1, -2),                "Pa",    1,    -10, 10},
    {D::Of(0, 0, 1, 1),               "C",     1,    -10, 10},
    {D::Of(2, 1, -3, -1),             "V",     1,    -10, 10},
    {D::Of(2, 1, -3, -2),             "Ω",     1,    -10, 10},
    {D::Of(-2, -1, 4, 2),             "F",     1,    -10, 10},
    {D::Of(-2, -1, 3, 2),             "S",     1,    -10, 10},
    {D::Of(2, 1, -2, -2),             "H",     1,    -10, 10},
    {D::Of(2, 1, -2, -1),             "Wb",    1,    -10, 10},
    {D::Of(0, 1, -2, -1),             "T",     1,    -10, 10},
    {D::Of(0, 0, 0, 0, 0, 0, 1, 2),   "lm",    1,    -10, 10},
    {D::Of(-2, 0, 0, 0, 0, 0, 1, 2),  "lx",    1,    -10, 10},
    {D::Of(-3, 1),                    "kg/m³", 1,    0, 0},
    {D::Of(3, 0, -1),                 "m³/s",  1,    0, 0},
    {D::Of(0, 0, -1, 0, 0, 0, 0, 1),  "rad/s", 1,    0, 0},
    {D::Of(0, 0, -1, 0, 0, 0, 0, 0, 1), "bit/s", 1,  0, 0},
    {D::Of(2, 0, -2),                 "J/kg",  1,    0, 0},
    {D::Of(0, 1, -3),                 "W/m²",  1,    0, 0},
    {D::Of(-3, 0, 0, 0, 0, 1),        "mol/m³", 1,   0, 0},
};
// clang-format on

constexpr const char* kBaseSymbols[kBaseQuantities] = {"m",   "kg", "s",   "A",   "K",
                                                       "mol", "cd", "rad", "bit", "EUR"};

std::string Formatted(double value, int format, int precision) {
    return FormatResult(value, format, precision);
}

// kg·m²/s³ for a dimension no unit is named for.
std::string BaseSymbols(const Dimension& d) {
    // Positive powers gather in top and negative ones in bottom, in the order of kBaseSymbols. A
    // zero power picks bottom as well, but the loop goes on before anything is written there.
    std::string top;
    std::string bottom;
    for (std::size_t i = 0; i < kBaseQuantities; ++i) {
        const int p = d.power[i];
        std::string& side = p > 0 ? top : bottom;
        if (p == 0)
            continue;
        if (!side.empty())
            side += "·";
        side += kBaseSymbols[i];
        // Appended piece by piece: a literal added to a temporary string makes
        // GCC 12 report a false -Wrestrict (bug 105329) in a Release build.
        const int n = std::abs(p);
        // The sign is already told by the side, so only the size is written: 1 stays bare, 2 and 3
        // become superscripts, and 4 gives "^4".
        if (n == 2) {
            side += "²";
        } else if (n == 3) {
            side += "³";
        } else if (n != 1) {
            side += '^';
            side += std::to_string(n);
        }
    }
    // With negative powers alone something must stand before the slash: a power of -1 for m gives
    // "1/m".
    if (top.empty())
        top.push_back('1');
    return bottom.empty() ? top : top + "/" + bottom;
}

// Takes the first row whose dimension matches, and hands back the number and unit separately
// through shown and unit, so that they agree with the text returned.
std::string InNamedSi(const Quantity& q, int format, int precision, double& shown,
                      std::string& unit) {
    for (const Named& n : kNamedSi) {
        if (!(n.dimension == q.dimension))
            continue;
        double v = q.value / n.factor;
        int k = 0;
        // Zero has no logarithm, and an infinity or NaN cannot be cast to int, so these keep k at
        // 0. Floor rather than truncation serves small values: 0.0047 A gives -2.33 / 3 = -0.78,
        // thus k = -1 and 4.7 mA.
        if (v != 0 && std::isfinite(v))
            k = static_cast<int>(std::floor(std::log10(std::abs(v)) / 3));
        // The row's limits win over the 1 to 1000 range: 2500 kg is 2.5e6 g, which asks for k = 2,
        // but g stops at 1 and the answer stays 2500 kg.
        k = std::max(n.lowest, std::min(n.highest, k));
        std::string prefix;
        if (k != 0) {
            for (const UnitPrefix& p : SiPrefixes()) {
                // Hecto, deca, deci and centi carry 0 here and k is not 0, so they are never
                // chosen.
                if (p.thousands == k) {
                    prefix = p.symbol;
                    v /= p.factor;
                    break;
                }
            }
        }
        shown = v;
        unit = prefix + n.symbol;
        return Formatted(v, format, precision) + " " + unit;
    }
    // No row matched: the coherent value goes out without a prefix, its unit spelled from base
    // symbols.
    shown = q.value;
    unit = BaseSymbols(q.dimension);
    return Formatted(q.value, format, precision) + " " + unit;
}

std::string Trimmed(std::string_view text) {
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return std::string(text);
}

// Returns false so that a bool function can fail in one statement. It clears ok but leaves any
// answer already written, so ok must be read before the answer.
bool Fail(Outcome& o, std::string message, std::size_t at) {
    o.ok = false;
    o.fault.message = std::move(message);
    o.fault.at = at;
    return false;
}

// "5 ft 10 5/16 in": whole numbers of every unit but the last.
bool Mixed(const Quantity& q, const Target& target, Pick& pick, int format, int precision,
           Outcome& o) {
    // The list must not be empty, since its last entry is read below. For 1.7859375 m into ft and
    // in with step 16: 5 whole feet leave 0.2619375 m, or 10.3125 in; that is 165 sixteenths,
    // shown as 10 5/16.
    const std::size_t n = target.list.size();
    std::vector<double> wholes(n, 0);
    // The split works on the size alone and the sign is put in front once. Flooring a negative
    // value would turn -1.5 ft into -2 ft and a remainder.
    double rest = std::abs(q.value);
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const double f = pick.Meaning(target.list[i]).factor;
        // A hair of rounding must not turn 6 ft into "5 ft 12 in".
        wholes[i] = std::floor(rest / f * (1 + 1e-12));
        // The nudged floor may take a hair more than was left, so the remainder is held at zero or
        // above.
        rest = std::max(0.0, rest - wholes[i] * f);
    }
    const double lastFactor = pick.Meaning(target.list[n - 1]).factor;
    double last = rest / lastFactor;
    bool approximate = false;
    long long numerator = 0;
    // A fraction step only where whole steps fit in an integer.
    const bool stepped = target.step > 0 && std::isfinite(last) && last * target.step < 1e15;
    if (stepped) {
        const double steps = std::round(last * target.step);
        // The ≈ sign appears only when rounding to the step really moved the value: 10.3 in at
        // step 16 becomes 10.3125 and is marked, while 10.3125 itself is not.
        approximate = std::abs(steps / target.step - last) > 1e-9 * std::max(1.0, last);
        last = steps / target.step;
        numerator = static_cast<long long>(steps) % target.step;
        if (n >= 2) {
            // Rounding to a step can fill the next larger unit. 5 ft 11.99 in at step 16 rounds to
            // 12 in, which equals up, so it becomes 6 ft 0 in. The numerator is then taken afresh
            // from the reduced last.
            const double up = pick.Meaning(target.list[n - 2]).factor / lastFactor;
            if (last >= up * (1 - 1e-12)) {
                wholes[n - 2] += 1;
                last = std::max(0.0, last - up);
                numerator = static_cast<long long>(std::round(last * target.step)) % target.step;
            }
        }
    }
    std::string text = approximate ? "≈ " : "";
    if (q.value < 0)
        text += "-";
    for (std::size_t i = 0; i + 1 < n; ++i)
        text += Formatted(wholes[i], 0, 0) + " " + pick.tokens[target.list[i]].text + " ";
    if (stepped) {
        const double whole = std::floor(last + 1e-9);
        // A zero whole part is dropped before a fraction, giving "5/16" rather than "0 5/16", but
        // is kept when there is no fraction, so the unit still has a number.
        std::string number = whole > 0 || numerator == 0 ? Formatted(whole, 0, 0) : "";
        if (numerator != 0) {
            // Lowest terms: 8/16 is written 1/2.
            const long long g = std::gcd(numerator, static_cast<long long>(target.step));
            if (!number.empty())
                number += ' ';
            number += std::to_string(numerator / g);
            number += '/';
            number += std::to_string(target.step / g);
        }
        text += number;
    } else {
        text += Formatted(last, format, precision);
    }
    o.answer = text + " " + pick.tokens[target.list[n - 1]].text;
    // Only the amount of the last unit, without the sign: 10.3125 for 5 ft 10 5/16 in. The mixed
    // flag tells such a value from a complete one.
    o.value = last;
    o.mixed = true;
    o.ok = true;
    return true;
}

// Checks the whole list before Mixed does any arithmetic, and a failure points at the offending
// word. Absolute temperatures are refused because splitting by factors takes no account of a
// scale's zero.
bool IntoList(const Quantity& q, const Target& target, Pick& pick, const UnitNames& names,
              int format, int precision, Outcome& o) {
    for (std::size_t word : target.list) {
        const UnitMeaning& m = pick.Meaning(word);
        if (!(m.dimension == q.dimension))
            return Fail(
                o, Tr("%1 cannot become %2", names.Words(q.dimension), names.Words(m.dimension)),
                pick.tokens[word].at);
        if (m.bare || q.absolute)
            return Fail(o, Tr("A temperature goes to one unit at a time"), pick.tokens[word].at);
    }
    return Mixed(q, target, pick, format, precision, o);
}

// With no target: in the unit typed, as a plain number, or in the named SI
// unit of the dimension.
Outcome Untargeted(const Quantity& q, Pick& pick, int format, int precision) {
    Outcome o;
    o.dimension = q.dimension;
    // A negative display means there is no typed unit to answer in. A bare F or C is passed over
    // too.
    if (q.display >= 0 && !pick.Meaning(static_cast<std::size_t>(q.display)).bare) {
        const UnitMeaning& m = pick.Meaning(static_cast<std::size_t>(q.display));
        // A temperature reading has the scale's zero taken off first: 298.15 K on a scale with
        // zero 273.15 and factor 1 is 25. A difference is only divided by the factor.
        o.value = q.absolute && m.absolute ? (q.kelvin - m.zero) / m.factor : q.value / m.factor;
        o.unit = pick.tokens[static_cast<std::size_t>(q.display)].text;
        o.answer = Formatted(o.value, format, precision) + " " + o.unit;
    } else if (q.dimension.IsNumber()) {
        o.value = q.value;
        o.answer = Formatted(q.value, format, precision);
    } else {
        o.answer = InNamedSi(q, format, precision, o.value, o.unit);
    }
    // Without a target no second temperature can justify a bare F or C, so the answer just formed
    // is withdrawn.
    o.ok = !pick.bareMisused && !pick.bareUsed;
    if (!o.ok)
        Fail(o, Tr("A bare F or C stands for a temperature only beside another one"), 0);
    return o;
}

}  // namespace

// Evaluates the source first, then tries the target as one expression, as a list, or through the
// reciprocal. Evaluation and the branches may set the bare flags in pick, so they are judged at
// the end, where Fail can still overturn a finished answer.
Outcome Answer(std::string_view phrase, const Parsed& source, const Target& target, Pick& pick,
               const UnitNames& names, int format, int precision) {
    Outcome o;
    Quantity q;
    if (!Evaluate(source, source.root, pick, names, q, o.fault))
        return o;
    // A unit standing alone counts as one of it, so on a temperature scale it is the reading 1:
    // factor 1 and zero 273.15 give 274.15 K.
    if (q.lone >= 0) {
        const UnitMeaning& m = pick.Meaning(static_cast<std::size_t>(q.lone));
        if (m.absolute) {
            q.absolute = true;
            q.kelvin = m.factor + m.zero;
        }
        if (m.bare)
            pick.bareUsed = true;
    }
    o.dimension = q.dimension;
    o.si = q.absolute ? q.kelvin : q.value;
    if (!target.written) {
        // Untargeted starts a fresh Outcome, so the SI value has to be carried over.
        Outcome u = Untargeted(q, pick, format, precision);
        u.si = o.si;
        return u;
    }
    const std::size_t keywordAt = pick.tokens[target.keyword].at;
    Quantity t;
    // Kept apart from o.fault because a target that fails as one expression may still succeed as a
    // list.
    Fault targetFault;
    const bool single = target.expression &&
                        Evaluate(target.parsed, target.parsed.root, pick, names, t, targetFault);
    const bool sameDimension = single && t.dimension == q.dimension;
    const bool reciprocal = single && !sameDimension && names.Reciprocal(q.dimension, t.dimension);
    // A single expression that fits by dimension or reciprocal takes precedence; the list is tried
    // only after that. Its success falls through to the check on bare letters below.
    if (!sameDimension && !reciprocal && !target.list.empty()) {
        if (!IntoList(q, target, pick, names, format, precision, o))
            return o;
    } else if (!single) {
        Fail(o, targetFault.message.empty() ? Tr("The target is no unit") : targetFault.message,
             targetFault.at);
        return o;
    } else if (!sameDimension && !reciprocal) {
        Fail(o, Tr("%1 cannot become %2", names.Words(q.dimension), names.Words(t.dimension)),
             keywordAt);
        return o;
    } else {
        const UnitMeaning* lone =
            t.lone >= 0 ? &pick.Meaning(static_cast<std::size_t>(t.lone)) : nullptr;
        if (lone != nullptr && lone->bare)
            pick.bareUsed = true;
        if (reciprocal) {
            // With 50 per second and a target of 0.001 s this gives 1 / (50 * 0.001) = 20.
            o.value = 1 / (q.value * t.value);
            o.reciprocal = true;
        } else if (lone != nullptr && lone->absolute && q.absolute) {
            // Both sides are points on a scale, so the target's zero comes off before dividing:
            // 300 K gives 300 - 273.15 = 26.85 °C.
            o.value = (q.kelvin - lone->zero) / lone->factor;
        } else if (q.absolute) {
            Fail(o, Tr("A temperature is no temperature difference: subtract two temperatures"),
                 keywordAt);
            return o;
        } else {
            // Temperature differences come here too and use the factor alone: a difference of 10 K
            // is 18 °F, with no zero involved.
            o.value = q.value / t.value;
        }
        // The answer repeats the target as typed after the keyword. The token's end is an offset
        // into phrase, so phrase must be the text the tokens were cut from.
        const std::size_t from = pick.tokens[target.keyword].end;
        o.unit = Trimmed(phrase.substr(from));
        o.answer = Formatted(o.value, format, precision) + " " + o.unit;
        if (o.reciprocal)
            o.answer += Tr(" (through the reciprocal)");
        o.ok = true;
    }
    // A bare F or C read as a temperature stands only if the source quantity has the dimension of
    // temperature.
    const bool temperatures = q.dimension == Dimension::Of(0, 0, 0, 0, 1);
    if (pick.bareMisused || (pick.bareUsed && !temperatures))
        Fail(o, Tr("F and C in a product are the farad and the coulomb"), 0);
    return o;
}

}  // namespace unit_expression
