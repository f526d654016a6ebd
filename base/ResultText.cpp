#include "base/ResultText.h"

#include <algorithm>

#include "base/NumberText.h"

std::string FormatResult(double value, int format, int precision) {
    precision = std::clamp(precision, 0, kMaxFormatPrecision);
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
