// What the conversion form does for the commands that open a dialog, a web
// page or the calculator: one call per command, returning what the form must
// refresh afterwards.
#pragma once

#include "shell/MySheet_ui.h"
#include "workspace/ExportImportCommands_ui.h"

class CUnitCatalog;
class SettingsStore;
class QWidget;

namespace form_commands {

// ID_MODIFY_CATEGORIES. True when a category was added or removed: the form
// refills its chooser, selects the first entry and runs its category change.
// Otherwise the category current before is current again.
bool ModifyCategories(QWidget* parent, CUnitCatalog& catalog);

// ID_MODIFY_UNITS. The category current before is current again afterwards;
// true when a unit was added to or removed from it, and the form reloads its
// unit lists.
bool ModifyUnits(QWidget* parent, CUnitCatalog& catalog);

// ID_PREFERENCES: RunPreferences (shell/MySheet_ui.h); the form refills its
// chooser when the outcome says visibilityChanged.

// ID_EXPORT_CONVERSIONS: the store's custom categories and units into a file.
void ExportConversions(QWidget* parent, const SettingsStore& store);
// ID_IMPORT_CONVERSIONS. True when a file was opened, so that the catalogue
// may have new categories and units: the form refills its chooser and the
// unit search list.
bool ImportConversions(QWidget* parent, CUnitCatalog& catalog);

// ID_HELP_CONTENTS and ID_APP_ABOUT.
void HelpContents(QWidget* parent, const SettingsStore& store);
void About(QWidget* parent, const SettingsStore& store);

// ID_CALCULATOR: starts the calculator without waiting; failure is ignored.
void Calculator(const SettingsStore& store);

// ID_CHECKFORUPDATE, ID_FACEBOOK and a click on the form's logo.
void ProductPage(const SettingsStore& store);
void SocialPage(const SettingsStore& store);
void HomePage(const SettingsStore& store);

}  // namespace form_commands
