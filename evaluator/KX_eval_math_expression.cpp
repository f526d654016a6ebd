// The evaluator has no token list and no operator stack. It walks the prepared
// text from left to right, cuts off one operand at the first free operator
// (one outside brackets that does not bind tighter than the pending one),
// evaluates that operand, recursively when it still holds tighter operators,
// and folds it into a running result. Every fault sets the code and goes on;
// the entry decides from the final code what the caller gets.
#include "evaluator/KX_eval_math_expression.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string_view>

#include "base/NumberText.h"

namespace {

constexpr int kLength = KX_MATH_EXPRESSION_LENGTH;
constexpr std::size_t kMessageSize = 5120;

constexpr ME_TYPE kE = 2.718281828459045;
constexpr ME_TYPE kPi = 3.141592653589793;

// ---------------------------------------------------------------- fault table

constexpr const char* kFaultText[] = {
    "no error",
    "error",
    "wrong symbol",
    "too long expression, can not be more than %d symbols",
    "empty expression",
    "wrong expression",
    "too_much_arguments in function, no alowed functions with number of arguments > 2",
    "empty variable",
    "unknown function",
    "unknown zero argument function",
    "unknown one argument function",
    "unknown two arguments function",
    "expression result is NAN",
    "expression result is INF",
    "expression result is HUGE_VAL",
    "operator can not be the last in expression",
    "two operators_follow in the expression",
    "power operator stands first",
    "divide by 0",
    "error on left bracket",
    "error on rigth bracket",
    "too much rigth brackets",
    "too much left brackets",
    "last rigth bracket must be last",
    "left bracket must be first",
    "rigth left bracket is out of expression",
    "too much 'e' in number",
    "too much decimal points in number",
    "sign '+' or '-' before 'e' in number",
    "too much signs '+' or '-' in number",
    "negative argument: a < 0 in function sqrt(a) or sqr(a)",
    "non-positive argument: a <= 0 in function ln(a) or log(a)",
    "non-positive argument: a <= 0 in function log10(a) or lg(a)",
    "non-positive argument: a <= 0 in function log2(a)",
    "tg(a) = 0 value in function cot(a) or ctg(a) = 1/tg(a)",
    "cos(a) = 0 value in function sec(a) = 1/cos(a)",
    "sin(a) = 0 value in function csc(a) = cosec() = 1/sin(a)",
    "a = 0 value in function asec(a) or arcsec(a) = arccos(1/a)",
    "a = 0 value in function arccosec(a) = arcsin(1/a)",
    "th(a) = 0 value in function coth(a) or cth(a) = 1/th(a)",
    "ch(a) = 0 value in function sch(a) or sech(a) = 1/ch(a)",
    "sh(a) = 0 value in function csch(a) or cosech(a) = 1/sh(a)",
    "a + sqrt(a^2+1) <= 0 value in function asinh(a) or arsh(a) = log(a + sqrt(a^2+1))",
    "a^2-1 < 0 value in function acosh(a) or arch(a) = log(a + sqrt(a^2-1))",
    "a + sqrt(a^2-1) <= 0 value in function acosh(a) or arch(a) = log(a + sqrt(a^2-1))",
    "(1-a) = 0 value in function atanh(a) or function arth(a) = log((1+a)/(1-a))/2",
    "(1+a)/(1-a) <= 0 value in function atanh(a) or arth(a) = log((1+a)/(1-a))/2",
    "a = 0 value in function acoth(a) or arcth(a) = arth(1/a)",
    "a = 0 value in function asech(a) or arsech(a) = arch(1/a)",
    "a = 0 value in function acsch(a) or arcosech(a) = arsh(1/a)",
    "b = 0 value in function atan2(a,b) = arctg(a/b)!",
    "b = 0 value in function atan2(a,b) = arctg(a/b)",
};
constexpr int kFaultCount = static_cast<int>(std::size(kFaultText));
static_assert(kFaultCount == 52);

// --------------------------------------------------------------- text output

// One formatting argument; the patterns use %c, %d and %s, filled in order.
struct Arg {
    enum class Kind { Char, Int, Text } kind;
    char c = 0;
    long long i = 0;
    std::string_view s;
    Arg(char v) : kind(Kind::Char), c(v) {}
    Arg(int v) : kind(Kind::Int), i(v) {}
    Arg(long long v) : kind(Kind::Int), i(v) {}
    Arg(std::string_view v) : kind(Kind::Text), s(v) {}
};

// Integer text in the C locale, written at the end of out.
std::string_view IntText(long long value, char (&out)[24]) {
    unsigned long long magnitude = value < 0 ? 0ULL - static_cast<unsigned long long>(value)
                                             : static_cast<unsigned long long>(value);
    char* p = out + sizeof out;
    do {
        *--p = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0)
        *--p = '-';
    return {p, static_cast<std::size_t>(out + sizeof out - p)};
}

// A printf subset that never writes past size - 1 characters and always
// terminates; returns the text written.
std::string_view FormatInto(char* out, std::size_t size, const char* pattern,
                            std::initializer_list<Arg> args) {
    std::size_t used = 0;
    auto put = [&](std::string_view piece) {
        const std::size_t room = size - 1 - used;
        const std::size_t n = piece.size() < room ? piece.size() : room;
        std::memcpy(out + used, piece.data(), n);
        used += n;
    };
    const Arg* next = args.begin();
    for (const char* p = pattern; *p != '\0'; ++p) {
        if (p[0] == '%' && (p[1] == 'c' || p[1] == 'd' || p[1] == 's') && next != args.end()) {
            char number[24];
            switch (next->kind) {
                case Arg::Kind::Char:
                    put(std::string_view(&next->c, 1));
                    break;
                case Arg::Kind::Int:
                    put(IntText(next->i, number));
                    break;
                case Arg::Kind::Text:
                    put(next->s);
                    break;
            }
            ++next;
            ++p;
        } else {
            put(std::string_view(p, 1));
        }
    }
    out[used] = '\0';
    return {out, used};
}

// Messages with placeholders are built here. One buffer per thread rather
// than per process, so that two threads evaluating at once cannot garble
// each other's records; nothing but the records reads it.
thread_local char tMessage[kMessageSize];

// Standard error through a small buffer, so that a record costs a few writes
// rather than one per piece. Long texts pass straight through.
class ErrorStream {
  public:
    ~ErrorStream() { Flush(); }
    void Put(std::string_view s) {
        if (s.size() > sizeof buffer_ - used_) {
            Flush();
            if (s.size() > sizeof buffer_) {
                std::fwrite(s.data(), 1, s.size(), stderr);
                return;
            }
        }
        std::memcpy(buffer_ + used_, s.data(), s.size());
        used_ += s.size();
    }
    void Put(long long value) {
        char number[24];
        Put(IntText(value, number));
    }
    void Flush() {
        if (used_ != 0)
            std::fwrite(buffer_, 1, used_, stderr);
        used_ = 0;
    }

