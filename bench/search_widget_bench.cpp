// SPDX-License-Identifier: GPL-3.0-or-later

// Typing in the Search Units box of the real main window, offscreen, with
// 100,000 custom units in the store: the search's filter step, the list
// view's reset, layout and repaint, per keystroke. Also the filter step of
// the model alone. Figures only.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <memory>
#include <string>

#include "base/Preferences.h"
#include "base/SettingsStore.h"
#include "catalogue/UnitCatalog.h"
#include "gui/panes/SearchUnitsPane.h"
#include "gui/window/Application.h"
#include "gui/window/MainWindow.h"
#include "models/UnitSearch.h"

namespace {

constexpr int kUnits = 100000;
constexpr int kUnitsPerCategory = 1000;

// As an import of bench/custom_store_bench.cpp's file leaves the store.
std::unique_ptr<SettingsStore> StoreOfCustomUnits() {
    auto store = std::make_unique<MemorySettingsStore>();
    store->BeginBatch();
    for (int c = 0; c < kUnits / kUnitsPerCategory; ++c)
        store->WriteString(settings::kCustomCategoriesSection,
                           "Custom category " + std::to_string(c), "");
    for (int u = 0; u < kUnits; ++u) {
        store->WriteString(settings::kCustomUnitsSection,
                           StoredUnitKey("custom unit " + std::to_string(u),
                                         "Custom category " + std::to_string(u / kUnitsPerCategory),
                                         u + 1.2345678, u % 3 == 0),
                           "");
    }
    store->CommitBatch();
    return store;
}

// What a user types: the first key looks at every row, the rest narrow.
const QString kTyped = QStringLiteral("unit 4711");

// The main window on that store, the Search Units pane in front, its box
// focused.
struct SearchWindow {
    Application app;
    SearchUnitsWidget* search = nullptr;
    QLineEdit* edit = nullptr;

    SearchWindow() {
        app.Start(StoreOfCustomUnits());
        SearchUnitsPane* pane = app.Window()->SearchPane();
        pane->raise();
        search = pane->Search();
        edit = search->Edit();
        edit->setFocus();
        QApplication::processEvents();
    }
    ~SearchWindow() { app.Window()->hide(); }
};

void BM_SearchTypingWidget(benchmark::State& state) {
    SearchWindow window;
    SearchUnitsWidget* search = window.search;
    QLineEdit* edit = window.edit;
    for (auto _ : state) {
        state.PauseTiming();
        edit->clear();
        search->Filter(QString());
        QApplication::processEvents();
        state.ResumeTiming();
        for (QChar key : kTyped) {
            QTest::keyClick(edit, key.toLatin1());
            // The view's delayed layout and the repaint of what it shows.
            QApplication::processEvents();
        }
    }
    state.counters["rows"] = static_cast<double>(search->Model().EntryCount());
    state.SetItemsProcessed(state.iterations() * kTyped.size());
}
BENCHMARK(BM_SearchTypingWidget)->Unit(benchmark::kMillisecond);

// Backspace widens (every row looked at again), the next key narrows.
void BM_SearchBackspaceWidget(benchmark::State& state) {
    SearchWindow window;
    QLineEdit* edit = window.edit;
    QTest::keyClicks(edit, QStringLiteral("unit 4"));
    QApplication::processEvents();
    bool add = true;
    for (auto _ : state) {
        QTest::keyClick(edit, add ? Qt::Key_7 : Qt::Key_Backspace);
        QApplication::processEvents();
        add = !add;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SearchBackspaceWidget)->Unit(benchmark::kMillisecond);

// The filter step alone, the same keys typed into the model.
void BM_SearchTypingModel(benchmark::State& state) {
    auto store = StoreOfCustomUnits();
    Preferences prefs;
    prefs.Load(*store);
    UnitCatalog catalog(*store);
    catalog.LoadCustomizations();
    UnitSearch search;
    search.Build(catalog);
    const std::string typed = kTyped.toStdString();
    for (auto _ : state) {
        search.Filter("");
        for (std::size_t n = 1; n <= typed.size(); ++n)
            benchmark::DoNotOptimize(search.Filter(std::string_view(typed).substr(0, n)));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(typed.size()));
}
BENCHMARK(BM_SearchTypingModel)->Unit(benchmark::kMillisecond);

// The rows built from the catalogue: what the window does after its first
// paint (or at the first key typed before it).
void BM_SearchBuildModel(benchmark::State& state) {
    auto store = StoreOfCustomUnits();
    UnitCatalog catalog(*store);
    catalog.LoadCustomizations();
    UnitSearch search;
    for (auto _ : state) {
        search.Build(catalog);
        benchmark::DoNotOptimize(search.EntryCount());
    }
    state.counters["rows"] = static_cast<double>(search.EntryCount());
}
BENCHMARK(BM_SearchBuildModel)->Unit(benchmark::kMillisecond);

}  // namespace
