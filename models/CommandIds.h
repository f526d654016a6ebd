// SPDX-License-Identifier: GPL-3.0-or-later

// Command identifiers of the ribbon, the accelerators and the menus. The
// numbers are the program's own and are kept wherever a command is named.
#pragma once

namespace cmd {
inline constexpr int ID_PREFERENCES = 32775;
inline constexpr int ID_COORDINATES = 32777;
inline constexpr int ID_CALCULATOR = 32778;
inline constexpr int ID_INVERTUNITS = 32781;
inline constexpr int ID_COPYOUTPUT = 32782;
inline constexpr int ID_MODIFY_CATEGORIES = 32784;
inline constexpr int ID_MODIFY_UNITS = 32785;
inline constexpr int ID_HELP_CONTENTS = 32788;
inline constexpr int ID_CHECKFORUPDATE = 32789;
inline constexpr int ID_CHECK_HISTORY = 32790;
inline constexpr int ID_CHECK_SEARCHUNITS = 32791;
inline constexpr int IDC_STATUSBAR = 32792;
inline constexpr int ID_CHECK_ALLUNITS = 32793;
inline constexpr int ID_CHECK_FAVOURITES = 32794;
// Show a pane in front, with the focus in it.
inline constexpr int ID_GOTO_HISTORY = 32795;
inline constexpr int ID_GOTO_SEARCHUNITS = 32796;
inline constexpr int ID_GOTO_ALLUNITS = 32797;
inline constexpr int ID_GOTO_FAVOURITES = 32798;
inline constexpr int ID_EXPORT_CONVERSIONS = 32820;
inline constexpr int ID_IMPORT_CONVERSIONS = 32821;
inline constexpr int ID_QUICK_CONVERT = 32830;  // focus to the quick-convert field
inline constexpr int ID_FAVOURITE = 32831;      // star or unstar the current pair
inline constexpr int ID_APP_ABOUT = 57664;
inline constexpr int ID_APP_EXIT = 57665;
inline constexpr int ID_EDIT_CUT = 57635;
inline constexpr int ID_EDIT_COPY = 57634;
inline constexpr int ID_EDIT_PASTE = 57637;
inline constexpr int ID_NEXT_PANE = 57680;
inline constexpr int ID_PREV_PANE = 57681;
inline constexpr int ID_STATUS_PANE = 120;  // the status bar's one text pane

// Application looks: the first and last id of the range the frame accepts.
inline constexpr int ID_VIEW_APPLOOK_FIRST = 205;
inline constexpr int ID_VIEW_APPLOOK_LAST = 219;
inline constexpr int ID_VIEW_APPLOOK_WIN7 = 219;
}  // namespace cmd
