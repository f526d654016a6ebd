// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/window/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

Translations::Translations() = default;
Translations::~Translations() = default;  // a translator removes itself when deleted

bool Translations::Install(const QString& language) {
    ours_.reset();
    qt_.reset();
    if (language.isEmpty() || language == QStringLiteral("en"))
        return true;
    auto ours = std::make_unique<QTranslator>();
    if (!ours->load(QStringLiteral(":/translations/vardimo_%1.qm").arg(language)))
        return false;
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
