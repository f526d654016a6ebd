// SPDX-License-Identifier: GPL-3.0-or-later

#include "models/RibbonLayout.h"

#include "models/CommandIds.h"

namespace {

using K = RibbonElement::Kind;
using namespace cmd;

// clang-format off
// Key tips are unique within their tab; each is a letter of its element's
// name where one is free.
constexpr RibbonElement kFile[] = {
    {K::Button, "Launch Calculator", ID_CALCULATOR, 0, "L", "Start the desktop's calculator"},
    {K::Button, "Convert Coordinates", ID_COORDINATES, 1, "C", "Convert latitude and longitude coordinates"},
    {K::Button, "Exit", ID_APP_EXIT, 2, "X", "Quit the program; the history and the settings are kept\nExit"},
    {K::Separator, "", 0, -1, "", ""},
    {K::Button, "Export Custom Conversions", ID_EXPORT_CONVERSIONS, 3, "E", "Export Custom Conversions"},
    {K::Button, "Import Custom Conversions", ID_IMPORT_CONVERSIONS, 4, "I", "Import custom conversions"},
};
constexpr RibbonElement kEdit[] = {
    {K::Button, "Copy Output", ID_COPYOUTPUT, 5, "C", "Copy the results from output window"},
    {K::Button, "Invert Units", ID_INVERTUNITS, 7, "I", "Invert the selected units"},
    {K::Button, "Favourite", ID_FAVOURITE, 15, "F", "Star or unstar the current unit pair\nFavourite"},
    {K::Separator, "", 0, -1, "", ""},
    {K::Button, "Units", ID_MODIFY_UNITS, 8, "U", "Add custom units"},
    {K::Button, "Categories", ID_MODIFY_CATEGORIES, 9, "A", "Add custom categories"},
    {K::Button, "Preferences", ID_PREFERENCES, 10, "P", ""},
};
constexpr RibbonElement kView[] = {
    {K::CheckBox, "Status Bar", IDC_STATUSBAR, -1, "S", "Show or hide the status bar"},
    {K::CheckBox, "History", ID_CHECK_HISTORY, -1, "H", "Show or hide the dockable conversion history window (Ctrl+Shift+H goes to it)"},
    {K::CheckBox, "Search Units", ID_CHECK_SEARCHUNITS, -1, "E", "Show or hide the search units window (Ctrl+Shift+S goes to it)"},
    {K::CheckBox, "All Units", ID_CHECK_ALLUNITS, -1, "A", "Show or hide the input in every unit (Ctrl+Shift+A goes to it)"},
    {K::CheckBox, "Favourites", ID_CHECK_FAVOURITES, -1, "F", "Show or hide the starred unit pairs (Ctrl+Shift+F goes to it)"},
    {K::Separator, "", 0, -1, "", ""},
    // The looks have no ribbon element of their own in the table they come
    // from; users expect to reach them, so they are offered here as a menu.
    {K::LookMenu, "Look", 0, -1, "L", "Choose the application look\nLook"},
};
constexpr RibbonElement kHelp[] = {
    {K::Button, "About", ID_APP_ABOUT, 11, "A", "Display program information, version number and copyright\nAbout"},
    {K::Button, "Help", ID_HELP_CONTENTS, 12, "H", "Quick help"},
    {K::Button, "Check for updates or Donate...", ID_CHECKFORUPDATE, 13, "U", "Check for an updated version on the web"},
};
constexpr RibbonTab kTabs[] = {
    {"File", "F", kFile},
    {"Edit", "E", kEdit},
    {"View", "V", kView},
    {"Help", "H", kHelp},
};

constexpr int kQuickAccess[] = {
    ID_CALCULATOR, ID_COORDINATES, 0, ID_COPYOUTPUT, ID_INVERTUNITS, ID_MODIFY_UNITS,
    ID_MODIFY_CATEGORIES, ID_PREFERENCES, 0, 0, ID_HELP_CONTENTS,
};

// Taken before the focused control sees them, so none is a key a text field
// uses (Ctrl+A, Ctrl+E, Ctrl+U, Ctrl+Z and the like on this desktop), nor one
// an input method takes first (Ctrl+Shift+U). The rarer commands are left
// to their key tips.
constexpr Accelerator kAccelerators[] = {
    {"Ctrl+L", ID_CALCULATOR, "Launch the calculator"},
    {"Ctrl+C", ID_COPYOUTPUT, "Copy the output"},
    {"Ctrl+V", ID_EDIT_PASTE, "Paste into the focused text field"},
    {"Ctrl+I", ID_INVERTUNITS, "Invert the units"},
    {"F6", ID_NEXT_PANE, "Focus the next pane"},
    {"Ctrl+P", ID_PREFERENCES, "Preferences"},
    {"Shift+F6", ID_PREV_PANE, "Focus the previous pane"},
    {"Ctrl+K", ID_QUICK_CONVERT, "Focus the quick-convert field"},
    {"F1", ID_HELP_CONTENTS, "Help"},
    {"Ctrl+Q", ID_APP_EXIT, "Exit"},
    {"Ctrl+D", ID_FAVOURITE, "Star or unstar the current unit pair"},
    {"Ctrl+G", ID_COORDINATES, "Convert coordinates"},
    {"Ctrl+S", ID_EXPORT_CONVERSIONS, "Export custom conversions"},
    {"Ctrl+O", ID_IMPORT_CONVERSIONS, "Import custom conversions"},
    {"Ctrl+Shift+H", ID_GOTO_HISTORY, "Go to the History pane"},
    {"Ctrl+Shift+S", ID_GOTO_SEARCHUNITS, "Go to the Search Units pane"},
    {"Ctrl+Shift+A", ID_GOTO_ALLUNITS, "Go to the All Units pane"},
    {"Ctrl+Shift+F", ID_GOTO_FAVOURITES, "Go to the Favourites pane"},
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

std::span<const int> QuickAccessCommands() {
    return kQuickAccess;
}

std::span<const Accelerator> AcceleratorTable() {
    return kAccelerators;
}

std::span<const ApplicationLook> ApplicationLooks() {
    return kLooks;
}

const RibbonElement* FindRibbonElement(int command) {
    if (command == 0)
        return nullptr;
    for (const RibbonTab& tab : kTabs) {
        for (const RibbonElement& element : tab.elements) {
            if (element.command == command)
                return &element;
        }
    }
    return nullptr;
}

std::string_view ShortcutOf(int command) {
    for (const Accelerator& accelerator : kAccelerators) {
        if (accelerator.command == command)
            return accelerator.key;
    }
    return {};
}
