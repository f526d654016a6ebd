// SPDX-License-Identifier: GPL-3.0-or-later

#include "models/LanguageModel.h"

#include <array>

#include "base/Preferences.h"

namespace {

// Maps between the stored language code and a row of this table, which is also the list offered.
// Row 0 has to stay the empty code, because IndexOf falls back to it.
constexpr std::array<LanguageChoice, 5> kChoices{{
    {"", ""},
    {"en", "English"},
    {"de", "Deutsch"},
    {"fr", "Français"},
    {"es", "Español"},
}};

int IndexOf(std::string_view code) {
    for (std::size_t i = 0; i < kChoices.size(); ++i) {
        if (kChoices[i].code == code)
            return static_cast<int>(i);
    }
    return 0;
}

}  // namespace

std::span<const LanguageChoice> LanguageModel::Choices() {
    return kChoices;
}

// index_ copies shown_, which works because shown_ is declared first.
LanguageModel::LanguageModel(const Preferences& prefs)
    : shown_(IndexOf(prefs.language)), index_(shown_) {}

void LanguageModel::SetIndex(int index) {
    // A row outside the table is ignored, so Ok can index kChoices unchecked.
    if (index >= 0 && index < static_cast<int>(kChoices.size()))
        index_ = index;
}

void LanguageModel::Ok(Preferences& prefs, SettingsStore& store) const {
    // With an unknown stored "xx", row 0 is shown and leaving it there keeps "xx".
    if (index_ == shown_)
        return;
    prefs.language = std::string(kChoices[static_cast<std::size_t>(index_)].code);
    WriteTextSetting(store, settings::kLanguage, prefs.language);
}
