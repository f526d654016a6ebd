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
        words_.clear();
    }
    return Read();
}

bool QuickConvert::StillThere(const Named& n) const {
    if (n.category.empty())
        return true;  // no catalogue unit: an SI symbol, a prefix, an alias
    const UnitCategory* category = session_.Catalog().FindCategory(n.category);
    return category != nullptr && category->FindUnit(n.unit) != nullptr;
}

void QuickConvert::Forget(std::string message) {
    message_ = std::move(message);
    answered_.clear();
    candidates_.clear();
    labels_.clear();
}

ConversionForm::Changes QuickConvert::Choose(std::size_t index) {
    if (index >= candidates_.size())
        return {};
    const Named picked = candidates_[index];
    if (!StillThere(picked)) {
        // Not the word's other reading in its place: the user chose this one.
        Forget("'" + picked.unit + "' is no longer in the catalogue");
        picked_.clear();
        words_.clear();
        return {};
    }
    if (picked.expression)
        words_.push_back({picked.offset, picked.label});
    else
        picked_.push_back(picked);
    const ConversionForm::Changes changes = Read();
    // The label beside the field asked the question; now it says the answer.
    errorWaits_ = false;
    live_ = {};
    if (!answered_.empty())
        live_ = {answered_, reading_, {}};
    else
        live_.error = message_;
    return changes;
}

ConversionForm::Changes QuickConvert::Read() {
    reading_.clear();
    if (!words_.empty())
        return ReadWithWordPicks();
    if (!picked_.empty())
        return ReadPhraseOnly();
    const PhraseOutcome a = form_.Readers().Read(session_.Catalog(), phrase_, prefs_.format,
                                                 prefs_.precision, prefs_.Mark());
    reading_ = a.reading;
    switch (a.kind) {
        case PhraseOutcome::Kind::Answer:
            return a.fromExpression ? ShowExpression(a.expression) : ShowPhrase(a.phrase);
        case PhraseOutcome::Kind::Ambiguous:
            // Never the phrase reader's silent choice for a word the
            // expression reader finds several meanings in.
            return a.fromExpression ? Offer(a.expression) : Offer(a.phrase);
        case PhraseOutcome::Kind::Unknown:
        case PhraseOutcome::Kind::Refused:
            break;
    }
    Forget(a.message);
    return {};
}

// The user picked among the phrase reader's candidates: its reading with
// those picks.
ConversionForm::Changes QuickConvert::ReadPhraseOnly() {
    std::vector<PhraseChoice> choices;
    for (const Named& n : picked_) {
        UnitCategory* category = session_.Catalog().FindCategory(n.category);
        const UnitEntry* unit = category ? category->FindUnit(n.unit) : nullptr;
        if (unit == nullptr) {
            Forget(Tr("'%1' is no longer in the catalogue", n.unit));
            picked_.clear();
            return {};
        }
        choices.push_back({n.offset, category, unit});
    }
    const PhraseReading reading =
        form_.Readers().Phrases(session_.Catalog()).Read(phrase_, nullptr, choices, prefs_.Mark());
    if (reading.kind == PhraseReading::Kind::Conversion)
        return ShowPhrase(reading);
    if (reading.kind == PhraseReading::Kind::Ambiguous)
        return Offer(reading);
    Forget(reading.message);
    return {};
}

ConversionForm::Changes QuickConvert::ReadWithWordPicks() {
    const ExpressionReading e = UnitExpressionReader(form_.Readers().Names(session_.Catalog()),
                                                     prefs_.format, prefs_.precision, prefs_.Mark())
                                    .Read(phrase_, words_);
    if (e.kind == ExpressionReading::Kind::Answer) {
        reading_ = e.reading;
        return ShowExpression(e);
    }
    if (e.kind == ExpressionReading::Kind::Ambiguous)
        return Offer(e);
    Forget(e.message);
    return {};
}

ConversionForm::Changes QuickConvert::Offer(const ExpressionReading& e) {
    Forget(e.message);
    for (const WordCandidate& c : e.candidates) {
        const UnitMeaning& m = c.meaning;
        const bool catalogued = m.category != nullptr && m.unit != nullptr;
        candidates_.push_back({c.offset, catalogued ? m.category->name : std::string(),
                               catalogued ? m.unit->name : m.name, m.label, true});
        labels_.push_back(m.label);
    }
    return {};
}

ConversionForm::Changes QuickConvert::Offer(const PhraseReading& reading) {
    Forget(reading.message);
    for (const PhraseCandidate& c : reading.candidates) {
        candidates_.push_back(
            {c.choice.offset, c.choice.category->name, c.choice.unit->name, c.label, false});
        labels_.push_back(c.label);
    }
    return {};
}

ConversionForm::Changes QuickConvert::ShowPhrase(const PhraseReading& reading) {
    Forget({});
    const UnitEntry* to = reading.targets.empty() ? nullptr : reading.targets.front();
    const ConversionForm::Changes changes =
        form_.ApplyPair(*reading.category, *reading.From(), to, reading.InputText());
    const UnitEntry* shown = session_.OutputUnit();
    const UnitCategory& category = *reading.category;
    const NameLanguage language = session_.ShownLanguage();
    const DecimalMark mark = prefs_.Mark();
    // The answer in the form's format: the input box keeps the sum exact
    // ("5 ft 11 in" is 5.916666666666667 foot), the answer rounds it as the
    // output box does.
    const std::string result =
        reading.targets.size() > 1
            ? PhraseResultText(reading, prefs_.format, prefs_.precision, mark)
            : form_.OutputText() + " " +
                  DisplayName(category, shown != nullptr ? *shown : *reading.From(), language);
    message_ = FormatResult(reading.quantity, prefs_.format, prefs_.precision, mark) + " " +
               DisplayName(category, *reading.From(), language) + " = " + result;
    answered_ = message_;
    return changes;
}

ConversionForm::Changes QuickConvert::ShowExpression(const ExpressionReading& e) {
    Forget({});
    answered_ = e.shown;
    if (e.category == nullptr || e.from == nullptr) {
        message_ = e.shown;
        return {};
    }
    return form_.ApplyPair(*e.category, *e.from, e.to, e.inputText);
}

QuickConvert::Preview QuickConvert::Peek(std::string_view phrase) const {
    const PhraseOutcome a = form_.Readers().Read(session_.Catalog(), phrase, prefs_.format,
                                                 prefs_.precision, prefs_.Mark());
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

const QuickConvert::Preview& QuickConvert::Type(std::string_view phrase) {
    const bool blank = phrase.find_first_not_of(" \t") == std::string_view::npos;
    Preview p = blank ? Preview{} : Peek(phrase);
    errorWaits_ = !p.error.empty();
    if (errorWaits_) {
        waiting_ = std::move(p);
        live_ = {};
    } else {
        live_ = std::move(p);
    }
    return live_;
}

const QuickConvert::Preview& QuickConvert::TypingPaused() {
    if (errorWaits_) {
        live_ = std::move(waiting_);
        waiting_ = {};
        errorWaits_ = false;
    }
    return live_;
}
