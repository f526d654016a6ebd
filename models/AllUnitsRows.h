// The All Units pane without its widget: the typed input converted into every
// unit of the current category, in the unit lists' order, each value written
// as the output box would write it with that unit as the output.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class ConversionForm;
class Session;
class UnitCatalog;
class UnitCategory;
struct Preferences;

struct AllUnitsRow {
    std::string unit;   // the name, as in the unit lists
    std::string label;  // "name [abbreviation]"
    std::string value;  // as the output box shows it; empty for a faulty input
};

class AllUnitsRows {
  public:
    // Recomputes every row: the input text is read once, then written in each
    // unit. No rows without a category or an input unit (-1).
    void Update(const UnitCategory* category, const std::vector<std::string>& listOrder,
                int inputIndex, std::string_view input, const Preferences& prefs);
    // The form's current state: its category, lists, input unit and text.
    void Update(const Session& session, const ConversionForm& form, const Preferences& prefs);

    const std::vector<AllUnitsRow>& Rows() const { return rows_; }
    // The evaluator's message when the input is no number, else empty.
    const std::string& Fault() const { return fault_; }

  private:
    std::vector<AllUnitsRow> rows_;
    std::string fault_;
};
