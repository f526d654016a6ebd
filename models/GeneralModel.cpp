// SPDX-License-Identifier: GPL-3.0-or-later

#include "models/GeneralModel.h"

#include "base/Preferences.h"

GeneralModel::GeneralModel(const Preferences& prefs)
    : onTop(prefs.onTop != 0),
      rememberLast(prefs.rememberLast != 0),
      showAbbreviation(prefs.showAbbreviation != 0) {}

void GeneralModel::Ok(Preferences& prefs, SettingsStore& store) const {
    prefs.showAbbreviation = showAbbreviation ? 1 : 0;
    prefs.onTop = onTop ? 1 : 0;
    prefs.rememberLast = rememberLast ? 1 : 0;
    WriteSetting(store, settings::kShowAbbreviation, prefs.showAbbreviation);
    WriteSetting(store, settings::kOnTop, prefs.onTop);
    WriteSetting(store, settings::kRememberLast, prefs.rememberLast);
}
