#pragma once

#include "catalogue/NameRules.h"

class QWidget;

// The modal box for a dialog's outcome: "Error" with a warning icon or
// "Success" without an icon; nothing for DialogMessage::Kind::None.
void ShowDialogMessage(QWidget* parent, const DialogMessage& message);
