// SPDX-License-Identifier: GPL-3.0-or-later

// One keystroke in the input box of the real main window, offscreen: the
// line edit's own handling, the model, the output box, both labels, the
// status pane and the panes that follow the form; with and without the
// repaint of what changed (into the offscreen backing store). Figures only.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <chrono>
#include <memory>

#include "base/SettingsStore.h"
#include "gui/form/ConversionFormWidget.h"
#include "gui/window/Application.h"
#include "gui/window/MainWindow.h"

namespace {

// "5" and Backspace in turn into the window's input box, each followed by the
// posted repaint, so that every key starts from a painted window. With
// handlerOnly the clock stops when the key event has been handled (the
// output box holds the new text) and the repaint runs off the clock.
void TypeIntoTheWindow(benchmark::State& state, bool handlerOnly) {
    Application app;
    app.Start(std::make_unique<MemorySettingsStore>());
    ConversionFormWidget* view = app.Window()->Form();
    QListWidget* in = view->InputList();
    QListWidget* out = view->OutputList();
    in->setCurrentRow(0);
    out->setCurrentRow(in->count() > 1 ? 1 : 0);
    QLineEdit* box = view->InputBox();
    box->setFocus();
    box->setText(QStringLiteral("1"));
    box->end(false);
    QCoreApplication::processEvents();
    bool add = true;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        QTest::keyClick(box, add ? Qt::Key_5 : Qt::Key_Backspace);
        add = !add;
        const auto handled = std::chrono::steady_clock::now();
        QCoreApplication::processEvents();
        const auto painted = std::chrono::steady_clock::now();
        state.SetIterationTime(
            std::chrono::duration<double>((handlerOnly ? handled : painted) - start).count());
    }
    state.SetItemsProcessed(state.iterations());
    app.Window()->hide();
}

void BM_KeystrokeWidget(benchmark::State& state) {
    TypeIntoTheWindow(state, true);
}
BENCHMARK(BM_KeystrokeWidget)->UseManualTime();

void BM_KeystrokeWidgetPainted(benchmark::State& state) {
    TypeIntoTheWindow(state, false);
}
BENCHMARK(BM_KeystrokeWidgetPainted)->UseManualTime();

}  // namespace
