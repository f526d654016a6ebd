#include "gui/PaneFrame.h"

#include <QKeyEvent>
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

bool IsPickKey(const QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
           (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}
