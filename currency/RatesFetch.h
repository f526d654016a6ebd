// SPDX-License-Identifier: GPL-3.0-or-later

// One download of the rates document, read but not applied: on the calling
// thread (FetchRates) or on a thread of its own (BackgroundRatesFetch).
// Nothing here refers to the catalogue or the store, so the download can run
// on any thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "base/HttpClient.h"
#include "currency/RatesDocument.h"

// One download, as the interface thread prepares it.
struct RatesRequest {
    std::string url;
    std::int32_t timeoutMs = 0;
    std::vector<CurrencyCode> codes;
};

// What one download brought, read but not yet applied.
struct FetchedRates {
    bool received = false;  // a complete body arrived
    std::string ratesText;
    std::optional<std::string> date;
    std::vector<CurrencyFactor> factors;
    std::vector<AddedCurrency> added;  // currencies the catalogue lacks
    std::string failure;               // the client's reason when nothing arrived
};

// Downloads and reads the document on the calling thread. progress receives
// the client's progress texts on that thread.
FetchedRates FetchRates(HttpClient& client, const RatesRequest& request,
                        const HttpClient::StatusWindow& progress = nullptr);

// One download on a thread of its own. The owner's thread starts it with a
// copied request and collects the result with Take; the thread touches
// nothing but its own client and the result slot, so that the catalogue and
// the store stay with the owner.
class BackgroundRatesFetch {
  public:
    BackgroundRatesFetch();
    // Cancels a download in progress and waits for its thread.
    ~BackgroundRatesFetch();
    BackgroundRatesFetch(const BackgroundRatesFetch&) = delete;
    BackgroundRatesFetch& operator=(const BackgroundRatesFetch&) = delete;

    // False while one runs (until its result is taken).
    bool Start(RatesRequest request);
    bool Running() const { return worker_.joinable(); }
    // Once the thread has ended: its result (received false when it was
    // cancelled); none while it still runs or when none was started.
    std::optional<FetchedRates> Take();
    // The client ends the download at its next poll (every 50 ms at most).
    void Cancel() { cancel_ = true; }
    bool Cancelled() const { return cancel_; }
    // Cancel, wait for the thread and drop its result.
    void CancelAndWait();
    // The client's last progress text.
    std::string Progress() const;

  private:
    HttpClient client_;
    std::thread worker_;
    std::atomic<bool> cancel_ = false;
    mutable std::mutex mutex_;
    std::optional<FetchedRates> result_;  // under mutex_
    std::string progress_;                // under mutex_
};
