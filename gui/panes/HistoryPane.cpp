// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/panes/HistoryPane.h"

#include <QAction>
#include <QKeyEvent>
#include <QListWidget>

#include "gui/panes/PaneFrame.h"
#include "gui/session/WindowSession.h"
#include "models/HistoryRows.h"

// Mirrors the session's history in a list and sends picked rows back to the session.
// historyChanged leads to Refill, which fills the list at once or, out of sight, leaves rowsDue_
// set for visibilityChanged to act on. A double-click and Enter both end in PickRow. The context
// menu does not touch the favourites itself: it emits the row's text for others to handle.
HistoryPane::HistoryPane(WindowSession& doc, QWidget* parent)
    : QDockWidget(tr("History"), parent), session_(doc), list_(new QListWidget) {
    setObjectName(QStringLiteral("HistoryPane"));
    list_->setObjectName(QStringLiteral("HistoryList"));
    list_->setAccessibleName(tr("Conversion history"));
    list_->setAccessibleDescription(
        tr("Enter or a double-click brings a conversion back into the form"));
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setSortingEnabled(false);
    list_->setFrameShape(QFrame::NoFrame);
    setWidget(new PaneFrame(list_));
    setFocusProxy(list_);
    connect(list_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { PickRow(list_->row(item)); });
    connect(&session_, &WindowSession::historyChanged, this, &HistoryPane::Refill);
    connect(this, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (visible && rowsDue_)
            FillRows();
    });
    // Key presses go to the list, which has the focus, so they are caught there before it handles
    // them.
    list_->installEventFilter(this);
    TipTruncatedRows(list_);
    auto* favourite = new QAction(tr("Add to &Favourites"), list_);
    favourite->setObjectName(QStringLiteral("HistoryAddFavourite"));
    list_->addAction(favourite);
    list_->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(favourite, &QAction::triggered, this, [this] {
        // The menu also opens on an empty list, where there is no current item and nothing is
        // emitted.
        if (const QListWidgetItem* item = list_->currentItem())
            emit favouriteRequested(item->text());
    });
    // The pane is not shown yet, so this leaves the rows due and the first showing fills them.
    Refill();
}

// Returning true keeps the key from the list's own handling; Enter with a modifier such as Ctrl is
// no pick key and passes on.
bool HistoryPane::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_ && IsPickKey(event)) {
        PickRow(list_->currentRow());
        return true;
    }
    return QDockWidget::eventFilter(watched, event);
}

void HistoryPane::Refill() {
    // A pane out of sight costs a change of the history nothing.
    if (PaneSeen(*this))
        FillRows();
    else
        rowsDue_ = true;
}

void HistoryPane::FillRows() {
    rowsDue_ = false;
    const std::vector<std::string> rows = HistoryRows(session_.UserSession());
    // Rewrites only rows whose text changed: a new pair moves every row.
    while (list_->count() > static_cast<int>(rows.size()))
        delete list_->takeItem(list_->count() - 1);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const QString text = QString::fromStdString(rows[i]);
        // item() gives null past the end of the list. With three rows shown and five wanted, rows
        // 0 to 2 are compared and rows 3 and 4 are appended.
        if (QListWidgetItem* item = list_->item(static_cast<int>(i))) {
            if (item->text() != text)
                item->setText(text);
        } else {
            list_->addItem(text);
        }
    }
}

// Announces the selection only when the history row was taken up, so a refused row causes no
// update of the window.
void HistoryPane::PickRow(int row) {
    if (PickHistoryRow(session_.UserSession(), row))
        session_.AnnounceSelection();
}
