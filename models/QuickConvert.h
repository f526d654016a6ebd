// The quick-convert field without its widgets: a phrase typed there ("60 mph
// to km/h") becomes the form's category, pair and input; a word the phrase
// leaves open becomes a list of candidates to pick from.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "catalogue/PhraseReader.h"
#include "models/ConversionForm.h"

class Session;
struct Preferences;

class QuickConvert {
  public:
    QuickConvert(Session& session, ConversionForm& form, const Preferences& prefs);

    // Enter in the field. Returns the form's changes.
    ConversionForm::Changes Enter(std::string_view phrase);
    // The user picked row `index` of Choices() for the word asked about.
    ConversionForm::Changes Choose(std::size_t index);

    // What the drop-down offers; empty when there is nothing to pick.
    const std::vector<std::string>& Choices() const { return labels_; }
    // What the field says beside it: why a phrase was refused, or a mixed
    // result ("5 ft 10.866142 in") the output box cannot show.
    const std::string& Message() const { return message_; }

  private:
    // A unit by names, so that a pick survives units being removed meanwhile.
    struct Named {
        std::size_t offset = 0;
        std::string category;
        std::string unit;
    };

    ConversionForm::Changes Read();

    Session& session_;
    ConversionForm& form_;
    const Preferences& prefs_;
    std::string phrase_;
    std::vector<Named> picked_;
    std::vector<Named> candidates_;
    std::vector<std::string> labels_;
    std::string message_;
};