  private:
    char buffer_[512];
    std::size_t used_ = 0;
};

constexpr std::string_view kRule = "---------------------------------------------------\n";
static_assert(kRule.size() == 52);

[[gnu::noinline]] void WriteRecord(std::string_view routine, std::string_view text,
                                   std::string_view message, long long position, int code) {
    ErrorStream err;
    err.Put(kRule);
    err.Put(routine);
    err.Put("(): ERROR in math expression at the position ");
    err.Put(position + 1);
    err.Put(":\n'");
    err.Put(text);
    err.Put("'\n");
    err.Put(kRule);
    if (!message.empty()) {
        err.Put("Error code = ");
        err.Put(static_cast<long long>(code));
        err.Put(", error message: '");
        err.Put(message);
        err.Put("'\n");
        err.Put(kRule);
    }
}

std::string_view NulText(const char* text) {
    return text != nullptr ? std::string_view(text) : std::string_view();
}

// --------------------------------------------------------- character classes

constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

constexpr char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr std::array<bool, 256> kAllowed = [] {
    std::array<bool, 256> allowed{};
    for (int c = 'a'; c <= 'z'; ++c)
        allowed[static_cast<std::size_t>(c)] = true;
    for (int c = 'A'; c <= 'Z'; ++c)
        allowed[static_cast<std::size_t>(c)] = true;
    for (int c = '0'; c <= '9'; ++c)
        allowed[static_cast<std::size_t>(c)] = true;
    for (char c : std::string_view(".,_()+-/*^ "))
        allowed[static_cast<unsigned char>(c)] = true;
    return allowed;
}();

// The length up to the bound: a text of 100 KB is not walked to its end just
// to learn that it is too long.
int BoundedLength(const char* text) {
    int n = 0;
    while (n < kLength && text[n] != '\0')
        ++n;
    return n;
}

// ------------------------------------------------------------ evaluation state

// What every step of one evaluation shares. The bracket pairs are found once
// for the whole prepared text: the steps then skip a group in one step instead
// of walking it again at every level, which keeps deep nesting linear.
struct Eval {
    ME_TYPE x, y, z, t;
    int* code;
    int diagnostics;
    const char* base;    // the prepared text
    const char* end;     // its terminating NUL: a record shows a part up to here
    const short* close;  // close[i]: index of the ')' that closes the '(' at base[i]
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
[[gnu::noinline, gnu::cold]] void Fault(const Eval& e, int code, const char* routine,
                                        const char* part, int position, const char* message) {
    *e.code = code;
    if (e.diagnostics)
        WriteRecord(routine, Rest(e, part), message, position, code);
}

[[gnu::noinline, gnu::cold]] void FaultChar(const Eval& e, int code, const char* routine,
                                            const char* part, int position, const char* pattern,
                                            char c) {
    *e.code = code;
    if (e.diagnostics) {
        WriteRecord(routine, Rest(e, part), FormatInto(tMessage, kMessageSize, pattern, {c}),
                    position, code);
    }
}

// A function's fault: the record's text is the function's name.
[[gnu::noinline, gnu::cold]] void FunctionFault(const Eval& e, int code, const char* routine,
                                                std::string_view name) {
    *e.code = code;
    if (e.diagnostics)
        WriteRecord(routine, name, kFaultText[code], 0, code);
}

// ------------------------------------------------------------- number scanner

struct NamedConstant {
    std::string_view name;
    ME_TYPE value;
};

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
    for (int i = 0; i < n; ++i) {
        if (Lower(s[i]) != name[static_cast<std::size_t>(i)])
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

// The scanner proper; records show text from s up to end.
class NumberScan {
  public:
    NumberScan(int& code, int diagnostics, const char* end)
        : code_(code), diagnostics_(diagnostics), end_(end) {}

    ME_TYPE Value(const char* s, int n) {
        // A leading sign is the value of the rest with that sign. The signs are
        // counted in a loop, not by recursion, so that a text of signs cannot
        // run deep.
        bool negative = false;
        for (;;) {
            if (n <= 0) {
                Fault(s, 0, "Empty variable!", 7);
                return negative ? -0.0 : 0.0;
            }
            if (n == 1) {
                ME_TYPE v;
                if (s[0] == 'e' || s[0] == 'E') {
                    v = kE;
                } else if (IsDigit(s[0])) {
                    v = s[0] - '0';
                } else {
                    FaultChar(s, 0, "wrong symbol '%c'!", s[0], 2);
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
                        FaultChar(s, i, "Signs before 'e' in the number: wrong symbol '%c'!", c,
                                  28);
                        return 0;
                    }
                    if (sign) {
                        FaultChar(s, i, "Too much signs in the number: wrong symbol '%c'!", c, 29);
                        return 0;
                    }
                    sign = true;
                    break;
                case '.':
                    if (point)
                        FaultChar(s, i, "Too much points in the number: wrong symbol '%c'!", c, 27);
                    point = true;
                    break;
                case 'e':
                case 'E':
                    if (exponent)
                        FaultChar(s, i, "Too much 'e' in the number: wrong symbol '%c'!", c, 26);
                    exponent = true;
                    break;
                default:
                    FaultChar(s, i, "wrong symbol '%c' in the number!", c, 2);
                    break;
            }
        }
        // The longest leading part that reads as a number in the C locale, as
        // strtod takes it: "1e-0.6" is 1, "1.2.3" is 1.2, "e2" is 0.
        const ME_TYPE v = ParseDouble(std::string_view(s, static_cast<std::size_t>(n)));
        return negative ? -v : v;
    }

  private:
    [[gnu::noinline, gnu::cold]] void Fault(const char* s, int position, const char* message,
                                            int code) {
        code_ = code;
        if (diagnostics_)
            WriteRecord("evaluate_number", Text(s), message, position, code);
    }
    [[gnu::noinline, gnu::cold]] void FaultChar(const char* s, int position, const char* pattern,
                                                char c, int code) {
        code_ = code;
        if (diagnostics_) {
            WriteRecord("evaluate_number", Text(s),
                        FormatInto(tMessage, kMessageSize, pattern, {c}), position, code);
        }
    }
    std::string_view Text(const char* s) const { return {s, static_cast<std::size_t>(end_ - s)}; }

    int& code_;
    int diagnostics_;
    const char* end_;
};

// ------------------------------------------------------------- function tables

// FNV-1a; the tables below are open-addressed by it at compile time, so a
// name costs one hash and usually one comparison.
constexpr unsigned NameHash(std::string_view s) {
    unsigned h = 2166136261u;
    for (char c : s)
        h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h;
}

template <class Entry, std::size_t N, std::size_t Slots>
class NameTable {
  public:
    constexpr explicit NameTable(const Entry (&entries)[N]) : entries_{}, slots_{} {
        static_assert((Slots & (Slots - 1)) == 0 && Slots >= 2 * N);
        for (std::size_t i = 0; i < N; ++i)
            entries_[i] = entries[i];
        for (auto& s : slots_)
            s = -1;
        for (std::size_t i = 0; i < N; ++i) {
            std::size_t at = NameHash(entries[i].name) & (Slots - 1);
            while (slots_[at] >= 0)
                at = (at + 1) & (Slots - 1);
            slots_[at] = static_cast<short>(i);
        }
    }
    const Entry* Find(std::string_view name) const {
        for (std::size_t at = NameHash(name) & (Slots - 1); slots_[at] >= 0;
             at = (at + 1) & (Slots - 1)) {
            const Entry& entry = entries_[static_cast<std::size_t>(slots_[at])];
            if (entry.name == name)
                return &entry;
        }
        return nullptr;
    }

  private:
    Entry entries_[N];
    short slots_[Slots];
};

enum class F0 : unsigned char { Pi, E, Rand };
// clang-format off
enum class F1 : unsigned char {
    Sqrt, Exp, Ln, Log10, Log2, Abs, Sign, Delta, Step, StepMinus, StepPlus, ZeroUpto, ZeroOver,
    Floor, Ceil, Round, Frac, Int, Deg2Rad, Rad2Deg, Sin, Cos, Tan, Cot, Sec, Csc, Acos, Asin,
    Atan, Acot, Asec, Acsc, Sinh, Cosh, Tanh, Coth, Sech, Csch, Asinh, Acosh, Atanh, Acoth, Asech,
    Acsch,
};
enum class F2 : unsigned char {
    Rand, RandCloseOpen, Min, Max, ValueUpto, ValueOver, Mod, Pow, Atan2, Atan2p,
};
// clang-format on

template <class Id>
struct Named {
    std::string_view name;
    Id id;
};

constexpr Named<F0> kZeroArgument[] = {{"pi", F0::Pi}, {"e", F0::E}, {"rand", F0::Rand}};

// Synonyms share a line.
// clang-format off
constexpr Named<F1> kOneArgument[] = {
    {"sqrt", F1::Sqrt}, {"sqr", F1::Sqrt},
    {"exp", F1::Exp},
    {"ln", F1::Ln}, {"log", F1::Ln},
    {"log10", F1::Log10}, {"lg", F1::Log10},
    {"log2", F1::Log2},
    {"abs", F1::Abs},
    {"signum", F1::Sign}, {"sign", F1::Sign},
    {"delta", F1::Delta}, {"d", F1::Delta},
    {"step", F1::Step},
    {"step_minus", F1::StepMinus}, {"stepm", F1::StepMinus},
    {"step_plus", F1::StepPlus}, {"stepp", F1::StepPlus},
    {"zero_upto_zero", F1::ZeroUpto},
    {"zero_over_zero", F1::ZeroOver},
    {"floor", F1::Floor},
    {"ceil", F1::Ceil},
    {"round", F1::Round},
    {"frac", F1::Frac},
    {"int", F1::Int}, {"trunc", F1::Int},
    {"deg2rad", F1::Deg2Rad}, {"d2r", F1::Deg2Rad},
    {"rad2deg", F1::Rad2Deg}, {"r2d", F1::Rad2Deg},
    {"sin", F1::Sin},
    {"cos", F1::Cos},
    {"tg", F1::Tan}, {"tan", F1::Tan},
    {"ctg", F1::Cot}, {"cot", F1::Cot},
    {"sec", F1::Sec},
    {"cosec", F1::Csc}, {"csc", F1::Csc},
    {"arccos", F1::Acos}, {"acos", F1::Acos},
    {"arcsin", F1::Asin}, {"asin", F1::Asin},
    {"arctg", F1::Atan}, {"atan", F1::Atan},
    {"arcctg", F1::Acot}, {"acot", F1::Acot},
    {"arcsec", F1::Asec}, {"asec", F1::Asec},
    {"arccosec", F1::Acsc}, {"acsc", F1::Acsc},
    {"sh", F1::Sinh}, {"sinh", F1::Sinh},
    {"ch", F1::Cosh}, {"cosh", F1::Cosh},
    {"th", F1::Tanh}, {"tanh", F1::Tanh},
    {"cth", F1::Coth}, {"coth", F1::Coth},
    {"sech", F1::Sech}, {"sch", F1::Sech},
    {"cosech", F1::Csch}, {"csch", F1::Csch},
    {"arsh", F1::Asinh}, {"asinh", F1::Asinh},
    {"arch", F1::Acosh}, {"acosh", F1::Acosh},
    {"arth", F1::Atanh}, {"atanh", F1::Atanh},
    {"arcth", F1::Acoth}, {"acoth", F1::Acoth},
    {"arsech", F1::Asech}, {"asech", F1::Asech},
    {"arcosech", F1::Acsch}, {"acsch", F1::Acsch},
};
// clang-format on
static_assert(std::size(kOneArgument) == 75);

constexpr Named<F2> kTwoArguments[] = {
    {"rand", F2::Rand},
    {"rand_close_open", F2::RandCloseOpen},
    {"min", F2::Min},
    {"max", F2::Max},
    {"value_upto_value", F2::ValueUpto},
    {"value_over_value", F2::ValueOver},
    {"mod", F2::Mod},
    {"pow", F2::Pow},
    {"power", F2::Pow},
    {"atan2", F2::Atan2},
    {"atan2p", F2::Atan2p},
};
static_assert(std::size(kTwoArguments) == 11);

constexpr NameTable<Named<F0>, 3, 8> kZeroTable(kZeroArgument);
constexpr NameTable<Named<F1>, 75, 256> kOneTable(kOneArgument);
constexpr NameTable<Named<F2>, 11, 32> kTwoTable(kTwoArguments);

// The C library's generator, brought to the range 0..32767 the formulas are
// written for: glibc's RAND_MAX is 2^31 - 1, and r / 32767 would then leave
// [0, 1] far behind. The high bits are the better ones.
ME_TYPE Random15() {
    constexpr long long kScale = static_cast<long long>(RAND_MAX) / 32768 + 1;
    return static_cast<ME_TYPE>(std::rand() / kScale);
}

// ----------------------------------------------------------- evaluation steps

constexpr const char* kExpressionStep = "eval_correct_math_expression_xyzt";
constexpr const char* kCutStep = "find_first_free_operator_pos";
constexpr const char* kOperandStep = "eval_math_operand_xyzt";
constexpr const char* kZeroStep = "eval_no_argument_function";
constexpr const char* kOneStep = "eval_one_argument_function_xyzt";
constexpr const char* kTwoStep = "eval_two_arguments_function_xyzt";
constexpr const char* kThreeStep = "eval_three_arguments_function_xyzt";
constexpr const char* kResultStep = "test_for_KX_math_expression_result_correction";
constexpr const char* kEntry = "eval_math_expression_xyzt";

ME_TYPE eval_correct_math_expression_xyzt(const Eval& e, const char* s, int n);

bool IsOperator(char c) {
    return c == '+' || c == '-' || c == '*' || c == '/' || c == '^';
}

// The length of the next operand: the index of the first operator outside
// brackets that does not bind tighter than the pending one. holds is set when
// the operand still holds tighter operators (2+3*4 cuts 3*4 after the '+').
int find_first_free_operator_pos(const Eval& e, const char* s, int n, char pending, bool& holds) {
    holds = false;
    for (int j = 0; j < n; ++j) {
        const char c = s[j];
        if (c == '(') {
            j = Closing(e, s, j);
            continue;
        }
        if (!IsOperator(c))
            continue;
        if (j == n - 1)
            Fault(e, 15, kCutStep, s, 0, "operator can not be the last in expression");
        switch (c) {
            case '*':
            case '/':
                if (pending == '+' || pending == '-') {
                    holds = true;
                    continue;
                }
                return j;
            case '+':
            case '-':
                // The sign of an exponent inside a number: 1.2e-5.
                if (j >= 2 && s[j - 1] == 'e' && IsDigit(s[j - 2]) && j + 1 < n &&
                    IsDigit(s[j + 1])) {
                    continue;
                }
                return j;
            default:  // '^' binds tighter than any pending operator and groups from the right
                if (pending != 0) {
                    holds = true;
                    continue;
                }
                return j;
        }
    }
    return n;
}

ME_TYPE eval_variable_or_number_xyzt(const Eval& e, const char* s, int n) {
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
    return NumberScan(*e.code, e.diagnostics, e.end).Value(s, n);
}

ME_TYPE eval_no_argument_function(const Eval& e, std::string_view name) {
    const Named<F0>* f = kZeroTable.Find(name);
    if (f == nullptr) {
        *e.code = 9;
        if (e.diagnostics)
            WriteRecord(kZeroStep, name, "unknown function!", 0, 9);
        return 0;
    }
    switch (f->id) {
        case F0::Pi:
            return kPi;
        case F0::E:
            return kE;
        case F0::Rand:
            return Random15() / 32767;
    }
    return 0;
}

// round, frac and int split a into an integer part and a fraction that both
// carry the sign of a.
ME_TYPE RoundAway(ME_TYPE a) {
    ME_TYPE i;
    const ME_TYPE f = std::modf(a, &i);
    if (std::fabs(f) >= 0.5)
        return i + (f > 0 ? 1 : -1);
    return i;
}

ME_TYPE ApplyOne(const Eval& e, F1 id, ME_TYPE a, std::string_view name) {
    auto fault = [&](int code) { FunctionFault(e, code, kOneStep, name); };
    // 1/f(a), a fault when f(a) is exactly 0; the infinity stands as the value.
    auto reciprocal = [&](ME_TYPE v, int code) {
        if (v == 0)
            fault(code);
        return 1 / v;
    };
    switch (id) {
        case F1::Sqrt:
            if (a < 0)
                fault(30);
            return std::sqrt(a);
        case F1::Exp:
            return std::exp(a);
        case F1::Ln:
            if (a <= 0)
                fault(31);
            return std::log(a);
        case F1::Log10:
            if (a <= 0)
                fault(32);
            return std::log10(a);
        case F1::Log2:
            if (a <= 0)
                fault(33);
            return std::log10(a) / std::log10(2.0);
        case F1::Abs:
            return std::fabs(a);
        case F1::Sign:
            return a > 0 ? 1 : (a < 0 ? -1 : 0);
        case F1::Delta:
            return a == 0 ? 1 : 0;
        case F1::Step:
            return a > 0 ? 1 : (a == 0 ? 0.5 : 0);
        case F1::StepMinus:
            return a >= 0 ? 1 : 0;
        case F1::StepPlus:
            return a > 0 ? 1 : 0;
        case F1::ZeroUpto:
            return a > 0 ? a : 0;
        case F1::ZeroOver:
            return a > 0 ? 0 : a;
        case F1::Floor:
            return std::floor(a);
        case F1::Ceil:
            return std::ceil(a);
        case F1::Round:
            return RoundAway(a);
        case F1::Frac: {
            ME_TYPE i;
            return std::modf(a, &i);
        }
        case F1::Int: {
            ME_TYPE i;
            std::modf(a, &i);
            return i;
        }
        case F1::Deg2Rad:
            return a * 0.017453292519943295;
        case F1::Rad2Deg:
            return a * 57.29577951308232;
        case F1::Sin:
            return std::sin(a);
        case F1::Cos:
            return std::cos(a);
        case F1::Tan:
            return std::tan(a);
        case F1::Cot:
            return reciprocal(std::tan(a), 34);
        case F1::Sec:
            return reciprocal(std::cos(a), 35);
        case F1::Csc:
            return reciprocal(std::sin(a), 36);
        case F1::Acos:
            return std::acos(a);
        case F1::Asin:
            return std::asin(a);
        case F1::Atan:
            return std::atan(a);
        case F1::Acot:
            return 1.5707963267948966 - std::atan(a);
        case F1::Asec:
            if (a == 0)
                fault(37);
            return std::acos(1 / a);
        case F1::Acsc:
            if (a == 0)
                fault(38);
            return std::asin(1 / a);
        case F1::Sinh:
            return std::sinh(a);
        case F1::Cosh:
            return std::cosh(a);
        case F1::Tanh:
            return std::tanh(a);
        case F1::Coth:
            return reciprocal(std::tanh(a), 39);
        case F1::Sech:
            return reciprocal(std::cosh(a), 40);
        case F1::Csch:
            return reciprocal(std::sinh(a), 41);
        case F1::Asinh: {
            // The textbook formula, not std::asinh: for a below about -1e8 the
            // sum cancels to 0 in doubles, which is fault 42.
            const ME_TYPE v = a + std::sqrt(a * a + 1);
            if (v <= 0)
                fault(42);
            return std::log(v);
        }
        case F1::Acosh: {
            const ME_TYPE q = a * a - 1;
            if (q < 0)
                fault(43);
            const ME_TYPE v = a + std::sqrt(q);
            if (v <= 0)
                fault(44);
            return std::log(v);
        }
        case F1::Atanh: {
            if (1 - a == 0)
                fault(45);
            const ME_TYPE q = (1 + a) / (1 - a);
            if (q <= 0)
                fault(46);
            return 0.5 * std::log(q);
        }
        case F1::Acoth:
            if (a == 0)
                fault(47);
            return 0.5 * std::log((a + 1) / (a - 1));
        case F1::Asech: {
            if (a == 0)
                fault(48);
            const ME_TYPE b = 1 / a;
            return std::log(b + std::sqrt(b * b - 1));
        }
        case F1::Acsch: {
            if (a == 0)
                fault(49);
            const ME_TYPE b = 1 / a;
            return std::log(b + std::sqrt(b * b + 1));
        }
    }
    return 0;
}

ME_TYPE eval_one_argument_function_xyzt(const Eval& e, std::string_view name, const char* arg,
                                        int n) {
    const ME_TYPE a = eval_correct_math_expression_xyzt(e, arg, n);
    const Named<F1>* f = kOneTable.Find(name);
    if (f == nullptr) {
        FunctionFault(e, 10, kOneStep, name);
        return 0;
    }
    return ApplyOne(e, f->id, a, name);
}

ME_TYPE eval_two_arguments_function_xyzt(const Eval& e, std::string_view name, const char* arg,
                                         int n, int comma) {
    const ME_TYPE a = eval_correct_math_expression_xyzt(e, arg, comma);
    const ME_TYPE b = eval_correct_math_expression_xyzt(e, arg + comma + 1, n - comma - 1);
    const Named<F2>* f = kTwoTable.Find(name);
    if (f == nullptr) {
        FunctionFault(e, 11, kTwoStep, name);
        return 0;
    }
    switch (f->id) {
        case F2::Rand:
            return a + Random15() * (b - a) / 32767;
        case F2::RandCloseOpen:
            return a + Random15() * (b - a) / 32768;
        case F2::Min:
            return b > a ? a : b;
        case F2::Max:
            return b < a ? a : b;
        case F2::ValueUpto:
            return a <= b ? b : a;
        case F2::ValueOver:
            return b >= a ? a : b;
        case F2::Mod:
            return std::fmod(a, b);
        case F2::Pow:
            return std::pow(a, b);
        case F2::Atan2:
            if (b == 0)
                FunctionFault(e, 50, kTwoStep, name);
            return std::atan2(a, b);
        case F2::Atan2p: {
            if (b == 0)
                FunctionFault(e, 51, kTwoStep, name);
            const ME_TYPE v = std::atan2(a, b);
            return a < 0 ? v + 6.283185307179586 : v;
        }
    }
    return 0;
}

ME_TYPE eval_three_arguments_function_xyzt(const Eval& e, std::string_view name, const char* arg,
                                           int n, int comma1, int comma2) {
    const ME_TYPE a = eval_correct_math_expression_xyzt(e, arg, comma1);
    const ME_TYPE a1 = eval_correct_math_expression_xyzt(e, arg + comma1 + 1, comma2 - comma1 - 1);
    const ME_TYPE a2 = eval_correct_math_expression_xyzt(e, arg + comma2 + 1, n - comma2 - 1);
    if (name != "impuls") {
        FunctionFault(e, 11, kThreeStep, name);
        return 0;
    }
    const ME_TYPE low = a1 < a2 ? a1 : a2;
    const ME_TYPE high = a1 < a2 ? a2 : a1;
    return (a >= low && a <= high) ? 1 : 0;
}

[[gnu::noinline, gnu::cold]] void TooManyArguments(const Eval& e, const char* s,
                                                   std::string_view name, std::string_view args) {
    *e.code = 6;
    if (e.diagnostics) {
        const std::string_view message = FormatInto(
            tMessage, kMessageSize,
            "too much arguments (=%d) in function %s(%s), while maximum number of arguments is %d!",
            {4, name, args, 3});
        WriteRecord(kOperandStep, Rest(e, s), message, 0, 6);
    }
}

// s[0, n) is name(arguments): the '(' at first, the ')' last.
[[gnu::noinline]] ME_TYPE EvalCall(const Eval& e, const char* s, int first, int n) {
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
                    TooManyArguments(e, s, name,
                                     std::string_view(arg, static_cast<std::size_t>(length)));
                    return 0;
                }
            }
        }
    }
    switch (count) {
        case 0:
            return eval_no_argument_function(e, name);
        case 1:
            return eval_one_argument_function_xyzt(e, name, arg, length);
        case 2:
            return eval_two_arguments_function_xyzt(e, name, arg, length, comma[0]);
        default:
            return eval_three_arguments_function_xyzt(e, name, arg, length, comma[0], comma[1]);
    }
}

