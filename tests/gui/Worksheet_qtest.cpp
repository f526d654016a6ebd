// SPDX-License-Identifier: GPL-3.0-or-later

// The Worksheet pane in the running main window: typed key by key, every
// answer beside its line follows an edit of the first; the editor's own
// undo, Copy of an answer, the reading on hover, Save against a file changed
// on disk, and a 100,000-line sheet opened without freezing the window.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QToolTip>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "base/SettingsStore.h"
#include "currency/CurrencyUpdater.h"
#include "gui/form/ConversionFormWidget.h"
#include "gui/ribbon/RibbonBar.h"
#include "gui/session/WindowSession.h"
#include "gui/window/MainWindow.h"
#include "gui/window/StatusBar.h"
#include "gui/worksheet/SheetEditor.h"
#include "gui/worksheet/WorksheetPane.h"
#include "models/CommandIds.h"
#include "models/WorksheetModel.h"
#include "sheet/Worksheet.h"
#include "support/HttpTestServer.h"
#include "support/ProgramUnderTest.h"
#include "support/WidgetTestSupport.h"

namespace {

const QStringList kPipeSheet = {
    "d = 25 mm", "area = pi * (d/2)^2", "flow = 2 m/s * area to L/min", "ans * 2", "nosuch * 3",
};

QString Focused() {
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("(none)");
}

void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary);
    out << text;
}

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

class WorksheetPaneTest : public QObject {
    Q_OBJECT
  private:
    std::unique_ptr<ProgramUnderTest> program_;

    MainWindow* Frame() const { return program_->Window(); }
    WorksheetPane* Pane() const { return Frame()->WorksheetDock(); }
    SheetEditor* Editor() const { return Pane()->Editor(); }
    WorksheetModel& Model() const { return Pane()->Model(); }
    std::filesystem::path File(const char* name) const {
        return program_->FilePath(QString::fromLatin1(name)).toStdString();
    }

