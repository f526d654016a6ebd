// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/WidgetTestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QWidget>
#include <memory>

ModalDialogGuard::ModalDialogGuard() {
    connect(&timer_, &QTimer::timeout, this, &ModalDialogGuard::Check);
    timer_.start(200);
}

ModalDialogGuard::~ModalDialogGuard() = default;

void ModalDialogGuard::Check() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal == seen_) {
        ++count_;
        qWarning("unexpected modal dialog: %s", qPrintable(modal->windowTitle()));
        modal->close();
        modal = nullptr;
    }
    seen_ = modal;
}

MessageBoxRecorder::MessageBoxRecorder(QMessageBox::StandardButton answer) : answer_(answer) {
    connect(&timer_, &QTimer::timeout, this, &MessageBoxRecorder::Check);
    timer_.start(50);
}

void MessageBoxRecorder::Check() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box)
        return;
    seen_.push_back({box->windowTitle(), box->text(), box->icon()});
    if (QAbstractButton* button = box->button(answer_))
        button->click();
    else
        box->done(QMessageBox::Ok);
}

void WhenModalOpens(const char* className, std::function<void(QWidget*)> action) {
    auto* timer = new QTimer;
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [=] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->inherits(className)) {
            timer->stop();
            timer->deleteLater();
            action(modal);
        } else if (++*tries > 100) {
            timer->stop();
            timer->deleteLater();
            qWarning("no modal %s opened", className);
        }
    });
    timer->start(50);
}
