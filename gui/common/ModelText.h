// SPDX-License-Identifier: GPL-3.0-or-later

// A text a model or the core marks for translation with TrNoop and a window
// shows (the ribbon's table, About's lines, the dialogs' titles): gettext's
// translation (base/Translate.h), which the windows' own tr() does not know.
#pragma once

#include <QString>
#include <string_view>

// An empty text stays empty: gettext gives its catalogue's header for "".
QString ModelText(std::string_view english);
