#include "gui/PaneFrame.h"

#include <QPainter>
#include <QVBoxLayout>

PaneFrame::PaneFrame(QWidget* inner, QWidget* parent) : QWidget(parent), inner_(inner) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(inner);
    setFocusProxy(inner);
}

void PaneFrame::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(palette().color(QPalette::Dark));
    p.drawRect(inner_->geometry().adjusted(-1, -1, 0, 0));
}
