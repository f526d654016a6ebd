// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "base/NumberText.h"

// The output box's text for a converted number: format 0 AutoFormat ("%1.8g"),
// 1 Scientific ("%1.*e"), 2 Fixed ("%1.*f"); any other format gives the empty
// text. The decimal separator is always a point and the exponent has three
// digits ("1.23457e+002"); with DecimalMark::Comma it is a comma.
std::string FormatResult(double value, int format, int precision,
                         DecimalMark mark = DecimalMark::Point);

// The same text written into [first, last), without a string: returns its end,
// or nullptr when it does not fit. kFormattedDoubleCapacity characters always
// fit.
char* FormatResultTo(char* first, char* last, double value, int format, int precision,
                     DecimalMark mark = DecimalMark::Point);

// A stored precision is a user-editable integer; what reaches the formatter
// is bounded so that "Precision=2147483647" cannot stall the program.
inline constexpr int kMaxFormatPrecision = 20;

// The number of decimals Scientific and Fixed write for a stored Precision:
// a negative one counts as none given, which the C formats take as 6; a
// larger one than kMaxFormatPrecision as that. The output box and the
// options page's preview both go through this, so they never disagree.
int EffectivePrecision(int storedPrecision);