// One operand: a bracket group, a call, a variable, a number or a constant.
ME_TYPE eval_math_operand_xyzt(const Eval& e, const char* s, int n) {
    const void* open = n > 0 ? std::memchr(s, '(', static_cast<std::size_t>(n)) : nullptr;
    if (open == nullptr)
        return eval_variable_or_number_xyzt(e, s, n);
    const int first = static_cast<int>(static_cast<const char*>(open) - s);
    const int close = Closing(e, s, first);
    if (close != n - 1) {
        // (2)3 and sin(x)cos(x): nothing may follow the group.
        Fault(e, 23, kOperandStep, s, close + 1, kFaultText[23]);
        Fault(e, 5, kOperandStep, s, close + 1, "wrong expression!");
        return 0;
    }
    if (first == 0)
        return eval_correct_math_expression_xyzt(e, s + 1, n - 2);
    return EvalCall(e, s, first, n);
}

// The recursion of the evaluator runs through here: one level per bracket
// group (this frame and eval_math_operand_xyzt's), one per function call (plus
// EvalCall's and the function step's) and one per '^' of a chain of powers.
// 1023 characters allow at most 511 bracket levels, 511 powers or 340 nested
// calls (d(d(...))). Stack per level, measured on x86-64 by painting a
// thread's stack and scanning it afterwards: g++ 12 -O2 144 bytes per bracket
// level, 136 per power, 258 per one-argument call; -O0 160 and 353; clang 14
// with AddressSanitizer 352 and 885. The deepest text thus takes about 100 KB
// (-O2; 300 KB with AddressSanitizer) on top of the entry's 14 KB, well inside
// the 8 MB default thread stack and the 512 KB some platforms give secondary
// threads.
ME_TYPE eval_correct_math_expression_xyzt(const Eval& e, const char* s, int n) {
    if (n <= 0) {
        Fault(e, 4, kExpressionStep, s, 0, "empty expression!");
        return 0;
    }
    int i = 0;
    char pending = 0;
    ME_TYPE result = 0;
    const char first = s[0];
    if (first == '*' || first == '/' || first == '^') {
        // The empty first operand then raises codes 16 and 7 as well.
        FaultChar(e, 17, kExpressionStep, s, 0, "wrong operator '%c' stands in start in expression",
                  first);
    } else if (first == '+' || first == '-') {
        // A leading sign applies to the whole first term: -2^2 is -4.
        pending = first;
        i = 1;
    }
    while (i < n) {
        bool holds = false;
        const int m = find_first_free_operator_pos(e, s + i, n - i, pending, holds);
        if (m == 0)
            Fault(e, 16, kExpressionStep, s, i, "two operators follow");
        const ME_TYPE value = holds ? eval_correct_math_expression_xyzt(e, s + i, m)
                                    : eval_math_operand_xyzt(e, s + i, m);
        switch (pending) {
            case 0:
                result = value;
                break;
            case '+':
                result += value;
                break;
            case '-':
                result -= value;
                break;
            case '*':
                result *= value;
                break;
            case '/':
                if (value == 0)
                    Fault(e, 18, kExpressionStep, s, i, "divide by 0!");
                result /= value;
                break;
            default:
                result = std::pow(result, value);
                break;
        }
        i += m;
        if (i < n)
            pending = s[i++];
    }
    return result;
}

