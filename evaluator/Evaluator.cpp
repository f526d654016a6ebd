// SPDX-License-Identifier: GPL-3.0-or-later

// The evaluation has no token list and no operator stack. It walks the
// prepared text from left to right, cuts off one operand at the first free
// operator (one outside brackets that does not bind tighter than the pending
// one), evaluates that operand, recursively when it still holds tighter
// operators, and folds it into a running result. Every fault sets the code
// and goes on; the entry decides from the final code what the caller gets.
#include "evaluator/Evaluator.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string_view>

#include "evaluator/EvaluatorHelp.h"
#include "evaluator/ExpressionScanner.h"

namespace evaluator {
namespace {

constexpr int kLength = KX_MATH_EXPRESSION_LENGTH;

constexpr double kE = 2.718281828459045;
constexpr double kPi = 3.141592653589793;

// The routine names the records carry, as users of the records know them.
constexpr std::string_view kExpressionStep = "eval_correct_math_expression_xyzt";
constexpr std::string_view kCutStep = "find_first_free_operator_pos";
constexpr std::string_view kOperandStep = "eval_math_operand_xyzt";
constexpr std::string_view kZeroStep = "eval_no_argument_function";
constexpr std::string_view kOneStep = "eval_one_argument_function_xyzt";
constexpr std::string_view kTwoStep = "eval_two_arguments_function_xyzt";
constexpr std::string_view kThreeStep = "eval_three_arguments_function_xyzt";
constexpr std::string_view kResultStep = "test_for_KX_math_expression_result_correction";
constexpr std::string_view kEntry = "eval_math_expression_xyzt";

// ----------------------------------------------------------- evaluation state

// What every step of one evaluation shares. The bracket pairs are found once
// for the whole prepared text: the steps then skip a group in one step instead
// of walking it again at every level, which keeps deep nesting linear.
struct Eval {
    double x, y, z, t;
    Fault* fault;
    int diagnostics;
    const char* base;    // the prepared text
    const char* end;     // its terminating NUL: a record shows a part up to here
    const short* close;  // close[i]: index of the ')' that closes the '(' at base[i];
                         // null when the text holds no bracket
};

// The index, relative to s, of the ')' that closes the '(' at s[j].
int Closing(const Eval& e, const char* s, int j) {
    const std::ptrdiff_t at = s - e.base;
    return static_cast<int>(e.close[at + j] - at);
}

std::string_view Rest(const Eval& e, const char* part) {
    return {part, static_cast<std::size_t>(e.end - part)};
}

// Faults are rare; keep their formatting out of the recursive frames.
[[gnu::noinline, gnu::cold]] void Raise(const Eval& e, Fault fault, std::string_view step,
                                        const char* part, int position, std::string_view message) {
    *e.fault = fault;
    if (e.diagnostics)
        WriteRecord(step, Rest(e, part), message, position, fault);
}

[[gnu::noinline, gnu::cold]] void RaiseOperatorFirst(const Eval& e, const char* s, char c) {
    *e.fault = Fault::OperatorFirst;
    if (e.diagnostics) {
        WriteRecord(
            kExpressionStep, Rest(e, s),
            (Message() << "wrong operator '" << c << "' stands in start in expression").Text(), 0,
            Fault::OperatorFirst);
    }
}

// ------------------------------------------------------------------ operators

// The binding of an operator is two numbers: how tightly it holds the operand
// before it (left), and, while it is the pending operator, the operand after
// it (right). The cut of an operand runs past every operator whose left
// binding exceeds the pending operator's right one. Equal numbers group from
// the left (2-3-4 is (2-3)-4); '^' binds tighter on its left than on its
// right, so a second '^' stays inside the operand of the first: 2^3^4 is
// 2^(3^4). With no pending operator every operator ends the operand.
struct Operator {
    char symbol;
    unsigned char left;
    unsigned char right;
    bool sign;          // may lead an expression, and may stand in an exponent
    Fault zeroOperand;  // raised when the operand folded in is exactly 0
    double (*fold)(double result, double operand);
};

constexpr unsigned char kNothingBinds = 255;

// Row 0 is the state before the first operand.
constexpr Operator kOperators[] = {
    {'\0', 0, kNothingBinds, false, Fault::None, [](double, double b) { return b; }},
    {'+', 1, 1, true, Fault::None, [](double a, double b) { return a + b; }},
    {'-', 1, 1, true, Fault::None, [](double a, double b) { return a - b; }},
    {'*', 2, 2, false, Fault::None, [](double a, double b) { return a * b; }},
    {'/', 2, 2, false, Fault::DivideByZero, [](double a, double b) { return a / b; }},
    {'^', 4, 3, false, Fault::None, [](double a, double b) { return std::pow(a, b); }},
};
constexpr const Operator* kNoOperator = &kOperators[0];

// Row of kOperators by character; 0 for any character that is no operator.
constexpr std::array<unsigned char, 256> kOperatorRow = [] {
    std::array<unsigned char, 256> rows{};
    for (unsigned char i = 1; i < std::size(kOperators); ++i)
        rows[static_cast<unsigned char>(kOperators[i].symbol)] = i;
    return rows;
}();

const Operator& OperatorOf(char c) {
    return kOperators[kOperatorRow[static_cast<unsigned char>(c)]];
}

// ------------------------------------------------------------------ functions

// Where a function's faults go: the evaluation's code, and a record under the
// step's name whose text is the function's name.
class FunctionFaults {
  public:
    FunctionFaults(const Eval& e, std::string_view step, std::string_view name)
        : e_(e), step_(step), name_(name) {}
    void RaiseIf(bool faulty, Fault fault) const {
        if (faulty) [[unlikely]]
            Raise(fault);
    }
    // 1/v, a fault when v is exactly 0; the infinity stands as the value.
    double Reciprocal(double v, Fault fault) const {
        RaiseIf(v == 0, fault);
        return 1 / v;
    }
    [[gnu::noinline, gnu::cold]] void Raise(Fault fault) const {
        *e_.fault = fault;
        if (e_.diagnostics)
            WriteRecord(step_, name_, FaultText(fault), 0, fault);
    }

