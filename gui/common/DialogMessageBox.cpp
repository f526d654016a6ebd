#include "gui/common/DialogMessageBox.h"

#include <QMessageBox>

void ShowDialogMessage(QWidget* parent, const DialogMessage& message) {
    if (message.kind == DialogMessage::Kind::None)
        return;
    bool error = message.kind == DialogMessage::Kind::Error;
    QMessageBox box(error ? QMessageBox::Warning : QMessageBox::NoIcon,
                    QString::fromUtf8(error ? kErrorTitle : kSuccessTitle),
                    QString::fromStdString(message.text), QMessageBox::Ok, parent);
    box.exec();
}

void FinishAction(QDialog* dialog, const DialogMessage& message) {
    ShowDialogMessage(dialog, message);
    if (message.ClosesDialog())
        dialog->accept();
}