int test_for_KX_math_expression_result_correction(const Eval& e, ME_TYPE value, const char* text) {
    if (std::isnan(value)) {
        Fault(e, 12, kResultStep, text, 0, "result is NAN");
        return 1;
    }
    if (std::isinf(value)) {
        Fault(e, 13, kResultStep, text, 0, "result is INF");
        return 1;
    }
    return 0;
}

// ------------------------------------------------------------------ help text

constexpr const char kHelpText[] = R"help(
===============================================================================
  KX_eval_math_expression, code version 1.02
===============================================================================
Help on the function:

  ME_TYPE eval_math_expression_xyzt(const char *expression,
                                    ME_TYPE x, ME_TYPE y, ME_TYPE z, ME_TYPE t,
                                    int &code, int diagnostics);

evaluates the math expression (at most KX_MATH_EXPRESSION_LENGTH - 1 symbols,
KX_MATH_EXPRESSION_LENGTH = 1024, defined in the unit KX_eval_math_expression)
with the variables x, y, z and t. code receives 0, or the number of the error;
after an error the result is that number. With diagnostics != 0 every error
writes a record to the standard error stream.

  ME_TYPE eval_math_expression_xyzt(const char *expression,
                                    ME_TYPE x, ME_TYPE y, ME_TYPE z, ME_TYPE t);