  private:
    const Eval& e_;
    std::string_view step_;
    std::string_view name_;
};

using Faults = const FunctionFaults&;

// A row per function; synonyms share a row. The comparisons are ordered
// comparisons on doubles, so a NaN argument raises none of the faults (the
// final test catches its NaN), and "== 0" means exactly zero.
struct ZeroArgumentFunction {
    std::string_view names[2];
    double (*value)();
};
struct OneArgumentFunction {
    std::string_view names[2];
    double (*value)(double a, Faults faults);
};
struct TwoArgumentsFunction {
    std::string_view names[2];
    double (*value)(double a, double b, Faults faults);
};
struct ThreeArgumentsFunction {
    std::string_view names[2];
    double (*value)(double a, double a1, double a2);
};

// The C library's generator, brought to the range 0..32767 the formulas are
// written for: glibc's RAND_MAX is 2^31 - 1, and r / 32767 would then leave
// [0, 1] far behind. The high bits are the better ones.
double Random15() {
    constexpr int kScale = RAND_MAX / 32768 + 1;
    return static_cast<double>(std::rand() / kScale);
}

// round, frac and int split a into an integer part and a fraction that both
// carry the sign of a.
double RoundAway(double a) {
    double i;
    const double f = std::modf(a, &i);
    if (std::fabs(f) >= 0.5)
        return i + (f > 0 ? 1 : -1);
    return i;
}

constexpr ZeroArgumentFunction kZeroArgumentFunctions[] = {
    {{"pi"}, [] { return kPi; }},
    {{"e"}, [] { return kE; }},
    {{"rand"}, [] { return Random15() / 32767; }},
};

// clang-format off
constexpr OneArgumentFunction kOneArgumentFunctions[] = {
    {{"sqrt", "sqr"}, [](double a, Faults f) {
        f.RaiseIf(a < 0, Fault::SqrtOfNegative);
        return std::sqrt(a); }},
    {{"exp"}, [](double a, Faults) { return std::exp(a); }},
    {{"ln", "log"}, [](double a, Faults f) {
        f.RaiseIf(a <= 0, Fault::LnOfNonPositive);
        return std::log(a); }},
    {{"log10", "lg"}, [](double a, Faults f) {
        f.RaiseIf(a <= 0, Fault::Log10OfNonPositive);
        return std::log10(a); }},
    {{"log2"}, [](double a, Faults f) {
        f.RaiseIf(a <= 0, Fault::Log2OfNonPositive);
        return std::log10(a) / std::log10(2.0); }},
    {{"abs"}, [](double a, Faults) { return std::fabs(a); }},
    {{"signum", "sign"}, [](double a, Faults) { return a > 0 ? 1.0 : (a < 0 ? -1.0 : 0.0); }},
    {{"delta", "d"}, [](double a, Faults) { return a == 0 ? 1.0 : 0.0; }},
    {{"step"}, [](double a, Faults) { return a > 0 ? 1.0 : (a == 0 ? 0.5 : 0.0); }},
    {{"step_minus", "stepm"}, [](double a, Faults) { return a >= 0 ? 1.0 : 0.0; }},
    {{"step_plus", "stepp"}, [](double a, Faults) { return a > 0 ? 1.0 : 0.0; }},
    {{"zero_upto_zero"}, [](double a, Faults) { return a > 0 ? a : 0.0; }},
    {{"zero_over_zero"}, [](double a, Faults) { return a > 0 ? 0.0 : a; }},
    {{"floor"}, [](double a, Faults) { return std::floor(a); }},
    {{"ceil"}, [](double a, Faults) { return std::ceil(a); }},
    {{"round"}, [](double a, Faults) { return RoundAway(a); }},
    {{"frac"}, [](double a, Faults) { double i; return std::modf(a, &i); }},
    {{"int", "trunc"}, [](double a, Faults) { double i; std::modf(a, &i); return i; }},
    {{"deg2rad", "d2r"}, [](double a, Faults) { return a * 0.017453292519943295; }},
    {{"rad2deg", "r2d"}, [](double a, Faults) { return a * 57.29577951308232; }},
    {{"sin"}, [](double a, Faults) { return std::sin(a); }},
    {{"cos"}, [](double a, Faults) { return std::cos(a); }},
    {{"tg", "tan"}, [](double a, Faults) { return std::tan(a); }},
    {{"ctg", "cot"}, [](double a, Faults f) {
        return f.Reciprocal(std::tan(a), Fault::CotOfZeroTangent); }},
    {{"sec"}, [](double a, Faults f) { return f.Reciprocal(std::cos(a), Fault::SecOfZeroCosine); }},
    {{"cosec", "csc"}, [](double a, Faults f) {
        return f.Reciprocal(std::sin(a), Fault::CscOfZeroSine); }},
    {{"arccos", "acos"}, [](double a, Faults) { return std::acos(a); }},
    {{"arcsin", "asin"}, [](double a, Faults) { return std::asin(a); }},
    {{"arctg", "atan"}, [](double a, Faults) { return std::atan(a); }},
    {{"arcctg", "acot"}, [](double a, Faults) { return 1.5707963267948966 - std::atan(a); }},
    {{"arcsec", "asec"}, [](double a, Faults f) {
        f.RaiseIf(a == 0, Fault::AsecOfZero);
        return std::acos(1 / a); }},
    {{"arccosec", "acsc"}, [](double a, Faults f) {
        f.RaiseIf(a == 0, Fault::AcscOfZero);
        return std::asin(1 / a); }},
    {{"sh", "sinh"}, [](double a, Faults) { return std::sinh(a); }},
    {{"ch", "cosh"}, [](double a, Faults) { return std::cosh(a); }},
    {{"th", "tanh"}, [](double a, Faults) { return std::tanh(a); }},
    {{"cth", "coth"}, [](double a, Faults f) {
        return f.Reciprocal(std::tanh(a), Fault::CothOfZeroTanh); }},
    {{"sech", "sch"}, [](double a, Faults f) {
        return f.Reciprocal(std::cosh(a), Fault::SechOfZeroCosh); }},
    {{"cosech", "csch"}, [](double a, Faults f) {
        return f.Reciprocal(std::sinh(a), Fault::CschOfZeroSinh); }},
    // The textbook formula, not std::asinh: for a below about -1e8 the sum
    // cancels to 0 in doubles, which is the fault.
    {{"arsh", "asinh"}, [](double a, Faults f) {
        const double v = a + std::sqrt(a * a + 1);
        f.RaiseIf(v <= 0, Fault::AsinhLogOfNonPositive);
        return std::log(v); }},
    {{"arch", "acosh"}, [](double a, Faults f) {
        const double q = a * a - 1;
        f.RaiseIf(q < 0, Fault::AcoshOfSquareBelowOne);
        const double v = a + std::sqrt(q);
        f.RaiseIf(v <= 0, Fault::AcoshLogOfNonPositive);
        return std::log(v); }},
    {{"arth", "atanh"}, [](double a, Faults f) {
        f.RaiseIf(1 - a == 0, Fault::AtanhOfOne);
        const double q = (1 + a) / (1 - a);
        f.RaiseIf(q <= 0, Fault::AtanhLogOfNonPositive);
        return 0.5 * std::log(q); }},
    {{"arcth", "acoth"}, [](double a, Faults f) {
        f.RaiseIf(a == 0, Fault::AcothOfZero);
        return 0.5 * std::log((a + 1) / (a - 1)); }},
    {{"arsech", "asech"}, [](double a, Faults f) {
        f.RaiseIf(a == 0, Fault::AsechOfZero);
        const double b = 1 / a;
        return std::log(b + std::sqrt(b * b - 1)); }},
    {{"arcosech", "acsch"}, [](double a, Faults f) {
        f.RaiseIf(a == 0, Fault::AcschOfZero);
        const double b = 1 / a;
        return std::log(b + std::sqrt(b * b + 1)); }},
};

constexpr TwoArgumentsFunction kTwoArgumentsFunctions[] = {
    // rand can reach b, rand_close_open cannot.
    {{"rand"}, [](double a, double b, Faults) { return a + Random15() * (b - a) / 32767; }},
    {{"rand_close_open"}, [](double a, double b, Faults) {
        return a + Random15() * (b - a) / 32768; }},
    {{"min"}, [](double a, double b, Faults) { return b > a ? a : b; }},
    {{"max"}, [](double a, double b, Faults) { return b < a ? a : b; }},
    {{"value_upto_value"}, [](double a, double b, Faults) { return a <= b ? b : a; }},
    {{"value_over_value"}, [](double a, double b, Faults) { return b >= a ? a : b; }},
    {{"mod"}, [](double a, double b, Faults) { return std::fmod(a, b); }},
    {{"pow", "power"}, [](double a, double b, Faults) { return std::pow(a, b); }},
    {{"atan2"}, [](double a, double b, Faults f) {
        f.RaiseIf(b == 0, Fault::Atan2OfZeroB);
        return std::atan2(a, b); }},
    {{"atan2p"}, [](double a, double b, Faults f) {
        f.RaiseIf(b == 0, Fault::Atan2pOfZeroB);
        const double v = std::atan2(a, b);
        return a < 0 ? v + 6.283185307179586 : v; }},
};

constexpr ThreeArgumentsFunction kThreeArgumentsFunctions[] = {
    // 1 when a lies in the closed interval between a1 and a2, in either order.
    {{"impuls"}, [](double a, double a1, double a2) {
        const double low = a1 < a2 ? a1 : a2;
        const double high = a1 < a2 ? a2 : a1;
        return (a >= low && a <= high) ? 1.0 : 0.0; }},
};
// clang-format on

// FNV-1a; the indexes below are open-addressed by it at compile time, so a
// name costs one hash and usually one comparison.
constexpr unsigned NameHash(std::string_view s) {
    unsigned h = 2166136261u;
    for (char c : s)
        h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h;
}

// The rows of one function table by name. A slot holds row * 2 + k for the
// row's k-th name, or -1.
template <class Row, std::size_t N, std::size_t Slots>
class FunctionIndex {
    static_assert((Slots & (Slots - 1)) == 0 && Slots >= 4 * N, "at most half the slots in use");

