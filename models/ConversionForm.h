// SPDX-License-Identifier: GPL-3.0-or-later

// The conversion form without its widgets: what the chooser, the two unit
// lists, the boxes, the labels and the status bar show, and the decisions
// behind each change. The widget binds its controls to this and copies out
// what an operation reports as changed.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/FlagSet.h"
#include "base/Translate.h"
#include "currency/RatesPolicy.h"

class Session;
class SettingsStore;
struct Preferences;
struct UnitEntry;

class ConversionForm {
  public:
    // What an operation changed, for the widget to copy out.
    enum class Change : unsigned {
        ChooserItems = 1u << 0,
        ChooserSelection = 1u << 1,
        UnitItems = 1u << 2,
        UnitSelection = 1u << 3,
        Result = 1u << 4,  // output text, both labels and the status-bar text
    };
    // The operations change the form, and `A() | B()` leaves open which of
    // A and B runs first: one statement per operation keeps their order.
    using Changes = FlagSet<Change>;
    friend constexpr Changes operator|(Change a, Change b) { return Changes(a) | b; }

    // The selection and the history the form changes are the session's.
    ConversionForm(Session& session, const Preferences& prefs);

    // Raised after the history list changed, so the History pane refills.
    std::function<void()> historyChanged;
    // Raised with the main window's new title when the category changes.
    std::function<void(const std::string&)> titleChanged;
    // The date of today, for the age of the currency rates; TodayDate unless
    // the program shares its own clock.
    std::function<std::string()> today;
    // Raised with the trigger when the form shows Currency; the currency
    // room's policy decides whether a download starts.
    std::function<void(RatesTrigger)> ratesWanted;

    // The form has been shown and has a size: from here on category changes
    // take effect (before that the form is still being built).
    void SetShown(bool shown) { shown_ = shown; }
    bool Shown() const { return shown_; }

    // The user's own edits and selections.
    Changes EditInput(std::string text);
    Changes PickInputUnit(int index);
    Changes PickOutputUnit(int index);
    Changes PickCategory(int index);
    Changes Invert();

    // A pair enters the history when the user converts with it: a value
    // typed or pasted, a pick from a pane or the quick field. A selection
    // made in the chooser or the lists is recorded only once it has rested
    // for kRestMilliseconds, so that an arrow walk through a list leaves one
    // row, not one per step. The widget owns the timer: it (re)starts it
    // while RestPending() after a pick and calls SelectionRested when it
    // runs out.
    static constexpr int kRestMilliseconds = 1000;
    bool RestPending() const { return restPending_; }
    void SelectionRested();

    // A faulty expression typed is said only once the typing pauses for
    // kFaultPauseMilliseconds, not at every key on the way to a good one
    // ("sqrt(" before "sqrt(2)"): while FaultWaits() the widget leaves the
    // output box empty and runs its timer, then calls ShowWaitingFault.
    static constexpr int kFaultPauseMilliseconds = 700;
    bool FaultWaits() const { return faultWaits_; }
    Changes ShowWaitingFault();

    Changes Recalculate();
    Changes OnCategoryChange();
    Changes FillCategoryChooser();
    Changes ApplyCatalogSelection();
    Changes RestoreLastConversion();
    // With RememberLast: the input text is kept at exit and brought back at
    // the next start, in a key of its own.
    void StoreLastValue(SettingsStore& store) const;
    Changes RestoreLastValue(const SettingsStore& store);
    // After categories or units were added, removed or imported: the chooser
    // and the lists are read again, and the category, the two units and the
    // value shown stay as they were wherever they still exist (a category
    // gone gives way to the first one).
    Changes RefillKeepingSelection();
    // Selects a chooser row without raising the category change (-1: none).
    Changes SelectCategoryRow(int index);
    Changes SelectUnitRows(int inputIndex, int outputIndex);

    // Exactly what the clipboard receives for "Copy Output".
    const std::string& CopyText() const { return output_; }

    const std::vector<std::string>& Categories() const { return categories_; }
    int CategoryIndex() const { return categoryIndex_; }
    const std::vector<std::string>& Units() const { return units_; }
    int InputIndex() const { return inputIndex_; }
    int OutputIndex() const { return outputIndex_; }
    const std::string& InputText() const { return input_; }
    const std::string& OutputText() const { return output_; }
    const std::string& InputLabel() const { return inputLabel_; }
    const std::string& OutputLabel() const { return outputLabel_; }
    const std::string& StatusText() const { return status_; }
    // The status text warns: the currency rates are out of date.
    bool StatusIsWarning() const { return statusWarning_; }
    // What a screen reader calls the two boxes: their part and their unit.
    std::string InputBoxName() const;
    std::string OutputBoxName() const;

    // The text before a faulty expression's message in the output box.
    static constexpr std::string_view kErrorPrefix = TrNoop("Error: ");

  private:
    std::string Label(std::string_view name, std::string_view abbreviation) const;
    // Marks in the labels the currencies of the pair whose rate the last
    // document did not give; the status text for the first of them.
    std::string NoteUnratedCurrencies(const UnitEntry& in, const UnitEntry& out);
    void RecordConversion(std::string_view category, std::string_view inputName,
                          std::string_view outputName);
    // Records the pair shown, if the last recalculation showed one.
    void RecordShownPair();
    // A selection by the user: its pair waits for the rest.
    Changes Selected(Changes changes);

    Session& session_;
    const Preferences& prefs_;
    bool shown_ = false;
    bool restPending_ = false;
    bool lastWasFault_ = false;
    bool faultWaits_ = false;

    std::vector<std::string> categories_;
    int categoryIndex_ = -1;
    std::vector<std::string> units_;
    int inputIndex_ = -1;
    int outputIndex_ = -1;
    std::string input_ = "1";
    std::string output_;
    std::string inputLabel_ = "Static";
    std::string outputLabel_ = "Static";
    std::string status_ = " ";
    bool statusWarning_ = false;
};

// The status-bar text of a recalculation; in Currency, ratesAge (how old the
// rates are) and the offer to update.
std::string ConversionStatusText(std::string_view category, std::string_view input,
                                 std::string_view inputUnit, std::string_view output,
                                 std::string_view outputUnit, std::string_view ratesAge);
