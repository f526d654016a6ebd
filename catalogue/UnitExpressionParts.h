// SPDX-License-Identifier: GPL-3.0-or-later

// The unit-expression reader's inner parts, shared by its files only: the
// words of a phrase, the expression they form and the quantity it is worth.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/UnitExpression.h"

namespace unit_expression {

enum class Tok {
    Number,
    Word,
    Plus,
    Minus,
    Times,
    Divide,
    Caret,
    Open,
    Close,
    Keyword,
    Function,
    PowerBefore,  // sq, square, cu, cubic
    PowerAfter,   // squared, cubed, ², ⁻¹, the 2 of m2
};

struct Token {
    Tok kind = Tok::Number;
    std::size_t at = 0;
    std::size_t end = 0;
    double number = 0;
    int power = 0;
    bool integer = false;   // a number written as digits only
    bool fraction = false;  // a number written with a fraction: 3/8, 10 1/2
    std::vector<UnitMeaning> meanings;
    std::string text;  // a word or function name as typed
};

struct Node {
    enum class Kind { Number, Unit, Negate, Add, Subtract, Multiply, Divide, Power, Function };
    Kind kind = Kind::Number;
    int left = -1;
    int right = -1;
    double number = 0;
    std::size_t token = 0;  // Unit: the word; every node: where it starts
    std::string function;
};

struct Parsed {
    std::vector<Node> nodes;
    int root = -1;
};

struct Fault {
    std::string message;
    std::size_t at = std::string::npos;
};

// The quantity an expression is worth for one pick of every word's meaning.
struct Quantity {
    double value = 1;  // in coherent SI units; for a temperature its difference part
    Dimension dimension;
    bool plain = true;      // no unit in it
    bool absolute = false;  // a temperature counted from absolute zero: kelvin
    double kelvin = 0;
    int lone = -1;     // the word, when the quantity is that one unit
    int display = -1;  // the word whose unit the answer keeps, when there is one
};

// Which meaning each word takes, and what the evaluation found out about
// bare F and C.
struct Pick {
    const std::vector<Token>& tokens;
    const std::vector<std::size_t>& choice;  // a meaning per token (words only)
    bool bareUsed = false;
    bool bareMisused = false;
    const UnitMeaning& Meaning(std::size_t token) const {
        return tokens[token].meanings[choice[token]];
    }
};

// Lexing: false with the reading filled when the phrase cannot be split.
bool Lex(std::string_view phrase, const UnitNames& names, std::vector<Token>& tokens,
         ExpressionReading& r);
// Parsing tokens [begin, end) as one expression.
bool Parse(const std::vector<Token>& tokens, std::size_t begin, std::size_t end, Parsed& out,
           Fault& fault);

bool Evaluate(const Parsed& parsed, int node, Pick& pick, const UnitNames& names, Quantity& out,
              Fault& fault);

// What the reader answers for one pick.
struct Outcome {
    bool ok = false;
    Fault fault;
    std::string answer;
    double value = 0;
    double si = 0;     // the quantity typed in coherent SI units, to tell readings apart
    std::string unit;  // the unit the value is in; empty for a plain number or a list
    bool mixed = false;
    bool reciprocal = false;
    Dimension dimension;
    bool absolute = false;  // value is a temperature counted from the unit's zero
    double unitFactor = 0;  // one `unit` in coherent SI units, when there is one unit
    double unitZero = 0;
};

struct Target {
    bool written = false;
    std::size_t keyword = 0;  // the token of the keyword
    bool expression = false;  // it parses as one expression
    Parsed parsed;
    std::vector<std::size_t> list;  // the words of a list target ("ft in")
    int step = 0;                   // the denominator of "to ft in 1/16"
};

Outcome Answer(std::string_view phrase, const Parsed& source, const Target& target, Pick& pick,
               const UnitNames& names, int format, int precision);

// "degree Fahrenheit → degree Celsius"
std::string ReadingText(const Parsed& source, const Target& target, const Pick& pick);

}  // namespace unit_expression
