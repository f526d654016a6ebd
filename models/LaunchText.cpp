// SPDX-License-Identifier: GPL-3.0-or-later

#include "models/LaunchText.h"

#include "base/Translate.h"

std::string CalculatorMissingMessage(const std::vector<std::string>& tried) {
    if (tried.empty())
        return Tr("No calculator could be started: the \"Calculators\" setting names none.");
    std::string list;
    for (std::size_t i = 0; i < tried.size(); ++i)
        list += (i == 0 ? "" : ", ") + tried[i];
    return Tr("No calculator could be started. Tried: %1.", list);
}

std::string OpenerMissingMessage(const std::string& address) {
    if (address.empty())
        return Tr(
            "There is nothing to open: no web address is set and the documentation is not "
            "installed beside the program.");
    return Tr(
        "The address %1 could not be opened: no program to open it was found (tried the "
        "desktop's opener, xdg-open).",
        address);
}
