// The one way the windows download the currency rates: a worker thread
// fetches and reads the document while the window keeps taking input; the
// rates, the date and the store change only here, on the interface thread,
// when the download has ended.
#pragma once

#include <QObject>
#include <QString>
#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "catalogue/UnitCatalog.h"

class CurrencyUpdater;
class HttpClient;
struct FetchedRates;

class RatesDownloader : public QObject {
    Q_OBJECT
  public:
    explicit RatesDownloader(CurrencyUpdater& updater, QObject* parent = nullptr);
    // Cancels a download in progress and waits for its thread.
    ~RatesDownloader() override;

    enum class Start { Started, AlreadyCurrent, Busy, Skipped };

    // Downloads unless the last document is dated today (AlreadyCurrent:
    // nothing starts) or a download runs (Busy).
    Start Update();
    // The same, for a trigger the user did not make (selecting Currency): at
    // most one a day, so that a weekend's old document is not fetched again
    // at every selection (Skipped).
    Start UpdateAutomatically();

    bool Running() const { return worker_.joinable(); }
    // Ends the download in progress; it finishes as Failed and nothing changes.
    void Cancel();
    // Cancel, and wait for the thread: for the window's close.
    void CancelAndWait();

  signals:
    void started();
    // A progress text of the client, while the download runs.
    void progress(const QString& text);
    // After the rates, the date and the store took what arrived (nothing
    // when result is Failed).
    void finished(CatalogResult result);

  private:
    void Finish(std::shared_ptr<FetchedRates> fetched, unsigned generation);

    CurrencyUpdater& updater_;
    std::unique_ptr<HttpClient> client_;
    std::thread worker_;
    std::atomic<bool> cancel_ = false;
    unsigned generation_ = 0;
    std::string lastAutomaticDay_;
};