is the same with diagnostics on. Synonyms (the variables not named are 0):

  eval_math_expression(expression)               x = y = z = t = 0
  eval_math_expression_xyz(expression, x, y, z)  t = 0
  eval_math_expression_xy(expression, x, y)      z = t = 0
  eval_math_expression_x(expression, x)          y = z = t = 0
  eval_math_expression_xyt(expression, x, y, t)  z = 0
  eval_math_expression_xt(expression, x, t)      y = z = 0
  eval_math_expression_xzt(expression, x, z, t)  y = 0
  eval_math_expression_xz(expression, x, z)      y = t = 0
  eval_math_expression_yzt(expression, y, z, t)  x = 0
  eval_math_expression_yz(expression, y, z)      x = t = 0
  eval_math_expression_yt(expression, y, t)      x = z = 0
  eval_math_expression_y(expression, y)          x = z = t = 0
  eval_math_expression_zt(expression, z, t)      x = y = 0
  eval_math_expression_z(expression, z)          x = y = t = 0

All variables must have the same floating type ME_TYPE (double).

Examples:

  eval_math_expression_xyzt(
      "sin(-50.01+x^(sin(y/21.11)-(cos(t)^z)^3.11))-exp(1e-0.6)+x-y*z/t-0010.0100",
      0.1, 0.2, 0.3, -0.4)
  Result of the example should be -11.6857

  eval_math_expression("sin(-50.01+10^(sin(-0.1/21.11)-(cos(12)^0.1)^3.11))")
  Result of the example should be 0.358661

  eval_math_expression_x("sin(x+10^(sin(-0.1/21.11)-(cos(12.0)^0.1)^3.11))", -50.01)
  Result of the example should be 0.358661

  eval_math_expression("2+3*4")          Result of the example should be 14
  eval_math_expression("2^3*4^2")        Result of the example should be 128

