// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/form/QuickConvertBar.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

#include "gui/form/ConversionFormWidget.h"
#include "gui/form/DecimalKey.h"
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
    new DecimalKey(doc.Prefs(), field_);
    choices_ = new QComboBox(this);
    choices_->setObjectName(QStringLiteral("quickChoices"));
    choices_->setAccessibleName(tr("Which unit is meant"));
    choices_->view()->setAccessibleName(tr("Units the word may mean"));
    choices_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    choices_->hide();
    answer_ = new QLabel(this);
    answer_->setObjectName(QStringLiteral("quickAnswer"));
    answer_->setAccessibleName(tr("Quick convert answer"));
    answer_->setTextFormat(Qt::PlainText);
    reading_ = new QLabel(this);
    reading_->setObjectName(QStringLiteral("quickReading"));
    reading_->setAccessibleName(tr("How the phrase was read"));
    reading_->setTextFormat(Qt::PlainText);
    // The answer over the reading, in a smaller type, so that both fit the
    // tab row's height. A size of their own, so that a new text repaints the
    // labels alone: labels that grew with their text would lay the whole tab
    // row out again at every key. The tooltip carries a text too long.
    QFont small = font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    const QFontMetrics metrics(small);
    const int labelWidth = metrics.horizontalAdvance(QLatin1Char('x')) * 40;
    for (QLabel* label : {answer_, reading_}) {
        label->setFont(small);
        label->setFixedSize(labelWidth, metrics.height());
    }
    errorTimer_ = new QTimer(this);
    errorTimer_->setSingleShot(true);
    errorTimer_->setInterval(QuickConvert::kErrorPauseMilliseconds);
    connect(errorTimer_, &QTimer::timeout, this, [this] { ShowLive(model_.TypingPaused()); });

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(field_);
    row->addWidget(choices_);
    auto* live = new QVBoxLayout;
    live->setContentsMargins(0, 0, 0, 0);
    live->setSpacing(0);
    live->addWidget(answer_);
    live->addWidget(reading_);
    row->addLayout(live);

    connect(field_, &QLineEdit::returnPressed, this,
            [this] { Show(model_.Enter(field_->text().toStdString())); });
    // Esc, in the box or its open list, drops the question; so does a new
    // phrase typed into the field.
    choices_->installEventFilter(this);
    choices_->view()->installEventFilter(this);
    connect(field_, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (choices_->isVisible())
            DropChoices();
        ShowLive(model_.Type(text.toStdString()));
    });
    connect(choices_, &QComboBox::activated, this, [this](int picked) {
        // Row 0 is the question itself, not a unit.
        if (picked > 0) {
            Show(model_.Choose(static_cast<std::size_t>(picked - 1)));
            ShowLive(model_.Live());
        }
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

void QuickConvertBar::ShowLive(const QuickConvert::Preview& live) {
    if (model_.ErrorWaits())
        errorTimer_->start();
    else
        errorTimer_->stop();
    const QString answer = QString::fromStdString(live.error.empty() ? live.shown : live.error);
    const QString reading = QString::fromStdString(live.reading);
    answer_->setText(answer);
    answer_->setToolTip(answer);
    reading_->setText(reading);
    reading_->setToolTip(reading);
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
