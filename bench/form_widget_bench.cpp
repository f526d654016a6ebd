// One keystroke in the input box of the real main window, offscreen: the
// line edit's own handling, the model, the output box, both labels, the
// status pane and the panes that follow the form, then the repaint of what
// changed (into the offscreen backing store). Figures only.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <memory>

#include "base/SettingsStore.h"
#include "gui/Application.h"
#include "gui/ConversionFormWidget.h"
#include "gui/MainWindow.h"

namespace {

void BM_KeystrokeWidget(benchmark::State& state) {
    Application app;
    app.InitInstance(std::make_unique<MemorySettingsStore>());
    ConversionFormWidget* view = app.Window()->View();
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
        if (add)
            QTest::keyClick(box, Qt::Key_5);
        else
            QTest::keyClick(box, Qt::Key_Backspace);
        add = !add;
        // The repaint is posted: a keystroke is done once it is painted.
        QCoreApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations());
    app.Window()->hide();
}
BENCHMARK(BM_KeystrokeWidget);

}  // namespace
