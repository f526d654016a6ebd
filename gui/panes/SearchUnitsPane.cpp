// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/panes/SearchUnitsPane.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>

#include "gui/panes/PaneFrame.h"
#include "gui/session/WindowSession.h"
#include "models/Session.h"

namespace {

// Finds units as the user types and lets the keyboard or mouse choose one. Typed text goes through
// Filter to the search, the model is reset, and the view then reads its rows from the search by
// number. The search is built late: Build marks it stale, and the work is done when the widget is
// shown, the hold is released or a key is pressed. The widget and the model share one UnitSearch,
// so a change to its rows must be followed by a Reset. A choice ends in Pick, which acts on the
// session.
QString RowString(const UnitSearch& search, int row) {
    const std::string text = search.Row(static_cast<std::size_t>(row));
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

SearchRowsModel::SearchRowsModel(const UnitSearch& search, QObject* parent)
    : QAbstractListModel(parent), search_(search) {}

int SearchRowsModel::Found() const {
    return static_cast<int>(search_.RowCount());
}

// A valid parent is itself a row, and the rows of a flat list have no children. The count is what
// the view has been told of, which can be less than Found().
int SearchRowsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : handedOver_;
}

QVariant SearchRowsModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount())
        return {};
    return RowString(search_, index.row());
}

bool SearchRowsModel::canFetchMore(const QModelIndex& parent) const {
    return !parent.isValid() && handedOver_ < Found();
}

void SearchRowsModel::fetchMore(const QModelIndex& parent) {
    if (canFetchMore(parent))
        HandOver(handedOver_ + kBatch);
}

// The count only grows here; Reset is what lowers it. With 10,000 rows found and 4096 handed over,
// a request for 8192 inserts rows 4096 to 8191, and the next, for 12288, is cut to 10,000 and
// inserts 8192 to 9999.
void SearchRowsModel::HandOver(int rows) {
    rows = std::min(rows, Found());
    if (rows <= handedOver_)
        return;
    // The last row is inclusive, hence the minus one. The count must change between the begin and
    // end calls, or the view and the model disagree on it.
    beginInsertRows({}, handedOver_, rows - 1);
    handedOver_ = rows;
    endInsertRows();
}

void SearchRowsModel::Reset() {
    beginResetModel();
    handedOver_ = std::min(Found(), kBatch);
    endResetModel();
}

// rows_ keeps a reference to search_, so search_ must stay declared before it in the class.
SearchUnitsWidget::SearchUnitsWidget(WindowSession& doc, QWidget* parent)
    : QWidget(parent), session_(doc), rows_(search_), edit_(new QLineEdit), list_(new QListView) {
    setObjectName(QStringLiteral("SearchUnitsWidget"));
    edit_->setObjectName(QStringLiteral("SearchEdit"));
    list_->setObjectName(QStringLiteral("SearchList"));
    edit_->setAccessibleName(tr("Search units"));
    edit_->setAccessibleDescription(
        tr("Up and Down choose a unit found, Enter shows it in the form"));
    list_->setAccessibleName(tr("Units found"));
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Every row as high and wide as the first: the view lays out only the
    // rows it shows, however many the search found.
    list_->setUniformItemSizes(true);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setModel(&rows_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    layout->addWidget(edit_);
    layout->addWidget(list_, 1);
    setFocusProxy(edit_);
    // textEdited, not textChanged: text the field takes from a chosen row
    // does not filter.
    connect(edit_, &QLineEdit::textEdited, this, &SearchUnitsWidget::Filter);
    connect(list_, &QListView::clicked, this,
            [this](const QModelIndex& index) { edit_->setText(RowText(index.row())); });
    connect(list_, &QListView::doubleClicked, this,
            [this](const QModelIndex& index) { Pick(index.row()); });
    edit_->installEventFilter(this);
    TipTruncatedRows(list_);
    list_->installEventFilter(this);
}

bool SearchUnitsWidget::eventFilter(QObject* watched, QEvent* event) {
    // Any key in the field (a letter, Up, Down, Enter) needs the rows.
    if (watched == edit_ && event->type() == QEvent::KeyPress)
        BuildIfStale();
    // This key is handled for the field and the list alike, and swallowed so that it does not
    // travel on to a parent.
    if ((watched == edit_ || watched == list_) && IsPickKey(event)) {
        Pick(CurrentRow());
        return true;
    }
    // Up and Down in the field walk the results, as in a combo box's field.
    if (watched == edit_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Up || key == Qt::Key_Down) && RowCount() > 0) {
            const int step = key == Qt::Key_Down ? 1 : -1;
            // With no current row CurrentRow() is -1, so Down gives 0 and Up gives -2, clamped to
            // 0: either key starts at the first row. On the last of 5 rows, Down gives 5, clamped
            // to 4.
            ShowRow(std::clamp(CurrentRow() + step, 0, RowCount() - 1));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SearchUnitsWidget::Build() {
    // Set first, so that a hidden or held widget remembers the request; several calls in that time
    // cost one build.
    stale_ = true;
    if (isVisible() && !held_)
        BuildIfStale();
}

void SearchUnitsWidget::ReleaseBuild() {
    held_ = false;
    // If the widget is hidden now, the rows stay stale and the next showEvent builds them.
    if (isVisible())
        BuildIfStale();
}

void SearchUnitsWidget::BuildIfStale() {
    if (!stale_)
        return;
    stale_ = false;
    search_.Build(session_.Catalog(), session_.UserSession().ShownLanguage());
    // The model still has the count of the earlier rows; without this the view would ask for rows
    // by that count.
    rows_.Reset();
}

void SearchUnitsWidget::showEvent(QShowEvent* event) {
    if (!held_)
        BuildIfStale();
    QWidget::showEvent(event);
}

void SearchUnitsWidget::Filter(const QString& typed) {
    // Text pasted with the mouse arrives without a key press, so the rows may still be unbuilt
    // here.
    BuildIfStale();
    search_.Filter(typed.toStdString());
    rows_.Reset();
}

int SearchUnitsWidget::RowCount() const {
    return static_cast<int>(search_.RowCount());
}

QString SearchUnitsWidget::RowText(int row) const {
    return row < 0 || row >= RowCount() ? QString() : RowString(search_, row);
}

// Gives -1 when no row is current, the row of an invalid index.
int SearchUnitsWidget::CurrentRow() const {
    return list_->currentIndex().row();
}

void SearchUnitsWidget::ShowRow(int row) {
    // Up and Down walk on past the rows handed to the view so far.
    rows_.HandOver(row + 1);
    // Must come after HandOver, as index() gives an invalid index for a row beyond rowCount().
    const QModelIndex index = rows_.index(row);
    list_->setCurrentIndex(index);
    list_->scrollTo(index);
    edit_->setText(RowText(row));
}

void SearchUnitsWidget::Pick(int row) {
    // The selection is announced only if the search reports that the pick succeeded.
    if (search_.Pick(session_.UserSession(), row))
        session_.AnnounceSelection();
}

SearchUnitsPane::SearchUnitsPane(WindowSession& doc, QWidget* parent)
    : QDockWidget(tr("Search Units"), parent), search_(new SearchUnitsWidget(doc)) {
    setObjectName(QStringLiteral("SearchUnitsPane"));
    setWidget(new PaneFrame(search_));
    // The widget passes the focus on to its field, so focusing the pane lets the user type at
    // once.
    setFocusProxy(search_);
}
