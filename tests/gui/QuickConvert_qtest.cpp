// SPDX-License-Identifier: GPL-3.0-or-later

// The quick-convert field in the main window: Ctrl+K, a phrase, Enter, and
// the drop-down of candidates for a word with several meanings.
#include <QAbstractItemView>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <memory>

#include "catalogue/UnitCatalog.h"
#include "gui/form/ConversionFormWidget.h"
#include "gui/form/QuickConvertBar.h"
#include "gui/panes/HistoryPane.h"
#include "gui/session/WindowSession.h"
#include "gui/window/Application.h"
#include "gui/window/MainWindow.h"
#include "models/HistoryRows.h"
#include "models/Session.h"
#include "support/ProgramUnderTest.h"

class QuickConvertTest : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        program_ = std::make_unique<ProgramUnderTest>();
        QVERIFY(program_->Start());
        app_ = program_->App();
    }
    void cleanup() { QCOMPARE(Finish(program_), 0); }

    void ctrlKAndEnterSetTheForm() {
        MainWindow* frame = app_->Window();
        ConversionFormWidget* view = frame->Form();
        QLineEdit* field = frame->QuickConvertField()->Field();
        view->InputBox()->setFocus();
        QTest::keyClick(view->InputBox(), Qt::Key_K, Qt::ControlModifier);
        QTRY_VERIFY(field->hasFocus());

        QTest::keyClicks(field, "60 mph to km/h");
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(view->Chooser()->currentText(), QStringLiteral("Velocity"));
        QCOMPARE(view->InputList()->currentItem()->text(), QStringLiteral("mile/hour"));
        QCOMPARE(view->OutputList()->currentItem()->text(), QStringLiteral("kilometer/hour"));
        QCOMPARE(view->InputBox()->text(), QStringLiteral("60"));
        QCOMPARE(view->OutputBox()->text(), QStringLiteral("96.56064"));
        QCOMPARE(frame->windowTitle(), QStringLiteral("Velocity: Zentrik Converter"));
        QCOMPARE(app_->Window()->Context().UserSession().GetHistoryEntry(0),
                 HistoryEntryText("Velocity", "mile/hour", "kilometer/hour"));
        QVERIFY(frame->QuickConvertField()->Choices()->isHidden());
    }

    // Esc drops the "Which one?" box, from its open list or from the box,
    // and the focus goes back to the field; the answer is said rounded as
    // the output box rounds.
    void escDropsTheQuestionAndTheAnswerIsRounded() {
        MainWindow* frame = app_->Window();
        QuickConvertBar* bar = frame->QuickConvertField();
        QComboBox* choices = bar->Choices();
        for (bool listOpen : {true, false}) {
            bar->Field()->setFocus();
            bar->Field()->clear();
            QTest::keyClicks(bar->Field(), "2 fm to m");
            QTest::keyClick(bar->Field(), Qt::Key_Return);
            QTRY_VERIFY(choices->isVisible());
            if (!listOpen)
                choices->hidePopup();
            QWidget* target = listOpen ? static_cast<QWidget*>(choices->view()) : choices;
            QTest::keyClick(target, Qt::Key_Escape);
            QTRY_VERIFY(choices->isHidden());
            QVERIFY(bar->Field()->hasFocus());
        }
        bar->Field()->clear();
        QTest::keyClicks(bar->Field(), "5 ft 11 in to cm");
        QTest::keyClick(bar->Field(), Qt::Key_Return);
        QCOMPARE(frame->Context().StatusText(),
                 QStringLiteral("5.9166667 foot = 180.34 centimeter"));
        QCOMPARE(frame->Form()->OutputBox()->text(), QStringLiteral("180.34"));
    }

    void aCandidateIsPickedFromTheDropDown() {
        MainWindow* frame = app_->Window();
        ConversionFormWidget* view = frame->Form();
        QuickConvertBar* bar = frame->QuickConvertField();
        QTest::keyClicks(bar->Field(), "2 fm to m");
        QTest::keyClick(bar->Field(), Qt::Key_Return);
        QComboBox* choices = bar->Choices();
        QTRY_VERIFY(choices->isVisible());
        QCOMPARE(choices->count(), 3);  // the question, fathom, fermi
        const int fathom = choices->findText(QStringLiteral("fathom [fm] (Distance)"));
        QVERIFY(fathom > 0);
        choices->hidePopup();
        choices->setCurrentIndex(fathom);
        emit choices->activated(fathom);  // as the user's pick raises it
        QCOMPARE(view->Chooser()->currentText(), QStringLiteral("Distance"));
        QCOMPARE(view->InputList()->currentItem()->text(), QStringLiteral("fathom"));
        QCOMPARE(view->OutputList()->currentItem()->text(), QStringLiteral("meter"));
        QCOMPARE(view->InputBox()->text(), QStringLiteral("2"));
        QCOMPARE(view->OutputBox()->text(), QStringLiteral("3.6576"));
        QVERIFY(choices->isHidden());
    }

    // Key by key, the label beside the field shows the answer and the
    // reading while the form stays; an error waits for the typing to pause.
    void theReadingIsShownAsEachKeyIsTyped() {
        MainWindow* frame = app_->Window();
        ConversionFormWidget* view = frame->Form();
        QuickConvertBar* bar = frame->QuickConvertField();
        const QString category = view->Chooser()->currentText();
        const QString output = view->OutputBox()->text();
        bar->Field()->setFocus();
        const QString phrase = QStringLiteral("98.6 °F to °C");
        for (QChar key : phrase) {
            QTest::keyClicks(bar->Field(), QString(key));
            // Typed faster than the pause: never an error on the way.
            const QString shown = bar->Answer()->text();
            QVERIFY2(shown.isEmpty() || shown.contains(QStringLiteral(" = ")), qPrintable(shown));
        }
        QCOMPARE(bar->Answer()->text(), QStringLiteral("98.6 °F → °C = 37 °C"));
        QCOMPARE(bar->ReadingLabel()->text(), QStringLiteral("degree Fahrenheit → degree Celsius"));
        QCOMPARE(view->Chooser()->currentText(), category);
        QCOMPARE(view->OutputBox()->text(), output);

        QElapsedTimer clock;
        clock.start();
        QTest::keyClicks(bar->Field(), QStringLiteral(" per"));
        QCOMPARE(bar->Answer()->text(), QString());
        QCOMPARE(bar->ReadingLabel()->text(), QString());
        QTRY_VERIFY_WITH_TIMEOUT(!bar->Answer()->text().isEmpty(), 5000);
        QVERIFY(clock.elapsed() >= QuickConvert::kErrorPauseMilliseconds - 50);
        QVERIFY2(!bar->Answer()->text().contains(QStringLiteral(" = ")),
                 qPrintable(bar->Answer()->text()));
        QCOMPARE(view->Chooser()->currentText(), category);

        // Enter sets the form.
        QTest::keyClick(bar->Field(), Qt::Key_Backspace);
        QTest::keyClick(bar->Field(), Qt::Key_Backspace);
        QTest::keyClick(bar->Field(), Qt::Key_Backspace);
        QTest::keyClick(bar->Field(), Qt::Key_Backspace);
        QCOMPARE(bar->Answer()->text(), QStringLiteral("98.6 °F → °C = 37 °C"));
        QTest::keyClick(bar->Field(), Qt::Key_Return);
        QCOMPARE(view->Chooser()->currentText(), QStringLiteral("Temperature"));
        QCOMPARE(view->OutputBox()->text(), QStringLiteral("37"));
    }

    // The expression reader's candidates, for a word inside a phrase the
    // phrase reader would have read otherwise.
    void theDropDownOffersTheExpressionReadersCandidates() {
        MainWindow* frame = app_->Window();
        ConversionFormWidget* view = frame->Form();
        QuickConvertBar* bar = frame->QuickConvertField();
        bar->Field()->setFocus();
        QTest::keyClicks(bar->Field(), QStringLiteral("1 kcal to kJ"));
        QTest::keyClick(bar->Field(), Qt::Key_Return);
        QComboBox* choices = bar->Choices();
        QTRY_VERIFY(choices->isVisible());
        QCOMPARE(choices->count(), 4);  // the question and the three kilocalories
        const int it = choices->findText(QStringLiteral("kilocalorie (IT) [kcal (IT)] (Energy)"));
        QVERIFY(it > 0);
        choices->hidePopup();
        choices->setCurrentIndex(it);
        emit choices->activated(it);
        QCOMPARE(view->Chooser()->currentText(), QStringLiteral("Energy"));
        QCOMPARE(view->OutputList()->currentItem()->text(), QStringLiteral("kilojoule"));
        QCOMPARE(view->OutputBox()->text(), QStringLiteral("4.1868"));
        QVERIFY(choices->isHidden());
        QCOMPARE(bar->ReadingLabel()->text(), QStringLiteral("kilocalorie (IT) → kilojoule"));
    }

    // A unit typed into the value box: nothing moves at the keys; at the
    // pause the form takes the pair and the number, one history row.
    void aUnitTypedIntoTheInputBoxSetsTheFormAtThePause() {
        MainWindow* frame = app_->Window();
        ConversionFormWidget* view = frame->Form();
        Session& user = frame->Context().UserSession();
        const QString category = view->Chooser()->currentText();
        view->InputBox()->setFocus();
        view->InputBox()->selectAll();
        QTest::keyClicks(view->InputBox(), QStringLiteral("98.6 F to C"));
        QCOMPARE(view->Chooser()->currentText(), category);
        QCOMPARE(view->OutputBox()->text(), QString());
        const std::string before = user.GetHistoryEntry(0);
        QTRY_COMPARE_WITH_TIMEOUT(view->Chooser()->currentText(), QStringLiteral("Temperature"),
                                  5000);
        QCOMPARE(view->InputBox()->text(), QStringLiteral("98.6"));
        QCOMPARE(view->InputList()->currentItem()->text(), QStringLiteral("degree Fahrenheit"));
        QCOMPARE(view->OutputList()->currentItem()->text(), QStringLiteral("degree Celsius"));
        QCOMPARE(view->OutputBox()->text(), QStringLiteral("37"));
        QCOMPARE(user.GetHistoryEntry(0),
                 HistoryEntryText("Temperature", "degree Fahrenheit", "degree Celsius"));
        QCOMPARE(user.GetHistoryEntry(1), before);
    }

  private:
    std::unique_ptr<ProgramUnderTest> program_;
    Application* app_ = nullptr;
};

QTEST_MAIN(QuickConvertTest)
#include "QuickConvert_qtest.moc"
