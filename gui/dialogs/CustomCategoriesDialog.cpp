// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/dialogs/CustomCategoriesDialog.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "gui/common/ControlIds.h"
#include "gui/common/DialogMessageBox.h"

using M = CustomCategoriesModel;

// Lets the user add a category by name or remove one picked from a list, with a model bound to the
// catalogue doing the work. Both buttons pass the message the model returns to Finish, which
// reports it. On success Finish also refills the list from the model and empties the name box;
// after a failure both stay as they were, so the entry can be corrected and tried again.
CustomCategoriesDialog::CustomCategoriesDialog(UnitCatalog& catalog, QWidget* parent)
    : QDialog(parent), model_(catalog) {
    setObjectName("CustomCategoriesDialog");
    setWindowTitle(tr("Add / Remove Categories"));

    auto* addGroup = new QGroupBox(tr("Add &Categories "), this);
    name_ = WithControlId(new QLineEdit(addGroup), M::kNameEdit);
    name_->setAccessibleName(tr("New category name"));
    auto* add = WithControlId(new QPushButton(tr("&Add"), addGroup), M::kAddButton);
    add->setDefault(true);
    auto* addRow = new QHBoxLayout(addGroup);
    addRow->addWidget(name_, 1);
    addRow->addWidget(add);

    auto* removeGroup = new QGroupBox(tr("Remove Ca&tegories "), this);
    categories_ = WithControlId(new QComboBox(removeGroup), M::kCategoryList);
    categories_->setAccessibleName(tr("Category to remove"));
    for (const std::string& name : model_.CategoryNames())
        categories_->addItem(QString::fromStdString(name));
    categories_->setCurrentIndex(categories_->count() > 0 ? 0 : -1);
    auto* remove = WithControlId(new QPushButton(tr("Re&move"), removeGroup), M::kRemoveButton);
    // Without auto-default, Remove does not take over Enter when it gets the focus: Enter stays
    // with Add.
    remove->setAutoDefault(false);
    auto* removeRow = new QHBoxLayout(removeGroup);
    removeRow->addWidget(categories_, 1);
    removeRow->addWidget(remove);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(addGroup);
    layout->addWidget(removeGroup);
    statusLine_ = NewStatusLine(this);
    layout->addWidget(statusLine_);
    setMinimumWidth(320);

    connect(add, &QPushButton::clicked, this, &CustomCategoriesDialog::OnAdd);
    connect(remove, &QPushButton::clicked, this, &CustomCategoriesDialog::OnRemove);
}

void CustomCategoriesDialog::OnAdd() {
    Finish(model_.Add(name_->text().toStdString()));
}

void CustomCategoriesDialog::OnRemove() {
    // The model takes a pointer, so the text needs a variable that lasts through the call. Null
    // stands for "no row selected", the state of an empty list.
    std::string selected = categories_->currentText().toStdString();
    Finish(model_.Remove(categories_->currentIndex() >= 0 ? &selected : nullptr));
}

void CustomCategoriesDialog::Finish(const DialogMessage& message) {
    FinishAction(this, statusLine_, message);
    if (message.kind != DialogMessage::Kind::Success)
        return;
    // The dialog stays open for the next category.
    const QSignalBlocker block(categories_);
    // Read afresh from the model, not patched row by row. Removing the last category leaves a
    // count of 0 and so index -1.
    categories_->clear();
    for (const std::string& name : model_.CategoryNames())
        categories_->addItem(QString::fromStdString(name));
    categories_->setCurrentIndex(categories_->count() > 0 ? 0 : -1);
    name_->clear();
}
