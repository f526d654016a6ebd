#include "models/RibbonLayout.h"

#include "models/CommandIds.h"

namespace {

using K = RibbonElement::Kind;
using namespace cmd;

// clang-format off
constexpr RibbonElement kFile[] = {
    {K::Button, "Launch Calculator", ID_CALCULATOR, 0, "", "Launch the windows calculator"},
    {K::Button, "Convert Coordinates", ID_COORDINATES, 1, "", "Convert latitude and longitude coordinates"},
    {K::Button, "Exit", ID_APP_EXIT, 2, "", "Quit the application; prompts to save documents\nExit"},
    {K::Separator, "", 0, -1, "", ""},
    {K::Button, "Export Custom Conversions", ID_EXPORT_CONVERSIONS, 3, "", "Export Custom Conversions"},
    {K::Button, "Import Custom Conversions", ID_IMPORT_CONVERSIONS, 4, "", "Import custom conversions"},
};
constexpr RibbonElement kEdit[] = {
    {K::Button, "Copy Output", ID_COPYOUTPUT, 5, "C", "Copy the results from output window"},
    {K::Button, "Invert Units", ID_INVERTUNITS, 7, "", "Invert the selected units"},
    {K::Button, "Favourite", ID_FAVOURITE, 15, "", "Star or unstar the current unit pair (Ctrl+D)\nFavourite"},
    {K::Separator, "", 0, -1, "", ""},
    {K::Button, "Units", ID_MODIFY_UNITS, 8, "", "Add custom units"},
    {K::Button, "Categories", ID_MODIFY_CATEGORIES, 9, "", "Add custom categories"},
    {K::Button, "Preferences", ID_PREFERENCES, 10, "", ""},
};
constexpr RibbonElement kView[] = {
    {K::CheckBox, "Status Bar", IDC_STATUSBAR, -1, "S", "Show or hide the status bar"},
    {K::CheckBox, "History", ID_CHECK_HISTORY, -1, "", "Show or hide the dockable conversion history window (Ctrl+Shift+H goes to it)"},
    {K::CheckBox, "Search Units", ID_CHECK_SEARCHUNITS, -1, "", "Show or hide the search units window (Ctrl+Shift+S goes to it)"},
    {K::CheckBox, "All Units", ID_CHECK_ALLUNITS, -1, "", "Show or hide the input in every unit (Ctrl+Shift+A goes to it)"},
    {K::CheckBox, "Favourites", ID_CHECK_FAVOURITES, -1, "", "Show or hide the starred unit pairs (Ctrl+Shift+F goes to it)"},
};
constexpr RibbonElement kHelp[] = {
    {K::Button, "About", ID_APP_ABOUT, 11, "", "Display program information, version number and copyright\nAbout"},
    {K::Button, "Help", ID_HELP_CONTENTS, 12, "", "Quick help"},
    {K::Button, "Check for updates or Donate...", ID_CHECKFORUPDATE, 13, "", "Check for an updated version on the web"},
    {K::Button, "Connect on FaceBook...", ID_FACEBOOK, 14, "", "Like us on facebook"},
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

constexpr Accelerator kAccelerators[] = {
    {"Ctrl+L", ID_CALCULATOR}, {"Ctrl+C", ID_COPYOUTPUT}, {"Ctrl+V", ID_EDIT_PASTE},
    {"Ctrl+I", ID_INVERTUNITS}, {"F6", ID_NEXT_PANE}, {"Ctrl+P", ID_PREFERENCES},
    {"Shift+F6", ID_PREV_PANE}, {"Ctrl+K", ID_QUICK_CONVERT}, {"F1", ID_HELP_CONTENTS},
    {"Ctrl+Q", ID_APP_EXIT}, {"Ctrl+D", ID_FAVOURITE},
    {"Ctrl+Shift+H", ID_GOTO_HISTORY}, {"Ctrl+Shift+S", ID_GOTO_SEARCHUNITS},
    {"Ctrl+Shift+A", ID_GOTO_ALLUNITS}, {"Ctrl+Shift+F", ID_GOTO_FAVOURITES},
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
    for (const RibbonTab& tab : kTabs) {
        for (const RibbonElement& element : tab.elements) {
            if (element.command == command && element.kind != RibbonElement::Kind::Separator)
                return &element;
        }
    }
    return nullptr;
}
