// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/HttpClient.h"

#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>

#include "base/CurlLibrary.h"
#include "base/NumberText.h"
#include "base/Translate.h"

namespace {

// Only reached once a session is open, which means the library loaded.
const CurlLibrary& Curl() {
    return *LoadCurlLibrary();
}

constexpr std::string_view kDefaultAgent = "Vardimo";
constexpr std::string_view kAllowedProtocols = "http,https";

std::string Hex8(std::uint32_t value) {
    static const char digits[] = "0123456789ABCDEF";
    std::string text(8, '0');
    for (int i = 7; i >= 0; --i, value >>= 4)
        text[static_cast<std::size_t>(i)] = digits[value & 0xF];
    return text;
}

// Cuts at most to limit bytes without splitting a UTF-8 sequence.
std::string_view CutUtf8(std::string_view text, std::size_t limit) {
    if (text.size() <= limit)
        return text;
    std::size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end);
}

std::string HostOf(const char* url) {
    std::string host;
    if (!url)
        return host;
    CURLU* parsed = Curl().url();
    char* part = nullptr;
    if (parsed &&
        Curl().url_set(parsed, CURLUPART_URL, url, CURLU_NON_SUPPORT_SCHEME) == CURLUE_OK &&
        Curl().url_get(parsed, CURLUPART_HOST, &part, 0) == CURLUE_OK) {
        host = part;
    }
    Curl().free(part);
    Curl().url_cleanup(parsed);
    return host;
}

}  // namespace

// ---------------------------------------------------------------------------

struct HttpSession::Client {
    CURL* easy = nullptr;
    CURLM* multi = nullptr;
    std::string failure;  // why the client could not be set up

    Client() {
        if (!LoadCurlLibrary(&failure))
            return;
        easy = Curl().easy_init();
        multi = Curl().multi_init();
        if (!easy || !multi)
            failure = Tr("The HTTP client could not be set up");
    }
    ~Client() {
        // The multi handle holds the connection cache; it goes last.
        if (easy)
            Curl().easy_cleanup(easy);
        if (multi)
            Curl().multi_cleanup(multi);
    }
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;
};

HttpSession::HttpSession(std::string_view agent, StatusWindow statusWindow)
    : statusWindow_(std::move(statusWindow)),
      agent_(agent.empty() ? kDefaultAgent : agent),
      client_(std::make_unique<Client>()) {}

HttpSession::~HttpSession() = default;

bool HttpSession::IsOpen() const {
    return client_ && client_->easy && client_->multi;
}

void HttpSession::SetStatus(std::string_view text) {
    statusText_ = std::string(CutUtf8(text, kMaxStatusLength));
    if (statusWindow_)
        statusWindow_(statusText_);
}

void HttpSession::OnStatus(int code, std::string_view info) {
    switch (code) {
        case kStatusResolvingName:
            SetStatus(Tr("Resolving name for %1", info));
            break;
        case kStatusNameResolved:
            SetStatus(Tr("Resolved name for %1", info));
            break;
        case kStatusConnectingToServer:
            SetStatus(Tr("Connecting to socket address "));
            break;
        case kStatusConnectedToServer:
            SetStatus(Tr("Connected to socket address"));
            break;
        case kStatusSendingRequest:
            SetStatus(Tr("Sending request..."));
            break;
        case kStatusRequestSent:
            SetStatus(Tr("Request sent"));
            break;
        case kStatusReceivingResponse:
        case kStatusHandleClosing:
            break;
        case kStatusResponseReceived:
            SetStatus(Tr("Response received"));
            break;
        case kStatusClosingConnection:
            SetStatus(Tr("Closing the connection to the server"));
            break;
        case kStatusConnectionClosed:
            SetStatus(Tr("Connection to the server closed"));
            break;
        case kStatusHandleCreated:
            SetStatus("");
            break;
        case kStatusRequestComplete:
            if (info.size() == 2 * sizeof(std::uint32_t)) {
                std::uint32_t result = 0;
                std::uint32_t error = 0;
                std::memcpy(&result, info.data(), sizeof result);
                std::memcpy(&error, info.data() + sizeof result, sizeof error);
                SetStatus(
                    Tr("Request complete, dwResult = %1, dwError = %2", Hex8(result), Hex8(error)));
            } else {
                SetStatus(Tr("Request complete"));
            }
            break;
        default:
            SetStatus(Tr("Unknown status: %1", std::to_string(code)));
            break;
    }
}

// ---------------------------------------------------------------------------

