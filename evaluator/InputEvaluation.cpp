#include "evaluator/InputEvaluation.h"

#include <string>

#include "evaluator/Evaluator.h"

InputValue EvaluateInput(std::string_view text, bool writeFaultRecord) {
    InputValue result;
    // The evaluator reads NUL-terminated text; a NUL typed into the box ends
    // the expression there, as it always has.
    const std::string expression(text);
    result.value = eval_math_expression_xyzt(expression.c_str(), 0, 0, 0, 0, result.code,
                                             writeFaultRecord ? 1 : 0);
    if (result.code != 0) {
        char message[KX_MATH_EXPRESSION_LENGTH] = {};
        math_expression_error_text(message, result.code);
        result.message = message;
    }
    return result;
}
