// SPDX-License-Identifier: GPL-3.0-or-later

// The form's work for one keystroke in the input box, without widgets:
// evaluation, conversion, formatting, the four texts, the history record and
// the History pane's rows. Figures only; this never fails.
#include <benchmark/benchmark.h>

#include "base/ListOrder.h"
#include "base/Preferences.h"
#include "base/SettingsStore.h"
#include "catalogue/UnitCatalog.h"
#include "models/ConversionForm.h"
#include "models/HistoryRows.h"
#include "models/QuickConvert.h"
#include "models/Session.h"

namespace {

struct Form {
    MemorySettingsStore store;
    Preferences prefs;
    UnitCatalog catalog{store};
    Session session{catalog, store};
    ConversionForm form{session, prefs};
    std::vector<std::string> paneRows;

    Form(std::string_view category, std::string_view in, std::string_view out) {
        form.historyChanged = [this] { paneRows = HistoryRows(session); };
        form.SetShown(true);
        form.FillCategoryChooser();
        form.PickCategory(FindPrefix(form.Categories(), category));
        form.SelectUnitRows(FindPrefix(form.Units(), in), FindPrefix(form.Units(), out));
    }
};

// Typing "1234.5" and deleting it again, one character at a time.
void BM_KeystrokeModel(benchmark::State& state) {
    Form f("Distance", "meter", "foot");
    const std::string full = "1234.5";
    std::size_t length = 1;
    bool growing = true;
    for (auto _ : state) {
        benchmark::DoNotOptimize(f.form.EditInput(full.substr(0, length)));
        if (growing ? ++length == full.size() : --length == 1)
            growing = !growing;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_KeystrokeModel);

void BM_KeystrokeNumbers(benchmark::State& state) {
    Form f("Numbers", "base-16", "base-02");
    const std::string texts[] = {"f", "ff", "ff0", "ff"};
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(f.form.EditInput(texts[i++ % 4]));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_KeystrokeNumbers);

// A key in the quick field: the phrase read by both readers and the
// preview beside the field, the form untouched.
void BM_QuickKeystrokeModel(benchmark::State& state) {
    Form f("Distance", "meter", "foot");
    QuickConvert quick(f.session, f.form, f.prefs);
    const std::string texts[] = {"5 ft to m", "50 ft to m"};
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(quick.Type(texts[i++ % 2]).shown.size());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_QuickKeystrokeModel);

}  // namespace

BENCHMARK_MAIN();
