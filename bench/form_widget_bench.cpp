// SPDX-License-Identifier: GPL-3.0-or-later

// One keystroke in the input box of the real main window, offscreen: the
// line edit's own handling, the model, the output box, both labels, the
// status pane and the panes that follow the form; with and without the
// repaint of what changed (into the offscreen backing store); and the same
// for a key in the quick field, answered beside it. Figures only.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <chrono>
#include <memory>

#include "base/SettingsStore.h"
#include "gui/form/ConversionFormWidget.h"
#include "gui/form/QuickConvertBar.h"
#include "gui/window/Application.h"
#include "gui/window/MainWindow.h"

namespace {

// key and Backspace in turn into box, each followed by the posted repaint,
// so that every key starts from a painted window. With handlerOnly the
// clock stops when the key event has been handled and the repaint runs off
// the clock.
void TypeKeys(benchmark::State& state, QLineEdit* box, Qt::Key key, bool handlerOnly) {
    bool add = true;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        QTest::keyClick(box, add ? key : Qt::Key_Backspace);
        add = !add;
        const auto handled = std::chrono::steady_clock::now();
        QCoreApplication::processEvents();
        const auto painted = std::chrono::steady_clock::now();
        state.SetIterationTime(
            std::chrono::duration<double>((handlerOnly ? handled : painted) - start).count());
    }
}

// "5" and Backspace in turn into the window's input box.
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
    TypeKeys(state, box, Qt::Key_5, handlerOnly);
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

// The same keys in the quick field beside the ribbon's tabs, the cursor
// after the first digit of "5 ft to m": "0" and Backspace in turn, each
// answered in the label beside the field ("50 ft → m = 15.24 m").
void TypeIntoTheQuickField(benchmark::State& state, bool handlerOnly) {
    Application app;
    app.Start(std::make_unique<MemorySettingsStore>());
    QuickConvertBar* bar = app.Window()->QuickConvertField();
    QLineEdit* field = bar->Field();
    field->setFocus();
    field->setText(QStringLiteral("5 ft to m"));
    field->setCursorPosition(1);
    QTest::keyClick(field, Qt::Key_0);  // the readers' indexes are built here
    QTest::keyClick(field, Qt::Key_Backspace);
    QCoreApplication::processEvents();
    TypeKeys(state, field, Qt::Key_0, handlerOnly);
    if (bar->Answer()->text().isEmpty())
        state.SkipWithError("the quick field showed no answer");
    state.SetItemsProcessed(state.iterations());
    app.Window()->hide();
}

void BM_QuickKeystrokeWidget(benchmark::State& state) {
    TypeIntoTheQuickField(state, true);
}
BENCHMARK(BM_QuickKeystrokeWidget)->UseManualTime();

void BM_QuickKeystrokeWidgetPainted(benchmark::State& state) {
    TypeIntoTheQuickField(state, false);
}
BENCHMARK(BM_QuickKeystrokeWidgetPainted)->UseManualTime();

}  // namespace
