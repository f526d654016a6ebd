// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/panes/FavouritesPane.h"

#include <QKeyEvent>
#include <QListWidget>

#include "gui/panes/PaneFrame.h"
#include "gui/session/WindowSession.h"
#include "models/Session.h"

// Keeps a list widget in step with the session's favourites, which hold the order and the pairs.
// Stars, removals and picked history entries change the favourites first and then call Refill,
// which copies them into the list. A drag runs the other way: the list has already changed and the
// favourites are told. While the pane is out of sight, rowsDue_ remembers that the list is stale
// until visibilityChanged fills it.
FavouritesPane::FavouritesPane(WindowSession& doc, QWidget* parent)
    : QDockWidget(tr("Favourites"), parent),
      session_(doc),
      favourites_(doc.UserSession().Favs()),
      list_(new QListWidget) {
    setObjectName(QStringLiteral("FavouritesPane"));
    list_->setObjectName(QStringLiteral("FavouritesList"));
    list_->setAccessibleName(tr("Favourite unit pairs"));
    list_->setAccessibleDescription(tr(
        "Enter or a double-click brings a pair into the form; Delete removes it; drag to reorder"));
    // List row numbers are passed to the favourites as indices, so the list must keep their order.
    list_->setSortingEnabled(false);
    list_->setFrameShape(QFrame::NoFrame);
    list_->setDragDropMode(QAbstractItemView::InternalMove);
    list_->setDefaultDropAction(Qt::MoveAction);
    setWidget(new PaneFrame(list_));
    setFocusProxy(list_);
    list_->installEventFilter(this);
    connect(list_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { PickRow(list_->row(item)); });
    // A drag has moved the item in the list already; the stored order follows.
    connect(list_->model(), &QAbstractItemModel::rowsMoved, this,
            [this](const QModelIndex&, int start, int, const QModelIndex&, int row) {
                // Qt gives the destination as the row to insert before, counted while the item is
                // still in its old place. Dragging row 1 below row 3 reports 4, and the item ends
                // at 3; dragging row 3 above row 1 reports 1, which stands.
                favourites_.Move(start, row > start ? row - 1 : row);
            });
    connect(this, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (visible && rowsDue_)
            FillRows();
    });
    Refill();
}

void FavouritesPane::ToggleCurrent() {
    favourites_.Toggle(session_.UserSession().CurrentPair());
    Refill();
}

// Text that does not split into a pair, or a pair that Add turns down, leaves the list as it is.
void FavouritesPane::AddHistoryEntry(const std::string& entry) {
    if (auto pair = SplitHistoryEntry(entry); pair && favourites_.Add(*pair))
        Refill();
}

void FavouritesPane::Refill() {
    // A pane out of sight costs a change of the form nothing.
    if (PaneSeen(*this))
        FillRows();
    else
        rowsDue_ = true;
}

// Surplus rows go first, from the end, and takeItem hands over ownership, hence the delete. After
// that, row i of the list stands for favourite i, and missing rows are appended in order.
void FavouritesPane::FillRows() {
    rowsDue_ = false;
    const std::vector<FavouriteRow> rows =
        favourites_.Rows(session_.Catalog(), session_.UserSession().ShownLanguage());
    // Rewrites rows in place: this runs after every change of the form the
    // pane is seen at, also while the list is handling its own double-click.
    while (list_->count() > static_cast<int>(rows.size()))
        delete list_->takeItem(list_->count() - 1);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        QListWidgetItem* item = list_->item(static_cast<int>(i));
        if (!item)
            item = new QListWidgetItem(list_);
        const QString text = QString::fromStdString(rows[i].text);
        if (item->text() != text)
            item->setText(text);
        const QPalette::ColorGroup group =
            rows[i].available ? QPalette::Active : QPalette::Disabled;
        // The colour is stored in the item, so it is set on each fill, even where the text stayed
        // the same.
        item->setForeground(list_->palette().color(group, QPalette::Text));
    }
}

// The row is -1 when Enter is pressed with no current row. The form's change is announced only if
// the session reports that the pick took effect.
void FavouritesPane::PickRow(int row) {
    if (session_.UserSession().PickFavourite(favourites_, row))
        session_.AnnounceSelection();
}

bool FavouritesPane::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            PickRow(list_->currentRow());
            return true;
        }
        if (key == Qt::Key_Delete && list_->currentRow() >= 0) {
            const int row = list_->currentRow();
            favourites_.Remove(row);
            Refill();
            // The selection stays at the same place so that Delete can be repeated. Removing row 2
            // of three leaves two rows and selects row 1; removing the sole row gives -1, no
            // current row.
            list_->setCurrentRow(std::min(row, list_->count() - 1));
            return true;
        }
    }
    return QDockWidget::eventFilter(watched, event);
}
