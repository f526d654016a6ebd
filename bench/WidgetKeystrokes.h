// SPDX-License-Identifier: GPL-3.0-or-later

// The timing loop of the widget benchmarks that type into the window: a digit
// ("5" unless told) and Backspace in turn into a control, each followed by the repaint it posts, so
// that every key starts from a painted window. With handlerOnly the clock
// stops when the key event has been handled and the repaint runs off the
// clock.
#pragma once

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTest>
#include <QWidget>
#include <chrono>

inline void TypeDigitAndBackspace(benchmark::State& state, QWidget* control, bool handlerOnly,
                                  Qt::Key digit = Qt::Key_5) {
    bool add = true;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        QTest::keyClick(control, add ? digit : Qt::Key_Backspace);
        add = !add;
        const auto handled = std::chrono::steady_clock::now();
        QCoreApplication::processEvents();
        const auto painted = std::chrono::steady_clock::now();
        state.SetIterationTime(
            std::chrono::duration<double>((handlerOnly ? handled : painted) - start).count());
    }
    state.SetItemsProcessed(state.iterations());
}
