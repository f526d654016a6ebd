#include "gui/StatusBar.h"

#include <QLabel>
#include <QMouseEvent>

StatusBar::StatusBar(QWidget* parent) : QStatusBar(parent), pane_(new QLabel(" ")) {
    setObjectName(QStringLiteral("StatusBar"));
    pane_->setObjectName(QStringLiteral("StatusPane"));
    pane_->setAccessibleName(QStringLiteral("Pane 1"));
    // The pane's width is reserved by a text of 139 blanks.
    pane_->setMinimumWidth(pane_->fontMetrics().horizontalAdvance(QString(139, u' ')));
    pane_->setTextInteractionFlags(Qt::NoTextInteraction);
    pane_->setAttribute(Qt::WA_TransparentForMouseEvents);
    addWidget(pane_, 1);
    setSizeGripEnabled(true);
}

void StatusBar::SetPaneText(const QString& text) {
    pane_->setText(text);
}

void StatusBar::mouseReleaseEvent(QMouseEvent* event) {
    QStatusBar::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        emit leftButtonReleased();
}
