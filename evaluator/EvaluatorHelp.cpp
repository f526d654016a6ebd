// The help text the evaluator writes to standard output when the expression
// asks for it (vardimo-cli eval help). It addresses a programmer who calls
// the routines, and reads as it always has: scripts and users know it.
#include "evaluator/EvaluatorHelp.h"

#include <string>

namespace evaluator {
namespace {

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

}  // namespace

std::string_view HelpText() {
    return kHelpText;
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
