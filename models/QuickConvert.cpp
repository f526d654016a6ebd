// SPDX-License-Identifier: GPL-3.0-or-later

#include "models/QuickConvert.h"

#include "base/NumberText.h"
#include "base/Preferences.h"
#include "base/ResultText.h"
#include "base/Translate.h"
#include "catalogue/PhraseOutcome.h"
#include "catalogue/UnitCatalog.h"
#include "models/ConversionForm.h"
#include "models/Session.h"

QuickConvert::QuickConvert(Session& session, ConversionForm& form, const Preferences& prefs)
    : session_(session), form_(form), prefs_(prefs) {}

ConversionForm::Changes QuickConvert::Enter(std::string_view phrase) {
    if (phrase != phrase_) {
        phrase_ = std::string(phrase);
        picked_.clear();
    }
    return Read();
}

ConversionForm::Changes QuickConvert::Choose(std::size_t index) {
    if (index >= candidates_.size())
        return {};
    picked_.push_back(candidates_[index]);
    return Read();
}

ConversionForm::Changes QuickConvert::Read() {
    std::vector<PhraseChoice> choices;
    for (const Named& n : picked_) {
        UnitCategory* category = session_.Catalog().FindCategory(n.category);
        const UnitEntry* unit = category ? category->FindUnit(n.unit) : nullptr;
        if (unit == nullptr) {
            // Not the word's other reading in its place: the user chose this one.
            message_ = Tr("'%1' is no longer in the catalogue", n.unit);
            candidates_.clear();
            labels_.clear();
            picked_.clear();
            return {};
        }
        choices.push_back({n.offset, category, unit});
    }
    // Built for each phrase: the dialogs and imports change the catalogue
    // behind the field's back, and building takes about a millisecond.
    const PhraseReading reading = PhraseReader(session_.Catalog()).Read(phrase_, nullptr, choices);
    reading_.clear();
    // The user's picks are the phrase reader's; before any, the expression
    // reader answers where the phrase reader refuses or reads otherwise.
    if (picked_.empty()) {
        const CatalogUnitNames names(session_.Catalog());
        const ExpressionReading e =
            UnitExpressionReader(names, prefs_.format, prefs_.precision).Read(phrase_);
        const bool phraseAnswers = reading.kind == PhraseReading::Kind::Conversion;
        if (e.kind == ExpressionReading::Kind::Answer) {
            reading_ = e.reading;
            if (!phraseAnswers || !SameAnswer(reading, e, prefs_.format, prefs_.precision))
                return ShowExpression(e);
        } else if (e.kind == ExpressionReading::Kind::Ambiguous && phraseAnswers) {
            // Never the phrase reader's silent choice for a word with several meanings.
            candidates_.clear();
            labels_.clear();
            message_ = e.message;
            return {};
        }
    }
    candidates_.clear();
    labels_.clear();
    for (const PhraseCandidate& c : reading.candidates) {
        candidates_.push_back({c.choice.offset, c.choice.category->name, c.choice.unit->name});
        labels_.push_back(c.label);
    }
    if (reading.kind != PhraseReading::Kind::Conversion) {
        message_ = reading.message;
        return {};
    }

    UnitCategory& category = *reading.category;
    session_.SelectCategory(category.name);
    // Without a target the output unit stays, if the category has one.
    const UnitEntry* to =
        reading.targets.empty() ? session_.OutputUnitOf(category) : reading.targets.front();
    const std::string toName = (to != nullptr ? to : reading.From())->name;
    session_.SetInputUnit(reading.From()->name);
    session_.SetOutputUnit(toName);
    ConversionForm::Changes changes = form_.ApplyCatalogSelection();
    changes |= form_.EditInput(reading.InputText());
    // The answer in the form's format: the input box keeps the sum exact
    // ("5 ft 11 in" is 5.916666666666667 foot), the answer rounds it as the
    // output box does.
    const std::string result = reading.targets.size() > 1
                                   ? PhraseResultText(reading, prefs_.format, prefs_.precision)
                                   : form_.OutputText() + " " + toName;
    message_ = FormatResult(reading.quantity, prefs_.format, prefs_.precision) + " " +
               reading.From()->name + " = " + result;
    return changes;
}

ConversionForm::Changes QuickConvert::ShowExpression(const ExpressionReading& e) {
    candidates_.clear();
    labels_.clear();
    if (e.category == nullptr || e.from == nullptr) {
        message_ = e.shown;
        return {};
    }
    message_.clear();
    const UnitCategory& category = *e.category;
    session_.SelectCategory(category.name);
    const UnitEntry* to = e.to != nullptr ? e.to : session_.OutputUnitOf(category);
    session_.SetInputUnit(e.from->name);
    session_.SetOutputUnit((to != nullptr ? to : e.from)->name);
    ConversionForm::Changes changes = form_.ApplyCatalogSelection();
    return changes | form_.EditInput(e.inputText);
}

QuickConvert::Preview QuickConvert::Peek(std::string_view phrase) const {
    const PhraseOutcome a =
        ReadPhrase(session_.Catalog(), phrase, nullptr, prefs_.format, prefs_.precision);
    Preview p;
    if (a.kind != PhraseOutcome::Kind::Answer) {
        p.error = a.message;
        return p;
    }
    p.reading = a.reading;
    p.shown = a.expression.kind == ExpressionReading::Kind::Answer
                  ? a.expression.shown
                  : std::string(phrase) + " = " + a.text;
    return p;
}
