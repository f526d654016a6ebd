// SPDX-License-Identifier: GPL-3.0-or-later

// The History pane without its widget: the rows it shows and what a
// double-click on one of them does to the session's selection.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "models/UnitPair.h"

class Session;

// Makes the pair's category current with its two units. False when the entry
// is no pair or its category no longer exists; the selection is then as it was.
bool MakePairCurrent(Session& session, std::string_view entry);

// All 25 rows, newest first, placeholders at the end; the names in the
// session's language.
std::vector<std::string> HistoryRows(const Session& session);

// Double-click on row (-1: no selection). True when the pane is to announce
// the new selection to the form.
bool PickHistoryRow(Session& session, int row);
