// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/form/QuickConvertBar.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

#include "gui/form/ConversionFormWidget.h"
#include "gui/session/WindowSession.h"

QuickConvertBar::QuickConvertBar(WindowSession& doc, ConversionFormWidget& view, QWidget* parent)
    : QWidget(parent),
      session_(doc),
      form_(view),
      model_(doc.UserSession(), view.Model(), doc.Prefs()) {
    setObjectName(QStringLiteral("QuickConvertBar"));
    field_ = new QLineEdit(this);
    field_->setObjectName(QStringLiteral("quickConvert"));
    field_->setPlaceholderText(tr("Quick convert: 5 ft 11 in to cm (Ctrl+K)"));
    field_->setAccessibleName(tr("Quick convert"));
    // The clear button takes its picture from the icon theme, whose first
    // look-up reads the theme's index files (the largest heap use of a start
    // when it was done then). It only shows while there is text, so it is
    // set up when the field first gets some; an empty field looks the same
    // with or without it.
    connect(field_, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!text.isEmpty() && !field_->isClearButtonEnabled())
            field_->setClearButtonEnabled(true);
    });
    field_->setMinimumWidth(240);
    choices_ = new QComboBox(this);
    choices_->setObjectName(QStringLiteral("quickChoices"));
    choices_->setAccessibleName(tr("Which unit is meant"));
    choices_->view()->setAccessibleName(tr("Units the word may mean"));
    choices_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    choices_->hide();

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(field_);
    row->addWidget(choices_);

    connect(field_, &QLineEdit::returnPressed, this,
            [this] { Show(model_.Enter(field_->text().toStdString())); });
    // Esc, in the box or its open list, drops the question; so does a new
    // phrase typed into the field.
    choices_->installEventFilter(this);
    choices_->view()->installEventFilter(this);
    connect(field_, &QLineEdit::textEdited, this, [this] {
        if (choices_->isVisible())
            DropChoices();
    });
    connect(choices_, &QComboBox::activated, this, [this](int picked) {
        // Row 0 is the question itself, not a unit.
        if (picked > 0)
            Show(model_.Choose(static_cast<std::size_t>(picked - 1)));
    });
}

bool QuickConvertBar::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == choices_ || watched == choices_->view()) && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        DropChoices();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void QuickConvertBar::DropChoices() {
    choices_->hidePopup();
    choices_->hide();
    field_->setFocus(Qt::OtherFocusReason);
}

void QuickConvertBar::FocusField() {
    field_->setFocus(Qt::ShortcutFocusReason);
    field_->selectAll();
}

void QuickConvertBar::Show(ConversionForm::Changes changes) {
    form_.ShowModel(changes);
    const QString message = QString::fromStdString(model_.Message());
    field_->setToolTip(message);
    if (!message.isEmpty())
        session_.SetStatusText(message);

    const QSignalBlocker block(choices_);
    choices_->clear();
    if (model_.Choices().empty()) {
        choices_->hide();
        field_->setFocus(Qt::OtherFocusReason);
        return;
    }
    choices_->addItem(tr("Which one?"));
    for (const std::string& label : model_.Choices())
        choices_->addItem(QString::fromStdString(label));
    choices_->setCurrentIndex(0);
    choices_->show();
    choices_->setFocus(Qt::OtherFocusReason);
    choices_->showPopup();
}
