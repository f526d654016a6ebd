// SPDX-License-Identifier: GPL-3.0-or-later

// Locale-independent number text. Qt switches the C library to the user's
// locale at start-up, after which printf and atof would write and read "1,5";
// every number the program stores or shows goes through these instead.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// printf-style conversion of one double: conv is 'g', 'e' or 'f', as in
// "%1.*g", "%1.*e", "%1.*f". The exponent is written with a sign and at least
// three digits ("1e+020", "1.2e-005"), as the program's files have always
// carried it; infinities and NaN are written as "inf", "-inf", "nan", "-nan".
// precision is clamped to 0..40.
std::string FormatDouble(char conv, int precision, double value);

// FormatDouble into the caller's buffer [first, last), for callers that
// format many numbers: returns the end of the text, or nullptr when it does
// not fit. kFormattedDoubleCapacity always fits (fixed notation of 1e308
// with 40 decimals is about 350 characters).
inline constexpr std::size_t kFormattedDoubleCapacity = 400;
char* FormatDoubleTo(char* first, char* last, char conv, int precision, double value);

// "%.17g" with a two-digit exponent: round-trips every double, for scripts.
std::string FormatRoundTrip(double value);

// Reads a double the way the C library's strtod does in the C locale: leading
// white space, an optional sign, decimal or 0x-hexadecimal digits with an
// optional exponent, "inf", "infinity" or "nan". Returns 0 when nothing could
// be read; *used (if given) receives the number of characters consumed.
double ParseDouble(std::string_view text, std::size_t* used = nullptr);

// Reads a signed integer as strtol does: leading white space, an optional
// sign, "0x" for base 16, digits of the base until the first other character.
// Text without digits reads as 0. Returns nullopt when the value does not fit
// in 64 bits; callers narrow to their own range. base is 2..36.
std::optional<std::int64_t> ParseInteger(std::string_view text, int base,
                                         std::size_t* used = nullptr);

// A whole decimal int or the fallback: used for stored integers, which a user
// may have edited into anything.
int ParseIntOr(std::string_view text, int fallback);

// Which character parts a number's whole digits from its fraction in what the
// user types and is shown. The point everywhere unless the user asks for the
// comma; the store, the export files and the command line keep the point.
// Digits are never grouped in either: "1.234" means one and a bit to every
// reader here, so no other program can take a number shown here for another.
enum class DecimalMark : bool { Point, Comma };

// Where a comma is a decimal mark in text typed with DecimalMark::Comma. In
// an expression every comma is one, and ';' separates a function's arguments
// ("max(1,5; 2)"). A phrase also holds unit names ("a DS1, 1.544 Mbit/s"):
// there only a comma with a digit on each side is one.
enum class CommaScope : bool { Expression, Phrase };

// The text in the point form the number readers take: with the point, the
// text itself; with the comma, each decimal comma becomes '.' and each ';'
// becomes ','. A point stays a point, so "1.5" pasted from another program
// is one and a half in either mode; beside a decimal comma a point makes a
// number with two decimal marks ("1.234,5"), which the readers refuse rather
// than read as grouped digits. The result has the text's length, so a place
// in one is the same place in the other.
std::string PointForm(std::string_view text, DecimalMark mark,
                      CommaScope scope = CommaScope::Expression);

// The index of the first point that follows another with only digits
// between them ("1.5.5": 3), or npos: in a point form, a number with two
// decimal marks, which no reader takes for grouped digits.
std::size_t SecondPointInANumber(std::string_view text);

// The reverse of PointForm for an expression: '.' to ',' and ',' to ';' with
// the comma, for point-form text shown to a user who asked for it.
std::string MarkedForm(std::string_view pointText, DecimalMark mark);

// The numbers of a text the program wrote with the point (an answer such as
// "5 ft 10.866142 in", a message quoting a number) with the mark: each point
// with a digit on each side. The reverse of PointForm's phrase scope.
std::string MarkedNumbers(std::string_view pointText, DecimalMark mark);

// A number written in the point form ("1.5e+003", "-0.25"), shown with the
// mark: the point changed in place in [first, last).
void UseDecimalMark(char* first, char* last, DecimalMark mark);
