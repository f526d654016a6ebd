// SPDX-License-Identifier: GPL-3.0-or-later

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <memory>

#include "base/Preferences.h"
#include "catalogue/UnitCatalog.h"
#include "currency/CurrencyUpdater.h"
#include "gui/common/ControlIds.h"
#include "gui/currency/RatesDownloader.h"
#include "gui/preferences/CurrencyPage.h"
#include "gui/preferences/PreferencesDialog.h"
#include "gui/preferences/ResultFormatPage.h"
#include "support/HttpTestServer.h"
#include "support/RecordingStore.h"
#include "support/WidgetTestSupport.h"

namespace {

QPushButton* SheetButton(QWidget* sheet, QDialogButtonBox::StandardButton which) {
    return sheet->findChild<QDialogButtonBox*>()->button(which);
}

}  // namespace

class OptionsSheetTest : public QObject {
    Q_OBJECT
  private slots:
    void sheetHasFourPagesTwoButtonsAndTheVerdanaFace() {
        RecordingStore store;
        Preferences prefs;
        UnitCatalog catalog(store);
        QStringList titles;
        QStringList buttons;
        QFont font;
        WhenModalOpens("PreferencesDialog", [&](QWidget* sheet) {
            QCOMPARE(sheet->windowTitle(), QString("Preferences"));
            auto* tabs = sheet->findChild<QTabWidget*>("tabs");
            for (int i = 0; i < tabs->count(); ++i)
                titles << tabs->tabText(i);
            for (QAbstractButton* b : sheet->findChild<QDialogButtonBox*>()->buttons())
                buttons << b->text().remove('&');
            font = tabs->widget(2)->font();
            SheetButton(sheet, QDialogButtonBox::Cancel)->click();
        });
        PreferencesOutcome outcome = RunPreferences(nullptr, catalog, store, prefs, nullptr, {});
        QCOMPARE(titles,
                 (QStringList{"&General", "&Result Format", "&Visible Categories", "C&urrency"}));
        QCOMPARE(buttons.size(), 2);
        QVERIFY(buttons.contains("OK") && buttons.contains("Cancel"));
        QCOMPARE(font.family(), QString("Verdana"));
        QCOMPARE(font.pointSize(), 8);
        QVERIFY(!outcome.accepted);
        QVERIFY(store.writes.empty());
    }

    void okAtOnceWritesEveryPageInPageOrderButNotVisibility() {
        RecordingStore store;
        Preferences prefs;
        prefs.format = 2;
        prefs.precision = 3;
        UnitCatalog catalog(store);
        WhenModalOpens("PreferencesDialog",
                       [](QWidget* sheet) { SheetButton(sheet, QDialogButtonBox::Ok)->click(); });
        PreferencesOutcome outcome = RunPreferences(nullptr, catalog, store, prefs, nullptr, {});
        QVERIFY(outcome.accepted);
        QVERIFY(!outcome.visibilityChanged);
        std::vector<std::string> expected = {
            "Settings/ShowAbbreviation=1", "Settings/OnTop=0",
            "Settings/RememberLast=1",     "Settings/Format=2",
            "Settings/Precision=3",        "Settings/CurrencyUpdateOption=0",
            "Settings/CurrencyTimeout=30", "Settings/CurrencyTimeoutChosen=0"};
        QCOMPARE(store.writes, expected);
    }

    void cancelAfterChangesWritesNothingAndKeepsTheWindowFlag() {
        RecordingStore store;
        Preferences prefs;
        UnitCatalog catalog(store);
        QWidget mainWindow;
        mainWindow.show();
        WhenModalOpens("PreferencesDialog", [](QWidget* sheet) {
            FindControl<QCheckBox>(sheet, 1012)->click();  // Always on Top
            FindControl<QRadioButton>(sheet, 1018)->click();
            FindControl<QListWidget>(sheet, 1021)->setFocus();
            FindControl<QCheckBox>(sheet, 1022)->click();
            FindControl<QSlider>(sheet, 1030)->setValue(40);
            SheetButton(sheet, QDialogButtonBox::Cancel)->click();
        });
        PreferencesOutcome outcome =
            RunPreferences(nullptr, catalog, store, prefs, &mainWindow, nullptr);
        QVERIFY(!outcome.accepted);
        QVERIFY(store.writes.empty());
        QCOMPARE(prefs.onTop, 0);
        QCOMPARE(prefs.format, 0);
        QVERIFY(!(mainWindow.windowFlags() & Qt::WindowStaysOnTopHint));
    }

