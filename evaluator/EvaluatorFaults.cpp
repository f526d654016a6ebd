// SPDX-License-Identifier: GPL-3.0-or-later

#include "evaluator/EvaluatorFaults.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "base/NumberText.h"
#include "base/TerminalText.h"
#include "base/Translate.h"

namespace evaluator {
namespace {

// Indexed by the fault's number.
constexpr std::string_view kFaultText[] = {
    TrNoop("no error"),
    TrNoop("error"),
    TrNoop("wrong symbol"),
    TrNoop("too long expression, can not be more than %d symbols"),
    TrNoop("empty expression"),
    TrNoop("wrong expression"),
    TrNoop("too_much_arguments in function, no alowed functions with number of arguments > 2"),
    TrNoop("empty variable"),
    TrNoop("unknown function"),
    TrNoop("unknown zero argument function"),
    TrNoop("unknown one argument function"),
    TrNoop("unknown two arguments function"),
    TrNoop("expression result is NAN"),
    TrNoop("expression result is INF"),
    TrNoop("expression result is HUGE_VAL"),
    TrNoop("operator can not be the last in expression"),
    TrNoop("two operators_follow in the expression"),
    TrNoop("power operator stands first"),
    TrNoop("divide by 0"),
    TrNoop("error on left bracket"),
    TrNoop("error on rigth bracket"),
    TrNoop("too much rigth brackets"),
    TrNoop("too much left brackets"),
    TrNoop("last rigth bracket must be last"),
    TrNoop("left bracket must be first"),
    TrNoop("rigth left bracket is out of expression"),
    TrNoop("too much 'e' in number"),
    TrNoop("too much decimal points in number"),
    TrNoop("sign '+' or '-' before 'e' in number"),
    TrNoop("too much signs '+' or '-' in number"),
    TrNoop("negative argument: a < 0 in function sqrt(a) or sqr(a)"),
    TrNoop("non-positive argument: a <= 0 in function ln(a) or log(a)"),
    TrNoop("non-positive argument: a <= 0 in function log10(a) or lg(a)"),
    TrNoop("non-positive argument: a <= 0 in function log2(a)"),
    TrNoop("tg(a) = 0 value in function cot(a) or ctg(a) = 1/tg(a)"),
    TrNoop("cos(a) = 0 value in function sec(a) = 1/cos(a)"),
    TrNoop("sin(a) = 0 value in function csc(a) = cosec() = 1/sin(a)"),
    TrNoop("a = 0 value in function asec(a) or arcsec(a) = arccos(1/a)"),
    TrNoop("a = 0 value in function arccosec(a) = arcsin(1/a)"),
    TrNoop("th(a) = 0 value in function coth(a) or cth(a) = 1/th(a)"),
    TrNoop("ch(a) = 0 value in function sch(a) or sech(a) = 1/ch(a)"),
    TrNoop("sh(a) = 0 value in function csch(a) or cosech(a) = 1/sh(a)"),
    TrNoop("a + sqrt(a^2+1) <= 0 value in function asinh(a) or arsh(a) = log(a + sqrt(a^2+1))"),
    TrNoop("a^2-1 < 0 value in function acosh(a) or arch(a) = log(a + sqrt(a^2-1))"),
    TrNoop("a + sqrt(a^2-1) <= 0 value in function acosh(a) or arch(a) = log(a + sqrt(a^2-1))"),
    TrNoop("(1-a) = 0 value in function atanh(a) or function arth(a) = log((1+a)/(1-a))/2"),
    TrNoop("(1+a)/(1-a) <= 0 value in function atanh(a) or arth(a) = log((1+a)/(1-a))/2"),
    TrNoop("a = 0 value in function acoth(a) or arcth(a) = arth(1/a)"),
    TrNoop("a = 0 value in function asech(a) or arsech(a) = arch(1/a)"),
    TrNoop("a = 0 value in function acsch(a) or arcosech(a) = arsh(1/a)"),
    TrNoop("b = 0 value in function atan2(a,b) = arctg(a/b)!"),
    TrNoop("b = 0 value in function atan2(a,b) = arctg(a/b)"),
};
static_assert(std::size(kFaultText) == kFaultCount);

// Longer than any message: names and argument texts are below
// KX_MATH_EXPRESSION_LENGTH characters.
constexpr std::size_t kMessageSize = 5120;
thread_local char tMessage[kMessageSize];
thread_local std::size_t tMessageUsed = 0;

constexpr std::string_view kRule = "---------------------------------------------------\n";
static_assert(kRule.size() == 52);

// Integers are written by the shared number writer, exactly: codes,
// positions and lengths are far below 2^53, and their text stays within
// std::string's inline buffer, so a record allocates nothing.
std::string IntegerText(long long number) {
    return FormatDouble('f', 0, static_cast<double>(number));
}

// Copies piece into out[used, size - 1), cut to fit; returns the new end.
std::size_t Append(char* out, std::size_t size, std::size_t used, std::string_view piece) {
    const std::size_t room = size - 1 - used;
    const std::size_t n = piece.size() < room ? piece.size() : room;
    std::memcpy(out + used, piece.data(), n);
    return used + n;
}

constexpr std::string_view kOperators = "+-*/^";
constexpr std::size_t kNowhere = std::string_view::npos;

bool IsOperator(char c) {
    return kOperators.find(c) != std::string_view::npos;
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t';
}

// Characters (not bytes) before index, plus one: a name in UTF-8 counts once.
std::string Place(std::string_view text, std::size_t index) {
    long long characters = 1;
    for (std::size_t i = 0; i < index && i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            ++characters;
    }
    return Tr(" (character %1)", IntegerText(characters));
}

std::size_t NextNonSpace(std::string_view text, std::size_t from) {
    while (from < text.size() && IsSpace(text[from]))
        ++from;
    return from < text.size() ? from : kNowhere;
}

// The second of two operators in a row ("2*-3": the '-'), where the second
// cannot stand as a sign; else any second operator.
std::size_t SecondOperator(std::string_view text) {
    std::size_t any = kNowhere;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!IsOperator(text[i]))
            continue;
        const std::size_t next = NextNonSpace(text, i + 1);
        if (next != kNowhere && IsOperator(text[next])) {
            if (any == kNowhere)
                any = next;
            if (text[next] != '-' && text[next] != '+')
                return next;
        }
    }
    return any;
}

