// SPDX-License-Identifier: GPL-3.0-or-later

// What the program says when a command cannot start the program it needs:
// the desktop calculator, or the opener of a web address. The message names
// what was tried, so that the user knows what to install or set.
#pragma once

#include <string>
#include <vector>

// tried: the programs of the "Calculators" setting, in the order tried.
std::string CalculatorMissingMessage(const std::vector<std::string>& tried);

// address: what was to be opened; empty when no address is set and no
// documentation is installed beside the program.
std::string OpenerMissingMessage(const std::string& address);
