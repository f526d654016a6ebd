#include "gui/RatesDownloader.h"

#include <utility>

#include "base/HttpClient.h"
#include "catalogue/CurrencyRates.h"

RatesDownloader::RatesDownloader(CurrencyUpdater& updater, QObject* parent)
    : QObject(parent), updater_(updater), client_(std::make_unique<HttpClient>()) {
    // Set once, before any thread reads it; the client asks it between its
    // reads, so a cancel ends even a download that waits for bytes.
    client_->SetCancelCheck([this] { return cancel_.load(); });
}

RatesDownloader::~RatesDownloader() {
    cancel_ = true;
    if (worker_.joinable())
        worker_.join();
}

RatesDownloader::Start RatesDownloader::Update() {
    if (Running())
        return Start::Busy;
    if (updater_.RatesAreCurrentToday())
        return Start::AlreadyCurrent;
    // Everything the worker reads is copied here, on this thread; the worker
    // touches neither the catalogue nor the store.
    RatesRequest request = updater_.Request();
    cancel_ = false;
    const unsigned generation = ++generation_;
    worker_ = std::thread([this, request = std::move(request), generation] {
        auto fetched = std::make_shared<FetchedRates>(
            FetchRates(*client_, request, [this](const std::string& text) {
                QMetaObject::invokeMethod(
                    this, [this, shown = QString::fromStdString(text)] { emit progress(shown); },
                    Qt::QueuedConnection);
            }));
        QMetaObject::invokeMethod(
            this, [this, fetched, generation] { Finish(fetched, generation); },
            Qt::QueuedConnection);
    });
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

void RatesDownloader::Cancel() {
    cancel_ = true;
}

void RatesDownloader::CancelAndWait() {
    if (!Running())
        return;
    cancel_ = true;
    worker_.join();
    // The download's own end, already posted, is dropped.
    ++generation_;
    emit finished(CatalogResult::Failed);
}

void RatesDownloader::Finish(std::shared_ptr<FetchedRates> fetched, unsigned generation) {
    if (generation != generation_)
        return;
    // The worker posted this as its last act: it has ended or is ending.
    worker_.join();
    const CatalogResult result = cancel_ ? CatalogResult::Failed : updater_.Apply(*fetched);
    emit finished(result);
}
