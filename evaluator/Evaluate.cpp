// SPDX-License-Identifier: GPL-3.0-or-later

#include "evaluator/Evaluate.h"

#include <string>

#include "evaluator/Evaluator.h"

namespace evaluator {

Result Evaluate(std::string_view text, FaultRecord record) {
    Result result;
    // The evaluator reads NUL-terminated text.
    const std::string expression(text);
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
