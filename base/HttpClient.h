// SPDX-License-Identifier: GPL-3.0-or-later

// One URL's body fetched into memory over HTTP or HTTPS, synchronously, on the
// calling thread. Used for the currency-rate document only.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

// The progress events a download passes through, numbered as the program has
// always numbered them; HttpSession::OnStatus turns them into the texts.
enum HttpStatus : int {
    kStatusResolvingName = 10,
    kStatusNameResolved = 11,
    kStatusConnectingToServer = 20,
    kStatusConnectedToServer = 21,
    kStatusSendingRequest = 30,
    kStatusRequestSent = 31,
    kStatusReceivingResponse = 40,
    kStatusResponseReceived = 41,
    kStatusClosingConnection = 50,
    kStatusConnectionClosed = 51,
    kStatusHandleCreated = 60,
    kStatusHandleClosing = 70,
    kStatusRequestComplete = 100,
};

// The open HTTP client kept between downloads (its connections and name
// cache are reused) and the last progress text.
class HttpSession {
  public:
    // Receives each progress text as it is set; the windows show it.
    using StatusWindow = std::function<void(const std::string& text)>;

    // agent: the User-Agent; empty means the program's name.
    HttpSession(std::string_view agent, StatusWindow statusWindow);
    ~HttpSession();
    HttpSession(const HttpSession&) = delete;
    HttpSession& operator=(const HttpSession&) = delete;

    // False when the client could not be set up; such a session is unusable.
    bool IsOpen() const;

    // Maps a progress event to its text and sets it. info is the host name
    // for the two name events; for kStatusRequestComplete, 8 bytes hold a
    // (result, error) pair of 32-bit values, anything else means none.
    void OnStatus(int code, std::string_view info);

    // Keeps text, cut to kMaxStatusLength bytes (never inside a UTF-8
    // sequence), and hands it to the status window when there is one.
    void SetStatus(std::string_view text);
    const std::string& StatusText() const { return statusText_; }
    void SetStatusWindow(StatusWindow statusWindow) { statusWindow_ = std::move(statusWindow); }

    static constexpr std::size_t kMaxStatusLength = 511;

  private:
    friend class HttpClient;
    struct Client;

    StatusWindow statusWindow_;
    std::string statusText_;
    std::string agent_;
    std::unique_ptr<Client> client_;
};

class HttpClient {
  public:
    using StatusWindow = HttpSession::StatusWindow;

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Bounds the whole of every later download, connection included: a
    // server sending a byte now and then cannot hold the program longer.
    // 0: no bound on the transfer; the connection phase is then still
    // bounded by kConnectTimeoutMs.
    void SetTimeout(std::int32_t milliseconds) { timeoutMs_ = milliseconds; }
    std::int32_t Timeout() const { return timeoutMs_; }

    // GETs url (http or https only) into output. True when a body with an
    // HTTP status of 200-299 arrived complete. On false, output keeps what
    // arrived (an error page, a partial body) and StatusText() says why.
    // Redirects are followed to http and https addresses only, at most
    // kMaxRedirects of them. Compressed bodies are accepted; the bound of
    // kMaxBodyBytes applies after decompression. Proxies come from the
    // environment (http_proxy, https_proxy, no_proxy).
    bool GetFile(std::string_view url, std::string& output, std::string_view agent = {},
                 StatusWindow statusWindow = nullptr);

    // Destroys the session, if any; the next GetFile opens a new one.
    void Close();

    // Called on the downloading thread at least every kPollIntervalMs while
    // a download runs (the windows paint there); returning true cancels it.
    // It must not start another download.
    void SetCancelCheck(std::function<bool()> check) { cancelCheck_ = std::move(check); }
    // Cancels the download in progress; callable from any thread.
    void Cancel() { cancelRequested_ = true; }

    const std::string& StatusText() const;
    // The final HTTP status of the last download; 0 when none arrived.
    long ResponseCode() const { return responseCode_; }
    bool HasSession() const { return session_ != nullptr; }

    static constexpr std::size_t kMaxBodyBytes = 8u << 20;  // 8 MiB
    static constexpr std::size_t kBlockBytes = 4095;
    static constexpr long kMaxRedirects = 5;
    static constexpr long kConnectTimeoutMs = 30000;
    static constexpr long kPollIntervalMs = 50;

  private:
    struct Transfer;

    std::unique_ptr<HttpSession> session_;
    std::int32_t timeoutMs_ = 0;
    std::function<bool()> cancelCheck_;
    std::atomic<bool> cancelRequested_ = false;
    long responseCode_ = 0;
    std::string openFailure_;  // the status text when no session could be opened
};
