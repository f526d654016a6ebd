// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/preferences/VisibleCategoriesPage.h"

#include <QCheckBox>
#include <QEvent>
#include <QListWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "gui/common/ControlIds.h"

// Shows the model's categories as checkable rows, with one check box for all of them. Ticks go
// into the page's own model, row by row through itemChanged or all at once through OnDisplayAll(),
// and Apply() then hands the catalog to the model's Ok(). The event filter tells the model when
// the list gains focus and refits the columns when the viewport changes size.
VisibleCategoriesPage::VisibleCategoriesPage(UnitCatalog& catalog, QWidget* parent)
    : PreferencesPage(parent), catalog_(catalog), model_(catalog) {
    setObjectName("VisibleCategoriesPage");
    list_ = WithControlId(new QListWidget(this), VisibleCategoriesModel::kCategoryList);
    list_->setAccessibleName(tr("Visible categories"));
    list_->setViewMode(QListView::ListMode);
    list_->setFlow(QListView::TopToBottom);
    list_->setWrapping(true);
    list_->setResizeMode(QListView::Adjust);
    list_->setGridSize(
        QSize(VisibleCategoriesModel::kColumnWidth, list_->fontMetrics().height() + 6));
    // Room for three whole columns; the columns share what the list is
    // given, so that none is ever cut at the right edge.
    list_->setMinimumWidth(kShownColumns * VisibleCategoriesModel::kColumnWidth +
                           2 * list_->frameWidth());
    list_->viewport()->installEventFilter(this);
    displayAll_ = WithControlId(new QCheckBox(tr("&Display All Categories"), this),
                                VisibleCategoriesModel::kDisplayAllCheck);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_, 1);
    layout->addWidget(displayAll_);

    // Rows follow the order of Items(), so that a row's number is also the index SetChecked()
    // takes.
    for (const auto& item : model_.Items()) {
        auto* row = new QListWidgetItem(QString::fromStdString(item.name), list_);
        row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
        row->setCheckState(item.checked ? Qt::Checked : Qt::Unchecked);
    }
    displayAll_->setChecked(model_.DisplayAll());

    list_->installEventFilter(this);
    // Connected after the rows are filled: setting their first check states would otherwise report
    // each one back to the model.
    connect(list_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        model_.SetChecked(static_cast<std::size_t>(list_->row(item)),
                          item->checkState() == Qt::Checked);
    });
    // clicked, not toggled: the setChecked() calls in this class then do not run OnDisplayAll()
    // again.
    connect(displayAll_, &QCheckBox::clicked, this, &VisibleCategoriesPage::OnDisplayAll);
}

bool VisibleCategoriesPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_ && event->type() == QEvent::FocusIn)
        model_.ListFocused();
    if (watched == list_->viewport() && event->type() == QEvent::Resize)
        FitColumns();
    // Both events are only observed; the controls still get them.
    return PreferencesPage::eventFilter(watched, event);
}

void VisibleCategoriesPage::FitColumns() {
    const int width = list_->viewport()->width();
    // If kColumnWidth were 150, a viewport of 500 would give 3 columns of 166 each. The minimum of
    // 1 keeps a narrower viewport from dividing by zero.
    const int columns = std::max(1, width / VisibleCategoriesModel::kColumnWidth);
    const QSize grid(width / columns, list_->gridSize().height());
    if (grid != list_->gridSize())
        list_->setGridSize(grid);
}

void VisibleCategoriesPage::OnDisplayAll(bool on) {
    model_.SetDisplayAll(on);
    // Each row that changes emits itemChanged, so the model also hears of it through SetChecked().
    for (int row = 0; row < list_->count(); ++row)
        list_->item(row)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    // Read back last, so that the box shows the model's state after all the row changes.
    displayAll_->setChecked(model_.DisplayAll());
}

void VisibleCategoriesPage::Apply() {
    model_.Ok(catalog_);
}
