// The document: owns the settings store, the preference values and the one
// unit catalogue for the life of the program, and carries the two
// announcements the panes and the form exchange, and the status-bar text.
#pragma once

#include <QObject>
#include <QString>
#include <memory>

#include "base/Preferences.h"

class CurrencyUpdater;
class RatesDownloader;
class UnitCatalog;
class SettingsStore;

class AppContext : public QObject {
    Q_OBJECT
  public:
    // The catalogue enters the built-in table here; nothing is read from
    // the store until the form's first update.
    explicit AppContext(std::unique_ptr<SettingsStore> store, QObject* parent = nullptr);
    ~AppContext() override;

    UnitCatalog& Catalog() const { return *catalog_; }
    SettingsStore& Store() const { return *store_; }
    Preferences& Prefs() { return prefs_; }
    const Preferences& Prefs() const { return prefs_; }
    // The currency download and what it keeps between runs.
    CurrencyUpdater& Updater() const { return *updater_; }
    // Every download of the rates the windows start goes through this.
    RatesDownloader& Rates() const { return *rates_; }

    const QString& StatusText() const { return statusText_; }
    void SetStatusText(const QString& text);
    // The status text is a warning (rates out of date).
    bool StatusWarning() const { return statusWarning_; }
    void SetStatusWarning(bool warning);

    // Writes the 25 history rows to the store.
    void StoreHistory();

    // A pane made a category and its two units current; the form shows them.
    void AnnounceSelection() { emit applySelection(); }
    // The history list changed; the History pane refills.
    void AnnounceHistoryChange() { emit historyChanged(); }

  signals:
    void applySelection();
    void historyChanged();
    void statusTextChanged(const QString& text);
    void statusWarningChanged(bool warning);

  private:
    std::unique_ptr<SettingsStore> store_;
    Preferences prefs_;
    std::unique_ptr<UnitCatalog> catalog_;
    std::unique_ptr<CurrencyUpdater> updater_;
    std::unique_ptr<RatesDownloader> rates_;
    QString statusText_ = QStringLiteral(" ");
    bool statusWarning_ = false;
};
