// SPDX-License-Identifier: GPL-3.0-or-later

#include "models/RibbonLayout.h"

#include "base/Translate.h"
#include "models/CommandIds.h"

namespace {

using K = RibbonElement::Kind;
using C = Command;

// clang-format off
// The names, descriptions and actions are English, marked for translation:
// the windows show Tr() of each. Key tips stay the same in every language.
// Key tips are unique within their tab; each is a letter of its element's
// name where one is free.
constexpr RibbonElement kFile[] = {
    {K::Button, TrNoop("Launch Calculator"), C::Calculator, 0, "L", TrNoop("Start the desktop's calculator")},
    {K::Button, TrNoop("Convert Coordinates"), C::Coordinates, 1, "C", TrNoop("Convert latitude and longitude coordinates")},
    {K::Button, TrNoop("Exit"), C::Exit, 2, "X", TrNoop("Quit the program; the history and the settings are kept\nExit")},
    {K::Separator, "", C::None, -1, "", ""},
    {K::Button, TrNoop("Export Custom Conversions"), C::ExportConversions, 3, "E", TrNoop("Export Custom Conversions")},
    {K::Button, TrNoop("Import Custom Conversions"), C::ImportConversions, 4, "I", TrNoop("Import custom conversions")},
};
constexpr RibbonElement kEdit[] = {
    {K::Button, TrNoop("Copy Output"), C::CopyOutput, 5, "C", TrNoop("Copy the results from output window")},
    {K::Button, TrNoop("Invert Units"), C::InvertUnits, 7, "I", TrNoop("Invert the selected units")},
    {K::Button, TrNoop("Favourite"), C::Favourite, 15, "F", TrNoop("Star or unstar the current unit pair\nFavourite")},
    {K::Separator, "", C::None, -1, "", ""},
    {K::Button, TrNoop("Units"), C::ModifyUnits, 8, "U", TrNoop("Add custom units")},
    {K::Button, TrNoop("Categories"), C::ModifyCategories, 9, "A", TrNoop("Add custom categories")},
    {K::Button, TrNoop("Preferences"), C::Preferences, 10, "P", ""},
};
constexpr RibbonElement kView[] = {
    {K::CheckBox, TrNoop("Status Bar"), C::ToggleStatusBar, -1, "S", TrNoop("Show or hide the status bar")},
    {K::CheckBox, TrNoop("History"), C::ToggleHistory, -1, "H", TrNoop("Show or hide the dockable conversion history window (Ctrl+Shift+H goes to it)")},
    {K::CheckBox, TrNoop("Search Units"), C::ToggleSearchUnits, -1, "E", TrNoop("Show or hide the search units window (Ctrl+Shift+S goes to it)")},
    {K::CheckBox, TrNoop("All Units"), C::ToggleAllUnits, -1, "A", TrNoop("Show or hide the input in every unit (Ctrl+Shift+A goes to it)")},
    {K::CheckBox, TrNoop("Favourites"), C::ToggleFavourites, -1, "F", TrNoop("Show or hide the starred unit pairs (Ctrl+Shift+F goes to it)")},
    {K::Separator, "", C::None, -1, "", ""},
    // The looks have no ribbon element of their own in the table they come
    // from; users expect to reach them, so they are offered here as a menu.
    {K::LookMenu, TrNoop("Look"), C::None, -1, "L", TrNoop("Choose the application look\nLook")},
};
constexpr RibbonElement kHelp[] = {
    {K::Button, TrNoop("About"), C::About, 11, "A", TrNoop("Display program information, version number and copyright\nAbout")},
    {K::Button, TrNoop("Help"), C::HelpContents, 12, "H", TrNoop("Quick help")},
    {K::Button, TrNoop("Check for updates or Donate..."), C::CheckForUpdate, 13, "U", TrNoop("Check for an updated version on the web")},
};
constexpr RibbonTab kTabs[] = {
    {TrNoop("File"), "F", kFile},
    {TrNoop("Edit"), "E", kEdit},
    {TrNoop("View"), "V", kView},
    {TrNoop("Help"), "H", kHelp},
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
    {"Ctrl+L", C::Calculator, TrNoop("Launch the calculator")},
    {"Ctrl+C", C::CopyOutput, TrNoop("Copy the output")},
    {"Ctrl+V", C::EditPaste, TrNoop("Paste into the focused text field")},
    {"Ctrl+I", C::InvertUnits, TrNoop("Invert the units")},
    {"F6", C::NextPane, TrNoop("Focus the next pane")},
    {"Ctrl+P", C::Preferences, TrNoop("Preferences")},
    {"Shift+F6", C::PrevPane, TrNoop("Focus the previous pane")},
    {"Ctrl+K", C::QuickConvert, TrNoop("Focus the quick-convert field")},
    {"F1", C::HelpContents, TrNoop("Help")},
    {"Ctrl+Q", C::Exit, TrNoop("Exit")},
    {"Ctrl+D", C::Favourite, TrNoop("Star or unstar the current unit pair")},
    {"Ctrl+G", C::Coordinates, TrNoop("Convert coordinates")},
    {"Ctrl+S", C::ExportConversions, TrNoop("Export custom conversions")},
    {"Ctrl+O", C::ImportConversions, TrNoop("Import custom conversions")},
    {"Ctrl+Shift+H", C::GoToHistory, TrNoop("Go to the History pane")},
    {"Ctrl+Shift+S", C::GoToSearchUnits, TrNoop("Go to the Search Units pane")},
    {"Ctrl+Shift+A", C::GoToAllUnits, TrNoop("Go to the All Units pane")},
    {"Ctrl+Shift+F", C::GoToFavourites, TrNoop("Go to the Favourites pane")},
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
