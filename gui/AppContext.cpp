#include "gui/AppContext.h"

#include "base/SettingsStore.h"
#include "catalogue/CurrencyRates.h"
#include "catalogue/UnitCatalog.h"

CVardimoDoc::CVardimoDoc(std::unique_ptr<SettingsStore> store, QObject* parent)
    : QObject(parent),
      store_(std::move(store)),
      catalog_(std::make_unique<CUnitCatalog>(*store_, prefs_)),
      updater_(std::make_unique<CCurrencyUpdater>(*catalog_, prefs_)) {}

CVardimoDoc::~CVardimoDoc() = default;

void CVardimoDoc::SetStatusText(const QString& text) {
    if (text == statusText_)
        return;
    statusText_ = text;
    emit statusTextChanged(statusText_);
}

void CVardimoDoc::StoreHistory() {
    catalog_->StoreHistory();
}
