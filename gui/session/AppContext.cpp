/*
 * Holds one session together with the rates downloader built on its updater, and hands callers
 * references into that session. The status text and warning flag are kept here and announced by
 * signal only when they change.
 */
#include "gui/session/AppContext.h"

#include "base/SettingsStore.h"
#include "catalogue/CurrencyRates.h"
#include "catalogue/UnitCatalog.h"
#include "gui/currency/RatesDownloader.h"
#include "models/Session.h"

// The updater is reached through session_ because the parameter has already been moved from; the
// session must not be null.
AppContext::AppContext(std::unique_ptr<Session> session, QObject* parent)
    : QObject(parent),
      session_(std::move(session)),
      rates_(std::make_unique<RatesDownloader>(session_->Updater())) {}

AppContext::AppContext(std::unique_ptr<SettingsStore> store, QObject* parent)
    : AppContext(
          Session::Open(StoreSource::Given(std::move(store)), Session::Parts(Session::kWindow)),
          parent) {}

AppContext::~AppContext() = default;

UnitCatalog& AppContext::Catalog() const {
    return session_->Catalog();
}

SettingsStore& AppContext::Store() const {
    return session_->Store();
}

Preferences& AppContext::Prefs() {
    return session_->Prefs();
}

const Preferences& AppContext::Prefs() const {
    return session_->Prefs();
}

CurrencyUpdater& AppContext::Updater() const {
    return session_->Updater();
}

void AppContext::SetStatusText(const QString& text) {
    if (text == statusText_)
        return;
    statusText_ = text;
    emit statusTextChanged(statusText_);
}

// Repeating the current value emits nothing, and the flag is stored before the signal goes out.
void AppContext::SetStatusWarning(bool warning) {
    if (warning == statusWarning_)
        return;
    statusWarning_ = warning;
    emit statusWarningChanged(statusWarning_);
}

void AppContext::StoreHistory() {
    session_->StoreHistory();
}
