// SPDX-License-Identifier: GPL-3.0-or-later

// The short forms of the evaluator's entry that its help text documents:
// diagnostics on, no code, the variables not named 0. The program calls the
// full form (Evaluator.h); these stay for the programmers the help addresses.
#pragma once

#include "evaluator/Evaluator.h"

inline double eval_math_expression_xyzt(const char* expression, double x, double y, double z,
                                        double t) {
    int code = 0;
    return eval_math_expression_xyzt(expression, x, y, z, t, code, 1);
}
inline double eval_math_expression(const char* expression) {
    return eval_math_expression_xyzt(expression, 0, 0, 0, 0);
}
inline double eval_math_expression_xyz(const char* expression, double x, double y, double z) {
    return eval_math_expression_xyzt(expression, x, y, z, 0);
}
inline double eval_math_expression_xy(const char* expression, double x, double y) {
    return eval_math_expression_xyzt(expression, x, y, 0, 0);
}
inline double eval_math_expression_x(const char* expression, double x) {
    return eval_math_expression_xyzt(expression, x, 0, 0, 0);
}
inline double eval_math_expression_xyt(const char* expression, double x, double y, double t) {
    return eval_math_expression_xyzt(expression, x, y, 0, t);
}
inline double eval_math_expression_xt(const char* expression, double x, double t) {
    return eval_math_expression_xyzt(expression, x, 0, 0, t);
}
inline double eval_math_expression_xzt(const char* expression, double x, double z, double t) {
    return eval_math_expression_xyzt(expression, x, 0, z, t);
}
inline double eval_math_expression_xz(const char* expression, double x, double z) {
    return eval_math_expression_xyzt(expression, x, 0, z, 0);
}
inline double eval_math_expression_yzt(const char* expression, double y, double z, double t) {
    return eval_math_expression_xyzt(expression, 0, y, z, t);
}
inline double eval_math_expression_yz(const char* expression, double y, double z) {
    return eval_math_expression_xyzt(expression, 0, y, z, 0);
}
inline double eval_math_expression_yt(const char* expression, double y, double t) {
    return eval_math_expression_xyzt(expression, 0, y, 0, t);
}
inline double eval_math_expression_y(const char* expression, double y) {
    return eval_math_expression_xyzt(expression, 0, y, 0, 0);
}
inline double eval_math_expression_zt(const char* expression, double z, double t) {
    return eval_math_expression_xyzt(expression, 0, 0, z, t);
}
inline double eval_math_expression_z(const char* expression, double z) {
    return eval_math_expression_xyzt(expression, 0, 0, z, 0);
}
