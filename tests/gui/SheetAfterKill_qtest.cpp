// SPDX-License-Identifier: GPL-3.0-or-later

// The sheet typed into the real program survives a SIGKILL between two keys:
// the next start brings it back with at most the last second of typing lost.
// The program that is killed is this executable started again with
// --typist: it runs the window as main() does, types a sheet into the
// Worksheet pane a key at a time and reports each key, with the time it was
// typed, on standard output.
#include <signal.h>

#include <QApplication>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "gui/window/Application.h"
#include "gui/window/MainWindow.h"
#include "gui/worksheet/SheetEditor.h"
#include "gui/worksheet/WorksheetPane.h"
#include "models/CommandIds.h"
#include "models/WorksheetModel.h"
#include "support/ProgramUnderTest.h"

namespace {

// Typed a character at a time; a line break is Return.
const QString kScript = QStringLiteral(
    "d = 25 mm\narea = pi * (d/2)^2\nflow = 2 m/s * area to L/min\nans * 2\n"
    "v = 3 m/s\nt = 12 s\nv * t to ft\n# a comment\nm = 2 kg\nm * v^2 / 2 to J\n");
constexpr int kKeyIntervalMs = 40;
// About two seconds of typing before the kill, so that some keys are more
// than a second old and some are not.
constexpr int kKeysBeforeKill = 55;

qint64 NowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The program that is killed: the window on storeFile, the script typed.
int RunTypist(int argc, char** argv) {
    QApplication app(argc, argv);
    std::unique_ptr<Application> program;
    if (!StartProgram(program, QString::fromLocal8Bit(argv[2]), Until::Painted))
        return 2;
    MainWindow* window = program->Window();
    window->OnCommand(Command::GoToWorksheet);
    SheetEditor* editor = window->WorksheetDock()->Editor();
    int typed = 0;
    QTimer keys;
    QObject::connect(&keys, &QTimer::timeout, [&] {
        if (typed == kScript.size()) {
            keys.stop();
            return;
        }
        const QChar c = kScript[typed];
        if (c == QLatin1Char('\n'))
            QTest::keyClick(editor, Qt::Key_Return);
        else
            QTest::keyClick(editor, c.toLatin1());
        ++typed;
        std::printf("typed %d %lld\n", typed, static_cast<long long>(NowNs()));
        std::fflush(stdout);
    });
    keys.start(kKeyIntervalMs);
    return QApplication::exec();
}

}  // namespace

class SheetAfterKillTest : public QObject {
    Q_OBJECT
  private slots:
    void theSheetComesBackWithAtMostTheLastSecondLost() {
        ProgramUnderTest program;
        QVERIFY(program.HasFolder());
        const QString data = program.FilePath(QStringLiteral("data"));
        QProcess typist;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), program.Folder());
        env.insert(QStringLiteral("XDG_DATA_HOME"), data);
        env.insert(QStringLiteral("XDG_STATE_HOME"), program.FilePath(QStringLiteral("state")));
        typist.setProcessEnvironment(env);
        typist.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        typist.start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--typist"), program.StoreFile()});
        QVERIFY(typist.waitForStarted());

        // Each key's time, as the typist took it.
        QList<qint64> typedAt;
        auto readKeys = [&] {
            while (typist.canReadLine()) {
                const QList<QByteArray> words = typist.readLine().trimmed().split(' ');
                if (words.size() == 3 && words[0] == "typed")
                    typedAt << words[2].toLongLong();
            }
        };
        QTRY_VERIFY_WITH_TIMEOUT((readKeys(), typedAt.size() >= kKeysBeforeKill), 60000);
        // Between two keys, not on one.
        QTest::qWait(kKeyIntervalMs / 2);
        const qint64 killedAt = NowNs();
        QCOMPARE(::kill(static_cast<pid_t>(typist.processId()), SIGKILL), 0);
        QVERIFY(typist.waitForFinished(10000));
        QCOMPARE(typist.exitStatus(), QProcess::CrashExit);
        readKeys();

        qputenv("XDG_DATA_HOME", data.toUtf8());
        QVERIFY(program.Start(Until::Painted));
        WorksheetPane* pane = program.Window()->WorksheetDock();
        QTRY_VERIFY(!pane->Loading());
        const QString back = pane->Editor()->toPlainText();
        const QString typed = kScript.left(typedAt.size());
        qsizetype olderThanASecond = 0;
        while (olderThanASecond < typedAt.size() &&
               typedAt[olderThanASecond] < killedAt - 1'000'000'000)
            ++olderThanASecond;
        qInfo("typed %lld keys, %lld of them a second before the kill; %lld came back",
              static_cast<long long>(typedAt.size()), static_cast<long long>(olderThanASecond),
              static_cast<long long>(back.size()));
        QVERIFY2(olderThanASecond > 0, "some keys are older than a second");
        QVERIFY2(typed.startsWith(back), qPrintable(back));
        QVERIFY2(back.size() >= olderThanASecond, qPrintable(back));
        // The crash brings the pane forward with the sheet in it, unsaved.
        QVERIFY(!pane->isHidden());
        QVERIFY(pane->Model().Modified());
        QCOMPARE(program.UnexpectedDialogs(), 0);
    }
};

int main(int argc, char** argv) {
    if (argc >= 3 && std::string(argv[1]) == "--typist")
        return RunTypist(argc, argv);
    QApplication app(argc, argv);
    SheetAfterKillTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "SheetAfterKill_qtest.moc"
