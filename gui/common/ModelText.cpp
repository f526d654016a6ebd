// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/common/ModelText.h"

#include "base/Translate.h"

// Passes marked text to TrString, answering empty input with a null QString.
QString ModelText(std::string_view english) {
    return english.empty() ? QString() : QString::fromStdString(TrString(english));
}
