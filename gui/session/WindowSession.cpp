// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/session/WindowSession.h"

#include "base/SettingsStore.h"
#include "catalogue/UnitCatalog.h"
#include "currency/CurrencyUpdater.h"
#include "gui/currency/RatesDownloader.h"
#include "models/Session.h"

// The header declares session_ before rates_, so the session is in place when the downloader asks
// for its updater, and outlives the downloader on destruction.
WindowSession::WindowSession(std::unique_ptr<Session> session, QObject* parent)
    : QObject(parent),
      session_(std::move(session)),
      rates_(std::make_unique<RatesDownloader>(session_->Updater())) {}

WindowSession::WindowSession(std::unique_ptr<SettingsStore> store, QObject* parent)
    : WindowSession(
          Session::Open(StoreSource::Given(std::move(store)), Session::Parts(Session::kWindow)),
          parent) {}

// Defaulted here because the header only forward-declares Session and RatesDownloader, and
// unique_ptr needs the complete types to delete them.
WindowSession::~WindowSession() = default;

UnitCatalog& WindowSession::Catalog() const {
    return session_->Catalog();
}

SettingsStore& WindowSession::Store() const {
    return session_->Store();
}

Preferences& WindowSession::Prefs() {
    return session_->Prefs();
}

const Preferences& WindowSession::Prefs() const {
    return session_->Prefs();
}

CurrencyUpdater& WindowSession::Updater() const {
    return session_->Updater();
}

// The text is stored before the signal, so a directly connected slot calling StatusText() reads
// the new one.
void WindowSession::SetStatusText(const QString& text) {
    if (text == statusText_)
        return;
    statusText_ = text;
    emit statusTextChanged(statusText_);
}

// Independent of the text: starting from false, the calls true, true, false emit twice.
void WindowSession::SetStatusWarning(bool warning) {
    if (warning == statusWarning_)
        return;
    statusWarning_ = warning;
    emit statusWarningChanged(statusWarning_);
}

void WindowSession::StoreHistory() {
    session_->StoreHistory();
}
