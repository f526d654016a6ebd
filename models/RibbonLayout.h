// SPDX-License-Identifier: GPL-3.0-or-later

// The ribbon, the quick access toolbar, the accelerators and the application
// looks as data, in the order they are shown.
#pragma once

#include <span>
#include <string_view>

#include "models/CommandIds.h"

struct RibbonElement {
    // LookMenu: the menu of the application looks, Command::None.
    enum class Kind { Button, CheckBox, Separator, LookMenu } kind;
    std::string_view text;
    Command command;
    int image;                // index into the strip of small images; -1 none
    std::string_view keyTip;  // the letter that runs it once its tab's tips show
    // Tooltip description; a part after '\n' is the tooltip's short title.
    std::string_view description;
};

struct RibbonTab {
    std::string_view name;  // the tab and its one panel carry the same name
    std::string_view keyTip;
    std::span<const RibbonElement> elements;
};

std::span<const RibbonTab> RibbonTabs();

// Commands of the quick access toolbar in order; None is a separator.
std::span<const Command> QuickAccessCommands();

struct Accelerator {
    std::string_view key;  // in the portable key-sequence form, "Ctrl+L"
    Command command;
    std::string_view action;  // what it does, for the list in Help
};
std::span<const Accelerator> AcceleratorTable();

struct ApplicationLook {
    int id;
    std::string_view menuText;
};
std::span<const ApplicationLook> ApplicationLooks();

// The element of a command, or nullptr (also for None).
const RibbonElement* FindRibbonElement(Command command);
// The first accelerator of a command, "Ctrl+I"; empty when it has none.
std::string_view ShortcutOf(Command command);
