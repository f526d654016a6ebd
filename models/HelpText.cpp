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

std::array<std::string, 7> Headings() {
    std::array<std::string, 7> headings;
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
    text.append(Tr("Phrases")).append("\r\n\r\n");
    text +=
        Tr("Type a conversion as you would write it into the quick field (Ctrl+K) beside the "
           "ribbon's tabs; the answer and how it was read show beside it as you type, and Enter "
           "puts it into the form. A value with a unit typed into the Input Box (5 ft, 98.6 F to "
           "C) sets the form when you pause.\r\n\r\n"
           "Compound units: 1 N m to J, 9.81 m/s^2 to ft/s², 1 J/(kg K) to J/(kg °F), 1 sq ft to "
           "cm2, 2 cubic ft to L, 30 mile/gallon(US) to L/100km\r\n"
           "Prefixes: 1 Mg to kg (megagram; mg is the milligram), 3 µs to ns, 100 Mbit/s to MB/s, "
           "1 GiB to MB\r\n"
           "Arithmetic: 100 km / 2 h to mph, 5 kg * 9.80665 m/s^2 to N, 3 ft + 2 m to in, "
           "(5 + 3) m to ft, sqrt(16 m^2) to ft; 2 A * 3 Ω gives 6 V\r\n"
           "Targets and lists: to, in, as, -> or →; 180 cm to ft in, 3725 s to h min s, 1.8 m "
           "to ft in 1/16\r\n"
           "Fractions: 10 1/2 in to cm, 5' 10 3/8\" to cm\r\n"
           "Temperatures: 98.6 F to C is 37 °C; inside a compound unit a temperature is a "
           "difference: 2 °C/min to °F/h\r\n"
           "Ambiguity: a word with several meanings is never guessed: 1 kcal to kJ offers the "
           "three kilocalories to pick from, 1 ton to kg the short, long and metric ton.\r\n\r\n");
    text.append(Tr("Worksheet")).append("\r\n\r\n");
    text += Tr(
        "View > Worksheet (Ctrl+Shift+W) opens a sheet whose lines answer as you type. A line is "
        "a unit expression, name = expression, a comment after #, or empty. A name can be used "
        "on every later line, ans is the answer of the line above, and a line may end in "
        "to UNIT. Each answer stands beside its line; a line that cannot be answered says why, "
        "and the others still answer. For example:\r\n\r\nd = 25 mm\r\narea = pi * "
        "(d/2)^2\r\nflow = 2 m/s * area to L/min\t58.904862 L/min\r\nans * 2\t117.80972 "
        "L/min\r\n\r\nChange the first line and every line below follows. New (Ctrl+N), Open "
        "(Ctrl+O), Recent, Save (Ctrl+S) and Save As keep the sheet as a text file of its lines; "
        "Export writes the lines with their answers as text or CSV. With nothing selected, "
        "Ctrl+C copies the answer of the line the cursor is on. The sheet is kept as you type "
        "and comes back at the next start, after a crash too.\r\n\r\n");
    text.append(Tr("Preferences")).append("\r\n\r\n");
    text +=
        Tr("Under Edit > Preferences (Ctrl+P), you can:\r\n\r\nDisplay more/less categories under "
           "Visible Categories\r\nRemember last used categories and units under General\r\nChange "
           "the precision and format of the conversion output\r\nRead and show numbers with the "
           "decimal comma (1,5; max(1,5; 2)) under Result Format: Copy Output then copies the "
           "comma, Copy with Decimal Point (Ctrl+Shift+C) the point, for other programs\r\n\r\n");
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
