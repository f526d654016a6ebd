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
    for (std::size_t i = 0; i < Session::kHistorySize; ++i)
        rows.push_back(session.GetHistoryEntry(i));
    return rows;
}

bool PickHistoryRow(Session& session, int row) {
    if (row < 0)
        return false;
    return MakePairCurrent(session, session.GetHistoryEntry(static_cast<std::size_t>(row)));
}
