// SPDX-License-Identifier: GPL-3.0-or-later

// One keystroke in the input box of the real main window, offscreen: the
// line edit's own handling, the model, the output box, both labels, the
// status pane and the panes that follow the form; with and without the
// repaint of what changed (into the offscreen backing store). Figures only.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <memory>

#include "base/SettingsStore.h"
#include "bench/WidgetKeystrokes.h"
#include "gui/form/ConversionFormWidget.h"
#include "gui/window/Application.h"
#include "gui/window/MainWindow.h"

namespace {

// "5" and Backspace in turn into the window's input box; with handlerOnly
// timed until the output box holds the new text.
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
    TypeDigitAndBackspace(state, box, handlerOnly);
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
