// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/PhraseOutcome.h"

#include <cmath>

#include "base/ResultText.h"

namespace {

// The phrase reader's reading in words, for the answers only it gives.
std::string PhraseReadingText(const PhraseReading& r) {
    std::string text;
    for (const PhraseTerm& term : r.terms)
        text += (text.empty() ? "" : " + ") + term.unit->name;
    if (r.targets.empty())
        return text;
    text += " →";
    for (const UnitEntry* target : r.targets)
        text += " " + target->name;
    return text;
}

PhraseOutcome FromPhrase(PhraseOutcome a, int format, int precision, DecimalMark mark) {
    const PhraseReading& old = a.phrase;
    a.message = old.message;
    a.faultCode = old.faultCode;
    for (const PhraseCandidate& c : old.candidates)
        a.candidates.push_back(c.label);
    a.acrossCategories = !old.candidates.empty() && old.candidates.front().choice.category !=
                                                        old.candidates.back().choice.category;
    switch (old.kind) {
        case PhraseReading::Kind::Conversion:
            a.kind = PhraseOutcome::Kind::Answer;
            a.text = PhraseResultText(old, format, precision, mark);
            if (a.reading.empty())
                a.reading = PhraseReadingText(old);
            break;
        case PhraseReading::Kind::Ambiguous:
            a.kind = PhraseOutcome::Kind::Ambiguous;
            break;
        case PhraseReading::Kind::Unknown:
            a.kind = PhraseOutcome::Kind::Unknown;
            break;
        case PhraseReading::Kind::Refused:
            a.kind = PhraseOutcome::Kind::Refused;
            break;
    }
    return a;
}

PhraseOutcome FromExpression(PhraseOutcome a, int format, int precision, DecimalMark mark) {
    const ExpressionReading& r = a.expression;
    a.fromExpression = true;
    a.message = r.message;
    a.candidates.clear();
    for (const WordCandidate& c : r.candidates)
        a.candidates.push_back(c.meaning.label);
    a.acrossCategories = !r.candidates.empty() && r.candidates.front().meaning.category !=
                                                      r.candidates.back().meaning.category;
    switch (r.kind) {
        case ExpressionReading::Kind::Answer:
            a.kind = PhraseOutcome::Kind::Answer;
            a.text = ExpressionResultText(r, format, precision, mark);
            break;
        case ExpressionReading::Kind::Ambiguous:
            a.kind = PhraseOutcome::Kind::Ambiguous;
            break;
        case ExpressionReading::Kind::Unknown:
            a.kind = PhraseOutcome::Kind::Unknown;
            break;
        case ExpressionReading::Kind::Refused:
            a.kind = PhraseOutcome::Kind::Refused;
            break;
    }
    return a;
}

}  // namespace

bool SameAnswer(const PhraseReading& old, const ExpressionReading& r, int format, int precision,
                DecimalMark mark) {
    if (old.targets.size() > 1 || r.mixed)
        return PhraseResultText(old, format, precision, mark) == r.answer;
    const double value = old.targets.empty()
                             ? old.quantity
                             : ConvertBetween(*old.From(), *old.targets.front(), old.quantity);
    return std::abs(value - r.value) <= 1e-9 * std::max(std::abs(value), std::abs(r.value));
}

std::string ExpressionResultText(const ExpressionReading& r, int format, int precision,
                                 DecimalMark mark) {
    if (r.targeted && !r.mixed && !r.reciprocal)
        return FormatResult(r.value, format, precision, mark);
    return r.answer;
}

namespace {

// Both readers' answers, the phrase reader's already there when `only` is
// given; the phrase reader lists the names near an unknown word only when
// the expression reader has no answer that would be taken instead.
PhraseOutcome Decide(PhraseOutcome a, const PhraseReader& phrases, const UnitNames& names,
                     std::string_view phrase, const UnitCategory* only, int format, int precision,
                     DecimalMark mark) {
    a.expression = UnitExpressionReader(names, format, precision, mark).Read(phrase);
    const ExpressionReading& r = a.expression;
    if (only == nullptr) {
        a.phrase = phrases.Read(phrase, nullptr, {}, mark,
                                r.kind == ExpressionReading::Kind::Answer
                                    ? PhraseReader::NearNames::Skipped
                                    : PhraseReader::NearNames::Listed);
    }
    const bool oldAnswers = a.phrase.kind == PhraseReading::Kind::Conversion;
    if (r.kind == ExpressionReading::Kind::Answer) {
        a.reading = r.reading;
        if (oldAnswers && SameAnswer(a.phrase, r, format, precision, mark))
            return FromPhrase(std::move(a), format, precision, mark);
        return FromExpression(std::move(a), format, precision, mark);
    }
    // A word the expression reader finds ambiguous is not settled by the
    // phrase reader's choice (nor lost behind its refusal); anything else it
    // refuses, the phrase reader may know.
    if (r.kind == ExpressionReading::Kind::Ambiguous &&
        a.phrase.kind != PhraseReading::Kind::Ambiguous)
        return FromExpression(std::move(a), format, precision, mark);
    return FromPhrase(std::move(a), format, precision, mark);
}

}  // namespace

PhraseOutcome ReadPhrase(const UnitCatalog& catalog, std::string_view phrase,
                         const UnitCategory* only, int format, int precision, DecimalMark mark) {
    const PhraseReader phrases(catalog);
    PhraseOutcome a;
    if (only != nullptr) {
        a.phrase = phrases.Read(phrase, only, {}, mark);
        if (a.phrase.kind == PhraseReading::Kind::Conversion)
            return FromPhrase(std::move(a), format, precision, mark);
    }
    // The expression reader's index is built only where it is asked.
    return Decide(std::move(a), phrases, CatalogUnitNames(catalog), phrase, only, format, precision,
                  mark);
}

PhraseOutcome ReadPhrase(const PhraseReader& phrases, const UnitNames& names,
                         std::string_view phrase, const UnitCategory* only, int format,
                         int precision, DecimalMark mark) {
    PhraseOutcome a;
    if (only != nullptr) {
        a.phrase = phrases.Read(phrase, only, {}, mark);
        if (a.phrase.kind == PhraseReading::Kind::Conversion)
            return FromPhrase(std::move(a), format, precision, mark);
    }
    return Decide(std::move(a), phrases, names, phrase, only, format, precision, mark);
}

std::string ConversionPhrase(std::string_view value, std::string_view from, std::string_view to) {
    std::string phrase = "(";
    phrase.append(value).append(") (").append(from).append(") to ").append(to);
    return phrase;
}
