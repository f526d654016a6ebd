// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/HttpTestServer.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "base/NumberText.h"

extern char** environ;

namespace {

constexpr const char* kScript = VARDIMO_SOURCE_DIR "/tests/support/http_test_server.py";
constexpr const char* kRatesDocument = VARDIMO_TEST_DATA "/eurofxref-daily-2018-09-12.xml";
constexpr const char* kNotStarted = "the loopback server did not start: ";

void BypassProxiesForLoopback() {
    ::setenv("no_proxy", "127.0.0.1,localhost", 1);
    ::setenv("NO_PROXY", "127.0.0.1,localhost", 1);
}

}  // namespace

HttpTestServer::HttpTestServer() {
    BypassProxiesForLoopback();
    if (!std::filesystem::is_regular_file(kRatesDocument)) {
        failure_ = std::string(kNotStarted) + "missing fixture " + kRatesDocument;
        return;
    }
    failure_ = kNotStarted + ("no PORT line from " + std::string(kScript));
    int out[2];
    int in[2];
    if (::pipe2(out, O_CLOEXEC) != 0)
        return;
    if (::pipe2(in, O_CLOEXEC) != 0) {
        ::close(out[0]);
        ::close(out[1]);
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    char python[] = "python3";
    char script[4096];
    char document[4096];
    std::snprintf(script, sizeof script, "%s", kScript);
    std::snprintf(document, sizeof document, "%s", kRatesDocument);
    char* argv[] = {python, script, document, nullptr};
    int spawned = posix_spawnp(&pid_, python, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(out[1]);
    stdinFd_ = in[1];
    if (spawned != 0) {
        pid_ = -1;
        ::close(out[0]);
        return;
    }

    // Read "PORT <n>\n", waiting no longer than kStartSeconds.
    std::string line;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kStartSeconds);
    while (line.find('\n') == std::string::npos) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        pollfd fd{out[0], POLLIN, 0};
        int ready = ::poll(&fd, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            break;
        char buffer[64];
        ssize_t n = ::read(out[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        line.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(out[0]);
    if (line.rfind("PORT ", 0) == 0)
        port_ = ParseIntOr(line.substr(5, line.find('\n') - 5), 0);
    if (port_ != 0)
        failure_.clear();
}

HttpTestServer::~HttpTestServer() {
    if (stdinFd_ >= 0)
        ::close(stdinFd_);
    if (pid_ <= 0)
        return;
    ::kill(pid_, SIGTERM);
    // Give it two seconds to go, then make it.
    for (int i = 0; i < 200; ++i) {
        if (::waitpid(pid_, nullptr, WNOHANG) == pid_)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
}

std::string HttpTestServer::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

std::string UnusedLoopbackUrl() {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 9;  // discard: closed on any test machine
    if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        port = ntohs(address.sin_port);
    }
    if (fd >= 0)
        ::close(fd);
    return "http://127.0.0.1:" + std::to_string(port) + "/rates.xml";
}
