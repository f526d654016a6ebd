// SPDX-License-Identifier: GPL-3.0-or-later

// The decimal comma in the running window: the numpad's decimal key, the two
// copy commands and the preference applied at once.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <memory>

#include "base/Preferences.h"
#include "base/SettingsStore.h"
#include "gui/common/ControlIds.h"
#include "gui/form/ConversionFormWidget.h"
#include "gui/window/MainWindow.h"
#include "models/CommandIds.h"
#include "models/ResultFormatModel.h"
#include "support/ProgramUnderTest.h"
#include "support/WidgetTestSupport.h"

class DecimalCommaTest : public QObject {
    Q_OBJECT
  private:
    std::unique_ptr<ProgramUnderTest> program_;
    MainWindow* window_ = nullptr;
    ConversionFormWidget* form_ = nullptr;

    // A program on a store that holds the decimal comma, or not.
    void Start(bool decimalComma) {
        if (decimalComma)
            QVERIFY(WriteSetting(*program_->Store(), settings::kDecimalComma, 1));
        const bool started = program_->Start(Until::Active);
        window_ = program_->Window();
        form_ = program_->Form();
        QVERIFY(started);
    }
    void ShowPair(const QString& category, const QString& in, const QString& out) {
        const int row = form_->Chooser()->findText(category);
        QVERIFY2(row >= 0, qPrintable(category));
        form_->Chooser()->setCurrentIndex(row);
        emit form_->Chooser()->activated(row);
        for (auto [list, name] : {std::pair{form_->InputList(), in}, {form_->OutputList(), out}}) {
            const auto items = list->findItems(name, Qt::MatchExactly);
            QVERIFY2(!items.isEmpty(), qPrintable(name));
            list->setCurrentItem(items.first());
        }
    }
    // 1, the numpad's decimal key as the keyboard sends it, 5.
    static void TypeOneAndAHalf(QLineEdit* edit, Qt::Key decimalKey, const QString& keyText) {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_1);
        QKeyEvent press(QEvent::KeyPress, decimalKey, Qt::KeypadModifier, keyText);
        QApplication::sendEvent(edit, &press);
        QKeyEvent release(QEvent::KeyRelease, decimalKey, Qt::KeypadModifier, keyText);
        QApplication::sendEvent(edit, &release);
        QTest::keyClick(edit, Qt::Key_5);
    }

  private slots:
    void init() {
        program_ = std::make_unique<ProgramUnderTest>();
        QVERIFY(program_->HasFolder());
    }
    void cleanup() { QCOMPARE(Finish(program_), 0); }

    // Whatever the layout puts on the numpad's key (a point here, a comma on
    // a German one), the value box and the quick field get the comma.
    void theNumpadKeyTypesTheComma() {
        Start(true);
        ShowPair("Distance", "kilometer", "foot");
        TypeOneAndAHalf(form_->InputBox(), Qt::Key_Period, QStringLiteral("."));
        QCOMPARE(form_->InputBox()->text(), QStringLiteral("1,5"));
        QCOMPARE(form_->OutputBox()->text(), QStringLiteral("4921,2598"));
        TypeOneAndAHalf(form_->InputBox(), Qt::Key_Comma, QStringLiteral(","));
        QCOMPARE(form_->InputBox()->text(), QStringLiteral("1,5"));
        auto* quick = window_->findChild<QLineEdit*>(QStringLiteral("quickConvert"));
        QVERIFY(quick);
        TypeOneAndAHalf(quick, Qt::Key_Period, QStringLiteral("."));
        QCOMPARE(quick->text(), QStringLiteral("1,5"));
        // The main keyboard's point is a point: pasted or typed, it still reads.
        form_->InputBox()->setFocus();
        form_->InputBox()->selectAll();
        QTest::keyClicks(form_->InputBox(), "2.5");
        QCOMPARE(form_->InputBox()->text(), QStringLiteral("2.5"));
        QCOMPARE(form_->OutputBox()->text(), QStringLiteral("8202,0997"));
    }

    void withThePointTheNumpadKeyIsTheLayouts() {
        Start(false);
        ShowPair("Distance", "kilometer", "foot");
        TypeOneAndAHalf(form_->InputBox(), Qt::Key_Period, QStringLiteral("."));
        QCOMPARE(form_->InputBox()->text(), QStringLiteral("1.5"));
        QCOMPARE(form_->OutputBox()->text(), QStringLiteral("4921.2598"));
    }

    // Ctrl+C gives what is shown, Ctrl+Shift+C and the ribbon's second copy
    // the point form.
    void theTwoCopiesGiveWhatTheySay() {
        Start(true);
        ShowPair("Distance", "kilometer", "foot");
        form_->InputBox()->setFocus();
        form_->InputBox()->selectAll();
        QTest::keyClicks(form_->InputBox(), "1,5");
        form_->InputBox()->deselect();
        QApplication::clipboard()->clear();
        QTest::keyClick(form_->InputBox(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("4921,2598"));
        QTest::keyClick(form_->InputBox(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("4921.2598"));
        QApplication::clipboard()->clear();
        QVERIFY(window_->OnCommand(Command::CopyOutputWithPoint));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("4921.2598"));
        QVERIFY(window_->OnCommand(Command::CopyOutput));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("4921,2598"));
    }

    // The check box on the Result Format page: OK shows the comma at once,
    // the value typed kept as the same number, and stores it.
    void thePreferenceAppliesAtOnce() {
        Start(false);
        ShowPair("Distance", "kilometer", "foot");
        form_->InputBox()->setFocus();
        form_->InputBox()->selectAll();
        QTest::keyClicks(form_->InputBox(), "1.5");
        bool found = false;
        WhenModalOpens("PreferencesDialog", [&](QWidget* sheet) {
            auto* check = FindControl<QCheckBox>(sheet, ResultFormatModel::kDecimalCommaCheck);
            found = check != nullptr && !check->isChecked();
            if (check)
                check->setChecked(true);
            sheet->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        QVERIFY(window_->OnCommand(Command::Preferences));
        QVERIFY(found);
        QCOMPARE(form_->InputBox()->text(), QStringLiteral("1,5"));
        QCOMPARE(form_->OutputBox()->text(), QStringLiteral("4921,2598"));
        QCOMPARE(ReadSetting(*program_->Store(), settings::kDecimalComma), 1);
    }
};

QTEST_MAIN(DecimalCommaTest)
#include "DecimalComma_qtest.moc"
