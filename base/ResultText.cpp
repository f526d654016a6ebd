// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/ResultText.h"

#include <algorithm>

#include "base/NumberText.h"

int EffectivePrecision(int storedPrecision) {
    constexpr int kPrecisionNotGiven = 6;
    return storedPrecision < 0 ? kPrecisionNotGiven
                               : std::min(storedPrecision, kMaxFormatPrecision);
}

namespace {

char* FormatPointResultTo(char* first, char* last, double value, int format, int precision) {
    precision = EffectivePrecision(precision);
    switch (format) {
        case 0:
            return FormatDoubleTo(first, last, 'g', 8, value);
        case 1:
            return FormatDoubleTo(first, last, 'e', precision, value);
        case 2:
            return FormatDoubleTo(first, last, 'f', precision, value);
        default:
            return first;
    }
}

}  // namespace

char* FormatResultTo(char* first, char* last, double value, int format, int precision,
                     DecimalMark mark) {
    char* end = FormatPointResultTo(first, last, value, format, precision);
    if (end)
        UseDecimalMark(first, end, mark);
    return end;
}

std::string FormatResult(double value, int format, int precision, DecimalMark mark) {
    char buffer[kFormattedDoubleCapacity];
    char* end = FormatResultTo(buffer, buffer + sizeof buffer, value, format, precision, mark);
    return end ? std::string(buffer, end) : std::string();
}
