// SPDX-License-Identifier: GPL-3.0-or-later

#include "models/ConversionForm.h"

#include <algorithm>
#include <utility>

#include "base/ListOrder.h"
#include "base/Preferences.h"
#include "base/ResultText.h"
#include "base/Translate.h"
#include "catalogue/CategoryKind.h"
#include "catalogue/UnitCatalog.h"
#include "currency/CurrencyUpdater.h"
#include "evaluator/EvaluatorFaults.h"
#include "models/HistoryRows.h"
#include "models/Session.h"

namespace {

bool InRange(int index, std::size_t size) {
    return index >= 0 && static_cast<std::size_t>(index) < size;
}

}  // namespace

std::string ConversionStatusText(std::string_view category, std::string_view input,
                                 std::string_view inputUnit, std::string_view output,
                                 std::string_view outputUnit, std::string_view ratesAge) {
    std::string text;
    if (category == kCurrencyCategory) {
        text.append(Tr("%1. Click here to update", ratesAge));
        return text;
    }
    text.append(input).append(" ").append(inputUnit).append(" = ").append(output);
    text.append(" ").append(outputUnit);
    return text;
}

ConversionForm::ConversionForm(Session& session, const Preferences& prefs)
    : today(TodayDate), session_(session), prefs_(prefs) {}

ConversionForm::Changes ConversionForm::EditInput(std::string text) {
    input_ = std::move(text);
    const Changes changes = Recalculate();
    if (changes & Change::Result)
        RecordShownPair();
    faultWaits_ = lastWasFault_ && (changes & Change::Result);
    return changes;
}

ConversionForm::Changes ConversionForm::ShowWaitingFault() {
    if (!faultWaits_)
        return {};
    faultWaits_ = false;
    return Change::Result;
}

ConversionForm::Changes ConversionForm::Selected(Changes changes) {
    if (changes & Change::Result)
        restPending_ = true;
    return changes;
}

void ConversionForm::SelectionRested() {
    if (restPending_)
        RecordShownPair();
}

ConversionForm::Changes ConversionForm::PickInputUnit(int index) {
    inputIndex_ = InRange(index, units_.size()) ? index : -1;
    return Selected(Change::UnitSelection | Recalculate());
}

ConversionForm::Changes ConversionForm::PickOutputUnit(int index) {
    outputIndex_ = InRange(index, units_.size()) ? index : -1;
    return Selected(Change::UnitSelection | Recalculate());
}

ConversionForm::Changes ConversionForm::PickCategory(int index) {
    Changes changes = SelectCategoryRow(index);
    changes |= OnCategoryChange();
    return Selected(changes);
}

ConversionForm::Changes ConversionForm::SelectCategoryRow(int index) {
    categoryIndex_ = InRange(index, categories_.size()) ? index : -1;
    return Change::ChooserSelection;
}

ConversionForm::Changes ConversionForm::SelectUnitRows(int inputIndex, int outputIndex) {
    inputIndex_ = InRange(inputIndex, units_.size()) ? inputIndex : -1;
    outputIndex_ = InRange(outputIndex, units_.size()) ? outputIndex : -1;
    return Change::UnitSelection;
}

std::string ConversionForm::Label(std::string_view name, std::string_view abbreviation) const {
    std::string label(name);
    // A blank abbreviation marks "none" and is appended as it is.
    if (prefs_.showAbbreviation == 1)
        label.append(" \r\n").append(abbreviation);
    return label;
}

namespace {

std::string BoxName(std::string_view part, const std::vector<std::string>& units, int index) {
    std::string name(part);
    if (index >= 0 && static_cast<std::size_t>(index) < units.size())
        name.append(Tr(", in %1", units[static_cast<std::size_t>(index)]));
    return name;
}

}  // namespace

std::string ConversionForm::InputBoxName() const {
    return BoxName(Tr("Value to convert"), units_, inputIndex_);
}

std::string ConversionForm::OutputBoxName() const {
    return BoxName(Tr("Result"), units_, outputIndex_);
}

