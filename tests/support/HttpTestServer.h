// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

#include <sys/types.h>

// The loopback HTTP server of tests/support/http_test_server.py, serving the
// download cases by path. Started by the constructor (which waits at most
// kStartSeconds for it) and stopped by the destructor; Port() is 0 when it
// could not start, and Failure() says why. Starting one also sends this
// process's requests for 127.0.0.1 past any proxy the machine has configured,
// which every test of it needs.
class HttpTestServer {
  public:
    HttpTestServer();
    ~HttpTestServer();
    HttpTestServer(const HttpTestServer&) = delete;
    HttpTestServer& operator=(const HttpTestServer&) = delete;

    bool Started() const { return port_ != 0; }
    int Port() const { return port_; }
    const std::string& Failure() const { return failure_; }
    // "http://127.0.0.1:<port>" + path
    std::string Url(std::string_view path) const;

    static constexpr int kStartSeconds = 20;

  private:
    pid_t pid_ = -1;
    int stdinFd_ = -1;  // closing it tells the server to end
    int port_ = 0;
    std::string failure_;
};

// A loopback URL at which nothing listens (a port just released).
std::string UnusedLoopbackUrl();