    QString Shown(std::size_t line) const {
        return QString::fromStdString(Model().ViewOf(line).shown);
    }
    QStringList Lines() const {
        QStringList lines;
        for (std::size_t i = 0; i < Model().LineCount(); ++i)
            lines << QString::fromUtf8(Model().Sheet().Line(i));
        return lines;
    }
    QStringList Blocks() const {
        QStringList blocks;
        for (QTextBlock b = Editor()->document()->begin(); b.isValid(); b = b.next())
            blocks << b.text();
        return blocks;
    }
    // The column as it is painted, one picture per line.
    QList<QImage> PaintedAnswers(std::size_t count) const {
        const QImage column = Editor()->Answers()->grab().toImage();
        QList<QImage> lines;
        for (std::size_t i = 0; i < count; ++i)
            lines << column.copy(Editor()->AnswerRect(i));
        return lines;
    }
    // Opened with its shortcut, as a user would.
    void OpenPane() {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_W,
                        Qt::ControlModifier | Qt::ShiftModifier);
        QTRY_VERIFY(!Pane()->isHidden());
        QCOMPARE(Focused(), QStringLiteral("SheetEditor"));
    }
    void TypeLines(const QStringList& lines) {
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0)
                QTest::keyClick(Editor(), Qt::Key_Return);
            QTest::keyClicks(Editor(), lines[i]);
        }
    }

    HttpTestServer server_;

  private slots:
    void initTestCase() { QVERIFY2(server_.Started(), server_.Failure().c_str()); }
    void init() {
        program_ = std::make_unique<ProgramUnderTest>();
        QVERIFY(program_->HasFolder());
        // The recovery copy of each test lands in its own folder.
        qputenv("XDG_DATA_HOME", program_->FilePath(QStringLiteral("data")).toUtf8());
        QVERIFY(program_->Start(Until::Painted));
        Frame()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Frame()));
    }
    void cleanup() { QCOMPARE(Finish(program_), 0); }

    // Typed a key at a time; then the first line's number changed: each
    // line that uses it, directly or through a name or ans, answers anew
    // (and is painted anew); the line that fails still says why.
    void anEditOfTheFirstLineReachesEveryDependant() {
        OpenPane();
        // Tall enough for every line to be painted where it is.
        Pane()->setFloating(true);
        Pane()->resize(700, 400);
        QTRY_VERIFY(Editor()->Answers()->height() > 300);
        TypeLines(kPipeSheet);
        QCOMPARE(Lines(), kPipeSheet);
        QVERIFY2(Shown(2).startsWith("58.904862") && Shown(2).endsWith("L/min"),
                 qPrintable(Shown(2)));
        QVERIFY(Model().ViewOf(4).fault);
        QVERIFY2(Shown(4).contains("nosuch"), qPrintable(Shown(4)));
        QStringList before;
        for (std::size_t i = 0; i < 5; ++i)
            before << Shown(i);
        const QList<QImage> paintedBefore = PaintedAnswers(5);

        // "25" becomes "50", key by key, on the first line.
        QTest::keyClick(Editor(), Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(Editor(), Qt::Key_End);
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(Editor(), Qt::Key_Backspace);
        QTest::keyClicks(Editor(), "50 mm");
        QCOMPARE(Lines().front(), QStringLiteral("d = 50 mm"));
        const QList<QImage> paintedAfter = PaintedAnswers(5);
        for (std::size_t i = 0; i < 4; ++i) {
            QVERIFY2(Shown(i) != before[static_cast<qsizetype>(i)], qPrintable(Shown(i)));
            QVERIFY2(
                paintedAfter[static_cast<qsizetype>(i)] != paintedBefore[static_cast<qsizetype>(i)],
                qPrintable(QString::number(i)));
        }
        // Four times the area at twice the bore.
        QVERIFY2(Shown(2).startsWith("235.61945"), qPrintable(Shown(2)));
        QCOMPARE(Shown(4), before[4]);
        QCOMPARE(paintedAfter[4], paintedBefore[4]);
    }

    // Whatever the edit (lines split, joined, pasted, undone and redone),
    // the model holds the editor's lines and their answers.
    void theModelFollowsEveryKindOfEdit() {
        OpenPane();
        TypeLines({"a = 2 m", "b = a * 3", "c = b + a"});
        struct Step {
            const char* name;
            std::function<void()> edit;
        };
        const Step steps[] = {
            {"a line split in two",
             [&] {
                 QTest::keyClick(Editor(), Qt::Key_Home, Qt::ControlModifier);
                 QTest::keyClick(Editor(), Qt::Key_End);
                 QTest::keyClick(Editor(), Qt::Key_Return);
                 QTest::keyClicks(Editor(), "# between");
             }},
            {"two lines joined",
             [&] {
                 QTest::keyClick(Editor(), Qt::Key_Home);
                 QTest::keyClick(Editor(), Qt::Key_Backspace);
             }},
            {"a selection over three lines replaced by a paste of two",
             [&] {
                 QApplication::clipboard()->setText("x = 1 km\ny = x to m");
                 QTextCursor c = Editor()->textCursor();
                 c.movePosition(QTextCursor::Start);
                 c.movePosition(QTextCursor::Down, QTextCursor::KeepAnchor, 2);
                 c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
                 Editor()->setTextCursor(c);
                 QTest::keyClick(Editor(), Qt::Key_V, Qt::ControlModifier);
             }},
            {"undone", [&] { QTest::keyClick(Editor(), Qt::Key_Z, Qt::ControlModifier); }},
            {"redone",
             [&] {
                 QTest::keyClick(Editor(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
             }},
            {"everything selected and deleted",
             [&] {
                 Editor()->selectAll();
                 QTest::keyClick(Editor(), Qt::Key_Delete);
             }},
            {"undone again", [&] { QTest::keyClick(Editor(), Qt::Key_Z, Qt::ControlModifier); }},
        };
        for (const Step& step : steps) {
            step.edit();
            QCOMPARE(Lines(), Blocks());
            // The answers are those a sheet read afresh gives the lines.
            sheet::Worksheet fresh(Frame()->Context().Catalog(), 0, 5);
            std::vector<std::string> lines;
            for (const QString& line : Blocks())
                lines.push_back(line.toStdString());
            fresh.SetLines(lines);
            for (std::size_t i = 0; i < Model().LineCount(); ++i)
                QCOMPARE(Model().Sheet().Answer(i), fresh.Answer(i));
            qInfo("%s: %s", step.name, qPrintable(Blocks().join(" | ")));
        }
        QCOMPARE(Blocks(), (QStringList{"x = 1 km", "y = x to m"}));
        QVERIFY2(Shown(1).startsWith("1000 m"), qPrintable(Shown(1)));
    }

    // Ctrl+C copies the selected text, and with nothing selected the answer
    // of the line the cursor is on; hovering shows how the line was read.
    void copyAndHover() {
        OpenPane();
        TypeLines({"v = 2 m/s", "v * 3 s"});
        QApplication::clipboard()->clear();
        QTest::keyClick(Editor(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("6 m"));
        QTest::keyClick(Editor(), Qt::Key_Home, Qt::ShiftModifier);
        QTest::keyClick(Editor(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("v * 3 s"));
        // A screen reader hears the answer of the cursor's line.
        QCOMPARE(Editor()->accessibleDescription(), QStringLiteral("Answer: 6 m"));

        const QRect line = Editor()->AnswerRect(0);
        QHelpEvent hover(QEvent::ToolTip, line.center(),
                         Editor()->Answers()->mapToGlobal(line.center()));
        QApplication::sendEvent(Editor()->Answers(), &hover);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text().toStdString(), Model().ViewOf(0).tip);
        QVERIFY(!Model().ViewOf(0).tip.empty());
        QToolTip::hideText();
    }

    // The pane is a stop of F6 once it is open, and a closed one is not; its
    // View check box follows it and names its shortcut.
    void f6ReachesTheOpenPane() {
        QStringList walked;
        for (int i = 0; i < 6; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
            walked << Focused();
        }
        QVERIFY2(!walked.contains("SheetEditor"), qPrintable(walked.join(",")));
        OpenPane();
        QAbstractButton* box = Frame()->Ribbon()->Element(Command::ToggleWorksheet);
        QVERIFY(box->isChecked());
        QCOMPARE(box->text(), Pane()->windowTitle());
        QVERIFY2(box->toolTip().contains("Ctrl+Shift+W"), qPrintable(box->toolTip()));
        box->click();
        QVERIFY(Pane()->isHidden());
        box->click();
        QVERIFY(!Pane()->isHidden());
        Editor()->setFocus();
        walked.clear();
        for (int i = 0; i < 6; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
            walked << Focused();
        }
        QCOMPARE(walked.count("SheetEditor"), 1);
        QCOMPARE(walked.last(), QStringLiteral("SheetEditor"));
    }

    // Ctrl+S in the sheet saves the sheet; elsewhere in the window it is
    // still the window's export of custom conversions.
    void ctrlSIsTheSheetsWhileTheFocusIsInIt() {
        OpenPane();
        TypeLines({"a = 1 m"});
        QString opened;
        WhenModalOpens("QFileDialog", [&](QWidget* dialog) {
            opened = dialog->windowTitle();
            dialog->close();
        });
        QTest::keyClick(Editor(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(opened, QStringLiteral("Save Sheet"));
        QVERIFY(Model().Modified());

        opened.clear();
        WhenModalOpens("QFileDialog", [&](QWidget* dialog) {
            opened = dialog->objectName();
            dialog->close();
        });
        QTest::keyClick(Frame()->Form()->InputBox(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(opened, QStringLiteral("ExportFileDialog"));
    }

    // Save writes the file; a file another program changed meanwhile is
    // overwritten only when the user says so.
    void saveAsksBeforeOverwritingAChangedFile() {
        OpenPane();
        TypeLines({"p = 5 kW"});
        const std::filesystem::path file = File("pump.sheet");
        QVERIFY(Pane()->SaveSheetAs(QString::fromStdString(file.string())));
        QCOMPARE(ReadText(file), std::string("p = 5 kW\n"));
        QCOMPARE(Pane()->findChild<QLabel*>("SheetFileLabel")->text(),
                 QStringLiteral("pump.sheet"));
        QTest::keyClicks(Editor(), "0");
        QCOMPARE(Pane()->findChild<QLabel*>("SheetFileLabel")->text(),
                 QStringLiteral("pump.sheet *"));
        WriteText(file, "p = 1 W\nchanged elsewhere\n");
        {
            MessageBoxRecorder no(QMessageBox::No);
            QVERIFY(!Pane()->SaveSheet());
            QCOMPARE(no.Boxes().size(), std::size_t{1});
            QVERIFY(no.Boxes()[0].text.contains("pump.sheet"));
        }
        QCOMPARE(ReadText(file), std::string("p = 1 W\nchanged elsewhere\n"));
        {
            MessageBoxRecorder yes(QMessageBox::Yes);
            QVERIFY(Pane()->SaveSheet());
            QCOMPARE(yes.Boxes().size(), std::size_t{1});
        }
        QCOMPARE(ReadText(file), std::string("p = 5 kW0\n"));
        // Unsaved changes are asked about before New replaces them.
        QTest::keyClicks(Editor(), "0");
        {
            MessageBoxRecorder cancel(QMessageBox::Cancel);
            QVERIFY(!Pane()->NewSheet());
            QCOMPARE(cancel.Boxes().size(), std::size_t{1});
        }
        QCOMPARE(Lines(), QStringList{"p = 5 kW00"});
        {
            MessageBoxRecorder discard(QMessageBox::Discard);
            QVERIFY(Pane()->NewSheet());
        }
        QCOMPARE(Lines(), QStringList{""});
        QCOMPARE(ReadText(file), std::string("p = 5 kW0\n"));
    }

    // A line in dollars follows a download of the rates, and so does the
    // line that uses it; the others are left as they were.
    void currencyLinesFollowARatesUpdate() {
        Frame()->close();
        {
            FileSettingsStore store(program_->StoreFile().toStdString());
            store.WriteString("Settings", "RatesDocumentUrl", server_.Url("/rates.xml"));
            store.WriteString("Settings", "LastUpdateDate", "2018-09-10");
            store.WriteInt("Settings", "CurrencyUpdateOption",
                           static_cast<int>(CurrencyUpdateOption::Manual));
        }
        QVERIFY(program_->Start(Until::Painted));
        OpenPane();
        TypeLines({"p = 100 USD to EUR", "p * 2", "d = 3 m"});
        const QString price = Shown(0);
        const QString twice = Shown(1);
        const QString metres = Shown(2);
        // The status bar downloads while the form shows the currencies.
        QComboBox* chooser = Frame()->Form()->Chooser();
        chooser->setCurrentIndex(chooser->findText(QStringLiteral("Currency")));
        emit chooser->activated(chooser->currentIndex());
        QSignalSpy finished(Frame(), &MainWindow::currencyUpdateFinished);
        QTest::mouseClick(Frame()->Status(), Qt::LeftButton);
        QVERIFY(finished.wait(10000));
        // The document's rate of 2018-09-12: 1.1585 dollars to the euro.
        QCOMPARE(Shown(0), QStringLiteral("86.318515 EUR"));
        QCOMPARE(Shown(1), QStringLiteral("172.63703 EUR"));
        QVERIFY(price != Shown(0) && twice != Shown(1));
        QCOMPARE(Shown(2), metres);
    }

    // A 100,000-line sheet opens a chunk at a time: the window goes on
    // answering, the pane shows how far it got, Cancel leaves the sheet that
    // was open, and a load left to finish brings every line.
    void aLargeSheetOpensWithoutFreezingTheWindow() {
        OpenPane();
        TypeLines({"kept = 1 m"});
        const std::filesystem::path file = File("large.sheet");
        {
            std::string text = "x0 = 1 m\n";
            for (int i = 1; i < 100000; ++i)
                text += "x" + std::to_string(i) + " = x" + std::to_string(i - 1) + " + 1 mm\n";
            WriteText(file, text);
        }
        const QString path = QString::fromStdString(file.string());
        // Turns of the event loop while a load runs: a load done in one go
        // would leave none.
        int ticks = 0;
        QTimer tick;
        connect(&tick, &QTimer::timeout, [&] {
            if (Pane()->Loading())
                ++ticks;
        });
        tick.start(5);
        QVERIFY(Pane()->OpenFile(path));
        QVERIFY(Pane()->Loading());
        QVERIFY(Pane()->Progress()->isVisible());
        auto* bar = Pane()->Progress()->findChild<QProgressBar*>();
        QTRY_VERIFY(bar->value() > 0);
        QVERIFY(Editor()->isReadOnly());
        QVERIFY2(ticks > 0, "the event loop ran while the sheet loaded");
        Pane()->Progress()->findChild<QPushButton*>("SheetCancelLoad")->click();
        QVERIFY(!Pane()->Loading());
        QVERIFY(!Pane()->Progress()->isVisible());
        QCOMPARE(Lines(), QStringList{"kept = 1 m"});
        QCOMPARE(Blocks(), QStringList{"kept = 1 m"});
        QVERIFY(!Editor()->isReadOnly());

        QVERIFY(Pane()->OpenFile(path));
        ticks = 0;
        QTRY_VERIFY_WITH_TIMEOUT(!Pane()->Loading(), 60000);
        QVERIFY2(ticks >= 3, qPrintable(QString::number(ticks)));
        QCOMPARE(Model().LineCount(), std::size_t{100000});
        QCOMPARE(Editor()->document()->blockCount(), 100000);
        QVERIFY2(Shown(99999).startsWith("100.999"), qPrintable(Shown(99999)));
        QCOMPARE(Model().File(), file);
        QVERIFY(!Model().Modified());
    }
};

QTEST_MAIN(WorksheetPaneTest)
#include "Worksheet_qtest.moc"
