// The one way the windows download the currency rates: a worker thread
// (BackgroundRatesFetch) fetches and reads the document while the window
// keeps taking input; the rates, the date and the store change only here, on
// the interface thread, when the download has ended. The worker runs no Qt
// code: this side looks for its result every 50 ms.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <string>

#include "catalogue/CurrencyRates.h"

class RatesDownloader : public QObject {
    Q_OBJECT
  public:
    explicit RatesDownloader(CurrencyUpdater& updater, QObject* parent = nullptr);

    enum class Start { Started, AlreadyCurrent, Busy, Skipped };

    // Downloads unless the last document is dated today (AlreadyCurrent:
    // nothing starts) or a download runs (Busy).
    Start Update();
    // The same, for a trigger the user did not make (selecting Currency): at
    // most one a day, so that a weekend's old document is not fetched again
    // at every selection (Skipped).
    Start UpdateAutomatically();

    bool Running() const { return fetch_.Running(); }
    // Ends the download in progress; it finishes as Failed and nothing changes.
    void Cancel() { fetch_.Cancel(); }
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
    void Poll();

    CurrencyUpdater& updater_;
    BackgroundRatesFetch fetch_;
    QTimer poll_;
    std::string shownProgress_;
    std::string lastAutomaticDay_;
};
