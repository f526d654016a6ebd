// SPDX-License-Identifier: GPL-3.0-or-later

#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include "base/Preferences.h"
#include "base/SettingsStore.h"
#include "catalogue/UnitCatalog.h"
#include "gui/dialogs/ExportImportDialogs.h"
#include "models/Session.h"
#include "support/WidgetTestSupport.h"

namespace {

// Types name into the open file dialog and presses its accept button, as a
// user would.
void ChooseFile(const QString& folder, const QString& name, QStringList* filters = nullptr,
                QString* proposed = nullptr, QString* suffix = nullptr) {
    WhenModalOpens("QFileDialog", [=](QWidget* w) {
        auto* dialog = static_cast<QFileDialog*>(w);
        if (filters)
            *filters = dialog->nameFilters();
        if (suffix)
            *suffix = dialog->defaultSuffix();
        auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
        if (proposed)
            *proposed = edit->text();
        dialog->setDirectory(folder);
        edit->setText(name);
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    });
}

bool Touch(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

void CancelFileDialog() {
    WhenModalOpens("QFileDialog", [](QWidget* w) { static_cast<QFileDialog*>(w)->reject(); });
}

}  // namespace

class ExportImportCommandsTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { QApplication::setApplicationName("Vardimo"); }

    void exportProposesTheNameAddsTheSuffixAndSaysFinished() {
        QTemporaryDir folder;
        QStringList filters;
        QString proposed;
        QString suffix;
        ChooseFile(folder.path(), "mine", &filters, &proposed, &suffix);
        MessageBoxRecorder boxes;
        QString written;
        bool done = RunExportCommand(nullptr, [&](const QString& path) {
            written = path;
            return transfer::FileOutcome{};
        });
        QVERIFY(done);
        QCOMPARE(filters, (QStringList{"Zentrik Converter Files (*.zvc)", "All Files (*.*)"}));
        QCOMPARE(proposed, QString("CustomConversions"));
        QCOMPARE(suffix, QString("zvc"));
        QCOMPARE(written, folder.filePath("mine.zvc"));
        QCOMPARE(boxes.Boxes().size(), 1u);
        QCOMPARE(boxes.Boxes()[0].text,
                 QString("Finished Exporting. You may now transfer the file to another computer."));
    }

    void exportAsksBeforeReplacingAFile() {
        QTemporaryDir folder;
        QVERIFY(Touch(folder.filePath("old.zvc")));
        ChooseFile(folder.path(), "old.zvc");
        MessageBoxRecorder boxes(QMessageBox::Yes);
        int calls = 0;
        QVERIFY(RunExportCommand(nullptr, [&](const QString&) {
            ++calls;
            return transfer::FileOutcome{};
        }));
        QCOMPARE(calls, 1);
        QCOMPARE(boxes.Boxes().size(), 2u);  // the question, then "Finished Exporting."
        QVERIFY2(boxes.Boxes()[0].text.contains("old.zvc"), qPrintable(boxes.Boxes()[0].text));
        QVERIFY(boxes.Boxes()[0].text.contains("exists"));
    }

    void aFileErrorNamesTheFileAndSkipsTheClosingMessage() {
        QTemporaryDir folder;
        QVERIFY(Touch(folder.filePath("in.zvc")));
        ChooseFile(folder.path(), "in.zvc");
        MessageBoxRecorder boxes;
        bool done = RunImportCommand(nullptr, [](const QString&) {
            return transfer::FileOutcome{false, "", {}};
        });
        QVERIFY(!done);
        QCOMPARE(boxes.Boxes().size(), 1u);
        QCOMPARE(boxes.Boxes()[0].title, QString("Error"));
        QCOMPARE(boxes.Boxes()[0].icon, QMessageBox::Warning);
        QCOMPARE(boxes.Boxes()[0].text,
                 QString("The file \"%1\" could not be read.")
                     .arg(QDir::toNativeSeparators(folder.filePath("in.zvc"))));
    }

    void importSaysWhatItAddedAndCancelDoesNothing() {
        QTemporaryDir folder;
        QVERIFY(Touch(folder.filePath("in.zvc")));
        ChooseFile(folder.path(), "in.zvc");
        MessageBoxRecorder boxes;
        QVERIFY(RunImportCommand(nullptr, [](const QString&) { return transfer::FileOutcome{}; }));
        QCOMPARE(boxes.Boxes().size(), 1u);
        QCOMPARE(boxes.Boxes()[0].text, QString("Imported 0 categories and 0 units."));

        CancelFileDialog();
        int calls = 0;
        QVERIFY(!RunImportCommand(nullptr, [&](const QString&) {
            ++calls;
            return transfer::FileOutcome{};
        }));
        QCOMPARE(calls, 0);
        QCOMPARE(boxes.Boxes().size(), 1u);
    }

    void exportedConversionsImportIntoAnotherCatalogue() {
        QTemporaryDir folder;
        MemorySettingsStore store;
        Preferences prefs;
        UnitCatalog catalog(store);
        Session session(catalog, store);
        catalog.AddCategory("Cooking", Origin::Custom, Persistence::Stored);
        session.SelectCategory("Cooking");
        session.Current()->AddUnit("cup", " ", 250.0, 0.0, false, Origin::Custom,
                                   Persistence::Stored);
        ChooseFile(folder.path(), "kitchen");
        MessageBoxRecorder boxes;
        ExportConversions(nullptr, store);
        QFile file(folder.filePath("kitchen.zvc"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("$Cooking\r\r\n#cup@Cooking?val=250?i=0\r\r\n"));

        MemorySettingsStore otherStore;
        UnitCatalog other(otherStore);
        ChooseFile(folder.path(), "kitchen.zvc");
        QVERIFY(ImportConversions(nullptr, other));
        QVERIFY(other.FindCategory("Cooking"));
        QVERIFY(other.FindCategory("Cooking")->FindUnit("cup"));
        QCOMPARE(boxes.Boxes().size(), 2u);
        QCOMPARE(boxes.Boxes()[1].text, QString("Imported 1 category and 1 unit."));
    }

    void aFileThatCannotBeCreatedIsNamed() {
        QTemporaryDir folder;
        MemorySettingsStore store;
        QVERIFY(QDir(folder.path()).mkdir("locked"));
        QFile::setPermissions(folder.filePath("locked"),
                              QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        if (QFileInfo(folder.filePath("locked")).isWritable())
            QSKIP("the folder stays writable (running as root)");
        ChooseFile(folder.filePath("locked"), "x.zvc");
        MessageBoxRecorder boxes;
        ExportConversions(nullptr, store);
        QCOMPARE(boxes.Boxes().size(), 1u);
        QCOMPARE(boxes.Boxes()[0].title, QString("Error"));
        QVERIFY2(boxes.Boxes()[0].text.contains(folder.filePath("locked/x.zvc")),
                 qPrintable(boxes.Boxes()[0].text));
    }
};

QTEST_MAIN(ExportImportCommandsTest)
#include "ExportImportCommands_qtest.moc"
