// SPDX-License-Identifier: GPL-3.0-or-later

// The language choice of the General page, without widgets. The choice is
// read at start-up (Application::Start passes it to the language set-up),
// so a new one takes effect at the next start.
#pragma once

#include <span>
#include <string>
#include <string_view>

class SettingsStore;
struct Preferences;

struct LanguageChoice {
    std::string_view code;  // the stored value; empty follows the desktop
    std::string_view name;  // in its own language; empty for the desktop's
};

class LanguageModel {
  public:
    // Control ids on the General page.
    static constexpr int kLanguageList = 1020;
    static constexpr int kLanguageNote = 1021;

    // The desktop's language first, then each language the program speaks.
    static std::span<const LanguageChoice> Choices();

    explicit LanguageModel(const Preferences& prefs);

    // The row of Choices() shown: the stored language's, or the desktop's
    // when the store names a language the program does not speak.
    int Index() const { return index_; }
    void SetIndex(int index);

    // Writes Language only when the user picked another row, so that a
    // value this version does not know survives opening the page.
    void Ok(Preferences& prefs, SettingsStore& store) const;

  private:
    int shown_;
    int index_;
};
