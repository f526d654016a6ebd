// SPDX-License-Identifier: GPL-3.0-or-later

#include "models/HelpText.h"

#include "base/Translate.h"
#include "models/RibbonLayout.h"

namespace help {

namespace {

// The key tips and the shortcuts, read from the tables the ribbon and the
// window are built from, so that the list cannot drift from the keys.
void AppendKeyboard(std::string& text) {
    text.append(Tr("Keyboard")).append("\r\n\r\n");
    text += Tr(
        "Alt or F10 shows a letter on each ribbon tab; the tab's letter shows a letter on each of "
        "its commands, and the command's letter runs it. Esc, or any key that is not one of the "
        "letters shown, puts the letters away.\r\n\r\n");
    for (const RibbonTab& tab : RibbonTabs()) {
        text.append(tab.keyTip).append(" ").append(TrString(tab.name)).append(":");
        const char* separator = " ";
        for (const RibbonElement& element : tab.elements) {
            if (element.kind == RibbonElement::Kind::Separator)
                continue;
            text.append(separator)
                .append(element.keyTip)
                .append(" ")
                .append(TrString(element.text));
            separator = ", ";
        }
        text += "\r\n";
    }
    text += Tr("\r\nShortcuts, wherever the focus is in the window:\r\n\r\n");
    for (const Accelerator& accelerator : AcceleratorTable())
        text.append(accelerator.key)
            .append("\t")
            .append(TrString(accelerator.action))
            .append("\r\n");
    text +=
        Tr("\r\nIn the dialogs, Alt and a label's underlined letter go to its field or press its "
           "button; Enter is OK and Esc is Cancel.");
}

}  // namespace

std::array<std::string, 5> Headings() {
    std::array<std::string, 5> headings;
    for (std::size_t i = 0; i < kHeadings.size(); ++i)
        headings[i] = TrString(kHeadings[i]);
    return headings;
}

std::string Text(std::string_view folder) {
    std::string text;
    text.append(Tr("Use")).append("\r\n\r\n");
    text +=
        Tr("Select the category of your units, and the units to convert to and from. Then enter "
           "your value in the Input Box :\r\n\r\nas Decimal, e.g. 1.75\r\nas Exponent, e.g. "
           "1.2e-5\r\nas Partial Fraction, e.g. 7/8 \r\nas Mixed Fraction, e.g. 2+3/4  (for "
           "2¾)\r\nas Mixed Expression, e.g. "
           "sin(-50.01+10^(sin(-0.1/21.11)-(cos(12)^0.1)^3.11))\r\n\r\nThe converted units are "
           "displayed instantly in the Output Box.\r\nThe input and output units can be inverted "
           "with Invert Units on the Edit tab, or by clicking the invert icon located "
           "between INPUT and OUTPUT list boxes. Ctrl + I is a shortcut for quickly inverting "
           "units\r\n\r\n");
    text.append(Tr("Find")).append("\r\n\r\n");
    text +=
        Tr("In the pane 'Search Units' (a tab beside History at the right of the window; if it is "
           "hidden: View tab > check Search Units), type part of the name of a unit or category to "
           "narrow the list of matches. Double-click a unit in the list, or select it and press "
           "Enter, to load that category and unit in the main window.\r\n\r\n");
    text.append(Tr("Preferences")).append("\r\n\r\n");
    text +=
        Tr("Under Edit > Preferences (Ctrl+P), you can:\r\n\r\nDisplay more/less categories under "
           "Visible Categories\r\nRemember last used categories and units under General\r\nChange "
           "the precision and format of the conversion output\r\n\r\n");
    text.append(Tr("Customizations")).append("\r\n\r\n");
    text +=
        Tr("For Custom units and preferences to be stored, a small file named Vardimo.INI is "
           "written to the %1 folder. You may transfer this file to other computers to transfer "
           "your customizations.",
           folder);
    text += "\r\n\r\n";
    AppendKeyboard(text);
    return text;
}

}  // namespace help
