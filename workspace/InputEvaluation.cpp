#include "workspace/InputEvaluation.h"

#include <cstddef>

#include "shell/NumberText.h"

// Interim reader until the expression evaluator is linked in: a plain number
// with optional surrounding blanks.
InputValue EvaluateInput(std::string_view text) {
    InputValue result;
    std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        result.code = 1;
        result.message = "the expression is empty";
        return result;
    }
    std::size_t used = 0;
    result.value = ParseDouble(text, &used);
    std::size_t rest = text.find_first_not_of(" \t", used);
    if (used == 0 || rest != std::string_view::npos) {
        result.code = 2;
        result.message =
            "unexpected character at position " + std::to_string((used == 0 ? first : rest) + 1);
        result.value = 0.0;
    }
    return result;
}
