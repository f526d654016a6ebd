#include "gui/Launch.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include "base/Preferences.h"

void StartCalculator(const SettingsStore& store) {
    const QString list = QString::fromStdString(ReadTextSetting(store, settings::kCalculators));
    for (const QString& program : list.split(u';', Qt::SkipEmptyParts)) {
        if (QProcess::startDetached(program.trimmed(), {}))
            return;
    }
}

QUrl WebPageUrl(const SettingsStore& store, const SettingDef& page, const QString& anchor) {
    const QString address = QString::fromStdString(ReadTextSetting(store, page)).trimmed();
    if (!address.isEmpty())
        return QUrl::fromUserInput(address);
    const QDir appDir(QCoreApplication::applicationDirPath());
    const QString candidates[] = {
        appDir.filePath(QStringLiteral("doc/vardimo.html")),
        appDir.filePath(QStringLiteral("../share/doc/vardimo/vardimo.html")),
    };
    for (const QString& candidate : candidates) {
        if (QFileInfo::exists(candidate)) {
            QUrl url = QUrl::fromLocalFile(QFileInfo(candidate).canonicalFilePath());
            url.setFragment(anchor);
            return url;
        }
    }
    return {};
}

void OpenWebPage(const SettingsStore& store, const SettingDef& page, const QString& anchor) {
    const QUrl url = WebPageUrl(store, page, anchor);
    if (url.isValid())
        QDesktopServices::openUrl(url);
}
