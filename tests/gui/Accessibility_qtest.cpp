// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader finds: the window's accessible tree, walked as an
// assistive technology walks it.
#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <functional>

#include "gui/dialogs/CoordinatesDialog.h"
#include "gui/dialogs/HelpDialog.h"
#include "gui/form/ConversionFormWidget.h"
#include "gui/form/QuickConvertBar.h"
#include "gui/panes/HistoryPane.h"
#include "gui/panes/SearchUnitsPane.h"
#include "gui/session/WindowSession.h"
#include "gui/window/MainWindow.h"
#include "support/ProgramUnderTest.h"

namespace {

// Every control a user can reach with the keyboard, with the name it is
// announced by; the rows of lists are their lists' business and not walked.
QMap<QObject*, QString> FocusableNames(QObject* root) {
    QMap<QObject*, QString> found;
    std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
        const QAccessible::State state = node->state();
        if (state.focusable && !state.invisible && !state.disabled && node->object())
            found.insert(node->object(), node->text(QAccessible::Name));
        if (node->role() == QAccessible::List)
            return;
        for (int i = 0; i < node->childCount(); ++i) {
            if (QAccessibleInterface* child = node->child(i))
                walk(child);
        }
    };
    walk(QAccessible::queryAccessibleInterface(root));
    return found;
}

