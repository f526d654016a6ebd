// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "catalogue/NameRules.h"

class QDialog;
class QLabel;
class QWidget;

// The modal box for a dialog's outcome: "Error" with a warning icon or
// "Success" without an icon; nothing for DialogMessage::Kind::None.
void ShowDialogMessage(QWidget* parent, const DialogMessage& message);

// Shows the outcome of an action of a dialog that stays open for the next:
// a success is said in the dialog's status line, an error in the modal box.
void FinishAction(QDialog* dialog, QLabel* statusLine, const DialogMessage& message);
// The line at the foot of a dialog that says what its last action did.
QLabel* NewStatusLine(QDialog* dialog);
