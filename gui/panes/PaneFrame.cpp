// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/panes/PaneFrame.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QToolTip>
#include <QVBoxLayout>

#include "gui/looks/Looks.h"

// Puts a margin round a pane's widget and paints the focus ring or a thin edge in it, repainting
// when the application's focus enters or leaves that widget. The free functions below are what the
// panes share: tooltips for rows cut short, a minimum width, the test for the pick key and the
// test whether a pane can be seen, on which the panes base putting off their filling.
PaneFrame::PaneFrame(QWidget* inner, QWidget* parent) : QWidget(parent), inner_(inner) {
    auto* layout = new QVBoxLayout(this);
    const int m = kFocusRingWidth;
    layout->setContentsMargins(m, m, m, m);
    layout->addWidget(inner);
    setFocusProxy(inner);
    // The pane's list has no frame of its own: the ring is drawn here.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (Holds(old) || Holds(now))
            update();
    });
}

// Focus on a child of the inner widget counts too. Null, which Qt reports when no widget of the
// application has the focus, does not.
bool PaneFrame::Holds(const QWidget* widget) const {
    return widget && (widget == inner_ || inner_->isAncestorOf(widget));
}

void PaneFrame::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect around = inner_->geometry().adjusted(-kFocusRingWidth, -kFocusRingWidth,
                                                     kFocusRingWidth, kFocusRingWidth);
    if (Holds(QApplication::focusWidget())) {
        const QColor ring = FocusRingColour(palette());
        // The whole rectangle is filled, but the inner widget is painted over its middle, so just
        // the margin shows. An inner widget of 100 by 50 gets a fill of 104 by 54.
        p.fillRect(around, ring);
        return;
    }
    p.setPen(palette().color(QPalette::Dark));
    // drawRect's outline reaches one pixel beyond the rectangle's width and height, so only the
    // left and top are moved out to get an even edge.
    p.drawRect(inner_->geometry().adjusted(-1, -1, 0, 0));
}

namespace {

// Takes over the tooltip events of a list's viewport. It is a child of the list and is deleted
// with it.
class TruncatedRowTips : public QObject {
  public:
    explicit TruncatedRowTips(QAbstractItemView* list) : QObject(list), list_(list) {}

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::ToolTip)
            return false;
        const auto* help = static_cast<QHelpEvent*>(event);
        // The event's position is relative to the viewport, as indexAt expects, because the filter
        // sits on the viewport and not on the list.
        const QModelIndex index = list_->indexAt(help->pos());
        if (!index.isValid()) {
            QToolTip::hideText();
            return true;
        }
        const QString text = index.data(Qt::DisplayRole).toString();
        const QRect shown = list_->visualRect(index);
        // A text of 190 pixels in a row of 195 counts as cut short, since 198 exceeds 195. A row
        // reaching past the viewport's right edge gets a tip even if its text fits the row.
        const int needed = list_->fontMetrics().horizontalAdvance(text);
        // The row's own margins take a few pixels of what it is given.
        if (needed + 8 > shown.width() || shown.right() > list_->viewport()->width())
            QToolTip::showText(help->globalPos(), text, list_->viewport(), shown);
        else
            QToolTip::hideText();
        return true;
    }

  private:
    QAbstractItemView* list_;
};

}  // namespace

void TipTruncatedRows(QAbstractItemView* list) {
    list->viewport()->installEventFilter(new TruncatedRowTips(list));
}

int PaneMinimumWidth(const QWidget& pane) {
    // Both tab titles with their icons and some of the tab bar's padding:
    // with the form's own minimum the window still fits 700 pixels.
    const QFontMetrics metrics = pane.fontMetrics();
    // The contexts are those the panes' own titles are translated in, so the width follows the
    // language. Titles of 50 and 90 pixels give 192 with the fixed 52.
    return metrics.horizontalAdvance(QCoreApplication::translate("HistoryPane", "History")) +
           metrics.horizontalAdvance(
               QCoreApplication::translate("SearchUnitsPane", "Search Units")) +
           2 * (16 + 10);
}

bool IsPickKey(const QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    // Enter on the number pad carries KeypadModifier, which is masked out; Shift or Ctrl with
    // Enter is refused.
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
           (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool PaneSeen(const QWidget& pane) {
    // A widget can count as visible while wholly covered or clipped, so its visible region must
    // not be empty either.
    return pane.isVisible() && !pane.visibleRegion().isEmpty();
}
