// SPDX-License-Identifier: GPL-3.0-or-later

// The help text the evaluator writes to standard output when the expression
// asks for it (vardimo-cli eval help). It addresses the person who types
// the expression, not a programmer who calls the routines.
#include "evaluator/EvaluatorHelp.h"

#include <string>

#include "base/Translate.h"

namespace evaluator {
namespace {

constexpr const char* kHelpText = TrNoop(R"help(
===============================================================================
  Expressions: what the value box takes
===============================================================================
The value box, the quick-convert field and vardimo-cli eval take a number or
a whole arithmetic expression, worked out to one number before it is
converted. An expression has at most 1023 characters.

Examples:
  1.75, 1.2e-5, 7/8           a number, an exponent, a fraction
  2+3/4                       a mixed number: 2 3/4 = 2.75
  2+3*4                       14
  2^3*4^2                     128
  sqrt(2)*pi                  4.44288...
  sin(-50.01+10^(sin(-0.1/21.11)-(cos(12)^0.1)^3.11))
                              0.358661

Writing an expression:
  Capitals or not, it is all the same; blanks are left out.
  Numbers: 12, 12.5, .5, -58.00019e-12, 1.2E+5. A leading zero changes
  nothing: 03.123 = 3.123.
  Operators: '+', '-', '*', '/' and '^' (power).
  Brackets: '(' and ')'; a comma separates the arguments of a function.
  Angles are in radians: sin(deg2rad(30)) = 0.5.
  Constants: pi, e, M_E, M_2PI, M_PI2, M_PI_2, M_PI3, M_PI_3, M_PI4, M_PI_4
  and M_A_PI (= 1/pi).
  The letters x, y, z and t are variables: 0 in the value box, and what
  vardimo-cli eval EXPRESSION x y z t gives them on the command line.

"help", "/h", "?" or "/?" instead of an expression shows this text; it is
no value (its result is 0).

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
When in doubt, add brackets, or write pow(a,b) for a^b.

Sample expressions:
  sin(x+y)/(z^t)
  sin(x+y)/power(z,t)
  log(10)/sin(-0.118^t)
  tg(15.017e-3)
  7/8, 2+3/4, 1.2e-5
===============================================================================
)help");

}  // namespace

std::string_view HelpText() {
    return Tr(kHelpText);
}

bool AsksForHelp(std::string_view typed) {
    std::string prepared;
    for (const char c : typed) {
        if (c == ' ')
            continue;
        if (prepared.size() == 4)
            return false;  // longer than every request
        prepared += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return IsHelpRequest(prepared);
}

}  // namespace evaluator
