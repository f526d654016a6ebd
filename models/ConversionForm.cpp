// SPDX-License-Identifier: GPL-3.0-or-later

#include "models/ConversionForm.h"

#include <algorithm>
#include <utility>

#include "base/ListOrder.h"
#include "base/Preferences.h"
#include "base/ResultText.h"
#include "base/Translate.h"
#include "catalogue/CategoryKind.h"
#include "catalogue/LocalNames.h"
#include "catalogue/UnitCatalog.h"
#include "currency/CurrencyUpdater.h"
#include "evaluator/EvaluatorFaults.h"
#include "models/HistoryRows.h"
#include "models/Session.h"

namespace {

bool InRange(int index, std::size_t size) {
    return index >= 0 && static_cast<std::size_t>(index) < size;
}

// The rows (stored name, shown name) in the order of the shown names, into
// the two lists.
void SortRows(std::vector<std::pair<std::string, std::string>>& rows,
              std::vector<std::string>& names, std::vector<std::string>& labels) {
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        return ListLess(a.second, b.second) ||
               (!ListLess(b.second, a.second) && ListLess(a.first, b.first));
    });
    names.clear();
    labels.clear();
    names.reserve(rows.size());
    labels.reserve(rows.size());
    for (auto& [name, label] : rows) {
        names.push_back(std::move(name));
        labels.push_back(std::move(label));
    }
}

// The row of the name itself, else the first that begins with it.
int RowOf(const std::vector<std::string>& names, std::string_view name) {
    const auto found = std::find(names.begin(), names.end(), name);
    return found != names.end() ? static_cast<int>(found - names.begin()) : FindPrefix(names, name);
}

}  // namespace

