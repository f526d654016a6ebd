// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/currency/RatesDownloader.h"

// Carries one rates download from trigger to result. Fire asks the updater's policy and, when it
// says Download, starts the background fetch and the timer. Poll then relays changed progress
// texts until Take yields a result, which goes to the updater's Apply unless the download was
// cancelled.
RatesDownloader::RatesDownloader(CurrencyUpdater& updater, QObject* parent)
    : QObject(parent), updater_(updater) {
    poll_.setInterval(static_cast<int>(HttpClient::kPollIntervalMs));
    connect(&poll_, &QTimer::timeout, this, &RatesDownloader::Poll);
}

RatesDownloader::Start RatesDownloader::Fire(RatesTrigger trigger, std::string_view shownCategory,
                                             std::optional<int> timeoutSeconds) {
    switch (updater_.Policy().Decide(trigger, shownCategory, Running())) {
        case RatesDecision::Stay:
            return Start::Skipped;
        case RatesDecision::Busy:
            return Start::Busy;
        case RatesDecision::Current:
            return Start::AlreadyCurrent;
        case RatesDecision::Download:
            break;
    }
    // Everything the worker reads is copied here; it touches neither the
    // catalogue nor the store.
    fetch_.Start(updater_.Request(timeoutSeconds));
    // Emptied so that a first progress text equal to the last one of an earlier run is still
    // emitted.
    shownProgress_.clear();
    poll_.start();
    emit started();
    return Start::Started;
}

void RatesDownloader::CancelAndWait() {
    if (!Running())
        return;
    // With the timer left running, a later Poll could take the result and emit finished a second
    // time.
    poll_.stop();
    fetch_.CancelAndWait();
    emit finished(CatalogResult::Cancelled);
}

void RatesDownloader::Poll() {
    const std::string text = fetch_.Progress();
    if (text != shownProgress_) {
        shownProgress_ = text;
        emit progress(QString::fromStdString(text));
    }
    std::optional<FetchedRates> fetched = fetch_.Take();
    if (!fetched)
        return;
    // Stopped before finished is emitted: a slot may fire the next download, whose timer must keep
    // running.
    poll_.stop();
    // A cancelled download changes nothing, even one that had just arrived.
    const CatalogResult result =
        fetch_.Cancelled() ? CatalogResult::Cancelled : updater_.Apply(*fetched);
    emit finished(result);
}
