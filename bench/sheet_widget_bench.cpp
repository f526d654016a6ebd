// SPDX-License-Identifier: GPL-3.0-or-later

// One keystroke on the first line of a 1,000-line chain in the Worksheet
// pane of the real main window, offscreen: every line uses the one above, so
// every answer changes. Timed from the key event to the end of the repaint
// it posts (the editor's line and the answers that can be seen, into the
// offscreen backing store), and until the key is handled alone. Figures
// only; the window's goal is a frame, 16 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <fstream>
#include <memory>
#include <string>

#include "base/SettingsStore.h"
#include "bench/WidgetKeystrokes.h"
#include "gui/window/Application.h"
#include "gui/window/MainWindow.h"
#include "gui/worksheet/SheetEditor.h"
#include "gui/worksheet/WorksheetPane.h"
#include "models/CommandIds.h"
#include "models/WorksheetModel.h"

namespace {

void EditTheChain(benchmark::State& state, bool handlerOnly) {
    QTemporaryDir dir;
    // The recovery copy the typing writes goes here, not to the user's.
    qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("data")).toUtf8());
    const std::string file = dir.filePath(QStringLiteral("chain.sheet")).toStdString();
    {
        std::ofstream out(file);
        out << "x0 = 25 mm\n";
        for (int i = 1; i < 1000; ++i)
            out << "x" << i << " = x" << i - 1 << " * 1.001 + 1 mm\n";
    }
    Application app;
    app.Start(std::make_unique<MemorySettingsStore>());
    MainWindow* window = app.Window();
    window->OnCommand(Command::GoToWorksheet);
    WorksheetPane* pane = window->WorksheetDock();
    if (!pane->OpenFile(QString::fromStdString(file)) || pane->Model().LineCount() != 1000) {
        state.SkipWithError("the chain did not open");
        return;
    }
    SheetEditor* editor = pane->Editor();
    editor->setFocus();
    // After "25", before " mm".
    QTextCursor cursor(editor->document()->firstBlock());
    cursor.setPosition(7);
    editor->setTextCursor(cursor);
    QCoreApplication::processEvents();
    TypeDigitAndBackspace(state, editor, handlerOnly);
    window->hide();
}

void BM_SheetChainKeystroke(benchmark::State& state) {
    EditTheChain(state, true);
}
BENCHMARK(BM_SheetChainKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_SheetChainKeystrokePainted(benchmark::State& state) {
    EditTheChain(state, false);
}
BENCHMARK(BM_SheetChainKeystrokePainted)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