ConversionForm::Changes ConversionForm::Recalculate() {
    if (inputIndex_ < 0 || outputIndex_ < 0)
        return {};
    UnitCategory* category = session_.Current();
    if (!category)
        return {};
    session_.SetInputUnit(units_[static_cast<std::size_t>(inputIndex_)]);
    session_.SetOutputUnit(units_[static_cast<std::size_t>(outputIndex_)]);
    const UnitEntry* input = session_.InputUnit();
    const UnitEntry* output = session_.OutputUnit();
    // The list names are the category's own, so both units are set; a
    // category emptied behind the form's back is the one way they are not.
    if (!input || !output)
        return {};
    const UnitEntry& in = *input;
    const UnitEntry& out = *output;

    const ConversionOutcome outcome = category->ConvertInput(in, out, input_);
    switch (outcome.kind) {
        case ConversionOutcome::Kind::Value: {
            // Formatted in place: the output box's string keeps its capacity
            // from one keystroke to the next.
            char text[kFormattedDoubleCapacity];
            char* end = FormatResultTo(text, text + sizeof text, outcome.value, prefs_.format,
                                       prefs_.precision);
            output_.assign(text, end ? end : text);
            break;
        }
        case ConversionOutcome::Kind::Digits:
            output_ = outcome.text;
            break;
        case ConversionOutcome::Kind::BadDigits:
            // The command line prints the English word, a value a script reads.
            output_ = TrString(kNumberBaseError);
            break;
        case ConversionOutcome::Kind::Fault:
            output_ =
                TrString(kErrorPrefix) +
                evaluator::ExplainFault(static_cast<evaluator::Fault>(outcome.faultCode), input_);
            break;
        case ConversionOutcome::Kind::NoUnits:
            return {};
    }
    // Any other recalculation shows its fault at once.
    lastWasFault_ = outcome.kind == ConversionOutcome::Kind::Fault;
    faultWaits_ = false;
    inputLabel_ = Label(in.name, in.abbreviation);
    outputLabel_ = Label(out.name, out.abbreviation);
    statusWarning_ = false;
    const std::string note =
        category->name == kCurrencyCategory ? NoteUnratedCurrencies(in, out) : std::string();
    if (outcome.kind == ConversionOutcome::Kind::Fault && category->name != kCurrencyCategory) {
        status_ = output_;
    } else {
        RatesAge age;
        if (category->name == kCurrencyCategory) {
            age = DescribeRatesAge(prefs_.lastUpdateDate, today(), prefs_.currencyStaleDays);
            statusWarning_ = age.stale;
            if (!note.empty()) {
                age.text = note;
                statusWarning_ = true;
            }
        }
        status_ =
            ConversionStatusText(category->name, input_, in.name, output_, out.name, age.text);
    }
    return Change::Result;
}

std::string ConversionForm::NoteUnratedCurrencies(const UnitEntry& in, const UnitEntry& out) {
    // A currency the last document did not rate says so beside its value
    // and in the status, never under the document's date.
    std::string note;
    if (!session_.HasRates())
        return note;
    const CurrencyUpdater& rates = session_.Updater();
    for (auto [unit, label] : {std::pair{&in, &inputLabel_}, std::pair{&out, &outputLabel_}}) {
        const std::string unitNote = rates.RateNote(*unit);
        if (unitNote.empty())
            continue;
        label->append(" (").append(unitNote).append(")");
        if (note.empty())
            note = unit->name + " " + unitNote;
    }
    return note;
}

void ConversionForm::RecordShownPair() {
    restPending_ = false;
    if (!InRange(inputIndex_, units_.size()) || !InRange(outputIndex_, units_.size()) ||
        !session_.Current())
        return;
    RecordConversion(session_.CurrentCategoryName(), units_[static_cast<std::size_t>(inputIndex_)],
                     units_[static_cast<std::size_t>(outputIndex_)]);
}

void ConversionForm::RecordConversion(std::string_view category, std::string_view inputName,
                                      std::string_view outputName) {
    if (inputName == outputName)
        return;
    std::string entry = HistoryEntryText(category, inputName, outputName);
    // Typing into the form repeats the newest pair at every keystroke: the
    // history, and the pane that shows it, stay as they are.
    if (session_.GetHistoryEntry(0) == entry)
        return;
    session_.AddHistoryEntry(entry);
    if (historyChanged)
        historyChanged();
}

