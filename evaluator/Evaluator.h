// SPDX-License-Identifier: GPL-3.0-or-later

// The evaluator: turns the text of the input box into one number, or into a
// fault code with its message. Narrow NUL-terminated text; numbers, the
// operators + - * / ^, brackets, the variables x, y, z and t, named constants
// and about ninety function names (the help text lists them all).
//
// An evaluation allocates nothing: it works in fixed buffers of
// KX_MATH_EXPRESSION_LENGTH bytes on the stack, which the length bound makes
// sufficient, and every write into a buffer is bounded. It keeps no state
// between calls; only rand() shares the C library's generator.
//
// Faults are values (evaluator::Fault, EvaluatorFaults.h): the entry hands
// back the code, 0 for a good value. After a fault the value returned is the
// fault's number (18 for a division by zero), except codes 12 and 13, which
// return the NaN or infinity itself; a caller that wants to show a fault as a
// fault reads the code, never the value.
#pragma once

#include "evaluator/EvaluatorFaults.h"

// The expression "help", "/h", "?" or "/?" (any case, any blanks) writes the
// help text to standard output and gives 0 with code 0. With diagnostics
// non-zero every fault writes a record to standard error.
double eval_math_expression_xyzt(const char* expression, double x, double y, double z, double t,
                                 int& code, int diagnostics);
