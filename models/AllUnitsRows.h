// SPDX-License-Identifier: GPL-3.0-or-later

// The All Units pane without its widget: the typed input converted into every
// unit of the current category, in the unit lists' order, each value written
// as the output box would write it with that unit as the output; under Fixed
// a value that the digits shown would write as nothing but zeros says that
// it lies below their last place ("< 0.01") instead.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/NumberText.h"
#include "catalogue/LocalNames.h"

class ConversionForm;
class Session;
class UnitCatalog;
class UnitCategory;
struct Preferences;

struct AllUnitsRow {
    std::string unit;   // the name, as in the unit lists
    std::string label;  // "name [abbreviation]", the name as shown
    std::string value;  // as the output box shows it; empty for a faulty input
    // Where the value lines up with the others in its column: at its
    // decimal point, else its exponent, else its end.
    std::size_t point = 0;
};

// Where a value's text lines up on its column: the index of its decimal
// point (or comma), else of its exponent's "e", else its length.
std::size_t AlignmentPoint(std::string_view value);

// What Fixed with `precision` decimals writes for a value it would show as
// zeros alone: "< 0.01" (2 decimals), "> -0.001" (3, negative), "< 1" (0).
std::string BelowLastPlace(bool negative, int precision, DecimalMark mark = DecimalMark::Point);

class AllUnitsRows {
  public:
    // Recomputes every row: the input text is read once, then written in each
    // unit. No rows without a category or an input unit (-1).
    void Update(const UnitCategory* category, const std::vector<std::string>& listOrder,
                int inputIndex, std::string_view input, const Preferences& prefs,
                NameLanguage language = NameLanguage::English);
    // The form's current state: its category, lists, input unit and text.
    void Update(const Session& session, const ConversionForm& form, const Preferences& prefs);

    const std::vector<AllUnitsRow>& Rows() const { return rows_; }
    // The evaluator's message when the input is no number, else empty.
    const std::string& Fault() const { return fault_; }

  private:
    std::vector<AllUnitsRow> rows_;
    std::string fault_;
};
