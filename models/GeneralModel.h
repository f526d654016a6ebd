// SPDX-License-Identifier: GPL-3.0-or-later

// The General page of the options sheet, without widgets.
#pragma once

class SettingsStore;
struct Preferences;

class GeneralModel {
  public:
    // Control ids of dialog 315.
    static constexpr int kOnTopCheck = 1012;
    static constexpr int kRememberLastCheck = 1013;
    static constexpr int kShowAbbreviationCheck = 1014;

    explicit GeneralModel(const Preferences& prefs);

    bool onTop;
    bool rememberLast;
    bool showAbbreviation;

    // Writes ShowAbbreviation, OnTop and RememberLast, in that order, to the
    // variables and the store.
    void Ok(Preferences& prefs, SettingsStore& store) const;
};
