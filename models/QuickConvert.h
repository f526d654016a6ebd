// SPDX-License-Identifier: GPL-3.0-or-later

// The quick-convert field without its widgets: a phrase typed there ("60 mph
// to km/h") becomes the form's category, pair and input; a word the phrase
// leaves open becomes a list of candidates to pick from (the expression
// reader's, which asks inside compound units too). Where the phrase
// reader refuses a phrase or reads it otherwise, the unit-expression reader
// answers ("98.6 F to C", "2 A * 3 Ω"): into the form when the answer is one
// unit of a category to another, beside the field otherwise.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "catalogue/PhraseReader.h"
#include "catalogue/UnitExpression.h"
#include "models/ConversionForm.h"

class Session;
struct Preferences;

class QuickConvert {
  public:
    QuickConvert(Session& session, ConversionForm& form, const Preferences& prefs);

    // Enter in the field. Returns the form's changes.
    ConversionForm::Changes Enter(std::string_view phrase);
    // The user picked row `index` of Choices() for the word asked about;
    // Live() then shows the answer, or the next question.
    ConversionForm::Changes Choose(std::size_t index);

    // What the drop-down offers; empty when there is nothing to pick.
    const std::vector<std::string>& Choices() const { return labels_; }
    // What the field says beside it: why a phrase was refused, or a mixed
    // result ("5 ft 10.866142 in") the output box cannot show.
    const std::string& Message() const { return message_; }
    // How the last phrase entered was read ("degree Fahrenheit → degree
    // Celsius"); empty when it was not.
    const std::string& Reading() const { return reading_; }

    // What the field shows beside it as each key is typed, before Enter:
    // the phrase with its answer and how it was read, or why it has no
    // answer. The form is left as it is.
    struct Preview {
        std::string shown;    // "98.6 F → C = 37 C"
        std::string reading;  // "degree Fahrenheit → degree Celsius"
        std::string error;    // why there is no answer
    };
    Preview Peek(std::string_view phrase) const;

    // A key typed into the field: Live() is the preview of the text, but an
    // error is said only once the typing pauses, as the input box says its
    // faults (a phrase on its way, "98.6 °F to", is no error yet). While
    // ErrorWaits() the label beside the field is empty and the widget runs a
    // timer of kErrorPauseMilliseconds, then calls TypingPaused.
    static constexpr int kErrorPauseMilliseconds = ConversionForm::kFaultPauseMilliseconds;
    const Preview& Type(std::string_view phrase);
    bool ErrorWaits() const { return errorWaits_; }
    const Preview& TypingPaused();
    const Preview& Live() const { return live_; }

  private:
    // A word's candidate, by names, so that a pick survives units being
    // removed meanwhile. The expression reader's candidates carry its label
    // (its WordChoice); the phrase reader's, where it alone asks, its unit.
    struct Named {
        std::size_t offset = 0;
        std::string category;
        std::string unit;
        std::string label;
        bool expression = false;
    };
    ConversionForm::Changes Read();
    ConversionForm::Changes ReadPhraseOnly();
    ConversionForm::Changes ReadWithWordPicks();
    // The phrase reader's conversion, into the form.
    ConversionForm::Changes ShowPhrase(const PhraseReading& reading);
    // The expression reader's answer, where the phrase reader's is not it.
    ConversionForm::Changes ShowExpression(const ExpressionReading& reading);
    // A word asked about: its candidates offered, the form left alone.
    ConversionForm::Changes Offer(const ExpressionReading& reading);
    ConversionForm::Changes Offer(const PhraseReading& reading);
    void Forget(std::string message);
    bool StillThere(const Named& n) const;

    Session& session_;
    ConversionForm& form_;
    const Preferences& prefs_;
    std::string phrase_;
    std::vector<Named> picked_;      // the phrase reader's
    std::vector<WordChoice> words_;  // the expression reader's
    std::vector<Named> candidates_;
    std::vector<std::string> labels_;
    std::string message_;
    std::string reading_;
    std::string answered_;  // the last answer with its phrase; empty for none
    Preview live_;
    Preview waiting_;
    bool errorWaits_ = false;
};