    void okAppliesOnTopAndVisibilityAfterTheListHadTheFocus() {
        RecordingStore store;
        Preferences prefs;
        UnitCatalog catalog(store);
        QWidget mainWindow;
        mainWindow.show();
        QString preview;
        WhenModalOpens("PreferencesDialog", [&](QWidget* sheet) {
            FindControl<QCheckBox>(sheet, 1012)->click();
            FindControl<QRadioButton>(sheet, 1018)->click();
            FindControl<QComboBox>(sheet, 1010)->setCurrentIndex(2);
            preview = FindControl<QLabel>(sheet, 1020)->text();
            auto* tabs = sheet->findChild<QTabWidget*>("tabs");
            tabs->setCurrentIndex(2);
            sheet->activateWindow();
            FindControl<QListWidget>(sheet, 1021)->setFocus();
            // Display All: checked by the click, then unchecked by the next.
            FindControl<QCheckBox>(sheet, 1022)->click();
            FindControl<QCheckBox>(sheet, 1022)->click();
            SheetButton(sheet, QDialogButtonBox::Ok)->click();
        });
        PreferencesOutcome outcome =
            RunPreferences(nullptr, catalog, store, prefs, &mainWindow, nullptr);
        QVERIFY(outcome.accepted);
        QVERIFY(outcome.visibilityChanged);
        QCOMPARE(preview, QString("1.23e+002"));
        QCOMPARE(prefs.onTop, 1);
        QCOMPARE(prefs.format, 1);
        QCOMPARE(prefs.precision, 2);
        QVERIFY(mainWindow.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(mainWindow.isVisible());
        for (const auto& category : catalog.Categories())
            QCOMPARE(category->visible, 0);
        QCOMPARE(std::count_if(store.writes.begin(), store.writes.end(),
                               [](const std::string& w) { return w.rfind("Visibility/", 0) == 0; }),
                 static_cast<long>(catalog.CategoryCount()));
    }

    void currencyUpdateKeepsPaintingAndCanBeCancelled() {
        HttpTestServer server;
        QVERIFY(server.Port() != 0);
        RecordingStore store;
        Preferences prefs;
        prefs.currencyTimeout = 12;
        UnitCatalog catalog(store);
        CurrencyUpdater updater(catalog, prefs, store);
        // A download that never ends until it is told to stop.
        updater.SetRatesDocumentUrl(server.Url("/stall"));
        RatesDownloader rates(updater);
        bool closedWhileBusy = false;
        QString connecting;
        QString afterCancel;
        bool focusAfterCancel = false;
        QString timeoutText;
        WhenModalOpens("PreferencesDialog", [&](QWidget* sheet) {
            QCOMPARE(FindControl<QLabel>(sheet, 1028)->text(),
                     QString("Connection &timeout (12 sec)"));
            FindControl<QSlider>(sheet, 1030)->setValue(40);
            timeoutText = FindControl<QLabel>(sheet, 1028)->text();
            QTimer::singleShot(300, sheet, [&, sheet] {
                connecting = FindControl<QLabel>(sheet, 1027)->text();
                // OK is refused while the download is on the stack.
                SheetButton(sheet, QDialogButtonBox::Ok)->click();
                closedWhileBusy = !sheet->isVisible();
                // Esc cancels the download; the sheet stays open.
                QTest::keyClick(sheet->focusWidget(), Qt::Key_Escape);
            });
            QTimer::singleShot(0, sheet, [sheet] {
                sheet->findChild<QTabWidget*>()->setCurrentWidget(
                    sheet->findChild<CurrencyPage*>());
                auto* updateNow = FindControl<QPushButton>(sheet, 1026);
                updateNow->setFocus();
                QTest::keyClick(updateNow, Qt::Key_Space);
            });
            QTimer::singleShot(800, sheet, [&, sheet] {
                afterCancel = FindControl<QLabel>(sheet, 1027)->text();
                focusAfterCancel = sheet->focusWidget() == FindControl<QPushButton>(sheet, 1026);
                SheetButton(sheet, QDialogButtonBox::Ok)->click();
            });
        });
        PreferencesOutcome outcome =
            RunPreferences(nullptr, catalog, store, prefs, nullptr, &rates);
        QVERIFY(outcome.accepted);
        QVERIFY(!rates.Running());
        QVERIFY(!closedWhileBusy);
        QCOMPARE(timeoutText, QString("Connection &timeout (40 sec)"));
        QCOMPARE(connecting, QString("Connecting to site..."));
        QCOMPARE(afterCancel, QString("Download cancelled"));
        QVERIFY(focusAfterCancel);
        QCOMPARE(prefs.currencyTimeout, 40);
    }

    // Clicking one option turns the one that was on off, on both pages
    // that use radio groups, from the stored value onwards.
    // The third column was cut at the list's right edge. Whole columns
    // only, at least three of them, and still whole once the sheet grows.
    void visibleCategoriesShowWholeColumns() {
        MemorySettingsStore store;
        Preferences prefs;
        UnitCatalog catalog(store);
        std::unique_ptr<PreferencesDialog> sheet =
            BuildPreferences(nullptr, catalog, store, prefs, nullptr, nullptr);
        sheet->findChild<QTabWidget*>()->setCurrentIndex(2);
        sheet->show();
        QVERIFY(QTest::qWaitForWindowExposed(sheet.get()));
        auto* list = FindControl<QListWidget>(sheet.get(), 1021);
        auto cutColumns = [list](int& whole) {
            QStringList cut;
            QSet<int> columns;
            const QRect shown = list->viewport()->rect();
            for (int row = 0; row < list->count(); ++row) {
                const QRect item = list->visualItemRect(list->item(row));
                if (!item.intersects(shown))
                    continue;
                if (item.left() < shown.left() || item.right() > shown.right())
                    cut << list->item(row)->text();
                else
                    columns.insert(item.left());
            }
            whole = static_cast<int>(columns.size());
            return cut;
        };
        for (int wider : {0, 90, 260}) {
            sheet->resize(sheet->width() + wider, sheet->height());
            QTest::qWait(0);
            int whole = 0;
            const QStringList cut = cutColumns(whole);
            QVERIFY2(cut.isEmpty(), qPrintable(cut.join(", ")));
            QVERIFY2(whole >= 3, qPrintable(QString::number(whole)));
        }
    }

    void radioGroupsAreExclusive() {
        RecordingStore store;
        Preferences prefs;
        ResultFormatPage format(prefs, store);
        CurrencyPage currency(prefs, store, {});
        const std::vector<std::pair<QWidget*, std::vector<int>>> pages = {
            {&format, {1017, 1018, 1019}}, {&currency, {1023, 1024, 1025}}};
        for (const auto& [page, ids] : pages) {
            page->show();
            auto checked = [&, page = page, ids = ids] {
                QList<int> on;
                for (int id : ids) {
                    if (FindControl<QRadioButton>(page, id)->isChecked())
                        on << id;
                }
                return on;
            };
            QCOMPARE(checked().size(), 1);
            for (int id : {ids[1], ids[2], ids[0], ids[2]}) {
                FindControl<QRadioButton>(page, id)->click();
                QCOMPARE(checked(), QList<int>{id});
            }
        }
    }
};

QTEST_MAIN(OptionsSheetTest)
#include "OptionsSheet_qtest.moc"
