// SPDX-License-Identifier: GPL-3.0-or-later

// The ribbon's table: every command reachable by a key tip, the keys that
// run commands at once, and the tooltip's shortcut read from the same table.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include "models/CommandIds.h"
#include "models/RibbonLayout.h"

namespace {

bool IsTipLetter(std::string_view tip) {
    return tip.size() == 1 &&
           ((tip[0] >= 'A' && tip[0] <= 'Z') || (tip[0] >= '0' && tip[0] <= '9'));
}

TEST(RibbonLayout, EveryCommandHasATipOfItsOwnWithinItsTab) {
    std::set<std::string_view> tabTips;
    for (const RibbonTab& tab : RibbonTabs()) {
        EXPECT_TRUE(IsTipLetter(tab.keyTip)) << tab.name;
        EXPECT_TRUE(tabTips.insert(tab.keyTip).second) << tab.name << " shares " << tab.keyTip;
        std::set<std::string_view> tips;
        for (const RibbonElement& element : tab.elements) {
            if (element.kind == RibbonElement::Kind::Separator)
                continue;
            EXPECT_TRUE(IsTipLetter(element.keyTip)) << tab.name << ": " << element.text;
            EXPECT_TRUE(tips.insert(element.keyTip).second)
                << tab.name << ": " << element.text << " shares " << element.keyTip;
        }
    }
}

TEST(RibbonLayout, EveryQuickAccessCommandIsOnATab) {
    for (Command command : QuickAccessCommands()) {
        if (command != Command::None) {
            EXPECT_NE(FindRibbonElement(command), nullptr) << IdOf(command);
        }
    }
    EXPECT_EQ(FindRibbonElement(Command::None), nullptr) << "None is a separator, no command";
}

// A key bound twice runs whichever comes first: the other is lost.
TEST(RibbonLayout, EachAcceleratorKeyRunsOneCommandAndSaysWhat) {
    std::set<std::string_view> keys;
    for (const Accelerator& accelerator : AcceleratorTable()) {
        EXPECT_TRUE(keys.insert(accelerator.key).second) << accelerator.key;
        EXPECT_FALSE(accelerator.action.empty()) << accelerator.key;
    }
}

TEST(RibbonLayout, ShortcutOfACommandIsItsFirstAccelerator) {
    struct Case {
        Command command;
        std::string_view shortcut;
    };
    for (const Case& c : {Case{Command::InvertUnits, "Ctrl+I"}, Case{Command::CopyOutput, "Ctrl+C"},
                          Case{Command::Coordinates, "Ctrl+G"}, Case{Command::ModifyUnits, ""},
                          Case{Command::NextPane, "F6"}, Case{Command::None, ""}}) {
        EXPECT_EQ(ShortcutOf(c.command), c.shortcut) << IdOf(c.command);
    }
}

// Descriptions that spoke of another system's calculator, of documents to
// save that this program does not have, and of a social network.
TEST(RibbonLayout, TooltipsDescribeThisProgram) {
    for (const RibbonTab& tab : RibbonTabs()) {
        for (const RibbonElement& element : tab.elements) {
            std::string words;
            for (char c : std::string(element.text) + " " + std::string(element.description))
                words += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            for (const char* foreign : {"windows", "documents", "facebook"})
                EXPECT_EQ(words.find(foreign), std::string::npos) << element.text;
        }
    }
}

}  // namespace
