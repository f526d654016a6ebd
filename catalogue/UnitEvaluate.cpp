// SPDX-License-Identifier: GPL-3.0-or-later

// The value of a parsed unit expression for one pick of the words'
// meanings: numbers and units multiply, sums need one dimension, and a
// temperature keeps its zero only as a number times one temperature unit.
#include <cmath>

#include "base/Translate.h"
#include "catalogue/UnitExpressionParts.h"

namespace unit_expression {

namespace {

// Returns false so that a caller can record the fault and leave in one statement.
bool Fail(Fault& fault, std::string message, std::size_t at) {
    fault.message = std::move(message);
    fault.at = at;
    return false;
}

// A temperature in any operation but a sum is a difference.
void AsDifference(Quantity& q) {
    // Only the flags change: value already leaves the zero out, so 20 °C goes on as 20 K. Clearing
    // lone keeps a later Times from reading the result as a unit still waiting for its number.
    q.absolute = false;
    q.lone = -1;
}

bool Combine(const Node& n, Quantity a, Quantity b, Pick& pick, const UnitNames& names,
             Quantity& out, Fault& fault, std::size_t at);

// Adds or subtracts by which sides are absolute: temperature minus temperature is a difference, a
// temperature and a difference make a temperature, and two differences stay one. The two refused
// cases set a fault.
bool Sum(bool add, Quantity a, const Quantity& b, const UnitNames& names, Quantity& out,
         Fault& fault, std::size_t at) {
    if (!(a.dimension == b.dimension))
        return Fail(
            fault,
            add ? Tr("%1 cannot be added to %2", names.Words(b.dimension), names.Words(a.dimension))
                : Tr("%1 cannot be taken from %2", names.Words(b.dimension),
                     names.Words(a.dimension)),
            at);
    out = a;
    out.lone = -1;
    out.plain = a.plain && b.plain;
    if (a.absolute && b.absolute) {
        if (add)
            return Fail(fault, Tr("Two temperatures cannot be added: add a difference (Δ°C, ΔK)"),
                        at);
        out.absolute = false;
        // The kelvin figures are subtracted because the values may count from different zeros: 50
        // °F − 10 °C is 283.15 − 283.15 = 0, while the values would give 27.78 − 10.
        out.value = a.kelvin - b.kelvin;
        return true;
    }
    if (b.absolute && !a.absolute) {
        if (!add)
            return Fail(fault, Tr("A temperature cannot be taken from a difference"), at);
        // Difference plus temperature: the result is copied from b, so it stays absolute and keeps
        // the temperature's display unit rather than the difference's.
        out = b;
        out.lone = -1;
        out.kelvin = b.kelvin + a.value;
        out.value = b.value + a.value;
        return true;
    }
    const double sign = add ? 1 : -1;
    out.value = a.value + sign * b.value;
    // value and kelvin must move together, or the temperature would disagree with itself.
    if (a.absolute)
        out.kelvin = a.kelvin + sign * b.value;
    return true;
}

bool Times(bool divide, Quantity a, Quantity b, Pick& pick, Quantity& out, Fault& fault,
           std::size_t at) {
    // A number times one temperature unit is that temperature, zero and all.
    if (!divide && a.plain && b.lone >= 0 &&
        pick.Meaning(static_cast<std::size_t>(b.lone)).absolute) {
        const UnitMeaning& m = pick.Meaning(static_cast<std::size_t>(b.lone));
        // Only recorded here, as bareMisused is below: the evaluation goes on and the flags stay
        // in pick.
        if (m.bare)
            pick.bareUsed = true;
        out = b;
        out.lone = -1;
        out.display = b.lone;
        out.absolute = true;
        out.value = a.value * m.factor;
        // For 98.6 °F, value is 98.6 × 5/9 = 54.78 and kelvin adds the zero, 255.37, to give
        // 310.15.
        out.kelvin = a.value * m.factor + m.zero;
        return true;
    }
    for (const Quantity* q : {&a, &b}) {
        if (q->lone >= 0 && pick.Meaning(static_cast<std::size_t>(q->lone)).bare)
            pick.bareMisused = true;
    }
    // From here a temperature counts as an interval, as the K in J/(kg K) must. This has to follow
    // the loop above, which still needs lone.
    AsDifference(a);
    AsDifference(b);
    const std::optional<Dimension> d =
        divide ? Divide(a.dimension, b.dimension) : Multiply(a.dimension, b.dimension);
    if (!d)
        return Fail(fault, Tr("These quantities do not combine"), at);
    out = Quantity();
    out.dimension = *d;
    out.value = divide ? a.value / b.value : a.value * b.value;
    out.plain = a.plain && b.plain;
    // A plain factor leaves the other side's unit for display: 5 km / 2 keeps km. Two units give
    // -1, and so does a number divided by a unit, since 1 / (2 h) is not in hours.
    out.display = b.plain ? a.display : (a.plain && !divide ? b.display : -1);
    return true;
}

bool Raise(Quantity a, const Quantity& e, Pick& pick, Quantity& out, Fault& fault, std::size_t at) {
    // Both tests are needed: km/m is a number by dimension but is built from units, so it is not
    // plain.
    if (!e.plain || !e.dimension.IsNumber())
        return Fail(fault, Tr("A power must be a plain number"), at);
    if (a.lone >= 0 && pick.Meaning(static_cast<std::size_t>(a.lone)).bare)
        pick.bareMisused = true;
    const double n = e.value;
    std::optional<Dimension> d = a.dimension;
    if (!a.dimension.IsNumber()) {
        const double twice = n * 2;
        // The bound is tested before the cast to int, so a huge or infinite exponent never reaches
        // it; NaN fails the comparison and is refused as well.
        if (n == std::round(n) && std::abs(n) <= 60)
            d = Power(a.dimension, static_cast<int>(n));
        else if (const std::optional<Dimension> root = Root(a.dimension, 2);
                 root && twice == std::round(twice) && std::abs(twice) <= 60)
            d = Power(*root, static_cast<int>(twice));
        else
            d = std::nullopt;
        if (!d)
            return Fail(fault, Tr("This power leaves no whole dimension"), at);
    }
    out = Quantity();
    out.dimension = *d;
    out.value = std::pow(a.value, n);
    out.plain = a.plain;
    out.display = n == 1 ? a.display : -1;
    return true;
}

bool Function(const std::string& f, Quantity a, const UnitNames& names, Quantity& out, Fault& fault,
              std::size_t at) {
    const Dimension angle = Dimension::Of(0, 0, 0, 0, 0, 0, 0, 1);
    // Done before any branch, so abs of −5 °C is a difference of 5 K, not a temperature.
    AsDifference(a);
    out = Quantity();
    out.plain = a.plain;
    if (f == "sqrt" || f == "cbrt") {
        const std::optional<Dimension> d = Root(a.dimension, f == "sqrt" ? 2 : 3);
        if (!d)
            return Fail(fault, Tr("%1 of %2 has no dimension", f, names.Words(a.dimension)), at);
        out.dimension = *d;
        out.value = f == "sqrt" ? std::sqrt(a.value) : std::cbrt(a.value);
        return true;
    }
    if (f == "abs") {
        out = a;
        out.value = std::abs(a.value);
        return true;
    }
    const bool trig = f == "sin" || f == "cos" || f == "tan";
    // An angle arrives in radians, its SI value, so sin(180°) sees π; a plain number is taken as
    // radians too.
    if (!a.dimension.IsNumber() && !(trig && a.dimension == angle))
        return Fail(fault,
                    trig ? Tr("%1 takes an angle, not %2", f, names.Words(a.dimension))
                         : Tr("%1 takes a plain number, not %2", f, names.Words(a.dimension)),
                    at);
    const double x = a.value;
    if (trig) {
        out.value = f == "sin" ? std::sin(x) : f == "cos" ? std::cos(x) : std::tan(x);
        // sin(180°) is 0, not 1.2e-16.
        if (std::abs(out.value) < 1e-15)
            out.value = 0;
        return true;
    }
    if (f == "asin" || f == "acos" || f == "atan") {
        out.value = f == "asin" ? std::asin(x) : f == "acos" ? std::acos(x) : std::atan(x);
        out.dimension = angle;
        // The result carries the angle dimension, so it may no longer serve as an exponent or as
        // the number before a temperature unit.
        out.plain = false;
        return true;
    }
    // Any name not matched so far ends in exp, so a new function needs its own branch before that
    // fallback. log is base ten, ln the natural one.
    out.value = f == "ln"                    ? std::log(x)
                : f == "log" || f == "log10" ? std::log10(x)
                : f == "log2"                ? std::log2(x)
                                             : std::exp(x);
    return true;
}

bool Combine(const Node& n, Quantity a, Quantity b, Pick& pick, const UnitNames& names,
             Quantity& out, Fault& fault, std::size_t at) {
    switch (n.kind) {
        case Node::Kind::Add:
        case Node::Kind::Subtract:
            return Sum(n.kind == Node::Kind::Add, a, b, names, out, fault, at);
        case Node::Kind::Multiply:
        case Node::Kind::Divide:
            return Times(n.kind == Node::Kind::Divide, a, b, pick, out, fault, at);
        case Node::Kind::Power:
            return Raise(a, b, pick, out, fault, at);
        default:
            // Evaluate handles numbers, units, negation and functions itself. A new two-sided node
            // kind needs a case here, or it fails with no message set.
            return false;
    }
}

}  // namespace

// Walks the tree from the leaves up, with values in coherent SI units: 100 km / 2 h becomes 100000
// / 7200 = 13.89 m/s. out is meaningful only on true, fault only on false. The bare flags in pick
// are set but never cleared here, so each evaluation must start with them clear.
bool Evaluate(const Parsed& parsed, int index, Pick& pick, const UnitNames& names, Quantity& out,
              Fault& fault) {
    const Node& n = parsed.nodes[static_cast<std::size_t>(index)];
    const std::size_t at = pick.tokens[n.token].at;
    switch (n.kind) {
        case Node::Kind::Number:
            out = Quantity();
            out.value = n.number;
            return true;
        case Node::Kind::Unit: {
            const UnitMeaning& m = pick.Meaning(n.token);
            out = Quantity();
            out.value = m.factor;
            out.dimension = m.dimension;
            out.plain = false;
            // Marks a unit that nothing has touched yet. Whether it is a temperature with a zero
            // is decided in Times, once a number stands before it.
            out.lone = static_cast<int>(n.token);
            out.display = static_cast<int>(n.token);
            return true;
        }
        case Node::Kind::Negate:
            if (!Evaluate(parsed, n.left, pick, names, out, fault))
                return false;
            // Minus 20 °C could mean 253.15 K or −293.15 K. With the minus on the number, Times
            // gets −20 and yields the first.
            if (out.absolute)
                return Fail(fault,
                            Tr("A temperature cannot be negated: write the minus on its number"),
                            at);
            AsDifference(out);
            out.value = -out.value;
            return true;
        case Node::Kind::Function: {
            Quantity a;
            return Evaluate(parsed, n.left, pick, names, a, fault) &&
                   Function(n.function, a, names, out, fault, at);
        }
        default: {
            Quantity a;
            Quantity b;
            // The left side is evaluated first and a failure stops the chain, so the fault
            // reported is the leftmost operand's.
            return Evaluate(parsed, n.left, pick, names, a, fault) &&
                   Evaluate(parsed, n.right, pick, names, b, fault) &&
                   Combine(n, a, b, pick, names, out, fault, at);
        }
    }
}

}  // namespace unit_expression
