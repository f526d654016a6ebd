// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/window/AfterFirstPaint.h"

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

AfterFirstPaint::AfterFirstPaint(QWidget& window) : QObject(&window), window_(window) {
    window_.installEventFilter(this);
    // A window that is not painted (started minimised, on a screen that is
    // off) must not hold the store's writes for the whole session.
    QTimer::singleShot(kLatestMs, this, [this] { RunNow(); });
}

void AfterFirstPaint::Add(std::function<void()> work) {
    if (done_) {
        work();
        return;
    }
    work_.push_back(std::move(work));
}

void AfterFirstPaint::RunNow() {
    done_ = true;
    window_.removeEventFilter(this);
    // Work may add work; it runs at once (done_ is set).
    std::vector<std::function<void()>> work;
    work.swap(work_);
    for (auto& step : work)
        step();
}

bool AfterFirstPaint::eventFilter(QObject* watched, QEvent* event) {
    // The window's paint event comes within the same pass that paints its
    // children and hands the frame to the window system; a zero timer runs
    // after that pass, from the event loop.
    if (watched == &window_ && event->type() == QEvent::Paint && !done_) {
        window_.removeEventFilter(this);
        QTimer::singleShot(0, this, [this] {
            // The frame may still sit in the connection's buffer: the event
            // loop sends it when it next waits, and with work ready it does
            // not wait. A round trip puts the frame on the screen before the
            // work (a large store's write) starts.
            QGuiApplication::sync();
            RunNow();
        });
    }
    return QObject::eventFilter(watched, event);
}
