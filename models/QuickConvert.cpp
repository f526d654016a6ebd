#include "models/QuickConvert.h"

#include "base/Preferences.h"
#include "base/ResultText.h"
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
            message_ = "'" + n.unit + "' is no longer in the catalogue";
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
