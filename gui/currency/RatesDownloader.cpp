#include "gui/currency/RatesDownloader.h"

RatesDownloader::RatesDownloader(CurrencyUpdater& updater, QObject* parent)
    : QObject(parent), updater_(updater) {
    poll_.setInterval(static_cast<int>(HttpClient::kPollIntervalMs));
    connect(&poll_, &QTimer::timeout, this, &RatesDownloader::Poll);
}

RatesDownloader::Start RatesDownloader::Update() {
    if (Running())
        return Start::Busy;
    if (updater_.RatesAreCurrentToday())
        return Start::AlreadyCurrent;
    // Everything the worker reads is copied here; it touches neither the
    // catalogue nor the store.
    fetch_.Start(updater_.Request());
    shownProgress_.clear();
    poll_.start();
    emit started();
    return Start::Started;
}

RatesDownloader::Start RatesDownloader::UpdateAutomatically() {
    const std::string today = updater_.TodayDateText();
    if (today == lastAutomaticDay_)
        return Start::Skipped;
    const Start start = Update();
    if (start != Start::Busy)
        lastAutomaticDay_ = today;
    return start;
}

void RatesDownloader::CancelAndWait() {
    if (!Running())
        return;
    poll_.stop();
    fetch_.CancelAndWait();
    emit finished(CatalogResult::Failed);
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
    poll_.stop();
    // A cancelled download changes nothing, even one that had just arrived.
    const CatalogResult result =
        fetch_.Cancelled() ? CatalogResult::Failed : updater_.Apply(*fetched);
    emit finished(result);
}
