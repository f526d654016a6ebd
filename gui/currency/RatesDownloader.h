// SPDX-License-Identifier: GPL-3.0-or-later

// The windows' binding to the currency room: a trigger is put to the room's
// policy (RatesPolicy), and a download it allows runs on a worker thread
// (BackgroundRatesFetch) while the window keeps taking input; the rates, the
// date and the store change only on the interface thread, when the download
// has ended (CurrencyUpdater::Apply). The worker runs no Qt code: this side
// looks for its result every 50 ms.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <optional>
#include <string>
#include <string_view>

#include "currency/CurrencyUpdater.h"
#include "currency/RatesFetch.h"

class RatesDownloader : public QObject {
    Q_OBJECT
  public:
    explicit RatesDownloader(CurrencyUpdater& updater, QObject* parent = nullptr);

    enum class Start { Started, AlreadyCurrent, Busy, Skipped };

    // What the policy makes of trigger with shownCategory on the form:
    // Skipped (it does not fire), Busy (a download runs; its finished is
    // the answer), AlreadyCurrent (today's document is in; nothing starts)
    // or Started.
    // timeoutSeconds, when given, stands in for the stored time-out (0: no
    // limit): the options sheet's slider before its OK.
    Start Fire(RatesTrigger trigger, std::string_view shownCategory = {},
               std::optional<int> timeoutSeconds = std::nullopt);

    bool Running() const { return fetch_.Running(); }
    // Ends the download in progress; it finishes as Cancelled and nothing changes.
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
};
