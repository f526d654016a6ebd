// SPDX-License-Identifier: GPL-3.0-or-later

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "gui/common/ControlIds.h"
#include "gui/form/ConversionFormWidget.h"
#include "gui/window/Application.h"
#include "gui/window/MainWindow.h"
#include "models/CommandIds.h"
#include "models/CustomCategoriesModel.h"
#include "models/CustomUnitsModel.h"
#include "support/ProgramUnderTest.h"
#include "support/WidgetTestSupport.h"

// The ribbon's dialog commands reach their dialogs through the frame's
// dispatch, and the form refreshes after them.
class DialogCommandsTest : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        program_ = std::make_unique<ProgramUnderTest>();
        QVERIFY(program_->Start());
        app_ = program_->App();
    }
    void cleanup() { QCOMPARE(Finish(program_), 0); }

    void eachCommandOpensItsDialog_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("dialogClass");
        QTest::newRow("Preferences opens the options sheet")
            << IdOf(Command::Preferences) << "PreferencesDialog";
        QTest::newRow("Units opens Add / Remove Units")
            << IdOf(Command::ModifyUnits) << "CustomUnitsDialog";
        QTest::newRow("Categories opens Add / Remove Categories")
            << IdOf(Command::ModifyCategories) << "CustomCategoriesDialog";
        QTest::newRow("Help opens the help") << IdOf(Command::HelpContents) << "HelpDialog";
        QTest::newRow("About opens the about box") << IdOf(Command::About) << "AboutDialog";
        QTest::newRow("Export asks for a file")
            << IdOf(Command::ExportConversions) << "QFileDialog";
        QTest::newRow("Import asks for a file")
            << IdOf(Command::ImportConversions) << "QFileDialog";
    }
    void eachCommandOpensItsDialog() {
        QFETCH(int, id);
        QFETCH(QString, dialogClass);
        QString opened;
        const QByteArray className = dialogClass.toLatin1();
        WhenModalOpens(className.constData(), [&](QWidget* dialog) {
            opened = dialog->metaObject()->className();
            static_cast<QDialog*>(dialog)->reject();
        });
        QVERIFY(app_->Window()->OnCommand(CommandOf(id)));
        QCOMPARE(opened, dialogClass);
    }

    // A category added (and a unit added) reaches the chooser at once, and
    // the form keeps its category, units and value; the dialog says so in
    // its status line, with no box, and stays open for the next.
    void aNewCategoryReachesTheChooserAndTheFormStaysAsItWas() {
        ConversionFormWidget* view = app_->Window()->Form();
        QComboBox* chooser = view->Chooser();
        QCOMPARE(chooser->findText("Cooking"), -1);
        chooser->setCurrentIndex(chooser->findText("Distance"));
        emit chooser->activated(chooser->currentIndex());
        view->InputList()->setCurrentItem(
            view->InputList()->findItems("foot", Qt::MatchExactly).value(0));
        view->OutputList()->setCurrentRow(3);
        QTest::keyClicks(view->InputBox(), "2");
        const QString in = view->InputList()->currentItem()->text();
        const QString out = view->OutputList()->currentItem()->text();
        const QString value = view->InputBox()->text();
        const QString output = view->OutputBox()->text();

        MessageBoxRecorder boxes;
        QString said;
        bool stayedOpen = false;
        WhenModalOpens("CustomCategoriesDialog", [&](QWidget* dialog) {
            auto* name = FindControl<QLineEdit>(dialog, CustomCategoriesModel::kNameEdit);
            QTest::keyClicks(name, "cooking");
            QTest::keyClick(name, Qt::Key_Return);
            stayedOpen = dialog->isVisible();
            said = dialog->findChild<QLabel*>("StatusLine")->text();
            static_cast<QDialog*>(dialog)->accept();
        });
        QVERIFY(app_->Window()->OnCommand(Command::ModifyCategories));
        QCOMPARE(boxes.Boxes().size(), 0u);
        QVERIFY(stayedOpen);
        QCOMPARE(said, QString("Category [Cooking] was successfully added."));
        QVERIFY(chooser->findText("Cooking") >= 0);
        QCOMPARE(chooser->currentText(), QString("Distance"));
        QCOMPARE(view->InputList()->currentItem()->text(), in);
        QCOMPARE(view->OutputList()->currentItem()->text(), out);
        QCOMPARE(view->InputBox()->text(), value);
        QCOMPARE(view->OutputBox()->text(), output);

        // Two units added in a row to the category shown, the second with
        // Enter: the lists gain both, the selection stays.
        WhenModalOpens("CustomUnitsDialog", [&](QWidget* dialog) {
            FindControl<QComboBox>(dialog, CustomUnitsModel::kCategoryList)
                ->setCurrentText("Distance");
            auto* name = FindControl<QLineEdit>(dialog, CustomUnitsModel::kNameEdit);
            for (const char* unit : {"double step", "triple step"}) {
                QTest::keyClicks(name, unit);
                QTest::keyClick(name, Qt::Key_Return);
                QVERIFY(dialog->isVisible());
            }
            said = dialog->findChild<QLabel*>("StatusLine")->text();
            static_cast<QDialog*>(dialog)->accept();
        });
        QVERIFY(app_->Window()->OnCommand(Command::ModifyUnits));
        QCOMPARE(boxes.Boxes().size(), 0u);
        QCOMPARE(said, QString("Unit name [triple step] was successfully added to [Distance]"));
        QCOMPARE(view->InputList()->findItems("double step", Qt::MatchExactly).size(), 1);
        QCOMPARE(view->OutputList()->findItems("triple step", Qt::MatchExactly).size(), 1);
        QCOMPARE(chooser->currentText(), QString("Distance"));
        QCOMPARE(view->InputList()->currentItem()->text(), in);
        QCOMPARE(view->OutputList()->currentItem()->text(), out);
        QCOMPARE(view->InputBox()->text(), value);
    }

  private:
    std::unique_ptr<ProgramUnderTest> program_;
    Application* app_ = nullptr;
};

QTEST_MAIN(DialogCommandsTest)
#include "DialogCommands_qtest.moc"
