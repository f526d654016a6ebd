// SPDX-License-Identifier: GPL-3.0-or-later

#include "models/RibbonLayout.h"

#include "models/CommandIds.h"

namespace {

using K = RibbonElement::Kind;
using C = Command;

// clang-format off
// Key tips are unique within their tab; each is a letter of its element's
// name where one is free.
constexpr RibbonElement kFile[] = {
    {K::Button, "Launch Calculator", C::Calculator, 0, "L", "Start the desktop's calculator"},
    {K::Button, "Convert Coordinates", C::Coordinates, 1, "C", "Convert latitude and longitude coordinates"},
    {K::Button, "Exit", C::Exit, 2, "X", "Quit the program; the history and the settings are kept\nExit"},
    {K::Separator, "", C::None, -1, "", ""},
    {K::Button, "Export Custom Conversions", C::ExportConversions, 3, "E", "Export Custom Conversions"},
    {K::Button, "Import Custom Conversions", C::ImportConversions, 4, "I", "Import custom conversions"},
};
constexpr RibbonElement kEdit[] = {
    {K::Button, "Copy Output", C::CopyOutput, 5, "C", "Copy the results from output window"},
    {K::Button, "Copy with Decimal Point", C::CopyOutputWithPoint, 5, "D", "Copy the result with a decimal point, for programs that do not read the decimal comma"},
    {K::Button, "Invert Units", C::InvertUnits, 7, "I", "Invert the selected units"},
    {K::Button, "Favourite", C::Favourite, 15, "F", "Star or unstar the current unit pair\nFavourite"},
    {K::Separator, "", C::None, -1, "", ""},
    {K::Button, "Units", C::ModifyUnits, 8, "U", "Add custom units"},
    {K::Button, "Categories", C::ModifyCategories, 9, "A", "Add custom categories"},
    {K::Button, "Preferences", C::Preferences, 10, "P", ""},
};
constexpr RibbonElement kView[] = {
    {K::CheckBox, "Status Bar", C::ToggleStatusBar, -1, "S", "Show or hide the status bar"},
    {K::CheckBox, "History", C::ToggleHistory, -1, "H", "Show or hide the dockable conversion history window (Ctrl+Shift+H goes to it)"},
    {K::CheckBox, "Search Units", C::ToggleSearchUnits, -1, "E", "Show or hide the search units window (Ctrl+Shift+S goes to it)"},
    {K::CheckBox, "All Units", C::ToggleAllUnits, -1, "A", "Show or hide the input in every unit (Ctrl+Shift+A goes to it)"},
    {K::CheckBox, "Favourites", C::ToggleFavourites, -1, "F", "Show or hide the starred unit pairs (Ctrl+Shift+F goes to it)"},
    {K::CheckBox, "Worksheet", C::ToggleWorksheet, -1, "W", "Show or hide the worksheet of named lines (Ctrl+Shift+W goes to it)"},
    {K::Separator, "", C::None, -1, "", ""},
    // The looks have no ribbon element of their own in the table they come
    // from; users expect to reach them, so they are offered here as a menu.
    {K::LookMenu, "Look", C::None, -1, "L", "Choose the application look\nLook"},
};
constexpr RibbonElement kHelp[] = {
    {K::Button, "About", C::About, 11, "A", "Display program information, version number and copyright\nAbout"},
    {K::Button, "Help", C::HelpContents, 12, "H", "Quick help"},
    {K::Button, "Check for updates or Donate...", C::CheckForUpdate, 13, "U", "Check for an updated version on the web"},
};
constexpr RibbonTab kTabs[] = {
    {"File", "F", kFile},
    {"Edit", "E", kEdit},
    {"View", "V", kView},
    {"Help", "H", kHelp},
};

constexpr Command kQuickAccess[] = {
    C::Calculator, C::Coordinates, C::None, C::CopyOutput, C::InvertUnits, C::ModifyUnits,
    C::ModifyCategories, C::Preferences, C::None, C::None, C::HelpContents,
};

// Taken before the focused control sees them, so none is a key a text field
// uses (Ctrl+A, Ctrl+E, Ctrl+U, Ctrl+Z and the like on this desktop), nor one
// an input method takes first (Ctrl+Shift+U). The rarer commands are left
// to their key tips.
constexpr Accelerator kAccelerators[] = {
    {"Ctrl+L", C::Calculator, "Launch the calculator"},
    {"Ctrl+C", C::CopyOutput, "Copy the output"},
    {"Ctrl+Shift+C", C::CopyOutputWithPoint, "Copy the output with a decimal point"},
    {"Ctrl+V", C::EditPaste, "Paste into the focused text field"},
    {"Ctrl+I", C::InvertUnits, "Invert the units"},
    {"F6", C::NextPane, "Focus the next pane"},
    {"Ctrl+P", C::Preferences, "Preferences"},
    {"Shift+F6", C::PrevPane, "Focus the previous pane"},
    {"Ctrl+K", C::QuickConvert, "Focus the quick-convert field"},
    {"F1", C::HelpContents, "Help"},
    {"Ctrl+Q", C::Exit, "Exit"},
    {"Ctrl+D", C::Favourite, "Star or unstar the current unit pair"},
    {"Ctrl+G", C::Coordinates, "Convert coordinates"},
    {"Ctrl+S", C::ExportConversions, "Export custom conversions"},
    {"Ctrl+O", C::ImportConversions, "Import custom conversions"},
    {"Ctrl+Shift+H", C::GoToHistory, "Go to the History pane"},
    {"Ctrl+Shift+S", C::GoToSearchUnits, "Go to the Search Units pane"},
    {"Ctrl+Shift+A", C::GoToAllUnits, "Go to the All Units pane"},
    {"Ctrl+Shift+F", C::GoToFavourites, "Go to the Favourites pane"},
    {"Ctrl+Shift+W", C::GoToWorksheet, "Go to the Worksheet pane"},
};

constexpr ApplicationLook kLooks[] = {
    {205, "Windows &2000"},
    {206, "Office &XP"},
    {207, "&Windows XP"},
    {208, "Office 200&3"},
    {209, "Visual Studio 200&5"},
    {210, "Visual Studio 200&8"},
    {215, "Office 2007 (&Blue Style)"},
    {216, "Office 2007 (B&lack Style)"},
    {217, "Office 2007 (&Silver Style)"},
    {218, "Office 2007 (&Aqua Style)"},
    {219, "Win&dows 7"},
};
// clang-format on

}  // namespace

std::span<const RibbonTab> RibbonTabs() {
    return kTabs;
}

std::span<const Command> QuickAccessCommands() {
    return kQuickAccess;
}

std::span<const Accelerator> AcceleratorTable() {
    return kAccelerators;
}

std::span<const ApplicationLook> ApplicationLooks() {
    return kLooks;
}

const RibbonElement* FindRibbonElement(Command command) {
    if (command == Command::None)
        return nullptr;
    for (const RibbonTab& tab : kTabs) {
        for (const RibbonElement& element : tab.elements) {
            if (element.command == command)
                return &element;
        }
    }
    return nullptr;
}

std::string_view ShortcutOf(Command command) {
    for (const Accelerator& accelerator : kAccelerators) {
        if (accelerator.command == command)
            return accelerator.key;
    }
    return {};
}
