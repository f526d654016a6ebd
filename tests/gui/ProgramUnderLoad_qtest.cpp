// SPDX-License-Identifier: GPL-3.0-or-later

// The whole program under load: many keystrokes in the input box, and a large
// custom catalogue at start-up and in the search. Memory and times are
// printed for the record, not asserted: speed goals live in bench/.
#include <unistd.h>

#include <QElapsedTimer>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <cstdio>
#include <fstream>
#include <string>

#include "base/Preferences.h"
#include "base/SettingsStore.h"
#include "catalogue/UnitCatalog.h"
#include "gui/form/ConversionFormWidget.h"
#include "gui/panes/SearchUnitsPane.h"
#include "gui/session/WindowSession.h"
#include "gui/window/Application.h"
#include "gui/window/MainWindow.h"
#include "support/ProgramUnderTest.h"

namespace {

long ResidentKiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

// Categories "Load category C", each of 100 units "load unit N", in the
// program's store before it starts.
bool WriteLoadUnits(const ProgramUnderTest& program, int categories) {
    if (!program.HasFolder())
        return false;
    FileSettingsStore store(program.StoreFile().toStdString());
    store.BeginBatch();
    for (int c = 0; c < categories; ++c) {
        const std::string category = "Load category " + std::to_string(c);
        store.WriteString(settings::kCustomCategoriesSection, category, "");
        for (int u = 0; u < 100; ++u) {
            const std::string unit = "load unit " + std::to_string(c * 100 + u);
            store.WriteString(settings::kCustomUnitsSection,
                              StoredUnitKey(unit, category, 1.5 + u, u % 2), " ");
        }
    }
    return store.CommitBatch();
}

}  // namespace

class ProgramUnderLoadTest : public QObject {
    Q_OBJECT
  private slots:
    void tenThousandKeystrokesInTheInputBox() {
        ProgramUnderTest program;
        QVERIFY(program.Start());
        MainWindow* frame = program.Window();
        QLineEdit* input = frame->Form()->InputBox();
        input->setFocus();
        input->clear();

        // A number typed and taken back, key by key: 16 keystrokes. Every
        // prefix is a number, so the evaluator's fault records stay quiet.
        const QString typed = QStringLiteral("31415.92");
        auto round = [&] {
            QTest::keyClicks(input, typed);
            for (int i = 0; i < typed.size(); ++i)
                QTest::keyClick(input, Qt::Key_Backspace);
        };
        for (int i = 0; i < 25; ++i)  // first use settles caches and pools
            round();
        const long before = ResidentKiB();
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < 625; ++i)
            round();
        const qint64 ms = timer.elapsed();
        const long after = ResidentKiB();
        std::printf(
            "10000 keystrokes in %lld ms; resident memory %ld KiB before, %ld KiB after "
            "(%+ld KiB)\n",
            static_cast<long long>(ms), before, after, after - before);

        QCOMPARE(input->text(), QString());
        QTest::keyClicks(input, typed);
        QVERIFY(!frame->Form()->OutputBox()->text().isEmpty());
        QCOMPARE(program.UnexpectedDialogs(), 0);
    }

    void aThousandCustomUnitsStartAndSearch() {
        ProgramUnderTest program;
        QVERIFY(WriteLoadUnits(program, 10));
        QElapsedTimer timer;
        timer.start();
        QVERIFY(program.Start());
        MainWindow* frame = program.Window();
        const qint64 startMs = timer.elapsed();

        int custom = 0;
        for (const auto& category : program.App()->Context()->Catalog().Categories()) {
            for (const auto& unit : category->Units())
                custom += unit->custom;
        }
        QCOMPARE(custom, 1000);

        SearchUnitsWidget* search = frame->SearchPane()->Search();
        timer.restart();
        QTest::keyClicks(search->Edit(), QStringLiteral("load unit 99"));
        const qint64 searchMs = timer.elapsed();
        // "load unit 99" and "load unit 990" to "load unit 999".
        QCOMPARE(search->RowCount(), 11);
        std::printf("1000 custom units: start-up to the shown window %lld ms, search %lld ms\n",
                    static_cast<long long>(startMs), static_cast<long long>(searchMs));
        QCOMPARE(program.UnexpectedDialogs(), 0);
    }

    // The list view is handed the rows found a batch at a time: scrolling to
    // the end of them, or walking past them with Down, hands over more, and
    // every row found can be reached.
    void searchRowsBeyondTheFirstBatchCanBeReached() {
        ProgramUnderTest program;
        QVERIFY(WriteLoadUnits(program, 60));
        QVERIFY(program.Start());
        SearchUnitsWidget* search = program.Window()->SearchPane()->Search();
        QTest::keyClicks(search->Edit(), QStringLiteral("load unit"));
        QCOMPARE(search->RowCount(), 6000);
        QCOMPARE(search->Rows().rowCount(), SearchRowsModel::kBatch);

        program.Window()->SearchPane()->raise();
        QListView* list = search->List();
        QTRY_VERIFY(list->isVisible() && list->verticalScrollBar()->maximum() > 0);
        list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
        QTRY_COMPARE(search->Rows().rowCount(), 6000);

        // Walking: from the last row of a fresh batch one step further.
        QTest::keyClicks(search->Edit(), QStringLiteral(" "));
        QTest::keyClick(search->Edit(), Qt::Key_Backspace);
        QCOMPARE(search->Rows().rowCount(), SearchRowsModel::kBatch);
        list->setCurrentIndex(search->Rows().index(SearchRowsModel::kBatch - 1));
        QTest::keyClick(search->Edit(), Qt::Key_Down);
        QCOMPARE(search->CurrentRow(), SearchRowsModel::kBatch);
        QCOMPARE(search->Edit()->text(), search->RowText(SearchRowsModel::kBatch));
        QVERIFY(search->Edit()->text().startsWith(QStringLiteral("Load category ")));
        QCOMPARE(program.UnexpectedDialogs(), 0);
    }
};

QTEST_MAIN(ProgramUnderLoadTest)
#include "ProgramUnderLoad_qtest.moc"