// One download's state, reached from libcurl's callbacks.
struct HttpClient::Transfer {
    Transfer(HttpClient& g, HttpSession& s, std::string& out) : grab(g), session(s), output(out) {}

    HttpClient& grab;
    HttpSession& session;
    std::string& output;
    std::chrono::steady_clock::time_point opened = std::chrono::steady_clock::now();
    std::string statusLine;  // of the last response, for the failure text
    bool tooLarge = false;
    bool cancelled = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    bool CancelRequested() {
        if (!cancelled && grab.cancelRequested_)
            cancelled = true;
        return cancelled;
    }
    // The windows' check may paint, so it runs from the loop only, not from
    // inside libcurl's callbacks.
    bool PollCancel() {
        if (!cancelled && grab.cancelCheck_ && grab.cancelCheck_())
            cancelled = true;
        return CancelRequested();
    }

    void Block(const char* data, std::size_t size) {
        output.append(data, size);
        auto elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - opened);
        double seconds = std::round(elapsed.count());
        std::string text = Tr("Read %1 bytes", std::to_string(output.size()));
        if (seconds > 0) {
            double rate = static_cast<double>(output.size()) / 1024.0 / seconds;
            text += Tr(" (%1 Kb/s)", FormatDouble('f', 1, rate));
        }
        session.SetStatus(text);
    }

    static std::size_t OnWrite(char* data, std::size_t size, std::size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        std::size_t total = size * count;
        if (t->CancelRequested())
            return CURL_WRITEFUNC_ERROR;
        // Checked on the decompressed bytes, so a small compressed body
        // cannot unpack into an unbounded one.
        if (total > kMaxBodyBytes - t->output.size()) {
            t->tooLarge = true;
            return CURL_WRITEFUNC_ERROR;
        }
        for (std::size_t done = 0; done < total; done += kBlockBytes)
            t->Block(data + done, std::min(kBlockBytes, total - done));
        return total;
    }

    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        std::size_t total = size * count;
        std::string_view line(data, total);
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
            line.remove_suffix(1);
        if (line.starts_with("HTTP/")) {
            t->statusLine = std::string(line);
            t->session.OnStatus(kStatusReceivingResponse, {});
        } else if (line.empty()) {
            t->session.OnStatus(kStatusResponseReceived, {});
        }
        return total;
    }

    static int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        return static_cast<Transfer*>(user)->CancelRequested() ? 1 : 0;
    }

    // Called once the name is resolved, to create the socket to connect.
    static curl_socket_t OnOpenSocket(void* user, curlsocktype, curl_sockaddr* address) {
        auto* t = static_cast<Transfer*>(user);
        char* url = nullptr;
        Curl().easy_getinfo(t->session.client_->easy, CURLINFO_EFFECTIVE_URL, &url);
        t->session.OnStatus(kStatusNameResolved, HostOf(url));
        t->session.OnStatus(kStatusConnectingToServer, {});
        return ::socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
    }

    // Called on a new or reused connection just before the request goes out.
    static int OnPrerequest(void* user, char*, char*, int, int) {
        auto* t = static_cast<Transfer*>(user);
        t->session.OnStatus(kStatusConnectedToServer, {});
        t->session.OnStatus(kStatusSendingRequest, {});
        return CURL_PREREQFUNC_OK;
    }

    static int OnDebug(CURL*, curl_infotype type, char*, std::size_t, void* user) {
        if (type == CURLINFO_HEADER_OUT)
            static_cast<Transfer*>(user)->session.OnStatus(kStatusRequestSent, {});
        return 0;
    }

    void SetOptions(CURL* easy, const std::string& url, std::int32_t timeoutMs) {
        Curl().easy_setopt(easy, CURLOPT_URL, url.c_str());
        Curl().easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kAllowedProtocols.data());
        Curl().easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kAllowedProtocols.data());
        Curl().easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        Curl().easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
        Curl().easy_setopt(easy, CURLOPT_USERAGENT, session.agent_.c_str());
        Curl().easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");  // every encoding libcurl decodes
        Curl().easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        Curl().easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, kConnectTimeoutMs);
        if (timeoutMs > 0)
            Curl().easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutMs));
        // Refuses early when the announced length is already too long.
        Curl().easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaxBodyBytes));
        Curl().easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);
        Curl().easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnWrite);
        Curl().easy_setopt(easy, CURLOPT_WRITEDATA, this);
        Curl().easy_setopt(easy, CURLOPT_HEADERFUNCTION, &OnHeader);
        Curl().easy_setopt(easy, CURLOPT_HEADERDATA, this);
        Curl().easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
        Curl().easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &OnProgress);
        Curl().easy_setopt(easy, CURLOPT_XFERINFODATA, this);
        Curl().easy_setopt(easy, CURLOPT_OPENSOCKETFUNCTION, &OnOpenSocket);
        Curl().easy_setopt(easy, CURLOPT_OPENSOCKETDATA, this);
        Curl().easy_setopt(easy, CURLOPT_PREREQFUNCTION, &OnPrerequest);
        Curl().easy_setopt(easy, CURLOPT_PREREQDATA, this);
        // The debug function is how libcurl tells that the request went out;
        // with it set, nothing is printed.
        Curl().easy_setopt(easy, CURLOPT_DEBUGFUNCTION, &OnDebug);
        Curl().easy_setopt(easy, CURLOPT_DEBUGDATA, this);
        Curl().easy_setopt(easy, CURLOPT_VERBOSE, 1L);
    }

    // Runs the transfer on the session's multi handle so that the loop can
    // poll for cancellation while nothing arrives.
    CURLcode Run() {
        CURL* easy = session.client_->easy;
        CURLM* multi = session.client_->multi;
        if (Curl().multi_add_handle(multi, easy) != CURLM_OK)
            return CURLE_FAILED_INIT;
        CURLcode result = CURLE_OK;
        int running = 1;
        for (;;) {
            if (Curl().multi_perform(multi, &running) != CURLM_OK) {
                result = CURLE_RECV_ERROR;
                break;
            }
            if (running == 0)
                break;
            if (PollCancel()) {
                result = CURLE_ABORTED_BY_CALLBACK;
                break;
            }
            if (Curl().multi_poll(multi, nullptr, 0, static_cast<int>(kPollIntervalMs), nullptr) !=
                CURLM_OK) {
                result = CURLE_RECV_ERROR;
                break;
            }
        }
        if (running == 0) {
            int queued = 0;
            while (CURLMsg* message = Curl().multi_info_read(multi, &queued)) {
                if (message->msg == CURLMSG_DONE && message->easy_handle == easy)
                    result = message->data.result;
            }
        }
        Curl().multi_remove_handle(multi, easy);
        return result;
    }
};

