#include "base/ResultText.h"

#include <algorithm>

#include "base/NumberText.h"

int EffectivePrecision(int storedPrecision) {
    constexpr int kPrecisionNotGiven = 6;
    return storedPrecision < 0 ? kPrecisionNotGiven
                               : std::min(storedPrecision, kMaxFormatPrecision);
}

std::string FormatResult(double value, int format, int precision) {
    precision = EffectivePrecision(precision);
    switch (format) {
        case 0:
            return FormatDouble('g', 8, value);
        case 1:
            return FormatDouble('e', precision, value);
        case 2:
            return FormatDouble('f', precision, value);
        default:
            return {};
    }
}