QStringList Unnamed(const QMap<QObject*, QString>& names) {
    QStringList unnamed;
    for (auto it = names.begin(); it != names.end(); ++it) {
        if (it.value().trimmed().isEmpty())
            unnamed << QString("%1 %2").arg(it.key()->metaObject()->className(),
                                            it.key()->objectName());
    }
    return unnamed;
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
  private slots:
    void everyFocusableControlOfTheWindowHasANameAndTheResultIsRead() {
        ProgramUnderTest program;
        QVERIFY(program.Start());
        MainWindow* frame = program.Window();
        ConversionFormWidget* view = program.Form();
        view->Chooser()->setCurrentIndex(view->Chooser()->findText("Temperature"));
        emit view->Chooser()->activated(view->Chooser()->currentIndex());
        view->OutputList()->setCurrentRow(view->OutputList()->count() - 1);

        const QMap<QObject*, QString> names = FocusableNames(frame);
        QVERIFY2(Unnamed(names).isEmpty(), qPrintable(Unnamed(names).join(", ")));
        // The walk reached the form and the pane in front.
        for (QWidget* control : frame->TabOrder())
            QVERIFY2(names.contains(control), qPrintable(control->objectName()));

        const QString outputUnit = view->OutputList()->currentItem()->text();
        QAccessibleInterface* output = QAccessible::queryAccessibleInterface(view->OutputBox());
        QCOMPARE(output->text(QAccessible::Name), "Result, in " + outputUnit);
        QVERIFY(!view->OutputBox()->text().isEmpty());
        QCOMPARE(output->text(QAccessible::Value), view->OutputBox()->text());
        QVERIFY(output->state().readOnly);
        const QString inputUnit = view->InputList()->currentItem()->text();
        QCOMPARE(QAccessible::queryAccessibleInterface(view->InputBox())->text(QAccessible::Name),
                 "Value to convert, in " + inputUnit);
        QCOMPARE(QAccessible::queryAccessibleInterface(view->InvertIcon())->text(QAccessible::Name),
                 QString("Invert units"));
    }

    // The status bar's text is the window's status, read and announced as it
    // changes; the chooser is labelled, the invert control is a button, and
    // one control at a time says it has the focus.
    void theStatusIsReadAndOneControlHasTheFocus() {
        ProgramUnderTest program;
        QVERIFY(program.Start(Until::Active));
        MainWindow* frame = program.Window();
        ConversionFormWidget* view = program.Form();
        QTest::keyClicks(view->InputBox(), "3");

        QList<QAccessibleInterface*> bars;
        QList<QAccessibleInterface*> focused;
        std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
            if (node->role() == QAccessible::StatusBar)
                bars << node;
            if (node->state().focused && !node->state().invisible)
                focused << node;
            for (int i = 0; i < node->childCount(); ++i) {
                if (QAccessibleInterface* child = node->child(i))
                    walk(child);
            }
        };
        walk(QAccessible::queryAccessibleInterface(frame));
        QCOMPARE(bars.size(), 1);
        QCOMPARE(bars[0]->text(QAccessible::Name), QString("Status"));
        const QString status = frame->Context().StatusText();
        QVERIFY(status.contains(" = "));
        bool read = false;
        std::function<void(QAccessibleInterface*)> readIn = [&](QAccessibleInterface* node) {
            read = read || node->text(QAccessible::Name) == status;
            for (int i = 0; i < node->childCount(); ++i)
                readIn(node->child(i));
        };
        readIn(bars[0]);
        QVERIFY2(read, qPrintable(status));
        QStringList focusedNames;
        for (QAccessibleInterface* node : focused)
            focusedNames << QString("%1 %2").arg(node->role()).arg(node->text(QAccessible::Name));
        // One widget has the focus, the input box, and says so. The current
        // row of a unit list and the current tab say so too: the toolkit's
        // tables and tab bars mark their current item focused, an item and
        // not a widget, which a screen reader reads only in the focused one.
        QList<QAccessibleInterface*> focusedWidgets;
        for (QAccessibleInterface* node : focused) {
            if (node->object() && node->object()->isWidgetType())
                focusedWidgets << node;
        }
        QVERIFY2(focusedWidgets.size() == 1 && focusedWidgets[0]->object() == view->InputBox(),
                 qPrintable(focusedNames.join(", ")));

        QAccessibleInterface* chooser = QAccessible::queryAccessibleInterface(view->Chooser());
        QStringList labels;
        for (const auto& [label, relation] : chooser->relations(QAccessible::Label))
            labels << label->text(QAccessible::Name).trimmed();
        QVERIFY2(labels.size() == 1 && labels[0].endsWith("Category"),
                 qPrintable(labels.join(" | ")));
        QCOMPARE(QAccessible::queryAccessibleInterface(view->InvertIcon())->role(),
                 QAccessible::Button);
        // The quick field's "Which one?" list and the Help text are named.
        QuickConvertBar* bar = frame->QuickConvertField();
        QTest::keyClicks(bar->Field(), "2 fm to m");
        QTest::keyClick(bar->Field(), Qt::Key_Return);
        QTRY_VERIFY(bar->Choices()->isVisible());
        QCOMPARE(
            QAccessible::queryAccessibleInterface(bar->Choices()->view())->text(QAccessible::Name),
            QString("Units the word may mean"));
        bar->Choices()->hidePopup();
        HelpDialog help(frame->Context().Store());
        QTextEdit* text = help.findChild<QTextEdit*>();
        QVERIFY(text);
        QCOMPARE(QAccessible::queryAccessibleInterface(text)->text(QAccessible::Name),
                 QString("Help text"));
    }

    void everyFieldOfTheCoordinatesDialogHasAName() {
        CoordinatesDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QMap<QObject*, QString> names = FocusableNames(&dialog);
        QVERIFY2(Unnamed(names).isEmpty(), qPrintable(Unnamed(names).join(", ")));
        const QList<QLineEdit*> fields = dialog.findChildren<QLineEdit*>();
        QCOMPARE(fields.size(), 13);
        QStringList fieldNames;
        for (QLineEdit* field : fields) {
            QVERIFY2(names.contains(field), qPrintable(field->objectName()));
            fieldNames << names.value(field).trimmed();
        }
        for (const char* expected :
             {"Position", "Latitude", "Longitude", "Latitude minutes", "Longitude seconds",
              "Northing", "Zone Number", "MGRS reference"})
            QVERIFY2(fieldNames.contains(expected), qPrintable(fieldNames.join(" | ")));
    }
};

QTEST_MAIN(AccessibilityTest)
#include "Accessibility_qtest.moc"
