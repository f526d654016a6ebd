// SPDX-License-Identifier: GPL-3.0-or-later

// Everything of the evaluator that looks at the characters of an expression:
// the preparation of the text, the checks of the text as typed, the bracket
// locators and the number scanner. Narrow NUL-terminated text in the C
// locale; nothing here allocates.
#pragma once

#include "evaluator/EvaluatorFaults.h"

namespace evaluator {

constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The length of text up to KX_MATH_EXPRESSION_LENGTH: a text of 100 KB is not
// walked to its end just to learn that it is too long.
int BoundedLength(const char* text);

// Copies the expression without its blanks (the space character only) and in
// lower case; returns the length of the copy. The copy stops at
// KX_MATH_EXPRESSION_LENGTH - 1 characters.
int PrepareExpression(const char* expression, char (&prepared)[KX_MATH_EXPRESSION_LENGTH]);

// PrepareExpression and the verdict of CheckExpression in one pass, for the
// evaluation, which runs on every keystroke. A text that is not clean goes to
// CheckExpression, which finds its fault again and writes the records.
struct PreparedText {
    int length = -1;           // of the prepared copy; -1 for a text too long
    bool clean = false;        // CheckExpression would find nothing
    bool hasBrackets = false;  // the text holds a '('
};
PreparedText PrepareChecked(const char* expression, char (&prepared)[KX_MATH_EXPRESSION_LENGTH]);

// The check of the expression as typed: None, or TooLong, TooManyRightBrackets
// (a ')' closes more than was opened), TooManyLeftBrackets (a '(' left open)
// or WrongSymbol (a character outside letters, digits, blank and
// . _ , ( ) + - / * ^), looked for in that order.
Fault CheckExpression(const char* expression, int diagnostics);

// 0 when the brackets balance; the (negative) depth at the first ')' that
// closes more than was opened; else the number of '(' left open. Writes its
// own two-line note to standard error when diagnostics is non-zero.
int BracketBalance(const char* expression, int diagnostics = 1);

// Finds the first '(' of text[0, length) and the ')' that closes it. Returns 0
// (first and close both 0 when there is no bracket at all), 3 for a length of
// KX_MATH_EXPRESSION_LENGTH or more (with TooLong), a negative depth with
// LoneRightBracket, or a positive depth with LoneLeftBracket.
int LocateFirstGroup(const char* text, int length, int& first, int& close, Fault& fault,
                     int diagnostics);

// close[i] receives the index of the ')' that closes the '(' at text[i], for
// every '(' of text[0, n), whose brackets balance; n is below
// KX_MATH_EXPRESSION_LENGTH.
void PairBrackets(const char* text, int n, short* close);

// The value of one operand text[0, length): a number, read in the C locale
// as far as it reads, or a named constant (pi, e, m_e, m_pi, m_2pi, m_pi2,
// m_pi_2, m_pi3, m_pi_3, m_pi4, m_pi_4, m_a_pi, any case). Faults go to fault,
// and their records show the text from the operand up to recordEnd.
double ScanNumber(const char* text, int length, const char* recordEnd, Fault& fault,
                  int diagnostics);

// The same on any text and length: a null text or a negative length is empty.
double ReadNumber(const char* text, int length, Fault& fault, int diagnostics);

}  // namespace evaluator
