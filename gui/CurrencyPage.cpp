#include "gui/CurrencyPage.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include "base/Preferences.h"
#include "catalogue/CurrencyRates.h"
#include "gui/ControlIds.h"

using M = CurrencyPageModel;

CurrencyPage::CurrencyPage(Preferences& prefs, SettingsStore& store, CurrencyUpdateFn update,
                           QWidget* parent)
    : PreferencesPage(parent),
      prefs_(prefs),
      store_(store),
      update_(std::move(update)),
      model_(prefs) {
    setObjectName("CurrencyPage");
    auto* group = new QGroupBox("Update Options ", this);
    auto* column = new QVBoxLayout(group);
    options_ = AddRadioGroup(
        group, column,
        {{M::kAutomaticOnSelectRadio,
          "Automatic (update when currency selected; one update per day)"},
         {M::kAutomaticOnStartRadio, "Automatic (update on program start; one update per day)"},
         {M::kManualRadio, "Manual (no automatic updates)"}},
        model_.option);

    updateNow_ = WithControlId(new QPushButton("Update Now", group), M::kUpdateNowButton);
    updateNow_->setEnabled(static_cast<bool>(update_));
    cancel_ = new QPushButton("Cancel", group);
    cancel_->setObjectName(kCancelButtonName);
    cancel_->setVisible(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(updateNow_);
    buttons->addWidget(cancel_);
    buttons->addStretch(1);
    column->addLayout(buttons);
    status_ = WithControlId(new QLabel("<< Last updated date >>", group), M::kStatusText);
    status_->setAlignment(Qt::AlignCenter);
    status_->setWordWrap(true);
    column->addWidget(status_);

    timeoutText_ = WithControlId(new QLabel("Connection timeout (seconds)", this), M::kTimeoutText);
    timeout_ = WithControlId(new QSlider(Qt::Horizontal, this), M::kTimeoutSlider);
    timeoutText_->setBuddy(timeout_);  // names the slider for a screen reader
    timeout_->setRange(0, M::kMaxTimeout);
    auto* hint = new QLabel("(Set to 0 for no time limit)", this);
    hint->setAlignment(Qt::AlignCenter);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(timeoutText_);
    layout->addWidget(timeout_);
    layout->addWidget(hint);
    layout->addStretch(1);

    status_->setText(QString::fromStdString(model_.StatusText()));
    timeout_->setValue(model_.timeout);
    timeoutText_->setText(QString::fromStdString(model_.TimeoutText()));

    connect(timeout_, &QSlider::valueChanged, this, [this](int seconds) {
        model_.timeout = seconds;
        timeoutText_->setText(QString::fromStdString(model_.TimeoutText()));
    });
    connect(options_, &QButtonGroup::idClicked, this,
            [this](int option) { model_.option = option; });
    connect(updateNow_, &QPushButton::clicked, this, &CurrencyPage::OnUpdateNow);
    connect(cancel_, &QPushButton::clicked, this, [this] { cancelled_ = true; });
}

void CurrencyPage::OnUpdateNow() {
    if (!update_)
        return;
    cancelled_ = false;
    model_.BeginUpdate();
    status_->setText(QString::fromStdString(model_.StatusText()));
    updateNow_->setEnabled(false);
    cancel_->setVisible(true);
    emit busyChanged(true);
    // The download runs here, on the interface thread; between its reads it
    // lets the sheet paint and the Cancel button be pressed.
    CatalogResult result = update_([this] {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        return !cancelled_;
    });
    emit busyChanged(false);
    cancel_->setVisible(false);
    updateNow_->setEnabled(true);
    model_.FinishUpdate(result, prefs_.lastUpdateDate);
    status_->setText(QString::fromStdString(model_.StatusText()));
}

void CurrencyPage::OnOK() {
    model_.Ok(prefs_, store_);
}

CurrencyUpdateFn CurrencyUpdateWith(CurrencyUpdater& updater) {
    return [&updater](const std::function<bool()>& keepGoing) {
        updater.WebGrab().SetCancelCheck([&keepGoing] { return !keepGoing(); });
        CatalogResult result = updater.UpdateCurrencyRates();
        updater.WebGrab().SetCancelCheck({});
        return result;
    };
}