std::string ConversionStatusText(std::string_view category, std::string_view input,
                                 std::string_view inputUnit, std::string_view output,
                                 std::string_view outputUnit, std::string_view ratesAge,
                                 bool downloading) {
    std::string text;
    if (category == kCurrencyCategory) {
        text.append(downloading ? Tr("%1. Downloading the latest rates...", ratesAge)
                                : Tr("%1. Click here to update", ratesAge));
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
    if (const Changes followed = FollowTypedQuantity(); !followed.Empty())
        return followed;
    return Change::Result;
}

ConversionForm::Changes ConversionForm::FollowTypedQuantity() {
    if (!session_.HasCatalog())
        return {};
    const PhraseOutcome a =
        readers_.Read(session_.Catalog(), input_, prefs_.format, prefs_.precision, prefs_.Mark());
    if (a.kind != PhraseOutcome::Kind::Answer)
        return {};
    const UnitCategory* category = nullptr;
    const UnitEntry* from = nullptr;
    const UnitEntry* to = nullptr;
    std::string number;
    if (!a.fromExpression && a.phrase.targets.size() <= 1) {
        category = a.phrase.category;
        from = a.phrase.From();
        to = a.phrase.targets.empty() ? nullptr : a.phrase.targets.front();
        number = a.phrase.InputText();
    } else if (a.fromExpression && a.expression.category != nullptr &&
               a.expression.from != nullptr) {
        category = a.expression.category;
        from = a.expression.from;
        to = a.expression.to;
        number = a.expression.inputText;
    }
    if (category == nullptr || from == nullptr) {
        // Across categories or a mixed answer: said, not recorded.
        lastWasFault_ = false;
        output_ = a.text;
        status_ = a.fromExpression ? a.expression.shown : input_ + " = " + a.text;
        statusWarning_ = false;
        return Change::Result;
    }
    quiet_ = true;
    const Changes changes = ApplyPair(*category, *from, to, std::move(number));
    quiet_ = false;
    return changes;
}

ConversionForm::Changes ConversionForm::ApplyPair(const UnitCategory& category,
                                                  const UnitEntry& from, const UnitEntry* to,
                                                  std::string input) {
    session_.SelectCategory(category.name);
    if (to == nullptr)
        to = session_.OutputUnitOf(category);
    session_.SetInputUnit(from.name);
    session_.SetOutputUnit((to != nullptr ? to : &from)->name);
    // The readers' numbers are in the point form; the box shows the mark.
    input_ = MarkedForm(input, prefs_.Mark());
    return ApplyCatalogSelection();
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
    return BoxName(Tr("Value to convert"), unitLabels_, inputIndex_);
}

std::string ConversionForm::OutputBoxName() const {
    return BoxName(Tr("Result"), unitLabels_, outputIndex_);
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

    const DecimalMark mark = prefs_.Mark();
    const ConversionOutcome outcome = category->ConvertInput(in, out, input_, true, mark);
    switch (outcome.kind) {
        case ConversionOutcome::Kind::Value: {
            // Formatted in place: the output box's strings keep their
            // capacity from one keystroke to the next.
            char text[kFormattedDoubleCapacity];
            char* end = FormatResultTo(text, text + sizeof text, outcome.value, prefs_.format,
                                       prefs_.precision);
            pointOutput_.assign(text, end ? end : text);
            if (end)
                UseDecimalMark(text, end, mark);
            output_.assign(text, end ? end : text);
            break;
        }
        case ConversionOutcome::Kind::Digits:
            output_ = outcome.text;
            pointOutput_ = output_;
            break;
        case ConversionOutcome::Kind::BadDigits:
            // The command line prints the English word, a value a script reads.
            output_ = TrString(kNumberBaseError);
            break;
        case ConversionOutcome::Kind::Fault:
            output_ = TrString(kErrorPrefix) +
                      evaluator::ExplainFault(static_cast<evaluator::Fault>(outcome.faultCode),
                                              input_, mark);
            pointOutput_ = output_;
            break;
        case ConversionOutcome::Kind::NoUnits:
            return {};
    }
    // Any other recalculation shows its fault at once.
    lastWasFault_ = outcome.kind == ConversionOutcome::Kind::Fault;
    faultWaits_ = false;
    const NameLanguage language = session_.ShownLanguage();
    const std::string inName = DisplayName(*category, in, language);
    const std::string outName = DisplayName(*category, out, language);
    inputLabel_ = Label(inName, in.abbreviation);
    outputLabel_ = Label(outName, out.abbreviation);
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
        const bool downloading = ratesDownloading && ratesDownloading();
        status_ = ConversionStatusText(category->name, input_, inName, output_, outName, age.text,
                                       downloading);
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
    const UnitCategory& category = *session_.Current();
    const NameLanguage language = session_.ShownLanguage();
    // ": " here, " :" in the start-up's title: both the program's own titles, kept.
    if (titleChanged)
        titleChanged(DisplayName(category, language) + ": Zentrik Converter");
    if (ratesWanted && name == kCurrencyCategory && !quiet_)
        ratesWanted(RatesTrigger::SelectingCurrency);
    std::vector<std::pair<std::string, std::string>> rows;
    rows.reserve(category.UnitCount());
    for (const auto& unit : category.Units())
        rows.emplace_back(unit->name, DisplayName(category, *unit, language));
    SortRows(rows, units_, unitLabels_);
    inputIndex_ = units_.empty() ? -1 : 0;
    outputIndex_ = inputIndex_;
    return Change::UnitItems | Change::UnitSelection | Recalculate();
}

ConversionForm::Changes ConversionForm::FillCategoryChooser() {
    categoryIndex_ = -1;
    std::vector<std::pair<std::string, std::string>> rows;
    for (const auto& category : session_.Catalog().Categories()) {
        if (category->visible)
            rows.emplace_back(category->name, DisplayName(*category, session_.ShownLanguage()));
    }
    SortRows(rows, categories_, categoryLabels_);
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
    int row = RowOf(categories_, name);
    if (row < 0)
        return changes;
    changes |= SelectCategoryRow(row);
    changes |= OnCategoryChange();
    // A unit the category lacks (or never had) leaves its list unselected.
    changes |= SelectUnitRows(inputName.empty() ? -1 : RowOf(units_, inputName),
                              outputName.empty() ? -1 : RowOf(units_, outputName));
    const Changes result = Recalculate();
    // A pick from a pane is a conversion the user chose: recorded at once.
    if (result & Change::Result)
        RecordShownPair();
    return changes | result;
}

void ConversionForm::StoreLastValue(SettingsStore& store) const {
    // The store keeps the point whatever the window shows.
    if (prefs_.rememberLast != 0)
        WriteTextSetting(store, settings::kLastValue, PointForm(input_, prefs_.Mark()));
}

ConversionForm::Changes ConversionForm::RestoreLastValue(const SettingsStore& store) {
    if (prefs_.rememberLast == 0)
        return {};
    std::string value = ReadTextSetting(store, settings::kLastValue);
    // A hand-edited store may hold anything: the box takes one line.
    if (value.empty() || value.size() >= 1024 || value.find_first_of("\r\n") != std::string::npos)
        return {};
    input_ = MarkedForm(value, prefs_.Mark());
    // The value shown, not a new conversion: the history is as it was.
    return Recalculate();
}

ConversionForm::Changes ConversionForm::ChangeDecimalMark(DecimalMark before) {
    if (before == prefs_.Mark())
        return {};
    // The value typed stays the same number in the new mark.
    input_ = MarkedForm(PointForm(input_, before), prefs_.Mark());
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
