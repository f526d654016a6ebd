// SPDX-License-Identifier: GPL-3.0-or-later

#include "models/LaunchText.h"

std::string CalculatorMissingMessage(const std::vector<std::string>& tried) {
    if (tried.empty())
        return "No calculator could be started: the \"Calculators\" setting names none.";
    std::string text = "No calculator could be started. Tried: ";
    for (std::size_t i = 0; i < tried.size(); ++i)
        text += (i == 0 ? "" : ", ") + tried[i];
    return text + ".";
}

std::string OpenerMissingMessage(const std::string& address) {
    if (address.empty())
        return "There is nothing to open: no web address is set and the documentation is not "
               "installed beside the program.";
    return "The address " + address +
           " could not be opened: no program to open it was found (tried the desktop's opener, "
           "xdg-open).";
}
