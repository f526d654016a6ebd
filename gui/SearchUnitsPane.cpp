#include "gui/SearchUnitsPane.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "gui/AppContext.h"
#include "gui/PaneFrame.h"

SearchUnitsWidget::SearchUnitsWidget(AppContext& doc, QWidget* parent)
    : QWidget(parent), doc_(doc), edit_(new QLineEdit), list_(new QListWidget) {
    setObjectName(QStringLiteral("SearchUnitsWidget"));
    edit_->setObjectName(QStringLiteral("SearchEdit"));
    list_->setObjectName(QStringLiteral("SearchList"));
    edit_->setAccessibleName(QStringLiteral("Search units"));
    edit_->setAccessibleDescription(
        QStringLiteral("Up and Down choose a unit found, Enter shows it in the form"));
    list_->setAccessibleName(QStringLiteral("Units found"));
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list_->setUniformItemSizes(true);  // thousands of rows, refilled per keystroke
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    layout->addWidget(edit_);
    layout->addWidget(list_, 1);
    setFocusProxy(edit_);
    // textEdited, not textChanged: text the field takes from a chosen row
    // does not filter.
    connect(edit_, &QLineEdit::textEdited, this, &SearchUnitsWidget::Filter);
    connect(list_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { edit_->setText(item->text()); });
    connect(list_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { Pick(list_->row(item)); });
    edit_->installEventFilter(this);
    TipTruncatedRows(list_);
    list_->installEventFilter(this);
}

bool SearchUnitsWidget::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == edit_ || watched == list_) && IsPickKey(event)) {
        Pick(list_->currentRow());
        return true;
    }
    // Up and Down in the field walk the results, as in a combo box's field.
    if (watched == edit_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Up || key == Qt::Key_Down) && list_->count() > 0) {
            const int step = key == Qt::Key_Down ? 1 : -1;
            const int row = std::clamp(list_->currentRow() + step, 0, list_->count() - 1);
            list_->setCurrentRow(row);
            list_->scrollToItem(list_->item(row));
            edit_->setText(list_->item(row)->text());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SearchUnitsWidget::Build() {
    search_.Build(doc_.Catalog());
    ShowRows();
}

void SearchUnitsWidget::Filter(const QString& typed) {
    search_.Filter(typed.toStdString());
    ShowRows();
}

void SearchUnitsWidget::ShowRows() {
    QStringList rows;
    rows.reserve(static_cast<qsizetype>(search_.Rows().size()));
    for (const std::string& row : search_.Rows())
        rows.append(QString::fromStdString(row));
    list_->setUpdatesEnabled(false);
    list_->clear();
    list_->addItems(rows);
    list_->setUpdatesEnabled(true);
}

void SearchUnitsWidget::Pick(int row) {
    if (search_.Pick(doc_.Catalog(), row))
        doc_.AnnounceSelection();
}

SearchUnitsPane::SearchUnitsPane(AppContext& doc, QWidget* parent)
    : QDockWidget(QStringLiteral("Search Units"), parent), search_(new SearchUnitsWidget(doc)) {
    setObjectName(QStringLiteral("SearchUnitsPane"));
    setWidget(new PaneFrame(search_));
    setFocusProxy(search_);
}

void SearchUnitsPane::closeEvent(QCloseEvent* event) {
    QDockWidget::closeEvent(event);
    if (event->isAccepted())
        emit closedByUser();
}
