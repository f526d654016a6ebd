// SPDX-License-Identifier: GPL-3.0-or-later

// The evaluator on arbitrary bytes: the full form with diagnostics off, and
// the two steps that take a length rather than a NUL, on an unterminated copy
// (AddressSanitizer then catches any read past the length). Besides crashes,
// leaks and undefined behaviour, the target checks the entry's contract:
// a known code, the fault's number as the value after a fault, NaN and
// infinity only with codes 12 and 13, and a finite value otherwise; and that
// the evaluation's one-pass check agrees with the check of the text as typed;
// and that the decimal comma reads a text without a comma or a semicolon
// (and without a number of two points, which it refuses) as the point does.
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "base/NumberText.h"
#include "evaluator/Evaluate.h"
#include "evaluator/Evaluator.h"
#include "evaluator/ExpressionScanner.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<char> text(data, data + size);
    text.push_back('\0');
    int code = -1;
    const double value = eval_math_expression_xyzt(text.data(), 0.5, -1.25, 3, 1e-3, code, 0);
    const bool contract = code == 12   ? std::isnan(value)
                          : code == 13 ? std::isinf(value)
                          : code == 0  ? std::isfinite(value)
                                       : code > 0 && code <= 51 && value == code;
    if (!contract)
        std::abort();

    // The evaluation checks a text in one pass; it must agree with the check.
    char prepared[KX_MATH_EXPRESSION_LENGTH];
    if (evaluator::PrepareChecked(text.data(), prepared).clean !=
        (evaluator::CheckExpression(text.data(), 0) == evaluator::Fault::None)) {
        std::abort();
    }

    const std::string_view typed(reinterpret_cast<const char*>(data), size);
    if (PointForm(typed, DecimalMark::Comma).size() != size)
        std::abort();
    const evaluator::Result comma =
        evaluator::Evaluate(typed, evaluator::FaultRecord::Skip, DecimalMark::Comma);
    if (!comma.Ok() && evaluator::ExplainFault(comma.fault, typed, DecimalMark::Comma).empty())
        std::abort();
    if (typed.find_first_of(",;") == std::string_view::npos &&
        SecondPointInANumber(typed.substr(0, typed.find('\0'))) == std::string_view::npos) {
        const evaluator::Result point = evaluator::Evaluate(typed, evaluator::FaultRecord::Skip);
        const bool same =
            point.fault == comma.fault &&
            (point.value == comma.value || (std::isnan(point.value) && std::isnan(comma.value)));
        // rand() draws differ from one evaluation to the next.
        std::string lower(typed);
        for (char& ch : lower)
            ch = (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch - 'A' + 'a') : ch;
        if (!same && lower.find("rand") == std::string::npos)
            std::abort();
    }

    const int length = size > INT_MAX ? INT_MAX : static_cast<int>(size);
    std::vector<char> exact(data, data + size);
    int first = 0, close = 0;
    evaluator::Fault stepFault = evaluator::Fault::None;
    evaluator::LocateFirstGroup(exact.data(), length, first, close, stepFault, 0);
    if (first < 0 || close < 0 || (length > 0 && (first >= length || close >= length)))
        std::abort();
    evaluator::ReadNumber(exact.data(), length, stepFault, 0);
    return 0;
}
