// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/panes/AllUnitsPane.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <algorithm>

#include "gui/panes/PaneFrame.h"
#include "gui/session/WindowSession.h"

namespace {

// The item data role that holds where a value lines up (AllUnitsRow::point).
constexpr int kPointRole = Qt::UserRole + 1;
constexpr int kCellPadding = 6;

}  // namespace

// Draws each value so that its alignment point falls at one x for the whole
// column: the widest part before the point sets it.
class ValueColumnDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    int pointX = 0;  // from the cell's left edge, past the padding

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem plain = option;
        initStyleOption(&plain, index);
        const QString text = plain.text;
        plain.text.clear();
        const QWidget* widget = plain.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &plain, painter, widget);
        const qsizetype point = index.data(kPointRole).toInt();
        const int before = plain.fontMetrics.horizontalAdvance(text.left(point));
        const QRect cell = plain.rect.adjusted(kCellPadding, 0, -kCellPadding, 0);
        const QPalette::ColorRole role =
            (plain.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text;
        painter->save();
        painter->setPen(plain.palette.color(role));
        painter->setClipRect(plain.rect);
        painter->drawText(
            QRect(cell.left() + pointX - before, cell.top(), cell.width() * 2, cell.height()),
            Qt::AlignLeft | Qt::AlignVCenter, text);
        painter->restore();
    }
};

AllUnitsPane::AllUnitsPane(WindowSession& doc, QWidget* parent)
    : QDockWidget(tr("All Units"), parent),
      session_(doc),
      list_(new QTableWidget(0, 2)),
      values_(new ValueColumnDelegate(list_)) {
    setObjectName(QStringLiteral("AllUnitsPane"));
    list_->setObjectName(QStringLiteral("AllUnitsList"));
    list_->setAccessibleName(tr("The input in every unit"));
    list_->setAccessibleDescription(
        tr("Ctrl+C copies a value; a double-click makes its unit the output unit"));
    list_->setHorizontalHeaderLabels({tr("Unit"), tr("Value")});
    list_->verticalHeader()->hide();
    list_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    list_->verticalHeader()->setDefaultSectionSize(list_->fontMetrics().height() + 4);
    // The values whole, the names in what is left: a name cut short shows
    // whole as its tooltip.
    list_->horizontalHeader()->setSectionResizeMode(kUnitColumn, QHeaderView::Stretch);
    list_->horizontalHeader()->setSectionResizeMode(kValueColumn, QHeaderView::Fixed);
    list_->horizontalHeader()->setHighlightSections(false);
    list_->setShowGrid(false);
    list_->setWordWrap(false);
    list_->setSortingEnabled(false);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setTabKeyNavigation(false);
    list_->setItemDelegateForColumn(kValueColumn, values_);
    list_->setFrameShape(QFrame::NoFrame);
    setWidget(new PaneFrame(list_));
    setFocusProxy(list_);

    // The window's accelerators see key presses only after shortcuts: while
    // the list has the focus, Ctrl+C copies its row, not the output box.
    auto* copy = new QAction(tr("&Copy"), list_);
    copy->setObjectName(QStringLiteral("AllUnitsCopy"));
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetShortcut);
    list_->addAction(copy);
    list_->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(copy, &QAction::triggered, this, &AllUnitsPane::CopyRow);
    connect(list_, &QTableWidget::itemDoubleClicked, this,
            [this](QTableWidgetItem* item) { emit outputRowPicked(item->row()); });
}

void AllUnitsPane::Refill(const ConversionForm& form) {
    rows_.Update(session_.UserSession(), form, session_.Prefs());
    const std::vector<AllUnitsRow>& rows = rows_.Rows();
    // Rewrites only cells whose text changed: this runs on every keystroke.
    const int count = static_cast<int>(rows.size());
    if (list_->rowCount() != count)
        list_->setRowCount(count);
    for (int i = 0; i < count; ++i) {
        const AllUnitsRow& row = rows[static_cast<std::size_t>(i)];
        const QString texts[] = {QString::fromStdString(row.label),
                                 QString::fromStdString(row.value)};
        for (int column : {kUnitColumn, kValueColumn}) {
            QTableWidgetItem* item = list_->item(i, column);
            if (!item) {
                item = new QTableWidgetItem;
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
                list_->setItem(i, column, item);
            }
            if (item->text() != texts[column]) {
                item->setText(texts[column]);
                if (column == kUnitColumn)
                    item->setToolTip(texts[column]);
            }
        }
        QTableWidgetItem* value = list_->item(i, kValueColumn);
        if (value->data(kPointRole).toInt() != static_cast<int>(row.point))
            value->setData(kPointRole, static_cast<int>(row.point));
    }
    FitValueColumn();
}

void AllUnitsPane::FitValueColumn() {
    // Wide enough for the widest part before the point and the widest after
    // it, which need not come from the same row.
    const QFontMetrics metrics = list_->fontMetrics();
    int before = 0;
    int after = metrics.horizontalAdvance(tr("Value"));
    for (const AllUnitsRow& row : rows_.Rows()) {
        const QString value = QString::fromStdString(row.value);
        const qsizetype point = static_cast<qsizetype>(row.point);
        before = std::max(before, metrics.horizontalAdvance(value.left(point)));
        after = std::max(after, metrics.horizontalAdvance(value.mid(point)));
    }
    values_->pointX = before;
    const int width = before + after + 2 * kCellPadding;
    if (list_->columnWidth(kValueColumn) != width)
        list_->setColumnWidth(kValueColumn, width);
    list_->viewport()->update();
}

void AllUnitsPane::CopyRow() {
    const int row = list_->currentRow();
    if (row < 0 || static_cast<std::size_t>(row) >= rows_.Rows().size())
        return;
    QApplication::clipboard()->setText(
        QString::fromStdString(rows_.Rows()[static_cast<std::size_t>(row)].value));
}
