// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/common/DialogMessageBox.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>

#include "gui/common/ModelText.h"

// Routes a dialog action's outcome by its kind: FinishAction puts a success in the status line and
// hands anything else to the modal box, which returns at once for None and otherwise blocks until
// the user closes it.
void ShowDialogMessage(QWidget* parent, const DialogMessage& message) {
    if (message.kind == DialogMessage::Kind::None)
        return;
    bool error = message.kind == DialogMessage::Kind::Error;
    QMessageBox box(error ? QMessageBox::Warning : QMessageBox::NoIcon,
                    ModelText(error ? kErrorTitle : kSuccessTitle),
                    QString::fromStdString(message.text), QMessageBox::Ok, parent);
    box.exec();
}

void FinishAction(QDialog* dialog, QLabel* statusLine, const DialogMessage& message) {
    // Cleared first, so that after an error no earlier success is left standing in the line.
    statusLine->clear();
    if (message.kind == DialogMessage::Kind::Success)
        statusLine->setText(QString::fromStdString(message.text));
    else
        ShowDialogMessage(dialog, message);
}

QLabel* NewStatusLine(QDialog* dialog) {
    // The dialog owns the label as its parent, but the caller still has to place it in a layout.
    auto* line = new QLabel(dialog);
    line->setObjectName(QStringLiteral("StatusLine"));
    line->setAccessibleName(QCoreApplication::translate("DialogMessageBox", "Status"));
    line->setWordWrap(true);
    return line;
}
