// The form's first entry to the evaluator, kept as a shim over
// evaluator::Evaluate (Evaluate.h) for code written against it; new code
// calls Evaluate.
#pragma once

#include <string>
#include <string_view>

struct InputValue {
    double value = 0.0;   // 0 after a fault
    int code = 0;         // 0: value is good; otherwise the evaluator's fault code
    std::string message;  // readable text of the fault; empty when code is 0
};

InputValue EvaluateInput(std::string_view text, bool writeFaultRecord = true);
