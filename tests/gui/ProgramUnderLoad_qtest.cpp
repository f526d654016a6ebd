// The whole program under load: many keystrokes in the input box, and a large
// custom catalogue at start-up and in the search. Memory and times are
// printed for the record, not asserted: speed goals live in bench/.
#include <unistd.h>

#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "base/Preferences.h"
#include "base/SettingsStore.h"
#include "catalogue/UnitCatalog.h"
#include "gui/AppContext.h"
#include "gui/Application.h"
#include "gui/ConversionFormWidget.h"
#include "gui/MainWindow.h"
#include "gui/SearchUnitsPane.h"
#include "support/WidgetTestSupport.h"

namespace {

long ResidentKiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

}  // namespace

class ProgramUnderLoadTest : public QObject {
    Q_OBJECT
  private slots:
    void tenThousandKeystrokesInTheInputBox() {
        QTemporaryDir dir;
        ModalDialogGuard guard;
        auto app = std::make_unique<Application>();
        QVERIFY(app->InitInstance(std::make_unique<FileSettingsStore>(
            dir.filePath(QStringLiteral("Vardimo.INI")).toStdString())));
        MainWindow* frame = app->Window();
        QVERIFY(QTest::qWaitForWindowExposed(frame));
        QLineEdit* input = frame->View()->InputBox();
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
        QVERIFY(!frame->View()->OutputBox()->text().isEmpty());
        QCOMPARE(guard.Count(), 0);
    }

    void aThousandCustomUnitsStartAndSearch() {
        QTemporaryDir dir;
        const std::string file = dir.filePath(QStringLiteral("Vardimo.INI")).toStdString();
        {
            FileSettingsStore store(file);
            store.BeginBatch();
            for (int c = 0; c < 10; ++c) {
                const std::string category = "Load category " + std::to_string(c);
                store.WriteString(settings::kCustomCategoriesSection, category, "");
                for (int u = 0; u < 100; ++u) {
                    const std::string unit = "load unit " + std::to_string(c * 100 + u);
                    store.WriteString(settings::kCustomUnitsSection,
                                      StoredUnitKey(unit, category, 1.5 + u, u % 2), " ");
                }
            }
            QVERIFY(store.CommitBatch());
        }

        ModalDialogGuard guard;
        QElapsedTimer timer;
        timer.start();
        auto app = std::make_unique<Application>();
        QVERIFY(app->InitInstance(std::make_unique<FileSettingsStore>(file)));
        MainWindow* frame = app->Window();
        QVERIFY(QTest::qWaitForWindowExposed(frame));
        const qint64 startMs = timer.elapsed();

        int custom = 0;
        for (const auto& category : app->Doc()->Catalog().Categories()) {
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
        QCOMPARE(guard.Count(), 0);
    }
};

QTEST_MAIN(ProgramUnderLoadTest)
#include "ProgramUnderLoad_qtest.moc"
