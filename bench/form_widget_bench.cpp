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
#include <memory>

#include "base/SettingsStore.h"
#include "bench/WidgetKeystrokes.h"
#include "gui/form/ConversionFormWidget.h"
#include "gui/form/QuickConvertBar.h"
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
    TypeDigitAndBackspace(state, field, handlerOnly, Qt::Key_0);
    if (bar->Answer()->text().isEmpty())
        state.SkipWithError("the quick field showed no answer");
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