// The first ')' without its '(' (unopened), or the last '(' left open.
std::size_t UnmatchedBracket(std::string_view text, bool closing) {
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '(') {
            open.push_back(i);
        } else if (text[i] == ')') {
            if (open.empty()) {
                if (closing)
                    return i;
            } else {
                open.pop_back();
            }
        }
    }
    return closing || open.empty() ? kNowhere : open.front();
}

std::size_t SecondPointInANumber(std::string_view text) {
    bool seen = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.') {
            if (seen)
                return i;
            seen = true;
        } else if (!(c >= '0' && c <= '9')) {
            seen = false;
        }
    }
    return kNowhere;
}

// The first character a number, a name or an operator cannot hold.
std::size_t StrangeCharacter(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const bool usual = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') ||
                           (c >= 'A' && c <= 'Z') || IsOperator(text[i]) || IsSpace(text[i]) ||
                           c == '.' || c == '(' || c == ')' || c == ',' || c == '_';
        if (!usual)
            return i;
    }
    return kNowhere;
}

std::string WithPlace(std::string words, std::string_view text, std::size_t at) {
    return at == kNowhere ? words : words + Place(text, at);
}

std::string WithPlace(const char* words, std::string_view text, std::size_t at) {
    return WithPlace(std::string(words), text, at);
}

}  // namespace

std::string ExplainFault(Fault fault, std::string_view text) {
    const std::size_t first = NextNonSpace(text, 0);
    switch (fault) {
        case Fault::EmptyExpression:
            return Tr("Type a number or an expression");
        case Fault::TooLong:
            return Tr("The expression is longer than %1 characters",
                      IntegerText(KX_MATH_EXPRESSION_LENGTH - 1));
        case Fault::EmptyVariable:
        case Fault::TwoOperators: {
            const std::size_t at = SecondOperator(text);
            if (at == kNowhere)
                return Tr("A number is missing");
            return WithPlace(Tr("A number is missing before '%1'", std::string(1, text[at])), text,
                             at);
        }
        case Fault::OperatorLast: {
            std::size_t at = text.find_last_not_of(" \t");
            return WithPlace(Tr("A number is missing at the end"), text, at);
        }
        case Fault::OperatorFirst:
            return WithPlace(Tr("The expression cannot begin with this operator"), text, first);
        case Fault::LoneLeftBracket:
        case Fault::TooManyLeftBrackets:
            return WithPlace(Tr("A bracket is opened and not closed"), text,
                             UnmatchedBracket(text, false));
        case Fault::LoneRightBracket:
        case Fault::TooManyRightBrackets:
            return WithPlace(Tr("A bracket is closed that was not opened"), text,
                             UnmatchedBracket(text, true));
        case Fault::TextAfterGroup:
        case Fault::WrongExpression:
            return Tr("An operator is missing between two parts of the expression");
        case Fault::WrongSymbol: {
            const std::size_t at = StrangeCharacter(text);
            if (at != kNowhere)
                return WithPlace(Tr("This character is not understood"), text, at);
            return Tr("A name in the expression is not a known function or constant");
        }
        case Fault::UnknownFunction:
        case Fault::UnknownZeroArgumentFunction:
        case Fault::UnknownOneArgumentFunction:
        case Fault::UnknownTwoArgumentsFunction:
            return Tr("The expression uses a function that is not known");
        case Fault::TooManyArguments:
            return Tr("A function is given more than two arguments");
        case Fault::TooManyPoints:
            return WithPlace(Tr("A number has a second decimal point"), text,
                             SecondPointInANumber(text));
        case Fault::TooManyExponents:
        case Fault::SignBeforeExponent:
        case Fault::TooManySigns:
            return Tr("A number is written wrongly (its exponent)");
        case Fault::DivideByZero:
            return Tr("Division by zero");
        case Fault::ResultNaN:
            return Tr("The result is not a number");
        case Fault::ResultInfinite:
        case Fault::ResultHuge:
            return Tr("The result is too large");
        case Fault::SqrtOfNegative:
            return Tr("The square root of a negative number");
        case Fault::LnOfNonPositive:
        case Fault::Log10OfNonPositive:
        case Fault::Log2OfNonPositive:
            return Tr("The logarithm of zero or of a negative number");
        default:
            break;
    }
    // The function faults past these name their function in the table.
    std::string words(Tr(FaultText(fault).data()));
    if (!words.empty() && words[0] >= 'a' && words[0] <= 'z')
        words[0] = static_cast<char>(words[0] - 'a' + 'A');
    return words;
}