Help: the expression "help", "/h", "?" or "/?" writes this text.
Then result of the functions will be equal to 0.

Syntax:
  Case of letters does not matter; blanks are removed.
  x, y, z and t are the variables.
  Numbers: 12, 12.5, .5, -58.00019e-12, 1.2E+5. NOTE: 03.123 = 3.123.
  Brackets: '(' and ')'; a comma separates the arguments of a function.
  Allowable operators: '+', '-', '*', '/' and '^' (power).
  Constants: pi, e, M_E, M_2PI, M_PI2, M_PI_2, M_PI3, M_PI_3, M_PI4, M_PI_4
  and M_A_PI (= 1/pi).

Functions without arguments:
  pi()                        3.141592653589793
  e()                         2.718281828459045
  rand()                      pseudo-random value in [0, 1]

Functions of one argument a:
  sqrt(a), sqr(a)             square root, a >= 0
  exp(a)                      e^a
  ln(a), log(a)               natural logarithm, a > 0
  log10(a), lg(a)             decimal logarithm, a > 0
  log2(a)                     logarithm to the base 2, a > 0
  abs(a)                      absolute value
  signum(a), sign(a)          1 for a > 0, -1 for a < 0, 0 for a = 0
  delta(a), d(a)              1 for a = 0, else 0
  step(a)                     1 for a > 0, 0.5 for a = 0, 0 for a < 0
  step_minus(a), stepm(a)     1 for a >= 0, else 0
  step_plus(a), stepp(a)      1 for a > 0, else 0
  zero_upto_zero(a)           a for a > 0, else 0
  zero_over_zero(a)           0 for a > 0, else a
  floor(a)                    largest integer not above a
  ceil(a)                     smallest integer not below a
  round(a)                    nearest integer, halves away from 0
  frac(a)                     fraction of a, with the sign of a
  int(a), trunc(a)            integer part of a, with the sign of a
  deg2rad(a), d2r(a)          degrees to radians
  rad2deg(a), r2d(a)          radians to degrees
  sin(a), cos(a)              sine, cosine (radians)
  tg(a), tan(a)               tangent
  ctg(a), cot(a)              1/tg(a)
  sec(a)                      1/cos(a)
  cosec(a), csc(a)            1/sin(a)
  arccos(a), acos(a)          arc cosine
  arcsin(a), asin(a)          arc sine
  arctg(a), atan(a)           arc tangent
  arcctg(a), acot(a)          pi/2 - arctg(a)
  arcsec(a), asec(a)          arccos(1/a)
  arccosec(a), acsc(a)        arcsin(1/a)
  sh(a), sinh(a)              hyperbolic sine
  ch(a), cosh(a)              hyperbolic cosine
  th(a), tanh(a)              hyperbolic tangent
  cth(a), coth(a)             1/th(a)
  sech(a), sch(a)             1/ch(a)
  cosech(a), csch(a)          1/sh(a)
  arsh(a), asinh(a)           log(a + sqrt(a^2+1))
  arch(a), acosh(a)           log(a + sqrt(a^2-1))
  arth(a), atanh(a)           log((1+a)/(1-a))/2
  arcth(a), acoth(a)          log((a+1)/(a-1))/2
  arsech(a), asech(a)         arch(1/a)
  arcosech(a), acsch(a)       arsh(1/a)

