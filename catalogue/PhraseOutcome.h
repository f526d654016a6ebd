// SPDX-License-Identifier: GPL-3.0-or-later

// One answer for a typed phrase from the two readers: the unit-expression
// reader wherever the phrase reader refuses or reads the phrase otherwise
// ("98.6 F to C" is no faraday), the phrase reader's own text where both
// agree, so that what it answered before reads as before. An ambiguity the
// expression reader finds is never overruled by a silent choice.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "catalogue/PhraseReader.h"
#include "catalogue/UnitExpression.h"

struct PhraseOutcome {
    enum class Kind { Answer, Ambiguous, Unknown, Refused };
    Kind kind = Kind::Refused;
    std::string text;     // the result as the output box shows it: "180.34", "6 V"
    std::string reading;  // how the phrase was read: "degree Fahrenheit → degree Celsius"
    std::string message;  // why there is no answer
    std::vector<std::string> candidates;  // the units offered for the word asked about
    bool acrossCategories = false;        // the candidates lie in different categories
    int faultCode = 0;                    // the evaluator's fault in the phrase's number
    bool fromExpression = false;          // the unit-expression reader answered
    PhraseReading phrase;                 // the phrase reader's reading, for the form
    ExpressionReading expression;
};

// `only`, when given, restricts the phrase reader to that category; the
// expression reader then answers only what the phrase reader refuses.
// mark: the decimal mark the phrase is read and answered with.
PhraseOutcome ReadPhrase(const UnitCatalog& catalog, std::string_view phrase,
                         const UnitCategory* only, int format, int precision,
                         DecimalMark mark = DecimalMark::Point);
// The same with both readers built already, for a caller that reads many
// phrases over one state of the catalogue (the quick field as keys are typed).
PhraseOutcome ReadPhrase(const PhraseReader& phrases, const UnitNames& names,
                         std::string_view phrase, const UnitCategory* only, int format,
                         int precision, DecimalMark mark = DecimalMark::Point);

// Whether both readers give one answer for the phrase (the expression read
// with mark).
bool SameAnswer(const PhraseReading& phrase, const ExpressionReading& expression, int format,
                int precision, DecimalMark mark = DecimalMark::Point);

// The result text of an expression reading as a phrase's answer: the number
// alone for a single unit the user wrote, the whole answer otherwise.
std::string ExpressionResultText(const ExpressionReading& r, int format, int precision,
                                 DecimalMark mark = DecimalMark::Point);

// The phrase for a conversion given as VALUE FROM TO: VALUE read as a
// phrase's number ("10 1/2" is ten and a half), FROM and TO as unit
// expressions.
std::string ConversionPhrase(std::string_view value, std::string_view from, std::string_view to);
