#include "support/WidgetTestSupport.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

ModalDialogGuard::ModalDialogGuard() {
    connect(&timer_, &QTimer::timeout, this, &ModalDialogGuard::Check);
    timer_.start(200);
}

ModalDialogGuard::~ModalDialogGuard() = default;

void ModalDialogGuard::Check() {
    if (QWidget* modal = QApplication::activeModalWidget()) {
        ++count_;
        qWarning("unexpected modal dialog: %s", qPrintable(modal->windowTitle()));
        modal->close();
    }
}
