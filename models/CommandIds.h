// SPDX-License-Identifier: GPL-3.0-or-later

// Commands of the ribbon, the accelerators and the menus. The numbers are the
// program's own and are kept wherever a command is named (a control's object
// name "cmd<number>", the tests); None is no command (a separator).
#pragma once

enum class Command : int {
    None = 0,
    StatusPane = 120,  // the status bar's one text pane
    // Application looks: the first and last of the range the window accepts.
    LookFirst = 205,
    LookLast = 219,
    LookDefault = 219,
    Preferences = 32775,
    Coordinates = 32777,
    Calculator = 32778,
    InvertUnits = 32781,
    CopyOutput = 32782,
    CopyOutputWithPoint = 32783,  // the output with a decimal point, whatever is shown
    ModifyCategories = 32784,
    ModifyUnits = 32785,
    HelpContents = 32788,
    CheckForUpdate = 32789,
    ToggleHistory = 32790,
    ToggleSearchUnits = 32791,
    ToggleStatusBar = 32792,
    ToggleAllUnits = 32793,
    ToggleFavourites = 32794,
    // Show a pane in front, with the focus in it.
    GoToHistory = 32795,
    GoToSearchUnits = 32796,
    GoToAllUnits = 32797,
    GoToFavourites = 32798,
    ExportConversions = 32820,
    ImportConversions = 32821,
    QuickConvert = 32830,  // focus to the quick-convert field
    Favourite = 32831,     // star or unstar the current pair
    ToggleWorksheet = 32840,
    GoToWorksheet = 32841,
    EditCopy = 57634,
    EditCut = 57635,
    EditPaste = 57637,
    About = 57664,
    Exit = 57665,
    NextPane = 57680,
    PrevPane = 57681,
};

constexpr int IdOf(Command command) {
    return static_cast<int>(command);
}
// A look's id is its command.
constexpr Command CommandOf(int id) {
    return static_cast<Command>(id);
}
