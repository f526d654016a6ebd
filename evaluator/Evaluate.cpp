// SPDX-License-Identifier: GPL-3.0-or-later

#include "evaluator/Evaluate.h"

#include <string>

#include "evaluator/Evaluator.h"

namespace evaluator {

Result Evaluate(std::string_view text, FaultRecord record, DecimalMark mark) {
    Result result;
    // The evaluator reads NUL-terminated text, and only the point.
    const std::string expression = PointForm(text, mark);
    const std::string_view read(expression.c_str());
    // "max(1,5, 2)" would otherwise be max of one argument, an unknown
    // function: with the comma, a number with two marks is said as such.
    if (mark == DecimalMark::Comma && SecondPointInANumber(read) != std::string_view::npos) {
        result.fault = Fault::TooManyPoints;
        result.message = FaultText(result.fault);
        if (record == FaultRecord::Write) {
            Fault reported = result.fault;
            ReportFault("eval_math_expression_xyzt", read, result.message, 0, reported, 1);
        }
        return result;
    }
    int code = 0;
    const double value = eval_math_expression_xyzt(expression.c_str(), 0, 0, 0, 0, code,
                                                   record == FaultRecord::Write ? 1 : 0);
    if (code == 0) {
        result.value = value;
        return result;
    }
    result.fault = static_cast<Fault>(code);
    char message[KX_MATH_EXPRESSION_LENGTH] = {};
    math_expression_error_text(message, code);
    result.message = message;
    return result;
}

}  // namespace evaluator
