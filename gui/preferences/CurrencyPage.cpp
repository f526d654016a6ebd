// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/preferences/CurrencyPage.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include "base/Preferences.h"
#include "gui/common/ControlIds.h"
#include "gui/currency/RatesDownloader.h"

using M = CurrencyPageModel;

namespace {

// The label names the slider; its mnemonic (Alt+T in English) sits on the
// word "timeout" of whatever the model says, in the language it says it in
// or in English where the model's text has no translation.
QString TimeoutLabel(const std::string& text) {
    QString label = QString::fromStdString(text).replace(u'&', QStringLiteral("&&"));
    const QString word = CurrencyPage::tr("timeout",
                                          "the word of the connection timeout label "
                                          "whose first letter is the mnemonic");
    for (const QString& mnemonic : {word, QStringLiteral("timeout")}) {
        if (const qsizetype at = label.indexOf(mnemonic, 0, Qt::CaseInsensitive); at >= 0) {
            label.insert(at, u'&');
            break;
        }
    }
    return label;
}

}  // namespace

CurrencyPage::CurrencyPage(Preferences& prefs, SettingsStore& store, RatesDownloader* rates,
                           QWidget* parent)
    : PreferencesPage(parent), prefs_(prefs), store_(store), rates_(rates), model_(prefs) {
    setObjectName("CurrencyPage");
    auto* group = new QGroupBox(tr("Update Options "), this);
    auto* column = new QVBoxLayout(group);
    options_ =
        AddRadioGroup(group, column,
                      {{M::kAutomaticOnSelectRadio,
                        tr("&Automatic (update when currency selected; one update per day)")},
                       {M::kAutomaticOnStartRadio,
                        tr("Automatic (update on &program start; one update per day)")},
                       {M::kManualRadio, tr("&Manual (no automatic updates)")}},
                      model_.option);

    updateNow_ = WithControlId(new QPushButton(tr("Update &Now"), group), M::kUpdateNowButton);
    updateNow_->setEnabled(rates_ != nullptr);
    cancel_ = new QPushButton(tr("&Cancel"), group);
    cancel_->setObjectName(kCancelButtonName);
    cancel_->setVisible(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(updateNow_);
    buttons->addWidget(cancel_);
    buttons->addStretch(1);
    column->addLayout(buttons);
    status_ = WithControlId(new QLabel(tr("<< Last updated date >>"), group), M::kStatusText);
    status_->setAlignment(Qt::AlignCenter);
    status_->setWordWrap(true);
    // Room for the failure message, which wraps to two lines or three on a
    // narrow sheet, so that the page never cuts it off.
    status_->setMinimumHeight(status_->fontMetrics().lineSpacing() * 3 + 4);
    column->addWidget(status_);

    timeoutText_ = WithControlId(
        new QLabel(TimeoutLabel(tr("Connection timeout (seconds)").toStdString()), this),
        M::kTimeoutText);
    timeout_ = WithControlId(new QSlider(Qt::Horizontal, this), M::kTimeoutSlider);
    timeoutText_->setBuddy(timeout_);  // names the slider for a screen reader
    timeout_->setRange(1, M::kNoLimitStop);
    auto* hint = new QLabel(tr("(The last stop is no time limit)"), this);
    hint->setAlignment(Qt::AlignCenter);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(timeoutText_);
    layout->addWidget(timeout_);
    layout->addWidget(hint);
    layout->addStretch(1);

    status_->setText(QString::fromStdString(model_.StatusText()));
    timeout_->setValue(model_.SliderPosition());
    timeoutText_->setText(TimeoutLabel(model_.TimeoutText()));

    connect(timeout_, &QSlider::valueChanged, this, [this](int position) {
        model_.MoveSlider(position);
        timeoutText_->setText(TimeoutLabel(model_.TimeoutText()));
    });
    connect(options_, &QButtonGroup::idClicked, this,
            [this](int option) { model_.option = option; });
    connect(updateNow_, &QPushButton::clicked, this, &CurrencyPage::OnUpdateNow);
    if (rates_) {
        connect(cancel_, &QPushButton::clicked, rates_, &RatesDownloader::Cancel);
        connect(rates_, &RatesDownloader::finished, this, [this](CatalogResult result) {
            if (waiting_)
                OnUpdateEnded(result);
        });
    }
}

void CurrencyPage::OnUpdateNow() {
    if (!rates_ || waiting_)
        return;
    model_.BeginUpdate();
    status_->setText(QString::fromStdString(model_.StatusText()));
    // A download already running (the status bar's, or the automatic one)
    // is awaited like one of the page's own. The slider counts at once, not
    // only after OK.
    if (rates_->Fire(RatesTrigger::UpdateNow, {}, model_.timeout) ==
        RatesDownloader::Start::AlreadyCurrent) {
        model_.FinishUpdate(CatalogResult::Done, prefs_.lastUpdateDate);
        status_->setText(QString::fromStdString(model_.StatusText()));
        return;
    }
    waiting_ = true;
    focusBefore_ = window()->focusWidget();
    cancel_->setVisible(true);
    // Update Now gives the focus to Cancel before it is disabled, so that
    // the focus never falls to the first control of the sheet.
    if (updateNow_->hasFocus())
        cancel_->setFocus();
    updateNow_->setEnabled(false);
    emit busyChanged(true);
}

void CurrencyPage::CancelWork() {
    if (waiting_ && rates_)
        rates_->Cancel();
}

void CurrencyPage::OnUpdateEnded(CatalogResult result) {
    waiting_ = false;
    emit busyChanged(false);
    cancel_->setVisible(false);
    updateNow_->setEnabled(true);
    model_.FinishUpdate(result, prefs_.lastUpdateDate);
    status_->setText(QString::fromStdString(model_.StatusText()));
    if (focusBefore_ && focusBefore_->isEnabled() && focusBefore_->isVisible())
        focusBefore_->setFocus();
    focusBefore_.clear();
}

void CurrencyPage::Apply() {
    model_.Ok(prefs_, store_);
}
