// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/common/Launch.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>

#include "base/Preferences.h"
#include "models/LaunchText.h"

namespace {

// Blocks until the user closes the box, so both callers return false only after the message was
// shown.
void TellMissing(QWidget* parent, const std::string& text) {
    QMessageBox box(QMessageBox::Warning, QCoreApplication::applicationName(),
                    QString::fromStdString(text), QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("MissingProgramMessage"));
    box.exec();
}

}  // namespace

bool StartCalculator(const SettingsStore& store, QWidget* parent) {
    const QString list = QString::fromStdString(ReadTextSetting(store, settings::kCalculators));
    std::vector<std::string> tried;
    // A setting of "calc; ;kcalc" gives two programs: the middle part is a lone blank, which trims
    // to nothing and is neither started nor listed as tried.
    for (const QString& entry : list.split(u';', Qt::SkipEmptyParts)) {
        const QString program = entry.trimmed();
        if (program.isEmpty())
            continue;
        // The whole entry is the program, with an empty argument list, so a path with spaces needs
        // no quotes and an entry cannot carry options.
        if (QProcess::startDetached(program, {}))
            return true;
        tried.push_back(program.toStdString());
    }
    TellMissing(parent, CalculatorMissingMessage(tried));
    return false;
}

QUrl WebPageUrl(const SettingsStore& store, const SettingDef& page, const QString& anchor) {
    const QString address = QString::fromStdString(ReadTextSetting(store, page)).trimmed();
    // A configured address wins, and anchor is not added to it; fromUserInput also completes an
    // address written without a scheme.
    if (!address.isEmpty())
        return QUrl::fromUserInput(address);
    const QDir appDir(QCoreApplication::applicationDirPath());
    const QString candidates[] = {
        appDir.filePath(QStringLiteral("doc/vardimo.html")),
        appDir.filePath(QStringLiteral("../share/doc/vardimo/vardimo.html")),
    };
    for (const QString& candidate : candidates) {
        if (QFileInfo::exists(candidate)) {
            // The canonical path removes the ".." of the second candidate and resolves symbolic
            // links.
            QUrl url = QUrl::fromLocalFile(QFileInfo(candidate).canonicalFilePath());
            url.setFragment(anchor);
            return url;
        }
    }
    // An empty QUrl is not valid, which OpenWebPage takes as nothing to open.
    return {};
}

bool OpenWebPage(const SettingsStore& store, const SettingDef& page, const QString& anchor,
                 QWidget* parent) {
    const QUrl url = WebPageUrl(store, page, anchor);
    if (url.isValid() && QDesktopServices::openUrl(url))
        return true;
    TellMissing(parent, OpenerMissingMessage(url.isValid() ? url.toDisplayString().toStdString()
                                                           : std::string()));
    return false;
}
