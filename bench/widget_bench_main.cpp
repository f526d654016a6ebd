// SPDX-License-Identifier: GPL-3.0-or-later

// The main of every widget benchmark: Qt's offscreen platform (no display
// needed, and the windows are timed without a server's round trips), one
// application object for all benchmarks of the executable.
#include <benchmark/benchmark.h>
#include <QApplication>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
