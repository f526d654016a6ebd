#include "evaluator/InputEvaluation.h"

#include <utility>

#include "evaluator/Evaluate.h"

InputValue EvaluateInput(std::string_view text, bool writeFaultRecord) {
    evaluator::Result result = evaluator::Evaluate(
        text, writeFaultRecord ? evaluator::FaultRecord::Write : evaluator::FaultRecord::Skip);
    return {result.value, evaluator::Code(result.fault), std::move(result.message)};
}