  public:
    constexpr explicit FunctionIndex(const Row (&rows)[N]) : rows_(rows), slots_{} {
        for (auto& slot : slots_)
            slot = -1;
        std::size_t names = 0;
        for (std::size_t i = 0; i < N; ++i) {
            for (std::size_t k = 0; k < 2; ++k) {
                if (rows[i].names[k].empty())
                    continue;
                std::size_t at = NameHash(rows[i].names[k]) & (Slots - 1);
                while (slots_[at] >= 0)
                    at = (at + 1) & (Slots - 1);
                slots_[at] = static_cast<short>(i * 2 + k);
                ++names;
            }
        }
        count_ = names;
    }
    constexpr std::size_t Names() const { return count_; }
    const Row* Find(std::string_view name) const {
        for (std::size_t at = NameHash(name) & (Slots - 1); slots_[at] >= 0;
             at = (at + 1) & (Slots - 1)) {
            const auto slot = static_cast<std::size_t>(slots_[at]);
            const Row& row = rows_[slot / 2];
            if (row.names[slot % 2] == name)
                return &row;
        }
        return nullptr;
    }

  private:
    const Row* rows_;
    short slots_[Slots];
    std::size_t count_ = 0;
};

constexpr FunctionIndex<ZeroArgumentFunction, 3, 16> kZeroIndex(kZeroArgumentFunctions);
constexpr FunctionIndex<OneArgumentFunction, 44, 256> kOneIndex(kOneArgumentFunctions);
constexpr FunctionIndex<TwoArgumentsFunction, 10, 64> kTwoIndex(kTwoArgumentsFunctions);
constexpr FunctionIndex<ThreeArgumentsFunction, 1, 4> kThreeIndex(kThreeArgumentsFunctions);
static_assert(kZeroIndex.Names() == 3 && kOneIndex.Names() == 75 && kTwoIndex.Names() == 11 &&
              kThreeIndex.Names() == 1);

// ------------------------------------------------------------------- the steps

double EvaluateExpression(const Eval& e, const char* s, int n);

// The sign of an exponent inside a number, s[j] of s[0, n): 1.2e-5.
bool IsExponentSign(const char* s, int j, int n) {
    return j >= 2 && s[j - 1] == 'e' && IsDigit(s[j - 2]) && j + 1 < n && IsDigit(s[j + 1]);
}

// The length of the next operand: the index of the first operator outside
// brackets that does not bind tighter than the pending one. holds is set when
// the operand still holds tighter operators (2+3*4 cuts 3*4 after the '+').
int OperandLength(const Eval& e, const char* s, int n, const Operator& pending, bool& holds) {
    holds = false;
    for (int j = 0; j < n; ++j) {
        const char c = s[j];
        if (c == '(') {
            j = Closing(e, s, j);
            continue;
        }
        const Operator& op = OperatorOf(c);
        if (op.left == 0)
            continue;
        if (j == n - 1)
            Raise(e, Fault::OperatorLast, kCutStep, s, 0,
                  "operator can not be the last in expression");
        if (op.sign && IsExponentSign(s, j, n))
            continue;
        if (op.left <= pending.right)
            return j;
        holds = true;
    }
    return n;
}

double EvaluateLeaf(const Eval& e, const char* s, int n) {
    if (n == 1) {
        switch (s[0]) {
            case 'x':
                return e.x;
            case 'y':
                return e.y;
            case 'z':
                return e.z;
            case 't':
                return e.t;
            default:
                break;
        }
    }
    return ScanNumber(s, n, e.end, *e.fault, e.diagnostics);
}

double CallZero(const Eval& e, std::string_view name) {
    const ZeroArgumentFunction* f = kZeroIndex.Find(name);
    if (f == nullptr) {
        *e.fault = Fault::UnknownZeroArgumentFunction;
        if (e.diagnostics)
            WriteRecord(kZeroStep, name, "unknown function!", 0, *e.fault);
        return 0;
    }
    return f->value();
}

double CallOne(const Eval& e, std::string_view name, const char* arg, int n) {
    const double a = EvaluateExpression(e, arg, n);
    const FunctionFaults faults(e, kOneStep, name);
    const OneArgumentFunction* f = kOneIndex.Find(name);
    if (f == nullptr) {
        faults.Raise(Fault::UnknownOneArgumentFunction);
        return 0;
    }
    return f->value(a, faults);
}

double CallTwo(const Eval& e, std::string_view name, const char* arg, int n, int comma) {
    const double a = EvaluateExpression(e, arg, comma);
    const double b = EvaluateExpression(e, arg + comma + 1, n - comma - 1);
    const FunctionFaults faults(e, kTwoStep, name);
    const TwoArgumentsFunction* f = kTwoIndex.Find(name);
    if (f == nullptr) {
        faults.Raise(Fault::UnknownTwoArgumentsFunction);
        return 0;
    }
    return f->value(a, b, faults);
}

double CallThree(const Eval& e, std::string_view name, const char* arg, int n, int comma1,
                 int comma2) {
    const double a = EvaluateExpression(e, arg, comma1);
    const double a1 = EvaluateExpression(e, arg + comma1 + 1, comma2 - comma1 - 1);
    const double a2 = EvaluateExpression(e, arg + comma2 + 1, n - comma2 - 1);
    const ThreeArgumentsFunction* f = kThreeIndex.Find(name);
    if (f == nullptr) {
        // No table text of its own: the two-argument one stands for it.
        FunctionFaults(e, kThreeStep, name).Raise(Fault::UnknownTwoArgumentsFunction);
        return 0;
    }
    return f->value(a, a1, a2);
}

[[gnu::noinline, gnu::cold]] void RaiseTooManyArguments(const Eval& e, const char* s,
                                                        std::string_view name,
                                                        std::string_view args) {
    *e.fault = Fault::TooManyArguments;
    if (e.diagnostics) {
        WriteRecord(kOperandStep, Rest(e, s),
                    (Message() << "too much arguments (=" << 4 << ") in function " << name << "("
                               << args << "), while maximum number of arguments is " << 3 << "!")
                        .Text(),
                    0, Fault::TooManyArguments);
    }
}

// s[0, n) is name(arguments): the '(' at first, the ')' last.
[[gnu::noinline]] double EvaluateCall(const Eval& e, const char* s, int first, int n) {
    const std::string_view name(s, static_cast<std::size_t>(first));
    const char* arg = s + first + 1;
    const int length = n - first - 2;
    int comma[2] = {0, 0};
    int count = 0;
    if (length > 0) {
        count = 1;
        for (int j = 0; j < length; ++j) {
            if (arg[j] == '(') {
                j = Closing(e, arg, j);
            } else if (arg[j] == ',') {
                if (count < 3)
                    comma[count - 1] = j;
                if (++count == 4) {
                    RaiseTooManyArguments(e, s, name,
                                          std::string_view(arg, static_cast<std::size_t>(length)));
                    return 0;
                }
            }
        }
    }
    switch (count) {
        case 0:
            return CallZero(e, name);
        case 1:
            return CallOne(e, name, arg, length);
        case 2:
            return CallTwo(e, name, arg, length, comma[0]);
        default:
            return CallThree(e, name, arg, length, comma[0], comma[1]);
    }
}

// One operand: a bracket group, a call, a variable, a number or a constant.
double EvaluateOperand(const Eval& e, const char* s, int n) {
    const void* open =
        e.close != nullptr && n > 0 ? std::memchr(s, '(', static_cast<std::size_t>(n)) : nullptr;
    if (open == nullptr)
        return EvaluateLeaf(e, s, n);
    const auto first = static_cast<int>(static_cast<const char*>(open) - s);
    const int close = Closing(e, s, first);
    if (close != n - 1) {
        // (2)3 and sin(x)cos(x): nothing may follow the group.
        Raise(e, Fault::TextAfterGroup, kOperandStep, s, close + 1,
              FaultText(Fault::TextAfterGroup));
        Raise(e, Fault::WrongExpression, kOperandStep, s, close + 1, "wrong expression!");
        return 0;
    }
    if (first == 0)
        return EvaluateExpression(e, s + 1, n - 2);
    return EvaluateCall(e, s, first, n);
}

// The recursion of the evaluation runs through here: one level per bracket
// group (this frame and EvaluateOperand's), one per function call (plus
// EvaluateCall's and the Call step's) and one per '^' of a chain of powers.
// 1023 characters allow at most 511 bracket levels, 511 powers or 340 nested
// calls (d(d(...))). Stack per level, measured on x86-64 by painting a
// thread's stack and scanning it afterwards: g++ 12 -O2 144 bytes per bracket
// level, 136 per power, 258 per one-argument call; -O0 160 and 353; clang 14
// with AddressSanitizer 352 and 885. The deepest text thus takes about 100 KB
// (-O2; 300 KB with AddressSanitizer) on top of the entry's 14 KB, well inside
// the 8 MB default thread stack and the 512 KB some platforms give secondary
// threads.
double EvaluateExpression(const Eval& e, const char* s, int n) {
    if (n <= 0) {
        Raise(e, Fault::EmptyExpression, kExpressionStep, s, 0, "empty expression!");
        return 0;
    }
    int i = 0;
    const Operator* pending = kNoOperator;
    double result = 0;
    if (const Operator& first = OperatorOf(s[0]); first.left != 0) {
        if (first.sign) {
            // A leading sign applies to the whole first term: -2^2 is -4.
            pending = &first;
            i = 1;
        } else {
            // The empty first operand then raises codes 16 and 7 as well.
            RaiseOperatorFirst(e, s, s[0]);
        }
    }
    while (i < n) {
        bool holds = false;
        const int m = OperandLength(e, s + i, n - i, *pending, holds);
        if (m == 0)
            Raise(e, Fault::TwoOperators, kExpressionStep, s, i, "two operators follow");
        const double value = holds ? EvaluateExpression(e, s + i, m) : EvaluateOperand(e, s + i, m);
        if (pending->zeroOperand != Fault::None && value == 0)
            Raise(e, pending->zeroOperand, kExpressionStep, s, i, "divide by 0!");
        result = pending->fold(result, value);
        i += m;
        if (i < n)
            pending = &OperatorOf(s[i++]);
    }
    return result;
}

// NaN and infinity in the final value; an infinite intermediate that the rest
// turns finite (1/exp(1000)) is no fault.
bool ResultIsFaulty(const Eval& e, double value, const char* text) {
    if (std::isnan(value)) {
        Raise(e, Fault::ResultNaN, kResultStep, text, 0, "result is NAN");
        return true;
    }
    if (std::isinf(value)) {
        Raise(e, Fault::ResultInfinite, kResultStep, text, 0, "result is INF");
        return true;
    }
    return false;
}

struct Variables {
    double x, y, z, t;
};

// Inlined into the entry: it runs on every keystroke.
[[gnu::always_inline]] inline double Evaluate(const char* expression, const Variables& v,
                                              Fault& fault, int diagnostics) {
    char prepared[kLength];
    const PreparedText text = PrepareChecked(expression, prepared);
    const int n = text.length;
    if (n >= 0 && IsHelpRequest(std::string_view(prepared, static_cast<std::size_t>(n)))) {
        const std::string_view help = HelpText();
        std::fwrite(help.data(), 1, help.size(), stdout);
        return 0;
    }
    if (!text.clean) {
        // The check finds the fault again, in its order, and writes its records.
        fault = CheckExpression(expression, diagnostics);
        if (fault != Fault::None) {
            ReportFault(kEntry, expression, "", 0, fault, diagnostics);
            return Code(fault);
        }
    }
    short close[kLength];
    const short* pairs = nullptr;
    if (text.hasBrackets) {
        PairBrackets(prepared, n, close);
        pairs = close;
    }
    const Eval e{v.x, v.y, v.z, v.t, &fault, diagnostics, prepared, prepared + n, pairs};
    const double value = EvaluateExpression(e, prepared, n);
    if (fault != Fault::None) {
        ReportFault(kEntry, expression, "", 0, fault, diagnostics);
        return Code(fault);
    }
    if (ResultIsFaulty(e, value, prepared)) {
        ReportFault(kEntry, expression, "result is not correct due to error", 0, fault,
                    diagnostics);
        // The sign of a NaN depends on which build of the maths library made
        // it (acos(2) is "-nan" from one, "nan" from another): one NaN for all.
        if (std::isnan(value))
            return std::numeric_limits<double>::quiet_NaN();
    }
    return value;
}

}  // namespace
}  // namespace evaluator

double eval_math_expression_xyzt(const char* expression, double x, double y, double z, double t,
                                 int& code, int diagnostics) {
    evaluator::Fault fault = evaluator::Fault::None;
    const double value = evaluator::Evaluate(expression != nullptr ? expression : "", {x, y, z, t},
                                             fault, diagnostics);
    code = evaluator::Code(fault);
    return value;
}
