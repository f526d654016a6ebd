// SPDX-License-Identifier: GPL-3.0-or-later

#include "evaluator/ExpressionScanner.h"

#include <array>
#include <cstddef>
#include <string_view>

#include "base/NumberText.h"

namespace evaluator {
namespace {

constexpr int kLength = KX_MATH_EXPRESSION_LENGTH;

constexpr double kE = 2.718281828459045;
constexpr double kPi = 3.141592653589793;

constexpr char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr std::array<bool, 256> kAllowed = [] {
    std::array<bool, 256> allowed{};
    for (char c = 'a'; c <= 'z'; ++c)
        allowed[static_cast<unsigned char>(c)] = true;
    for (char c = 'A'; c <= 'Z'; ++c)
        allowed[static_cast<unsigned char>(c)] = true;
    for (char c = '0'; c <= '9'; ++c)
        allowed[static_cast<unsigned char>(c)] = true;
    for (char c : std::string_view(".,_()+-/*^ "))
        allowed[static_cast<unsigned char>(c)] = true;
    return allowed;
}();

std::string_view View(const char* text, int length) {
    return {text, static_cast<std::size_t>(length)};
}

// ------------------------------------------------------------ named constants

struct NamedConstant {
    std::string_view name;
    double value;
};

// The single letter e is handled with the one-character operands.
constexpr NamedConstant kConstants[] = {
    {"m_e", kE},
    {"pi", kPi},
    {"m_pi", kPi},
    {"m_2pi", 6.283185307179586},
    {"m_pi2", 1.5707963267948966},
    {"m_pi_2", 1.5707963267948966},
    {"m_pi3", 1.0471975511965976},
    {"m_pi_3", 1.0471975511965976},
    {"m_pi4", 0.7853981633974483},
    {"m_pi_4", 0.7853981633974483},
    {"m_a_pi", 0.3183098861837907},
};

bool SameNoCase(const char* s, int n, std::string_view name) {
    if (static_cast<std::size_t>(n) != name.size())
        return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (Lower(s[i]) != name[i])
            return false;
    }
    return true;
}

const NamedConstant* FindConstant(const char* s, int n) {
    // Every name starts with p or m: a number is turned away at once.
    const char first = Lower(s[0]);
    if (first != 'p' && first != 'm')
        return nullptr;
    for (const NamedConstant& c : kConstants) {
        if (SameNoCase(s, n, c.name))
            return &c;
    }
    return nullptr;
}

// --------------------------------------------------------------- number scan

class NumberScan {
  public:
    NumberScan(Fault& fault, int diagnostics, const char* end)
        : fault_(fault), diagnostics_(diagnostics), end_(end) {}

    double Value(const char* s, int n) {
        // A leading sign is the value of the rest with that sign. The signs are
        // counted in a loop, not by recursion, so that a text of signs cannot
        // run deep.
        bool negative = false;
        for (;;) {
            if (n <= 0) {
                Raise(s, 0, Fault::EmptyVariable, "Empty variable!");
                return negative ? -0.0 : 0.0;
            }
            if (n == 1) {
                double v;
                if (s[0] == 'e' || s[0] == 'E') {
                    v = kE;
                } else if (IsDigit(s[0])) {
                    v = s[0] - '0';
                } else {
                    Raise(s, 0, Fault::WrongSymbol, "wrong symbol '", s[0], "'!");
                    v = 2;
                }
                return negative ? -v : v;
            }
            if (s[0] == '-') {
                negative = !negative;
            } else if (s[0] != '+') {
                break;
            }
            ++s;
            --n;
        }
        if (const NamedConstant* c = FindConstant(s, n))
            return negative ? -c->value : c->value;
        bool exponent = false;
        bool point = false;
        bool sign = false;
        for (int i = 0; i < n; ++i) {
            const char c = s[i];
            if (IsDigit(c))
                continue;
            switch (c) {
                case '+':
                case '-':
                    if (!exponent) {
                        Raise(s, i, Fault::SignBeforeExponent,
                              "Signs before 'e' in the number: wrong symbol '", c, "'!");
                        return 0;
                    }
                    if (sign) {
                        Raise(s, i, Fault::TooManySigns,
                              "Too much signs in the number: wrong symbol '", c, "'!");
                        return 0;
                    }
                    sign = true;
                    break;
                case '.':
                    if (point) {
                        Raise(s, i, Fault::TooManyPoints,
                              "Too much points in the number: wrong symbol '", c, "'!");
                    }
                    point = true;
                    break;
                case 'e':
                case 'E':
                    if (exponent) {
                        Raise(s, i, Fault::TooManyExponents,
                              "Too much 'e' in the number: wrong symbol '", c, "'!");
                    }
                    exponent = true;
                    break;
                default:
                    Raise(s, i, Fault::WrongSymbol, "wrong symbol '", c, "' in the number!");
                    break;
            }
        }
        // The longest leading part that reads as a number in the C locale, as
        // strtod takes it: "1e-0.6" is 1, "1.2.3" is 1.2, "e2" is 0.
        const double v = ParseDouble(View(s, n));
        return negative ? -v : v;
    }