Functions of two arguments a, b:
  rand(a,b)                   pseudo-random value in [a, b]
  rand_close_open(a,b)        pseudo-random value in [a, b)
  min(a,b), max(a,b)          the smaller, the larger
  value_upto_value(a,b)       as max(a,b)
  value_over_value(a,b)       as min(a,b)
  mod(a,b)                    remainder of a/b with the sign of a
  pow(a,b), power(a,b)        a^b
  atan2(a,b)                  arctg(a/b) in [-pi, pi]
  atan2p(a,b)                 arctg(a/b) in [0, 2*pi)

Function of three arguments:
  impuls(a,a1,a2)             1 when a lies between a1 and a2, else 0

Precedence: '^' binds tighter than '*' and '/', which bind tighter than '+'
and '-'. '+', '-', '*' and '/' group from the left: 8/2/2 = 2, 2-3-4 = -5.
'^' groups from the right: 2^3^4 = 2^(3^4), and 2^3*4 = (2^3)*4.
A sign may stand only at the start of the expression or of a bracket, or in
the exponent of a number: write 2*(-3) and 2^(-1), not 2*-3 and 2^-1.
A leading minus applies to the whole first term: -2^2 = -4, (-2)^2 = 4.
So, please use more brackets or pow() function instead of '^',
if you are not sure.

Sample expressions:
  sin(x+y)/(z^t)
  sin(x+y)/power(z,t)
  log(10)/sin(-0.118^t)
  tg(15.017e-3)
  7/8, 2+3/4, 1.2e-5
===============================================================================
)help";

bool IsHelpRequest(const char* prepared, int n) {
    const std::string_view text(prepared, static_cast<std::size_t>(n));
    return text == "help" || text == "/h" || text == "?" || text == "/?";
}

// Pairs every '(' of a balanced text with its ')'.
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

}  // namespace

// --------------------------------------------------------------- public steps

int math_expression_error_text(char (&message)[KX_MATH_EXPRESSION_LENGTH], int code) {
    if (code < 0 || code >= kFaultCount) {
        FormatInto(message, sizeof message,
                   "Unknown error code = %d. Please report for program author!", {code});
        return 1;
    }
    FormatInto(message, sizeof message, kFaultText[code], {kLength});
    return 0;
}

int report_math_expression_error(const char* routine, const char* text, const char* message,
                                 int position, int& code, int diagnostics) {
    if (code == 0)
        code = 1;
    if (diagnostics)
        WriteRecord(NulText(routine), NulText(text), NulText(message), position, code);
    return code;
}

