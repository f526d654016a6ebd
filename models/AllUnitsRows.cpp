#include "models/AllUnitsRows.h"

#include "base/Preferences.h"
#include "base/ResultText.h"
#include "catalogue/UnitCatalog.h"
#include "evaluator/Evaluate.h"
#include "models/ConversionForm.h"
#include "models/Session.h"

void AllUnitsRows::Update(const UnitCategory* category, const std::vector<std::string>& listOrder,
                          int inputIndex, std::string_view input, const Preferences& prefs) {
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
        evaluator::Result typed = evaluator::Evaluate(input, evaluator::FaultRecord::Skip);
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
        row.label = DisplayName(*out, true);
        if (numberBase)
            row.value = UnitCatalog::ConvertNumberBase(input, in->name, out->name);
        else if (!fault_.empty())
            row.value.clear();
        else
            row.value =
                FormatResult(ConvertBetween(*in, *out, value), prefs.format, prefs.precision);
    }
    rows_.resize(n);
}

void AllUnitsRows::Update(const Session& session, const ConversionForm& form,
                          const Preferences& prefs) {
    Update(session.Current(), form.Units(), form.InputIndex(), form.InputText(), prefs);
}
