// The All Units pane in the running main window: it follows typing and unit
// changes, copies a row's value, and a double-click sets the output unit.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <memory>

#include "gui/form/ConversionFormWidget.h"
#include "gui/panes/AllUnitsPane.h"
#include "gui/window/MainWindow.h"
#include "support/ProgramUnderTest.h"

namespace {

int RowEndingWith(QListWidget* list, const QString& label) {
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text().endsWith(QStringLiteral("  ") + label))
            return i;
    return -1;
}

}  // namespace

class AllUnitsPaneTest : public QObject {
    Q_OBJECT
  private:
    std::unique_ptr<ProgramUnderTest> program_;
    MainWindow* window_ = nullptr;
    ConversionFormWidget* form_ = nullptr;
    QListWidget* list_ = nullptr;

    void Pick(QListWidget* units, const QString& name) {
        const auto items = units->findItems(name, Qt::MatchExactly);
        QVERIFY2(!items.isEmpty(), qPrintable(name));
        units->setCurrentItem(items.first());  // raises currentRowChanged as a click does
    }
    void Type(const QString& text) {
        form_->InputBox()->setFocus();
        form_->InputBox()->selectAll();
        QTest::keyClicks(form_->InputBox(), text);
    }
    QString RowText(const QString& label) const {
        const int row = RowEndingWith(list_, label);
        return row < 0 ? QStringLiteral("no row ") + label : list_->item(row)->text();
    }

  private slots:
    void init() {
        program_ = std::make_unique<ProgramUnderTest>();
        QVERIFY(program_->Start());
        window_ = program_->Window();
        form_ = program_->Form();
        window_->AllUnitsDock()->raise();
        list_ = window_->AllUnitsDock()->List();
        const int row = form_->Chooser()->findText(QStringLiteral("Distance"));
        form_->Chooser()->setCurrentIndex(row);
        emit form_->Chooser()->activated(row);
        Pick(form_->InputList(), QStringLiteral("meter"));
        Pick(form_->OutputList(), QStringLiteral("foot"));
    }
    void cleanup() { QCOMPARE(Finish(program_), 0); }

    void followsEveryKeystrokeAndUnitChange() {
        QCOMPARE(list_->count(), form_->OutputList()->count());
        Type(QStringLiteral("2"));
        QCOMPARE(RowText(QStringLiteral("foot [ft]")), QStringLiteral("6.5616798  foot [ft]"));
        QTest::keyClick(form_->InputBox(), Qt::Key_0);
        QCOMPARE(RowText(QStringLiteral("foot [ft]")), QStringLiteral("65.616798  foot [ft]"));
        QCOMPARE(RowText(QStringLiteral("meter [m]")), QStringLiteral("20  meter [m]"));
        // A faulty input leaves the units without values.
        QTest::keyClick(form_->InputBox(), Qt::Key_Plus);
        QCOMPARE(list_->findItems(QStringLiteral("meter [m]"), Qt::MatchExactly).size(), 1);
        QCOMPARE(list_->count(), form_->OutputList()->count());
        QTest::keyClick(form_->InputBox(), Qt::Key_Backspace);
        Pick(form_->InputList(), QStringLiteral("kilometer"));
        QCOMPARE(RowText(QStringLiteral("meter [m]")), QStringLiteral("20000  meter [m]"));
        // Another category brings its own units.
        const int row = form_->Chooser()->findText(QStringLiteral("Temperature Difference"));
        form_->Chooser()->setCurrentIndex(row);
        emit form_->Chooser()->activated(row);
        QCOMPARE(list_->count(), 5);
    }

    void doubleClickSetsTheOutputUnitAndCtrlCCopiesTheValue() {
        Type(QStringLiteral("1"));
        const int inch = RowEndingWith(list_, QStringLiteral("inch [in]"));
        QVERIFY(inch >= 0);
        list_->scrollToItem(list_->item(inch));
        QTest::mouseClick(list_->viewport(), Qt::LeftButton, {},
                          list_->visualItemRect(list_->item(inch)).center());
        QTest::mouseDClick(list_->viewport(), Qt::LeftButton, {},
                           list_->visualItemRect(list_->item(inch)).center());
        QCOMPARE(form_->OutputList()->currentItem()->text(), QStringLiteral("inch"));
        QCOMPARE(form_->OutputBox()->text(), QStringLiteral("39.370079"));

        QApplication::clipboard()->clear();
        list_->setFocus();
        QTest::keyClick(list_, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("39.370079"));
        // Elsewhere Ctrl+C is still the output box's copy.
        const int foot = RowEndingWith(list_, QStringLiteral("foot [ft]"));
        list_->setCurrentRow(foot);
        form_->InputBox()->setFocus();
        QTest::keyClick(form_->InputBox(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("39.370079"));
        list_->setFocus();
        QTest::keyClick(list_, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("3.2808399"));
    }
};

QTEST_MAIN(AllUnitsPaneTest)
#include "AllUnitsPane_qtest.moc"