int prepare_math_expression(const char* expression, char (&prepared)[KX_MATH_EXPRESSION_LENGTH]) {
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

int check_for_brackets_correctness_in_math_expression(const char* expression, int diagnostics) {
    if (expression == nullptr)
        return 0;
    int depth = 0;
    const char* p = expression;
    for (; *p != '\0'; ++p) {
        if (*p == '(') {
            ++depth;
        } else if (*p == ')' && --depth < 0) {
            if (diagnostics) {
                ErrorStream err;
                err.Put("check_for_brackets_correctness_in_math_expression(): ERROR in position ");
                err.Put(static_cast<long long>(p - expression) + 1);
                err.Put(" of math expression:\n'");
                err.Put(expression);
                err.Put("'\n");
            }
            return depth;
        }
    }
    if (depth > 0 && diagnostics) {
        ErrorStream err;
        err.Put(
            "check_for_brackets_correctness_in_math_expression(): ERROR in math expression:\n'");
        err.Put(expression);
        err.Put("'\n");
    }
    return depth;
}

int check_math_expression_for_correctness(const char* expression, int diagnostics) {
    if (expression == nullptr)
        expression = "";
    const int length = BoundedLength(expression);
    if (length >= kLength) {
        if (diagnostics) {
            const std::string_view text(expression);
            const long long full = static_cast<long long>(text.size());
            WriteRecord("check_math_expression_for_correctness", text,
                        FormatInto(tMessage, kMessageSize,
                                   "length of expression = %d is more than allowed "
                                   "KX_MATH_EXPRESSION_LENGTH = %d",
                                   {full, kLength}),
                        full, 3);
        }
        return 3;
    }
    const int depth = check_for_brackets_correctness_in_math_expression(expression, diagnostics);
    if (depth < 0)
        return 21;
    if (depth > 0)
        return 22;
    for (int i = 0; i < length; ++i) {
        const char c = expression[i];
        if (!kAllowed[static_cast<unsigned char>(c)]) {
            if (diagnostics) {
                WriteRecord("check_math_expression_for_correctness", expression,
                            FormatInto(tMessage, kMessageSize, "not allowed symbol '%c'", {c}), i,
                            2);
            }
            return 2;
        }
    }
    return 0;
}

int positions_of_brackets(const char* text, int length, int& first, int& close, int& code,
                          int diagnostics) {
    first = 0;
    close = 0;
    const std::string_view whole(text != nullptr ? text : "", text != nullptr && length > 0
                                                                  ? static_cast<std::size_t>(length)
                                                                  : 0);
    if (length >= kLength) {
        code = 3;
        if (diagnostics)
            WriteRecord("positions_of_brackets", whole, "too long expression!", 0, code);
        return 3;
    }
    int depth = 0;
    int opened = 0;
    for (int i = 0; i < static_cast<int>(whole.size()); ++i) {
        if (whole[static_cast<std::size_t>(i)] == '(') {
            if (opened++ == 0)
                first = i;
            ++depth;
        } else if (whole[static_cast<std::size_t>(i)] == ')') {
            --depth;
        }
        if (depth < 0) {
            code = 20;
            if (diagnostics) {
                WriteRecord("positions_of_brackets", whole,
                            FormatInto(tMessage, kMessageSize, "found alone '%c'!", {')'}), i + 1,
                            code);
            }
            return depth;
        }
        if (depth == 0 && opened > 0) {
            close = i;
            return 0;
        }
    }
    if (depth > 0) {
        code = 19;
        if (diagnostics) {
            WriteRecord("positions_of_brackets", whole,
                        FormatInto(tMessage, kMessageSize, "found alone '%c'!", {'('}),
                        static_cast<long long>(whole.size()), code);
        }
    }
    return depth;
}

ME_TYPE evaluate_number(const char* text, int length, int& code, int diagnostics) {
    if (text == nullptr || length < 0)
        length = 0;
    if (text == nullptr)
        text = "";
    return NumberScan(code, diagnostics, text + length).Value(text, length);
}

// ----------------------------------------------------------------- entries

ME_TYPE eval_math_expression_xyzt(const char* expression, ME_TYPE x, ME_TYPE y, ME_TYPE z,
                                  ME_TYPE t, int& code, int diagnostics) {
    code = 0;
    if (expression == nullptr)
        expression = "";
    char prepared[kLength];
    int n = 0;
    if (BoundedLength(expression) < kLength) {
        n = prepare_math_expression(expression, prepared);
        if (IsHelpRequest(prepared, n)) {
            std::fputs(kHelpText, stdout);
            return 0;
        }
    }
    // The check measures the length again and gives 3 for a text too long.
    if (const int fault = check_math_expression_for_correctness(expression, diagnostics)) {
        code = fault;
        report_math_expression_error(kEntry, expression, "", 0, code, diagnostics);
        return fault;
    }
    short close[kLength];
    if (std::memchr(prepared, '(', static_cast<std::size_t>(n)) != nullptr)
        PairBrackets(prepared, n, close);
    const Eval e{x, y, z, t, &code, diagnostics, prepared, prepared + n, close};
    const ME_TYPE value = eval_correct_math_expression_xyzt(e, prepared, n);
    if (code != 0) {
        report_math_expression_error(kEntry, expression, "", 0, code, diagnostics);
        return code;
    }
    if (test_for_KX_math_expression_result_correction(e, value, prepared)) {
        report_math_expression_error(kEntry, expression, "result is not correct due to error", 0,
                                     code, diagnostics);
    }
    return value;
}

ME_TYPE eval_math_expression_xyzt(const char* expression, ME_TYPE x, ME_TYPE y, ME_TYPE z,
                                  ME_TYPE t) {
    int code = 0;
    return eval_math_expression_xyzt(expression, x, y, z, t, code, 1);
}

ME_TYPE eval_math_expression(const char* expression) {
    return eval_math_expression_xyzt(expression, 0, 0, 0, 0);
}
ME_TYPE eval_math_expression_xyz(const char* expression, ME_TYPE x, ME_TYPE y, ME_TYPE z) {
    return eval_math_expression_xyzt(expression, x, y, z, 0);
}
ME_TYPE eval_math_expression_xy(const char* expression, ME_TYPE x, ME_TYPE y) {
    return eval_math_expression_xyzt(expression, x, y, 0, 0);
}
ME_TYPE eval_math_expression_x(const char* expression, ME_TYPE x) {
    return eval_math_expression_xyzt(expression, x, 0, 0, 0);
}
ME_TYPE eval_math_expression_xyt(const char* expression, ME_TYPE x, ME_TYPE y, ME_TYPE t) {
    return eval_math_expression_xyzt(expression, x, y, 0, t);
}
ME_TYPE eval_math_expression_xt(const char* expression, ME_TYPE x, ME_TYPE t) {
    return eval_math_expression_xyzt(expression, x, 0, 0, t);
}
ME_TYPE eval_math_expression_xzt(const char* expression, ME_TYPE x, ME_TYPE z, ME_TYPE t) {
    return eval_math_expression_xyzt(expression, x, 0, z, t);
}
ME_TYPE eval_math_expression_xz(const char* expression, ME_TYPE x, ME_TYPE z) {
    return eval_math_expression_xyzt(expression, x, 0, z, 0);
}
ME_TYPE eval_math_expression_yzt(const char* expression, ME_TYPE y, ME_TYPE z, ME_TYPE t) {
    return eval_math_expression_xyzt(expression, 0, y, z, t);
}
ME_TYPE eval_math_expression_yz(const char* expression, ME_TYPE y, ME_TYPE z) {
    return eval_math_expression_xyzt(expression, 0, y, z, 0);
}
ME_TYPE eval_math_expression_yt(const char* expression, ME_TYPE y, ME_TYPE t) {
    return eval_math_expression_xyzt(expression, 0, y, 0, t);
}
ME_TYPE eval_math_expression_y(const char* expression, ME_TYPE y) {
    return eval_math_expression_xyzt(expression, 0, y, 0, 0);
}
ME_TYPE eval_math_expression_zt(const char* expression, ME_TYPE z, ME_TYPE t) {
    return eval_math_expression_xyzt(expression, 0, 0, z, t);
}
ME_TYPE eval_math_expression_z(const char* expression, ME_TYPE z) {
    return eval_math_expression_xyzt(expression, 0, 0, z, 0);
}
