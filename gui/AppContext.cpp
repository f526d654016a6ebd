#include "gui/AppContext.h"

#include "base/SettingsStore.h"
#include "catalogue/CurrencyRates.h"
#include "catalogue/UnitCatalog.h"
#include "gui/RatesDownloader.h"

AppContext::AppContext(std::unique_ptr<SettingsStore> store, QObject* parent)
    : QObject(parent),
      store_(std::move(store)),
      catalog_(std::make_unique<UnitCatalog>(*store_)),
      updater_(std::make_unique<CurrencyUpdater>(*catalog_, prefs_, *store_)),
      rates_(std::make_unique<RatesDownloader>(*updater_)) {}

AppContext::~AppContext() = default;

void AppContext::SetStatusText(const QString& text) {
    if (text == statusText_)
        return;
    statusText_ = text;
    emit statusTextChanged(statusText_);
}

void AppContext::SetStatusWarning(bool warning) {
    if (warning == statusWarning_)
        return;
    statusWarning_ = warning;
    emit statusWarningChanged(statusWarning_);
}

void AppContext::StoreHistory() {
    catalog_->StoreHistory();
}
