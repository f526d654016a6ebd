// SPDX-License-Identifier: GPL-3.0-or-later

// Saves a picture of every dialog into the folder given as the argument, for
// the documentation; with a language code as a second argument, in that
// language, each file named with the code first ("de-units.png"). Runs on any Qt platform;
// scripts/take-screenshots.sh runs it under Xvfb. Nothing is read from or written to the user's
// settings.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTabWidget>
#include <QTimer>
#include <cstdio>

#include "base/Preferences.h"
#include "base/SettingsStore.h"
#include "base/Translate.h"
#include "catalogue/UnitCatalog.h"
#include "gui/dialogs/AboutDialog.h"
#include "gui/dialogs/CustomCategoriesDialog.h"
#include "gui/dialogs/CustomUnitsDialog.h"
#include "gui/dialogs/HelpDialog.h"
#include "gui/preferences/PreferencesDialog.h"
#include "gui/window/Translations.h"
#include "models/Session.h"

namespace {

QDir g_out;
QString g_prefix;

void Save(QWidget* window, const QString& name) {
    window->show();
    QApplication::processEvents();
    // Let the window manager map and paint the window first.
    QTimer timer;
    timer.start(150);
    QEventLoop loop;
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    loop.exec();
    QString file = g_out.filePath(g_prefix + name + ".png");
    if (!window->grab().save(file))
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
    else
        std::printf("%s\n", qPrintable(file));
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: vardimo-screenshots FOLDER [LANGUAGE]\n");
        return 2;
    }
    g_out = QDir(QString::fromLocal8Bit(argv[1]));
    g_out.mkpath(".");
    Translations translations;
    if (argc == 3) {
        SetUpLanguage(argv[2]);
        if (!translations.Install(QString::fromLatin1(argv[2]))) {
            std::fprintf(stderr, "no translation for %s\n", argv[2]);
            return 2;
        }
        g_prefix = QString::fromLatin1(argv[2]) + u'-';
    }

    MemorySettingsStore store;
    Preferences prefs;
    prefs.lastUpdateDate = "2012-08-06";
    UnitCatalog catalog(store);
    Session session(catalog, store);
    catalog.AddCategory("Cooking", Origin::Custom, Persistence::Stored);

    {
        CustomCategoriesDialog dialog(catalog);
        Save(&dialog, "categories");
    }
    {
        CustomUnitsDialog dialog(session);
        auto* categories = dialog.findChild<QComboBox*>("1049");
        categories->setCurrentText("Distance");
        dialog.findChild<QComboBox*>("1050")->setCurrentText("meter");
        dialog.findChild<QLineEdit*>("1047")->setText("triple meter");
        dialog.findChild<QLineEdit*>("1048")->setText("3");
        Save(&dialog, "units");
    }
    {
        // Without a downloader Update Now is disabled: no download happens.
        std::unique_ptr<PreferencesDialog> sheet =
            BuildPreferences(nullptr, catalog, store, prefs, nullptr, nullptr);
        const char* names[] = {"preferences-general", "preferences-result-format",
                               "preferences-visible", "preferences-currency"};
        for (int page = 0; page < 4; ++page) {
            sheet->Tabs()->setCurrentIndex(page);
            Save(sheet.get(), names[page]);
        }
    }
    {
        HelpDialog dialog(store);
        Save(&dialog, "help");
    }
    {
        AboutDialog dialog(store);
        Save(&dialog, "about");
    }
    return 0;
}