  private:
    [[gnu::noinline, gnu::cold]] void Raise(const char* s, int position, Fault fault,
                                            std::string_view message) {
        fault_ = fault;
        if (diagnostics_)
            WriteRecord("evaluate_number", Text(s), message, position, fault);
    }
    [[gnu::noinline, gnu::cold]] void Raise(const char* s, int position, Fault fault,
                                            std::string_view before, char c,
                                            std::string_view after) {
        fault_ = fault;
        if (diagnostics_)
            WriteRecord("evaluate_number", Text(s), (Message() << before << c << after).Text(),
                        position, fault);
    }
    std::string_view Text(const char* s) const { return {s, static_cast<std::size_t>(end_ - s)}; }

    Fault& fault_;
    int diagnostics_;
    const char* end_;
};

}  // namespace

// -------------------------------------------------------------- the checks

int BoundedLength(const char* text) {
    int n = 0;
    while (n < kLength && text[n] != '\0')
        ++n;
    return n;
}

int PrepareExpression(const char* expression, char (&prepared)[KX_MATH_EXPRESSION_LENGTH]) {
    int n = 0;
    if (expression != nullptr) {
        for (const char* p = expression; *p != '\0' && n < kLength - 1; ++p) {
            if (*p != ' ')
                prepared[n++] = Lower(*p);
        }
    }
    prepared[n] = '\0';
    return n;
}

PreparedText PrepareChecked(const char* expression, char (&prepared)[KX_MATH_EXPRESSION_LENGTH]) {
    PreparedText text;
    int n = 0;
    int depth = 0;
    bool allowed = true;
    bool opened = false;
    for (int i = 0;; ++i) {
        const char c = expression[i];
        if (c == '\0')
            break;
        if (i == kLength - 1)
            return text;
        allowed = allowed && kAllowed[static_cast<unsigned char>(c)];
        if (c == '(') {
            ++depth;
            opened = true;
        } else if (c == ')' && --depth < 0) {
            allowed = false;
        }
        if (c != ' ')
            prepared[n++] = Lower(c);
    }
    prepared[n] = '\0';
    text.length = n;
    text.clean = allowed && depth == 0;
    text.hasBrackets = opened;
    return text;
}

int BracketBalance(const char* expression, int diagnostics) {
    if (expression == nullptr)
        return 0;
    int depth = 0;
    for (const char* p = expression; *p != '\0'; ++p) {
        if (*p == '(') {
            ++depth;
        } else if (*p == ')' && --depth < 0) {
            if (diagnostics) {
                ErrorStream err;
                err << "check_for_brackets_correctness_in_math_expression(): ERROR in position "
                    << static_cast<long long>(p - expression) + 1 << " of math expression:\n'"
                    << expression << "'\n";
            }
            return depth;
        }
    }
    if (depth > 0 && diagnostics) {
        ErrorStream err;
        err << "check_for_brackets_correctness_in_math_expression(): ERROR in math "
               "expression:\n'"
            << expression << "'\n";
    }
    return depth;
}

