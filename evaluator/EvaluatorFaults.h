// SPDX-License-Identifier: GPL-3.0-or-later

// The evaluator's faults and what it writes about them. The numbers and texts
// are seen by users (after a fault the value returned is its number, and the
// program shows the message), so neither may change. With diagnostics on,
// every fault writes a record to standard error; the program's windows never
// show it, a console does.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "base/NumberText.h"

// An expression holds at most KX_MATH_EXPRESSION_LENGTH - 1 characters; every
// working copy the evaluator makes, and the caller's message buffer, has this
// many bytes.
inline constexpr int KX_MATH_EXPRESSION_LENGTH = 1024;

namespace evaluator {

// Codes marked "raised by no step" stand in the table for their number only.
enum class Fault : int {
    None = 0,
    Reported = 1,  // a record was reported while the code was still None
    WrongSymbol = 2,
    TooLong = 3,
    EmptyExpression = 4,
    WrongExpression = 5,  // follows TextAfterGroup
    TooManyArguments = 6,
    EmptyVariable = 7,
    UnknownFunction = 8,  // raised by no step
    UnknownZeroArgumentFunction = 9,
    UnknownOneArgumentFunction = 10,
    UnknownTwoArgumentsFunction = 11,  // also for three arguments
    ResultNaN = 12,
    ResultInfinite = 13,
    ResultHuge = 14,  // raised by no step
    OperatorLast = 15,
    TwoOperators = 16,
    OperatorFirst = 17,
    DivideByZero = 18,
    LoneLeftBracket = 19,
    LoneRightBracket = 20,
    TooManyRightBrackets = 21,
    TooManyLeftBrackets = 22,
    TextAfterGroup = 23,
    LeftBracketNotFirst = 24,       // raised by no step
    BracketOutsideExpression = 25,  // raised by no step
    TooManyExponents = 26,
    TooManyPoints = 27,
    SignBeforeExponent = 28,
    TooManySigns = 29,
    SqrtOfNegative = 30,
    LnOfNonPositive = 31,
    Log10OfNonPositive = 32,
    Log2OfNonPositive = 33,
    CotOfZeroTangent = 34,
    SecOfZeroCosine = 35,
    CscOfZeroSine = 36,
    AsecOfZero = 37,
    AcscOfZero = 38,
    CothOfZeroTanh = 39,
    SechOfZeroCosh = 40,
    CschOfZeroSinh = 41,
    AsinhLogOfNonPositive = 42,
    AcoshOfSquareBelowOne = 43,
    AcoshLogOfNonPositive = 44,
    AtanhOfOne = 45,
    AtanhLogOfNonPositive = 46,
    AcothOfZero = 47,
    AsechOfZero = 48,
    AcschOfZero = 49,
    Atan2OfZeroB = 50,
    Atan2pOfZeroB = 51,
};

inline constexpr int kFaultCount = 52;

constexpr int Code(Fault fault) {
    return static_cast<int>(fault);
}

// The table's message. TooLong's holds the placeholder "%d" for the length
// bound; math_expression_error_text fills it in.
std::string_view FaultText(Fault fault);

// What the window says of a fault in text: plain words, with the place of
// the fault ("character 3", counted from 1) wherever the text shows it. The
// table's texts above stay as they are: codes and messages are stored and
// tested. With DecimalMark::Comma the text is as typed with the comma, and
// a number's second decimal mark (a comma or a point) is said as such.
std::string ExplainFault(Fault fault, std::string_view text, DecimalMark mark = DecimalMark::Point);

// Raises None to Reported, then writes the record when diagnostics is
// non-zero. Returns the fault.
Fault ReportFault(std::string_view routine, std::string_view text, std::string_view message,
                  long long position, Fault& fault, int diagnostics);

// The record: a rule, "<routine>(): ERROR in math expression at the position
// <position + 1>:", the text in quotes, a rule, and when message is not empty
// "Error code = <code>, error message: '<message>'" and a rule.
void WriteRecord(std::string_view routine, std::string_view text, std::string_view message,
                 long long position, Fault fault);

// Standard error through a small buffer, so that a record costs a few writes
// rather than one per piece; long texts pass straight through. Flushed when
// it goes out of scope.
class ErrorStream {
  public:
    ErrorStream() = default;
    ErrorStream(const ErrorStream&) = delete;
    ErrorStream& operator=(const ErrorStream&) = delete;
    ~ErrorStream() { Flush(); }
    ErrorStream& operator<<(std::string_view piece);
    ErrorStream& operator<<(long long number);
    void Flush();

  private:
    char buffer_[512];
    std::size_t used_ = 0;
};

// A message with numbers and names filled in, composed in one buffer per
// thread (so that two threads evaluating at once cannot garble each other's
// records) and cut to fit it. Valid until the thread starts the next one.
class Message {
  public:
    Message();
    Message& operator<<(std::string_view piece);
    Message& operator<<(char c);
    Message& operator<<(int number);
    Message& operator<<(long long number);
    std::string_view Text() const;
};

}  // namespace evaluator

// The fault table's message for code (0 to 51), fault 3's with the length
// bound filled in, or the "Unknown error code" message; cut to fit. Returns
// 0 for a known code, 1 for any other.
int math_expression_error_text(char (&message)[KX_MATH_EXPRESSION_LENGTH], int code);
