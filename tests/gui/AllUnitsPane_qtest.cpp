// SPDX-License-Identifier: GPL-3.0-or-later

// The All Units pane in the running main window: it follows typing and unit
// changes, copies a row's value, and a double-click sets the output unit.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QTest>
#include <cstdlib>
#include <memory>

#include "gui/form/ConversionFormWidget.h"
#include "gui/panes/AllUnitsPane.h"
#include "gui/window/MainWindow.h"
#include "support/ProgramUnderTest.h"

namespace {

int RowOf(QTableWidget* list, const QString& label) {
    for (int i = 0; i < list->rowCount(); ++i)
        if (list->item(i, AllUnitsPane::kUnitColumn)->text() == label)
            return i;
    return -1;
}

// The leftmost column of a cell's pixels that differs from its background.
int FirstInk(const QImage& shown, const QRect& cell) {
    const QColor background = shown.pixelColor(cell.right(), cell.top());
    for (int x = cell.left(); x <= cell.right(); ++x) {
        for (int y = cell.top(); y <= cell.bottom(); ++y) {
            if (shown.pixelColor(x, y) != background)
                return x;
        }
    }
    return -1;
}

}  // namespace

class AllUnitsPaneTest : public QObject {
    Q_OBJECT
  private:
    std::unique_ptr<ProgramUnderTest> program_;
    MainWindow* window_ = nullptr;
    ConversionFormWidget* form_ = nullptr;
    QTableWidget* list_ = nullptr;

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
    QString ValueOf(const QString& label) const {
        const int row = RowOf(list_, label);
        return row < 0 ? QStringLiteral("no row ") + label
                       : list_->item(row, AllUnitsPane::kValueColumn)->text();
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
        QCOMPARE(list_->rowCount(), form_->OutputList()->count());
        QCOMPARE(list_->columnCount(), 2);
        Type(QStringLiteral("2"));
        QCOMPARE(ValueOf(QStringLiteral("foot [ft]")), QStringLiteral("6.5616798"));
        QTest::keyClick(form_->InputBox(), Qt::Key_0);
        QCOMPARE(ValueOf(QStringLiteral("foot [ft]")), QStringLiteral("65.616798"));
        QCOMPARE(ValueOf(QStringLiteral("meter [m]")), QStringLiteral("20"));
        // A faulty input leaves the units without values.
        QTest::keyClick(form_->InputBox(), Qt::Key_Plus);
        QCOMPARE(ValueOf(QStringLiteral("meter [m]")), QString());
        QCOMPARE(list_->rowCount(), form_->OutputList()->count());
        QTest::keyClick(form_->InputBox(), Qt::Key_Backspace);
        Pick(form_->InputList(), QStringLiteral("kilometer"));
        QCOMPARE(ValueOf(QStringLiteral("meter [m]")), QStringLiteral("20000"));
        // Another category brings its own units.
        const int row = form_->Chooser()->findText(QStringLiteral("Temperature Difference"));
        form_->Chooser()->setCurrentIndex(row);
        emit form_->Chooser()->activated(row);
        QCOMPARE(list_->rowCount(), 5);
    }

    // The values stand on their decimal points: values that begin with the
    // same digit start apart by just the width of their extra whole digits,
    // and every value fits its column.
    void valuesLineUpOnTheirPoints() {
        Type(QStringLiteral("2"));
        QCOMPARE(ValueOf(QStringLiteral("centimeter [cm]")), QStringLiteral("200"));
        QCOMPARE(ValueOf(QStringLiteral("millimeter [mm]")), QStringLiteral("2000"));
        QCOMPARE(ValueOf(QStringLiteral("meter [m]")), QStringLiteral("2"));
        QCOMPARE(ValueOf(QStringLiteral("yard [yd]")), QStringLiteral("2.1872266"));
        // Each value cell drawn on its own, as the table draws it.
        auto inkOf = [&](const QString& label) {
            const QModelIndex index = list_->model()->index(RowOf(list_, label), 1);
            QStyleOptionViewItem option;
            option.initFrom(list_->viewport());
            option.font = list_->font();
            option.fontMetrics = list_->fontMetrics();
            option.rect = QRect(0, 0, list_->columnWidth(1), list_->rowHeight(0));
            option.widget = list_;
            option.state &= ~QStyle::State_Selected;
            QImage cell(option.rect.size(), QImage::Format_ARGB32);
            cell.fill(Qt::white);
            QPainter painter(&cell);
            list_->itemDelegateForColumn(1)->paint(&painter, option, index);
            painter.end();
            return FirstInk(cell, option.rect);
        };
        const QFontMetrics metrics = list_->fontMetrics();
        auto wider = [&](const QString& a, const QString& b) {
            return metrics.horizontalAdvance(a) - metrics.horizontalAdvance(b);
        };
        // "2" and "2.1872266" stand on the same point; "200" and "2000" to
        // its left by their extra digits.
        QVERIFY(std::abs(inkOf("meter [m]") - inkOf("yard [yd]")) <= 1);
        QVERIFY(std::abs((inkOf("meter [m]") - inkOf("centimeter [cm]")) - wider("200", "2")) <= 1);
        QVERIFY(std::abs((inkOf("centimeter [cm]") - inkOf("millimeter [mm]")) -
                         wider("2000", "200")) <= 1);
        for (int row = 0; row < list_->rowCount(); ++row) {
            const QString value = list_->item(row, 1)->text();
            QVERIFY2(metrics.horizontalAdvance(value) <= list_->columnWidth(1), qPrintable(value));
        }
    }

    void doubleClickSetsTheOutputUnitAndCtrlCCopiesTheValue() {
        Type(QStringLiteral("1"));
        const int inch = RowOf(list_, QStringLiteral("inch [in]"));
        QVERIFY(inch >= 0);
        list_->scrollToItem(list_->item(inch, 0));
        QTest::mouseClick(list_->viewport(), Qt::LeftButton, {},
                          list_->visualItemRect(list_->item(inch, 0)).center());
        QTest::mouseDClick(list_->viewport(), Qt::LeftButton, {},
                           list_->visualItemRect(list_->item(inch, 0)).center());
        QCOMPARE(form_->OutputList()->currentItem()->text(), QStringLiteral("inch"));
        QCOMPARE(form_->OutputBox()->text(), QStringLiteral("39.370079"));

        QApplication::clipboard()->clear();
        list_->setFocus();
        QTest::keyClick(list_, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("39.370079"));
        // Elsewhere Ctrl+C is still the output box's copy.
        const int foot = RowOf(list_, QStringLiteral("foot [ft]"));
        list_->setCurrentCell(foot, 0);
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
