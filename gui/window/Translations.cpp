// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/window/Translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>

#include "base/Translate.h"

namespace {

// Chooses the windows' language and holds the translators installed for it. Resolved() tests for
// the same resource path that Install() loads, so both must build it here.
QString OursFor(const QString& language) {
    return QStringLiteral(":/translations/vardimo_%1.qm").arg(language);
}

}  // namespace

Translations::Translations() = default;
Translations::~Translations() = default;  // a translator removes itself when deleted

QString Translations::Resolved() {
    const std::string spoken = UiLanguage();
    if (spoken != "en")
        return QString::fromStdString(spoken);
    // The country is cut off: "de_AT" looks for "de", and a code without '_' stays whole. English
    // needs no file and ends the search, so a language listed after it is not tried.
    for (const std::string& code : UiLanguages()) {
        const QString language = QString::fromStdString(code.substr(0, code.find('_')));
        if (language == QStringLiteral("en") || QFile::exists(OursFor(language)))
            return language;
    }
    return QStringLiteral("en");
}

bool Translations::Install(const QString& language) {
    // Dropped before any return, so a failed load leaves no former language behind.
    ours_.reset();
    qt_.reset();
    if (language.isEmpty() || language == QStringLiteral("en"))
        return true;
    auto ours = std::make_unique<QTranslator>();
    if (!ours->load(OursFor(language)))
        return false;
    // The application does not take ownership; ours_ must keep the translator alive.
    QCoreApplication::installTranslator(ours.get());
    ours_ = std::move(ours);
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_%1").arg(language),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        qt_ = std::move(qt);
    }
    return true;
}
