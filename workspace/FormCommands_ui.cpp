#include "workspace/FormCommands_ui.h"

#include <QProcess>

#include <cstdlib>

#include "catalogue/CustomCategories_ui.h"
#include "catalogue/CustomUnits_ui.h"
#include "catalogue/UnitCatalog.h"
#include "shell/AboutDlg_ui.h"
#include "shell/Calculator.h"
#include "shell/HelpDialog_ui.h"
#include "shell/Preferences.h"
#include "shell/WebAddress_ui.h"
#include "workspace/ExportImport.h"

namespace form_commands {

bool ModifyCategories(QWidget* parent, CUnitCatalog& catalog) {
    std::string noted = catalog.CurrentCategoryName();
    CCustomCategories dialog(catalog, parent);
    dialog.exec();
    if (dialog.LastResult() == Done)
        return true;
    catalog.SelectCategory(noted);
    return false;
}

bool ModifyUnits(QWidget* parent, CUnitCatalog& catalog) {
    std::string noted = catalog.CurrentCategoryName();
    CCustomUnits dialog(catalog, parent);
    dialog.exec();
    catalog.SelectCategory(noted);
    return dialog.LastResult() == Done && dialog.ResultCategory().toStdString() == noted;
}

void ExportConversions(QWidget* parent, const SettingsStore& store) {
    RunExportCommand(parent, [&store](const QString& path) {
        ExportResult result = ExportCustomConversions(store, path.toStdString());
        return transfer::FileOutcome{result.ok, result.error, result.unwritable};
    });
}

bool ImportConversions(QWidget* parent, CUnitCatalog& catalog) {
    bool opened = false;
    RunImportCommand(parent, [&](const QString& path) {
        ImportResult result = ImportCustomConversions(catalog, path.toStdString());
        opened = result.opened;
        return transfer::FileOutcome{result.ok, result.error, {}};
    });
    return opened;
}

void HelpContents(QWidget* parent, const SettingsStore& store) {
    CHelpDialog dialog(store, parent);
    dialog.exec();
}

void About(QWidget* parent, const SettingsStore& store) {
    CAboutDlg dialog(store, parent);
    dialog.exec();
}

void Calculator(const SettingsStore& store) {
    const char* path = std::getenv("PATH");
    auto program = FindCalculator(ReadTextSetting(store, settings::kCalculatorProgram),
                                  path ? path : "/usr/local/bin:/usr/bin:/bin");
    if (program)
        QProcess::startDetached(QString::fromStdString(program->string()), {});
}

void ProductPage(const SettingsStore& store) {
    OpenWebAddress(store, settings::kProductPageAddress);
}

void SocialPage(const SettingsStore& store) {
    OpenWebAddress(store, settings::kSocialPageAddress);
}

void HomePage(const SettingsStore& store) {
    OpenWebAddress(store, settings::kHomePageAddress);
}

}  // namespace form_commands
