// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/dialogs/ExportImportDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

#include "models/ExportImport.h"

namespace {

// Runs the export and import commands from the file dialog to the closing message. Run asks for a
// path, hands it to the work function it was given and turns the returned FileOutcome into
// messages. Cancel ends the command before any work is done, and a failed outcome ends it after an
// error box. ExportConversions and ImportConversions supply work functions that call the core and
// repack its result as a FileOutcome.
QString AskForFile(QWidget* parent, bool saving) {
    QFileDialog dialog(parent);
    dialog.setObjectName(saving ? "ExportFileDialog" : "ImportFileDialog");
    dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Export accepts a name that does not exist yet; import insists on an existing file. Either
    // mode yields a single path.
    dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    QStringList filters;
    for (const std::string& f : transfer::NameFilters(transfer::kFileFilter))
        filters << QString::fromStdString(f);
    dialog.setNameFilters(filters);
    // Appended when the user types a name without a suffix. Pointer and size are passed together,
    // so the text need not end in a null.
    dialog.setDefaultSuffix(
        QString::fromUtf8(transfer::kDefaultSuffix.data(), transfer::kDefaultSuffix.size()));
    dialog.selectFile(
        QString::fromUtf8(transfer::kProposedName.data(), transfer::kProposedName.size()));
    // The save dialog asks before replacing a file (QFileDialog's default).
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().front();
}

void Tell(QWidget* parent, QMessageBox::Icon icon, const QString& title, std::string_view text) {
    QMessageBox box(icon, title, QString::fromUtf8(text.data(), static_cast<int>(text.size())),
                    QMessageBox::Ok, parent);
    box.exec();
}

// True means the work reported ok, even if some entries were left unwritten: that case shows a
// warning first and then still the closing message.
bool Run(QWidget* parent, const TransferFn& work, bool exporting, const SayFn& say) {
    QString path = AskForFile(parent, exporting);
    if (path.isEmpty())
        return false;
    transfer::FileOutcome outcome = work(path);
    // Only the messages use this form, such as C:\a\b on Windows; the work gets the path as Qt
    // gave it.
    std::string shownPath = QDir::toNativeSeparators(path).toStdString();
    if (!outcome.ok) {
        Tell(parent, QMessageBox::Warning, QCoreApplication::translate("ExportImport", "Error"),
             transfer::FileErrorMessage(shownPath, exporting, outcome.error));
        return false;
    }
    // A file that lacks entries must not pass for a complete one.
    if (!outcome.unwritten.empty())
        Tell(parent, QMessageBox::Warning, QCoreApplication::translate("ExportImport", "Error"),
             transfer::UnwrittenMessage(shownPath, outcome.unwritten));
    const std::string finished =
        exporting ? transfer::ExportFinishedText()
                  : transfer::ImportFinishedMessage(outcome.categoriesAdded, outcome.unitsAdded);
    // An empty SayFn tests false, and the closing message then becomes a box.
    if (say)
        say(QString::fromStdString(finished));
    else
        Tell(parent, QMessageBox::NoIcon, QApplication::applicationName(), finished);
    return true;
}

}  // namespace

bool RunExportCommand(QWidget* parent, const TransferFn& exportTo, const SayFn& say) {
    return Run(parent, exportTo, true, say);
}

bool RunImportCommand(QWidget* parent, const TransferFn& importFrom, const SayFn& say) {
    return Run(parent, importFrom, false, say);
}

void ExportConversions(QWidget* parent, const SettingsStore& store, const SayFn& say) {
    // Capturing the store by reference is sound because Run calls the work before it returns and
    // keeps no copy.
    RunExportCommand(
        parent,
        [&store](const QString& path) {
            ExportResult result = ExportCustomConversions(store, path.toStdString());
            return transfer::FileOutcome{result.ok, result.error, result.unwritable};
        },
        say);
}

bool ImportConversions(QWidget* parent, UnitCatalog& catalog, const SayFn& say) {
    bool opened = false;
    RunImportCommand(
        parent,
        [&](const QString& path) {
            ImportResult result = ImportCustomConversions(catalog, path.toStdString());
            // Noted apart from ok: a file that opened and then failed makes Run return false, yet
            // the catalogue may already have changed.
            opened = result.opened;
            // The empty braces are the unwritten list, which an import does not fill.
            return transfer::FileOutcome{
                result.ok, result.error, {}, result.categoriesAdded, result.unitsAdded};
        },
        say);
    // Still false after Cancel, as the work was never called.
    return opened;
}
