// SPDX-License-Identifier: GPL-3.0-or-later

#include "models/AllUnitsRows.h"

#include <cmath>

#include "base/Preferences.h"
#include "base/ResultText.h"
#include "catalogue/UnitCatalog.h"
#include "evaluator/Evaluate.h"
#include "models/ConversionForm.h"
#include "models/Session.h"

namespace {

constexpr int kFixedFormat = 2;

// A Fixed text with no digit but zeros: "0.00", "-0.000", "0".
bool OnlyZeros(std::string_view text) {
    return text.find_first_of("123456789") == std::string_view::npos;
}

}  // namespace

std::size_t AlignmentPoint(std::string_view value) {
    std::size_t at = value.find_first_of(".,");
    if (at == std::string_view::npos)
        at = value.find_first_of("eE");
    return at == std::string_view::npos ? value.size() : at;
}

std::string BelowLastPlace(bool negative, int precision, DecimalMark mark) {
    std::string text = negative ? "> -" : "< ";
    if (precision <= 0)
        return text + "1";
    text += mark == DecimalMark::Comma ? "0," : "0.";
    return text + std::string(static_cast<std::size_t>(precision - 1), '0') + "1";
}

void AllUnitsRows::Update(const UnitCategory* category, const std::vector<std::string>& listOrder,
                          int inputIndex, std::string_view input, const Preferences& prefs,
                          NameLanguage language) {
    fault_.clear();
    const UnitEntry* in = nullptr;
    if (category && inputIndex >= 0 && static_cast<std::size_t>(inputIndex) < listOrder.size())
        in = category->FindUnit(listOrder[static_cast<std::size_t>(inputIndex)]);
    if (!in) {
        rows_.clear();
        return;
    }
    const bool numberBase = category->kind == CategoryKind::NumberBase;
    double value = 0.0;
    if (!numberBase) {
        // Evaluated once for all rows; the output box has already reported
        // a fault, so no second record goes to standard error.
        evaluator::Result typed =
            evaluator::Evaluate(input, evaluator::FaultRecord::Skip, prefs.Mark());
        if (!typed.Ok())
            fault_ = std::move(typed.message);
        value = typed.value;
    }
    rows_.resize(listOrder.size());
    std::size_t n = 0;
    for (const std::string& name : listOrder) {
        const UnitEntry* out = category->FindUnit(name);
        if (!out)
            continue;
        AllUnitsRow& row = rows_[n++];
        row.unit = name;
        row.label = DisplayName(*category, *out, language, true);
        if (numberBase)
            row.value = UnitCatalog::ConvertNumberBase(input, in->name, out->name);
        else if (!fault_.empty())
            row.value.clear();
        else {
            const double converted = ConvertBetween(*in, *out, value);
            row.value = FormatResult(converted, prefs.format, prefs.precision, prefs.Mark());
            // "0.00" for 0.004 would pass for zero.
            if (prefs.format == kFixedFormat && converted != 0 && std::isfinite(converted) &&
                OnlyZeros(row.value)) {
                row.value = BelowLastPlace(converted < 0, EffectivePrecision(prefs.precision),
                                           prefs.Mark());
            }
        }
        row.point = AlignmentPoint(row.value);
    }
    rows_.resize(n);
}

void AllUnitsRows::Update(const Session& session, const ConversionForm& form,
                          const Preferences& prefs) {
    Update(session.Current(), form.Units(), form.InputIndex(), form.InputText(), prefs,
           session.ShownLanguage());
}
