// SPDX-License-Identifier: GPL-3.0-or-later

// One keystroke in the real main window, offscreen, with the All Units pane
// shown on Distance (100 units): the form's own work plus the pane's rows
// recomputed and the changed list items rewritten. Figures only.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QTest>
#include <memory>

#include "base/SettingsStore.h"
#include "gui/form/ConversionFormWidget.h"
#include "gui/panes/AllUnitsPane.h"
#include "gui/window/Application.h"
#include "gui/window/MainWindow.h"

namespace {

void BM_AllUnitsPaneKeystroke(benchmark::State& state) {
    Application app;
    app.Start(std::make_unique<MemorySettingsStore>());
    MainWindow* frame = app.Window();
    ConversionFormWidget* view = frame->Form();
    const int row = view->Chooser()->findText(QStringLiteral("Distance"));
    view->Chooser()->setCurrentIndex(row);
    emit view->Chooser()->activated(row);
    view->InputList()->setCurrentRow(0);
    view->OutputList()->setCurrentRow(1);
    frame->AllUnitsDock()->raise();
    QLineEdit* box = view->InputBox();
    box->setFocus();
    box->setText(QStringLiteral("1"));
    box->end(false);
    bool add = true;
    for (auto _ : state) {
        QTest::keyClick(box, add ? Qt::Key_5 : Qt::Key_Backspace);
        add = !add;
    }
    state.counters["units"] = frame->AllUnitsDock()->List()->rowCount();
    state.SetItemsProcessed(state.iterations());
    frame->hide();
}
BENCHMARK(BM_AllUnitsPaneKeystroke);

}  // namespace
