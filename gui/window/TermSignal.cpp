// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/window/TermSignal.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>
#include <QSocketNotifier>
#include <csignal>

namespace {

// The one process-wide end a signal handler may write to.
int g_pipe[2] = {-1, -1};

extern "C" void OnTermSignal(int) {
    const char byte = 1;
    // Nothing can be done about a full pipe: a close is pending already.
    [[maybe_unused]] ssize_t written = ::write(g_pipe[0], &byte, 1);
}

}  // namespace

TermSignalNotifier::TermSignalNotifier(QObject* parent) : QObject(parent) {
    if (g_pipe[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_pipe) != 0)
        return;
    ::fcntl(g_pipe[0], F_SETFL, O_NONBLOCK);
    notifier_ = new QSocketNotifier(g_pipe[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TermSignalNotifier::Drain);
    struct sigaction action = {};
    action.sa_handler = OnTermSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
}

TermSignalNotifier::~TermSignalNotifier() {
    ::signal(SIGTERM, SIG_DFL);
}

void TermSignalNotifier::Drain() {
    char buffer[16];
    [[maybe_unused]] ssize_t got = ::read(g_pipe[1], buffer, sizeof buffer);
    emit terminateRequested();
}
