// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/dialogs/CustomUnitsDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "gui/common/ControlIds.h"
#include "gui/common/DialogMessageBox.h"

using M = CustomUnitsModel;

// Lets the user define a unit by a name, a source unit, a coefficient and an invert flag, or
// remove one, with a live preview. Each edit goes straight to the model and the preview is read
// back from it, so Add and Remove take no arguments and act on what the model holds. A category
// change refills the sources, picks the first and ends in a new preview. The same chain runs after
// each successful add or remove, to show the changed catalogue.
CustomUnitsDialog::CustomUnitsDialog(Session& session, QWidget* parent)
    : QDialog(parent), model_(session) {
    setObjectName("CustomUnitsDialog");
    setWindowTitle(tr("Add / Remove Units"));

    auto* categoryGroup = new QGroupBox(tr("Select &Category "), this);
    categories_ = WithControlId(new QComboBox(categoryGroup), M::kCategoryList);
    categories_->setAccessibleName(tr("Category"));
    (new QVBoxLayout(categoryGroup))->addWidget(categories_);

    auto* addGroup = new QGroupBox(tr("Add Unit "), this);
    name_ = WithControlId(new QLineEdit(addGroup), M::kNameEdit);
    sources_ = WithControlId(new QComboBox(addGroup), M::kSourceList);
    coefficient_ = WithControlId(new QLineEdit(addGroup), M::kCoefficientEdit);
    invert_ = WithControlId(new QCheckBox(tr("&Invert"), addGroup), M::kInvertCheck);
    auto* add = WithControlId(new QPushButton(tr("&Add"), addGroup), M::kAddButton);
    remove_ = WithControlId(new QPushButton(tr("&Remove"), addGroup), M::kRemoveButton);
    // Enter adds; the dialog stays open for the next unit.
    add->setDefault(true);
    remove_->setAutoDefault(false);
    auto* form = new QFormLayout;
    form->addRow(tr("&Target Name [Output]"), name_);
    form->addRow(tr("&Source Name [Input]"), sources_);
    form->addRow(tr("C&oefficient "), coefficient_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(invert_);
    buttons->addStretch(1);
    buttons->addWidget(add);
    buttons->addWidget(remove_);
    auto* addLayout = new QVBoxLayout(addGroup);
    addLayout->addLayout(form);
    addLayout->addLayout(buttons);

    auto* previewGroup = new QGroupBox(tr("&Preview "), this);
    preview_ = WithControlId(new QPlainTextEdit(previewGroup), M::kPreview);
    preview_->setReadOnly(true);
    // The height follows the font: a line spacing of 16 pixels gives a box 64 pixels high.
    preview_->setFixedHeight(preview_->fontMetrics().lineSpacing() * 4);
    (new QVBoxLayout(previewGroup))->addWidget(preview_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(categoryGroup);
    layout->addWidget(addGroup);
    layout->addWidget(previewGroup);
    statusLine_ = NewStatusLine(this);
    layout->addWidget(statusLine_);
    setMinimumWidth(380);

    // The filter sees a key press before the edit box does, so a refused character never appears
    // in the text.
    name_->installEventFilter(this);
    coefficient_->installEventFilter(this);

    // Opening: the model has selected the first category already.
    for (const std::string& name : model_.CategoryNames())
        categories_->addItem(QString::fromStdString(name));
    // Set before the signals are connected, so the model's own coefficient is not sent back to it
    // as an edit.
    coefficient_->setText(QString::fromStdString(model_.Coefficient()));
    // Called by hand, as the category signal is not connected yet. It fills the sources, the
    // enabled states and the preview for the first time.
    OnCategoryChange();

    connect(categories_, &QComboBox::currentIndexChanged, this,
            &CustomUnitsDialog::OnCategoryChange);
    connect(sources_, &QComboBox::currentIndexChanged, this, &CustomUnitsDialog::OnSourceChange);
    // textChanged also fires for changes made in code, so the clear() in OnAdd empties the model's
    // name too.
    connect(name_, &QLineEdit::textChanged, this, [this](const QString& text) {
        model_.SetName(text.toStdString());
        RefreshPreview();
    });
    connect(coefficient_, &QLineEdit::textChanged, this, [this](const QString& text) {
        model_.SetCoefficient(text.toStdString());
        RefreshPreview();
    });
    connect(invert_, &QCheckBox::clicked, this, [this](bool on) {
        model_.SetInvert(on);
        RefreshPreview();
    });
    connect(add, &QPushButton::clicked, this, &CustomUnitsDialog::OnAdd);
    connect(remove_, &QPushButton::clicked, this, &CustomUnitsDialog::OnRemove);
}

// Returning true swallows the key press; all other events go on to the base class and then to the
// watched box.
bool CustomUnitsDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && (watched == name_ || watched == coefficient_)) {
        const QString text = static_cast<QKeyEvent*>(event)->text();
        bool (*key_accepted)(char32_t) =
            watched == name_ ? &M::NameKeyAccepted : &M::CoefficientKeyAccepted;
        // Whole code points are tested, so a character outside the basic plane counts as one and
        // not as two surrogates. Ctrl+V, for example, arrives as U+0016, below 0x20, and passes.
        // One refused character drops the whole key press.
        for (char32_t c : text.toUcs4()) {
            // Control characters are editing keys and shortcuts (paste among
            // them), not typed text.
            if (c >= 0x20 && c != 0x7F && !key_accepted(c))
                return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void CustomUnitsDialog::OnCategoryChange() {
    // The index is tested first, so the model is not asked to select a category when the list is
    // empty. If it refuses the category, the sources and the preview stay as they are.
    if (categories_->currentIndex() < 0 ||
        !model_.SelectCategory(categories_->currentText().toStdString()))
        return;
    {
        // Unblocked, clear() and the first addItem() would each change the current index and run
        // OnSourceChange on a half-filled list. The block ends with this scope, and the selection
        // is then passed on once below.
        QSignalBlocker block(sources_);
        sources_->clear();
        for (const std::string& name : model_.SourceNames())
            sources_->addItem(QString::fromStdString(name));
        sources_->setCurrentIndex(sources_->count() > 0 ? 0 : -1);
    }
    // The name box, Add and the category list are left out: they stay usable when the source
    // controls are off.
    bool enabled = model_.SourceControlsEnabled();
    for (QWidget* w : {static_cast<QWidget*>(sources_), static_cast<QWidget*>(coefficient_),
                       static_cast<QWidget*>(remove_), static_cast<QWidget*>(invert_)})
        w->setEnabled(enabled);
    // Both branches end in exactly one RefreshPreview, since OnSourceChange calls it itself.
    if (enabled)
        OnSourceChange();
    else
        RefreshPreview();
}

void CustomUnitsDialog::OnSourceChange() {
    // With no row selected the model keeps the source it had, and only the preview is redrawn.
    if (sources_->currentIndex() >= 0)
        model_.SelectSource(sources_->currentText().toStdString());
    RefreshPreview();
}

void CustomUnitsDialog::RefreshPreview() {
    // The plain-text box breaks lines at "\n"; a lone "\r" would show as a
    // stray character.
    preview_->setPlainText(
        QString::fromStdString(model_.Preview()).replace(QStringLiteral("\r\n"), "\n"));
}

void CustomUnitsDialog::OnAdd() {
    const DialogMessage message = model_.Add();
    FinishAction(this, statusLine_, message);
    if (message.kind == DialogMessage::Kind::Success) {
        // The new unit can be the source of the next one.
        name_->clear();
        // Lists the sources again so that the new unit can appear among them. This also moves the
        // selection back to the first source, while the coefficient text stays.
        OnCategoryChange();
        name_->setFocus(Qt::OtherFocusReason);
    }
}

// Unlike OnAdd, this leaves the typed name and the focus alone.
void CustomUnitsDialog::OnRemove() {
    const DialogMessage message = model_.Remove();
    FinishAction(this, statusLine_, message);
    if (message.kind == DialogMessage::Kind::Success)
        OnCategoryChange();
}
