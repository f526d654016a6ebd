// What a screen reader finds: the window's accessible tree, walked as an
// assistive technology walks it.
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <functional>

#include "gui/dialogs/CoordinatesDialog.h"
#include "gui/form/ConversionFormWidget.h"
#include "gui/panes/HistoryPane.h"
#include "gui/panes/SearchUnitsPane.h"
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