std::string_view FaultText(Fault fault) {
    const int code = Code(fault);
    return code >= 0 && code < kFaultCount ? kFaultText[code] : std::string_view();
}

Fault ReportFault(std::string_view routine, std::string_view text, std::string_view message,
                  long long position, Fault& fault, int diagnostics) {
    if (fault == Fault::None)
        fault = Fault::Reported;
    if (diagnostics)
        WriteRecord(routine, text, message, position, fault);
    return fault;
}

// Faults are rare; keep their formatting out of the evaluator's frames. The
// expression is the user's: its controls are shown, not sent to the terminal.
[[gnu::noinline, gnu::cold]] void WriteRecord(std::string_view routine, std::string_view text,
                                              std::string_view message, long long position,
                                              Fault fault) {
    ErrorStream err;
    err << kRule << routine << "(): ERROR in math expression at the position " << position + 1
        << ":\n'" << std::string_view(VisibleText(text)) << "'\n"
        << kRule;
    if (!message.empty()) {
        err << "Error code = " << static_cast<long long>(Code(fault)) << ", error message: '"
            << std::string_view(VisibleText(message)) << "'\n"
            << kRule;
    }
}

ErrorStream& ErrorStream::operator<<(std::string_view piece) {
    if (piece.size() > sizeof buffer_ - used_) {
        Flush();
        if (piece.size() > sizeof buffer_) {
            std::fwrite(piece.data(), 1, piece.size(), stderr);
            return *this;
        }
    }
    std::memcpy(buffer_ + used_, piece.data(), piece.size());
    used_ += piece.size();
    return *this;
}

ErrorStream& ErrorStream::operator<<(long long number) {
    return *this << std::string_view(IntegerText(number));
}

void ErrorStream::Flush() {
    if (used_ != 0)
        std::fwrite(buffer_, 1, used_, stderr);
    used_ = 0;
}

Message::Message() {
    tMessageUsed = 0;
    tMessage[0] = '\0';
}

Message& Message::operator<<(std::string_view piece) {
    tMessageUsed = Append(tMessage, kMessageSize, tMessageUsed, piece);
    tMessage[tMessageUsed] = '\0';
    return *this;
}

Message& Message::operator<<(char c) {
    return *this << std::string_view(&c, 1);
}

Message& Message::operator<<(int number) {
    return *this << static_cast<long long>(number);
}

Message& Message::operator<<(long long number) {
    return *this << std::string_view(IntegerText(number));
}

std::string_view Message::Text() const {
    return {tMessage, tMessageUsed};
}

}  // namespace evaluator

int math_expression_error_text(char (&message)[KX_MATH_EXPRESSION_LENGTH], int code) {
    using evaluator::Message;
    const bool known = code >= 0 && code < evaluator::kFaultCount;
    std::string_view text;
    if (!known) {
        text = (Message() << Tr("Unknown error code = %1. Please report for program author!",
                                std::to_string(code)))
                   .Text();
    } else {
        text = Tr(evaluator::FaultText(evaluator::Fault{code}).data());
        if (const std::size_t at = text.find("%d"); at != std::string_view::npos) {
            text = (Message() << text.substr(0, at) << KX_MATH_EXPRESSION_LENGTH
                              << text.substr(at + 2))
                       .Text();
        }
    }
    const std::size_t used = evaluator::Append(message, sizeof message, 0, text);
    message[used] = '\0';
    return known ? 0 : 1;
}
