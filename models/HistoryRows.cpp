// SPDX-License-Identifier: GPL-3.0-or-later

#include "models/HistoryRows.h"

#include "catalogue/UnitCatalog.h"
#include "models/Session.h"

bool MakePairCurrent(Session& session, std::string_view entry) {
    auto pair = SplitHistoryEntry(entry);
    if (!pair || !session.SelectCategory(pair->category))
        return false;
    session.SetInputUnit(pair->inputUnit);
    session.SetOutputUnit(pair->outputUnit);
    return true;
}

std::vector<std::string> HistoryRows(const Session& session) {
    std::vector<std::string> rows;
    rows.reserve(Session::kHistorySize);
    const NameLanguage language = session.ShownLanguage();
    for (std::size_t i = 0; i < Session::kHistorySize; ++i) {
        std::string entry = session.GetHistoryEntry(i);
        const std::optional<UnitPair> pair = SplitHistoryEntry(entry);
        if (pair && language != NameLanguage::English && session.HasCatalog()) {
            const UnitPair shown = ShownPair(session.Catalog(), *pair, language);
            entry = HistoryEntryText(shown.category, shown.inputUnit, shown.outputUnit);
        }
        rows.push_back(std::move(entry));
    }
    return rows;
}

bool PickHistoryRow(Session& session, int row) {
    if (row < 0)
        return false;
    return MakePairCurrent(session, session.GetHistoryEntry(static_cast<std::size_t>(row)));
}
