#pragma once

#include "catalogue/NameRules.h"

class QDialog;
class QWidget;

// The modal box for a dialog's outcome: "Error" with a warning icon or
// "Success" without an icon; nothing for DialogMessage::Kind::None.
void ShowDialogMessage(QWidget* parent, const DialogMessage& message);

// Shows the outcome of an action of dialog; a success closes it as with OK.
void FinishAction(QDialog* dialog, const DialogMessage& message);
