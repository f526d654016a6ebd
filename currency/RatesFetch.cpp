// SPDX-License-Identifier: GPL-3.0-or-later

#include "currency/RatesFetch.h"

// Downloads the rates document and parses it into a FetchedRates, on the calling thread or on a
// worker. With BackgroundRatesFetch, Start is followed by Take, polled until it gives a result, or
// by CancelAndWait; both join the worker. mutex_ guards result_ and progress_, which both threads
// use.
FetchedRates FetchRates(HttpClient& client, const RatesRequest& request,
                        const HttpClient::StatusWindow& progress) {
    FetchedRates fetched;
    client.SetTimeout(request.timeoutMs);
    std::string body;
    if (!client.GetFile(request.url, body, {}, progress)) {
        fetched.failure = client.StatusText();
        return fetched;
    }
    fetched.received = true;
    fetched.ratesText = std::string(RatesTextOf(body));
    fetched.date = ParseRatesDate(fetched.ratesText);
    fetched.factors = ReadFactors(fetched.ratesText, request.codes);
    fetched.added = ReadAddedCurrencies(fetched.ratesText, request.codes);
    return fetched;
}

BackgroundRatesFetch::BackgroundRatesFetch() {
    // Set before any thread reads it.
    client_.SetCancelCheck([this] { return cancel_.load(); });
}

BackgroundRatesFetch::~BackgroundRatesFetch() {
    CancelAndWait();
}

bool BackgroundRatesFetch::Start(RatesRequest request) {
    if (Running())
        return false;
    // Clears what an earlier CancelAndWait left set; otherwise the new download would be cancelled
    // too.
    cancel_ = false;
    {
        std::lock_guard lock(mutex_);
        result_.reset();
        progress_.clear();
    }
    worker_ = std::thread([this, request = std::move(request)] {
        // The download runs without the mutex, so Progress and Take do not wait for the network.
        FetchedRates fetched = FetchRates(client_, request, [this](const std::string& text) {
            std::lock_guard lock(mutex_);
            progress_ = text;
        });
        std::lock_guard lock(mutex_);
        result_ = std::move(fetched);
    });
    return true;
}

std::optional<FetchedRates> BackgroundRatesFetch::Take() {
    {
        std::lock_guard lock(mutex_);
        if (!result_)
            return std::nullopt;
    }
    // The result is the thread's last act: it has ended or is ending.
    worker_.join();
    std::lock_guard lock(mutex_);
    std::optional<FetchedRates> taken = std::move(result_);
    result_.reset();
    return taken;
}

void BackgroundRatesFetch::CancelAndWait() {
    if (!Running())
        return;
    cancel_ = true;
    // Joined without holding the mutex, which the worker still needs to store its progress and
    // result.
    worker_.join();
    std::lock_guard lock(mutex_);
    // The worker may have finished despite the cancel; a result left here would make Take join a
    // thread already joined.
    result_.reset();
}

std::string BackgroundRatesFetch::Progress() const {
    std::lock_guard lock(mutex_);
    return progress_;
}