HttpClient::HttpClient() = default;

HttpClient::~HttpClient() {
    Close();
}

void HttpClient::Close() {
    session_.reset();
}

const std::string& HttpClient::StatusText() const {
    return session_ ? session_->StatusText() : openFailure_;
}

bool HttpClient::GetFile(std::string_view url, std::string& output, std::string_view agent,
                         StatusWindow statusWindow) {
    output.clear();
    responseCode_ = 0;
    cancelRequested_ = false;
    openFailure_.clear();
    if (!session_) {
        session_ = std::make_unique<HttpSession>(agent, statusWindow);
        if (!session_->IsOpen()) {
            session_->SetStatus(session_->client_->failure);
            openFailure_ = session_->StatusText();
            session_.reset();
            return false;
        }
    }
    if (statusWindow)
        session_->SetStatusWindow(std::move(statusWindow));

    CURL* easy = session_->client_->easy;
    Curl().easy_reset(easy);  // keeps the connection and name caches
    Transfer transfer(*this, *session_, output);
    std::string urlText(url);
    transfer.SetOptions(easy, urlText, timeoutMs_);
    session_->OnStatus(kStatusHandleCreated, {});
    session_->OnStatus(kStatusResolvingName, HostOf(urlText.c_str()));

    CURLcode result = transfer.Run();
    Curl().easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &responseCode_);
    // Nothing of this transfer may be reached from the handle afterwards.
    Curl().easy_reset(easy);

    if (transfer.cancelled) {
        session_->SetStatus(Tr("Download cancelled"));
        return false;
    }
    if (transfer.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
        session_->SetStatus(
            Tr("Refused: the document is larger than %1 bytes", std::to_string(kMaxBodyBytes)));
        return false;
    }
    if (result != CURLE_OK) {
        session_->SetStatus(transfer.errorBuffer[0] != '\0' ? transfer.errorBuffer
                                                            : Curl().easy_strerror(result));
        return false;
    }
    if (responseCode_ < 200 || responseCode_ > 299) {
        session_->SetStatus(Tr("The server answered %1", transfer.statusLine.empty()
                                                             ? std::to_string(responseCode_)
                                                             : transfer.statusLine));
        return false;
    }
    session_->OnStatus(kStatusRequestComplete, {});
    session_->SetStatus("");
    return true;
}
