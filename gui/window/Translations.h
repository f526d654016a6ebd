// SPDX-License-Identifier: GPL-3.0-or-later

// The windows' texts in the user's language: the program's own translations
// (translations/vardimo_<code>.ts, built by lrelease into the program's
// resources, so that every build and installation carries them) and Qt's own
// for its standard buttons and dialogs (qtbase_<code>.qm, where Qt's
// translations are installed; without them those stay English). The texts
// outside gui/ are gettext's (base/Translate.h); both follow the one
// language the set-up resolved.
#pragma once

#include <QString>
#include <memory>

class QTranslator;

class Translations {
  public:
    Translations();
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // Installs the translations of language ("de", "fr", "es") in the
    // application, replacing those a former call installed; English, or a
    // language without a translation, removes them. False when the program
    // has no translation for language.
    bool Install(const QString& language);

    // The language the set-up (SetUpLanguage) resolved: the one gettext
    // speaks (UiLanguage), or, when it has no catalogue for any of the
    // user's languages, the first of them the windows have a translation
    // for, as gettext itself would pass over a language it cannot speak.
    static QString Resolved();

  private:
    std::unique_ptr<QTranslator> ours_;
    std::unique_ptr<QTranslator> qt_;
};
