// KX_eval_math_expression: turns the text of the input box into one number, or
// into a fault code with its message. Narrow NUL-terminated text; numbers,
// the operators + - * / ^, brackets, the variables x, y, z and t, named
// constants and about ninety function names (the help text lists them all).
//
// An evaluation allocates nothing: it works in fixed buffers of
// KX_MATH_EXPRESSION_LENGTH bytes on the stack, which the length bound makes
// sufficient, and every write into a buffer is bounded. It keeps no state
// between calls; only rand() shares the C library's generator.
//
// Faults are values: the full form hands back the code (0 for a good value).
// After a fault the value returned is the fault's number (18 for a division
// by zero), except codes 12 and 13, which return the NaN or infinity itself;
// a caller that wants to show a fault as a fault reads the code, never the
// value. The forms without a code are kept for callers that only want a
// number.
#pragma once

typedef double ME_TYPE;

// An expression holds at most KX_MATH_EXPRESSION_LENGTH - 1 characters.
inline constexpr int KX_MATH_EXPRESSION_LENGTH = 1024;

// The full form. The expression "help", "/h", "?" or "/?" (any case, any
// blanks) writes the help text to standard output and gives 0 with code 0.
// With diagnostics non-zero every fault writes a record to standard error.
ME_TYPE eval_math_expression_xyzt(const char* expression, ME_TYPE x, ME_TYPE y, ME_TYPE z,
                                  ME_TYPE t, int& code, int diagnostics);

// The short forms: diagnostics on, no code; absent variables are 0.
ME_TYPE eval_math_expression_xyzt(const char* expression, ME_TYPE x, ME_TYPE y, ME_TYPE z,
                                  ME_TYPE t);
ME_TYPE eval_math_expression(const char* expression);
ME_TYPE eval_math_expression_xyz(const char* expression, ME_TYPE x, ME_TYPE y, ME_TYPE z);
ME_TYPE eval_math_expression_xy(const char* expression, ME_TYPE x, ME_TYPE y);
ME_TYPE eval_math_expression_x(const char* expression, ME_TYPE x);
ME_TYPE eval_math_expression_xyt(const char* expression, ME_TYPE x, ME_TYPE y, ME_TYPE t);
ME_TYPE eval_math_expression_xt(const char* expression, ME_TYPE x, ME_TYPE t);
ME_TYPE eval_math_expression_xzt(const char* expression, ME_TYPE x, ME_TYPE z, ME_TYPE t);
ME_TYPE eval_math_expression_xz(const char* expression, ME_TYPE x, ME_TYPE z);
ME_TYPE eval_math_expression_yzt(const char* expression, ME_TYPE y, ME_TYPE z, ME_TYPE t);
ME_TYPE eval_math_expression_yz(const char* expression, ME_TYPE y, ME_TYPE z);
ME_TYPE eval_math_expression_yt(const char* expression, ME_TYPE y, ME_TYPE t);
ME_TYPE eval_math_expression_y(const char* expression, ME_TYPE y);
ME_TYPE eval_math_expression_zt(const char* expression, ME_TYPE z, ME_TYPE t);
ME_TYPE eval_math_expression_z(const char* expression, ME_TYPE z);

// The fault table's message for code (0 to 51), or the "Unknown error code"
// message; cut to fit. Returns 0 for a known code, 1 for any other.
int math_expression_error_text(char (&message)[KX_MATH_EXPRESSION_LENGTH], int code);

// Raises the code to 1 when it is still 0; with diagnostics non-zero writes
// the record (routine, text, 1-based position, code and message) to standard
// error. Returns the code.
int report_math_expression_error(const char* routine, const char* text, const char* message,
                                 int position, int& code, int diagnostics);

// Copies the expression without its blanks (the space character only) and in
// lower case; returns the length of the copy. The copy stops at
// KX_MATH_EXPRESSION_LENGTH - 1 characters.
int prepare_math_expression(const char* expression, char (&prepared)[KX_MATH_EXPRESSION_LENGTH]);

// The check of the expression as typed: 0, or 3 (too long), 21 (a ')' closes
// more than was opened), 22 (a '(' left open) or 2 (a character outside
// letters, digits, blank and . _ , ( ) + - / * ^), in that order.
int check_math_expression_for_correctness(const char* expression, int diagnostics);

// 0 when the brackets balance; the (negative) depth at the first ')' that
// closes more than was opened; else the number of '(' left open. Writes its
// own two-line note to standard error when diagnostics is non-zero.
int check_for_brackets_correctness_in_math_expression(const char* expression, int diagnostics = 1);

// Finds the first '(' of text[0, length) and the ')' that closes it. Returns 0
// (first and close both 0 when there is no bracket at all), 3 for a length of
// KX_MATH_EXPRESSION_LENGTH or more, a negative depth with code 20 for a
// lone ')', a positive depth with code 19 for a '(' never closed.
int positions_of_brackets(const char* text, int length, int& first, int& close, int& code,
                          int diagnostics);

// The value of one operand text[0, length): a number, read in the C locale,
// or a named constant (pi, e, m_e, m_pi, m_2pi, m_pi2, m_pi_2, m_pi3, m_pi_3,
// m_pi4, m_pi_4, m_a_pi, any case).
ME_TYPE evaluate_number(const char* text, int length, int& code, int diagnostics);
