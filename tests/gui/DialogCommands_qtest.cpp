#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "gui/common/ControlIds.h"
#include "gui/form/ConversionFormWidget.h"
#include "gui/window/Application.h"
#include "gui/window/MainWindow.h"
#include "models/CommandIds.h"
#include "models/CustomCategoriesModel.h"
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
            << cmd::ID_PREFERENCES << "PreferencesDialog";
        QTest::newRow("Units opens Add / Remove Units")
            << cmd::ID_MODIFY_UNITS << "CustomUnitsDialog";
        QTest::newRow("Categories opens Add / Remove Categories")
            << cmd::ID_MODIFY_CATEGORIES << "CustomCategoriesDialog";
        QTest::newRow("Help opens the help") << cmd::ID_HELP_CONTENTS << "HelpDialog";
        QTest::newRow("About opens the about box") << cmd::ID_APP_ABOUT << "AboutDialog";
        QTest::newRow("Export asks for a file") << cmd::ID_EXPORT_CONVERSIONS << "QFileDialog";
        QTest::newRow("Import asks for a file") << cmd::ID_IMPORT_CONVERSIONS << "QFileDialog";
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
        QVERIFY(app_->Window()->OnCommand(id));
        QCOMPARE(opened, dialogClass);
    }

    void aNewCategoryReachesTheChooserAtOnce() {
        QComboBox* chooser = app_->Window()->View()->Chooser();
        QCOMPARE(chooser->findText("Cooking"), -1);
        MessageBoxRecorder boxes;
        WhenModalOpens("CustomCategoriesDialog", [](QWidget* dialog) {
            FindControl<QLineEdit>(dialog, CustomCategoriesModel::kNameEdit)->setText("cooking");
            FindControl<QPushButton>(dialog, CustomCategoriesModel::kAddButton)->click();
        });
        QVERIFY(app_->Window()->OnCommand(cmd::ID_MODIFY_CATEGORIES));
        QCOMPARE(boxes.Boxes().size(), 1u);
        QVERIFY(chooser->findText("Cooking") >= 0);
        QCOMPARE(chooser->currentIndex(), 0);
    }

  private:
    std::unique_ptr<ProgramUnderTest> program_;
    Application* app_ = nullptr;
};

QTEST_MAIN(DialogCommandsTest)
#include "DialogCommands_qtest.moc"
