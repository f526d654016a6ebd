// SPDX-License-Identifier: GPL-3.0-or-later

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "base/Preferences.h"
#include "base/SettingsStore.h"
#include "catalogue/UnitCatalog.h"
#include "gui/common/ControlIds.h"
#include "gui/dialogs/CustomCategoriesDialog.h"
#include "gui/dialogs/CustomUnitsDialog.h"
#include "models/Session.h"
#include "support/WidgetTestSupport.h"

class CustomDialogsTest : public QObject {
    Q_OBJECT
  private slots:
    void categoriesAddSaysSoAndStaysOpen() {
        MemorySettingsStore store;
        Preferences prefs;
        UnitCatalog catalog(store);
        Session session(catalog, store);
        CustomCategoriesDialog dialog(catalog);
        QCOMPARE(dialog.windowTitle(), QString("Add / Remove Categories"));
        dialog.show();
        auto* name = FindControl<QLineEdit>(&dialog, CustomCategoriesModel::kNameEdit);
        auto* add = FindControl<QPushButton>(&dialog, CustomCategoriesModel::kAddButton);
        auto* list = FindControl<QComboBox>(&dialog, CustomCategoriesModel::kCategoryList);
        QVERIFY(name && add && list);
        QVERIFY(add->isDefault());
        QCOMPARE(list->count(), int(catalog.CategoryCount()));
        QCOMPARE(list->currentIndex(), 0);
        QCOMPARE(list->currentText(), QString("Acceleration"));

        MessageBoxRecorder boxes;
        QTest::keyClicks(name, "x");
        add->click();
        QCOMPARE(boxes.Boxes().size(), 1u);
        QCOMPARE(boxes.Boxes()[0].title, QString("Error"));
        QCOMPARE(boxes.Boxes()[0].icon, QMessageBox::Warning);
        QCOMPARE(boxes.Boxes()[0].text,
                 QString("The category name must be between 2 and 25 characters long."));
        QVERIFY(dialog.isVisible());

        // Typed characters are not filtered here.
        QTest::keyClicks(name, "@ COOKING");
        QTest::keyClick(name, Qt::Key_Return);  // the default button
        // Said in the status line, no box; open for the next, whose list
        // holds the new category.
        QCOMPARE(boxes.Boxes().size(), 1u);
        QCOMPARE(dialog.findChild<QLabel*>("StatusLine")->text(),
                 QString("Category [X@ cooking] was successfully added."));
        QVERIFY(dialog.isVisible());
        QVERIFY(dialog.LastResult() == CatalogResult::Done);
        QVERIFY(list->findText("X@ cooking") >= 0);
        QVERIFY(name->text().isEmpty());
    }

    void categoriesRemoveOfABuiltInKeepsTheDialogOpen() {
        MemorySettingsStore store;
        Preferences prefs;
        UnitCatalog catalog(store);
        Session session(catalog, store);
        CustomCategoriesDialog dialog(catalog);
        dialog.show();
        auto* list = FindControl<QComboBox>(&dialog, CustomCategoriesModel::kCategoryList);
        list->setCurrentText("Temperature");
        MessageBoxRecorder boxes;
        FindControl<QPushButton>(&dialog, CustomCategoriesModel::kRemoveButton)->click();
        QCOMPARE(boxes.Boxes().size(), 1u);
        QCOMPARE(boxes.Boxes()[0].text,
                 QString("You may only remove previously added custom categories."));
        QVERIFY(dialog.isVisible());
        QVERIFY(dialog.LastResult() == CatalogResult::NotCustom);
    }

    void unitsFilterTypedCharactersButNotPastedText() {
        MemorySettingsStore store;
        Preferences prefs;
        UnitCatalog catalog(store);
        Session session(catalog, store);
        ModalDialogGuard guard;
        CustomUnitsDialog dialog(session);
        dialog.show();
        auto* name = FindControl<QLineEdit>(&dialog, CustomUnitsModel::kNameEdit);
        auto* coefficient = FindControl<QLineEdit>(&dialog, CustomUnitsModel::kCoefficientEdit);
        QVERIFY(name && coefficient);
        QCOMPARE(coefficient->text(), QString("1"));
        QTest::keyClicks(name, "a@b?c=d e/f-1");
        QCOMPARE(name->text(), QString("abcd e/f-1"));
        QTest::keyClick(name, Qt::Key_Backspace);
        QCOMPARE(name->text(), QString("abcd e/f-"));
        coefficient->clear();
        QTest::keyClicks(coefficient, "1,5x+E/");
        QCOMPARE(coefficient->text(), QString("15+E/"));
        coefficient->selectAll();
        coefficient->insert("a,b");  // as a paste would: not filtered
        QCOMPARE(coefficient->text(), QString("a,b"));
        QCOMPARE(guard.Count(), 0);
    }

    void unitsPreviewAndEnablingFollowTheSelection() {
        MemorySettingsStore store;
        Preferences prefs;
        UnitCatalog catalog(store);
        Session session(catalog, store);
        catalog.AddCategory("Cooking", Origin::Custom, Persistence::Stored);
        CustomUnitsDialog dialog(session);
        dialog.show();
        auto* categories = FindControl<QComboBox>(&dialog, CustomUnitsModel::kCategoryList);
        auto* sources = FindControl<QComboBox>(&dialog, CustomUnitsModel::kSourceList);
        auto* preview = FindControl<QPlainTextEdit>(&dialog, CustomUnitsModel::kPreview);
        auto* invert = FindControl<QCheckBox>(&dialog, CustomUnitsModel::kInvertCheck);
        QVERIFY(categories && sources && preview && invert);
        QVERIFY(preview->isReadOnly());

        categories->setCurrentText("Distance");
        QCOMPARE(session.CurrentCategoryName(), std::string("Distance"));
        sources->setCurrentText("meter");
        QCOMPARE(session.InputUnit()->name, std::string("meter"));
        QTest::keyClicks(FindControl<QLineEdit>(&dialog, CustomUnitsModel::kNameEdit), "triple");
        auto* coefficient = FindControl<QLineEdit>(&dialog, CustomUnitsModel::kCoefficientEdit);
        coefficient->setText("3");
        QCOMPARE(preview->toPlainText(),
                 QString::fromUtf8("Output = 3 × Input \nInput is in meter\nOutput is in triple"));
        invert->click();
        QVERIFY(
            preview->toPlainText().startsWith(QString::fromUtf8("Output = 3 × (1.0 / Input) ")));

        categories->setCurrentText("Cooking");
        for (int id : {CustomUnitsModel::kSourceList, CustomUnitsModel::kCoefficientEdit,
                       CustomUnitsModel::kRemoveButton, CustomUnitsModel::kInvertCheck})
            QVERIFY2(!FindControl<QWidget>(&dialog, id)->isEnabled(), qPrintable(ControlName(id)));
        QVERIFY(preview->toPlainText().isEmpty());

        MessageBoxRecorder boxes;
        FindControl<QPushButton>(&dialog, CustomUnitsModel::kAddButton)->click();
        QCOMPARE(boxes.Boxes().size(), 0u);
        QCOMPARE(dialog.findChild<QLabel*>("StatusLine")->text(),
                 QString("Unit name [triple] was successfully added to [Cooking]"));
        QVERIFY(dialog.isVisible());
        QVERIFY(dialog.LastResult() == CatalogResult::Done);
        QCOMPARE(dialog.ResultCategory(), QString("Cooking"));
        QCOMPARE(catalog.FindCategory("Cooking")->FindUnit("triple")->factor, 1.0);
    }
};

QTEST_MAIN(CustomDialogsTest)
#include "CustomDialogs_qtest.moc"
