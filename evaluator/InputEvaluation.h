// The one place where the input box's text becomes a number. The form knows
// nothing of expression syntax: it gets a value, or a fault with the message
// the user is shown in its place.
#pragma once

#include <string>
#include <string_view>

struct InputValue {
    double value = 0.0;
    int code = 0;         // 0: value is good; otherwise the evaluator's fault code
    std::string message;  // readable text of the fault; empty when code is 0
};

InputValue EvaluateInput(std::string_view text, bool writeFaultRecord = true);