ConversionForm::Changes ConversionForm::OnCategoryChange() {
    if (!shown_ || categoryIndex_ < 0)
        return {};
    const std::string name = categories_[static_cast<std::size_t>(categoryIndex_)];
    if (!session_.SelectCategory(name))
        return {};
    units_.clear();
    // ": " here, " :" in the start-up's title: both the program's own titles, kept.
    if (titleChanged)
        titleChanged(name + ": Zentrik Converter");
    if (ratesWanted && name == kCurrencyCategory)
        ratesWanted(RatesTrigger::SelectingCurrency);
    for (const auto& unit : session_.Current()->Units())
        units_.push_back(unit->name);
    SortList(units_);
    inputIndex_ = units_.empty() ? -1 : 0;
    outputIndex_ = inputIndex_;
    return Change::UnitItems | Change::UnitSelection | Recalculate();
}

ConversionForm::Changes ConversionForm::FillCategoryChooser() {
    categories_.clear();
    categoryIndex_ = -1;
    for (const auto& category : session_.Catalog().Categories()) {
        if (category->visible)
            categories_.push_back(category->name);
    }
    SortList(categories_);
    return Change::ChooserItems | Change::ChooserSelection;
}

ConversionForm::Changes ConversionForm::ApplyCatalogSelection() {
    UnitCategory* category = session_.Current();
    if (!category)
        return {};
    const std::string name = category->name;
    const UnitEntry* input = session_.InputUnit();
    const UnitEntry* output = session_.OutputUnit();
    const std::string inputName = input ? input->name : "";
    const std::string outputName = output ? output->name : "";

    UnitCatalog& catalog = session_.Catalog();
    Changes changes;
    if (!catalog.CategoryVisible(name)) {
        if (catalog.SetCategoryVisible(name, true) != CatalogResult::Done)
            return changes;
        changes |= FillCategoryChooser();
    }
    int row = FindPrefix(categories_, name);
    if (row < 0)
        return changes;
    changes |= SelectCategoryRow(row);
    changes |= OnCategoryChange();
    // A unit the category lacks (or never had) leaves its list unselected.
    changes |= SelectUnitRows(inputName.empty() ? -1 : FindPrefix(units_, inputName),
                              outputName.empty() ? -1 : FindPrefix(units_, outputName));
    const Changes result = Recalculate();
    // A pick from a pane is a conversion the user chose: recorded at once.
    if (result & Change::Result)
        RecordShownPair();
    return changes | result;
}

void ConversionForm::StoreLastValue(SettingsStore& store) const {
    if (prefs_.rememberLast != 0)
        WriteTextSetting(store, settings::kLastValue, input_);
}

ConversionForm::Changes ConversionForm::RestoreLastValue(const SettingsStore& store) {
    if (prefs_.rememberLast == 0)
        return {};
    std::string value = ReadTextSetting(store, settings::kLastValue);
    // A hand-edited store may hold anything: the box takes one line.
    if (value.empty() || value.size() >= 1024 || value.find_first_of("\r\n") != std::string::npos)
        return {};
    input_ = std::move(value);
    // The value shown, not a new conversion: the history is as it was.
    return Recalculate();
}

ConversionForm::Changes ConversionForm::RefillKeepingSelection() {
    auto nameAt = [](const std::vector<std::string>& names, int index) {
        return InRange(index, names.size()) ? names[static_cast<std::size_t>(index)]
                                            : std::string();
    };
    auto rowOf = [](const std::vector<std::string>& names, const std::string& name) {
        const auto found = std::find(names.begin(), names.end(), name);
        return found == names.end() ? -1 : static_cast<int>(found - names.begin());
    };
    const std::string category = nameAt(categories_, categoryIndex_);
    const std::string input = nameAt(units_, inputIndex_);
    const std::string output = nameAt(units_, outputIndex_);
    Changes changes = FillCategoryChooser();
    const int row = rowOf(categories_, category);
    changes |= SelectCategoryRow(row < 0 ? 0 : row);
    changes |= OnCategoryChange();
    if (row < 0)
        return changes;
    const int in = rowOf(units_, input);
    const int out = rowOf(units_, output);
    changes |= SelectUnitRows(in < 0 ? 0 : in, out < 0 ? 0 : out);
    return changes | Recalculate();
}

ConversionForm::Changes ConversionForm::RestoreLastConversion() {
    if (!MakePairCurrent(session_, session_.GetHistoryEntry(0)))
        return {};
    return ApplyCatalogSelection();
}

ConversionForm::Changes ConversionForm::Invert() {
    std::swap(inputIndex_, outputIndex_);
    return Selected(Change::UnitSelection | Recalculate());
}