Fault CheckExpression(const char* expression, int diagnostics) {
    if (expression == nullptr)
        expression = "";
    const int length = BoundedLength(expression);
    if (length >= kLength) {
        if (diagnostics) {
            const std::string_view text(expression);
            const auto full = static_cast<long long>(text.size());
            WriteRecord(
                "check_math_expression_for_correctness", text,
                (Message() << "length of expression = " << full
                           << " is more than allowed KX_MATH_EXPRESSION_LENGTH = " << kLength)
                    .Text(),
                full, Fault::TooLong);
        }
        return Fault::TooLong;
    }
    const int depth = BracketBalance(expression, diagnostics);
    if (depth < 0)
        return Fault::TooManyRightBrackets;
    if (depth > 0)
        return Fault::TooManyLeftBrackets;
    for (int i = 0; i < length; ++i) {
        const char c = expression[i];
        if (!kAllowed[static_cast<unsigned char>(c)]) {
            if (diagnostics) {
                WriteRecord("check_math_expression_for_correctness", expression,
                            (Message() << "not allowed symbol '" << c << "'").Text(), i,
                            Fault::WrongSymbol);
            }
            return Fault::WrongSymbol;
        }
    }
    return Fault::None;
}

// ------------------------------------------------------------ the brackets

int LocateFirstGroup(const char* text, int length, int& first, int& close, Fault& fault,
                     int diagnostics) {
    first = 0;
    close = 0;
    const std::string_view whole =
        text != nullptr && length > 0 ? View(text, length) : std::string_view();
    if (length >= kLength) {
        fault = Fault::TooLong;
        if (diagnostics)
            WriteRecord("positions_of_brackets", whole, "too long expression!", 0, fault);
        return Code(Fault::TooLong);
    }
    int depth = 0;
    int opened = 0;
    for (int i = 0; i < length && text != nullptr; ++i) {
        const char c = text[i];
        if (c == '(') {
            if (opened++ == 0)
                first = i;
            ++depth;
        } else if (c == ')') {
            --depth;
        }
        if (depth < 0) {
            fault = Fault::LoneRightBracket;
            if (diagnostics) {
                WriteRecord("positions_of_brackets", whole,
                            (Message() << "found alone '" << ')' << "'!").Text(), i + 1, fault);
            }
            return depth;
        }
        if (depth == 0 && opened > 0) {
            close = i;
            return 0;
        }
    }
    if (depth > 0) {
        fault = Fault::LoneLeftBracket;
        if (diagnostics) {
            WriteRecord("positions_of_brackets", whole,
                        (Message() << "found alone '" << '(' << "'!").Text(),
                        static_cast<long long>(whole.size()), fault);
        }
    }
    return depth;
}

void PairBrackets(const char* text, int n, short* close) {
    short open[kLength / 2 + 1];
    int depth = 0;
    for (int i = 0; i < n; ++i) {
        if (text[i] == '(') {
            if (depth < static_cast<int>(std::size(open)))
                open[depth] = static_cast<short>(i);
            ++depth;
        } else if (text[i] == ')' && depth > 0) {
            --depth;
            if (depth < static_cast<int>(std::size(open)))
                close[open[depth]] = static_cast<short>(i);
        }
    }
}

// ----------------------------------------------------------- the numbers

double ScanNumber(const char* text, int length, const char* recordEnd, Fault& fault,
                  int diagnostics) {
    return NumberScan(fault, diagnostics, recordEnd).Value(text, length);
}

double ReadNumber(const char* text, int length, Fault& fault, int diagnostics) {
    if (text == nullptr || length < 0)
        length = 0;
    if (text == nullptr)
        text = "";
    return ScanNumber(text, length, text + length, fault, diagnostics);
}

}  // namespace evaluator
