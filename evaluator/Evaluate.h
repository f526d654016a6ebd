// SPDX-License-Identifier: GPL-3.0-or-later

// The evaluator's door: the input box's text becomes a number or a fault.
// Callers know nothing of expression syntax or of the C-style entry below it;
// they get a value, or the fault with the message the user is shown in its
// place.
#pragma once

#include <string>
#include <string_view>

#include "base/NumberText.h"
#include "evaluator/EvaluatorFaults.h"

namespace evaluator {

struct Result {
    double value = 0.0;  // the value when Ok(); 0 after a fault
    Fault fault = Fault::None;
    std::string message;  // the fault's text; empty when Ok()

    bool Ok() const { return fault == Fault::None; }
};

// Skip for a text whose fault has already been reported once (the output box
// reports it; the panes that evaluate the same text again stay quiet).
enum class FaultRecord : bool { Skip, Write };

// With FaultRecord::Write a fault also writes its record to standard error.
// A NUL in the text ends the expression there. With DecimalMark::Comma the
// text is read in its PointForm: "1,5" is one and a half and "max(1,5; 2)"
// is 2; a number with two decimal marks ("1,5,5", "1.234,5") is
// TooManyPoints, never a list or grouped digits.
Result Evaluate(std::string_view text, FaultRecord record = FaultRecord::Write,
                DecimalMark mark = DecimalMark::Point);

}  // namespace evaluator
