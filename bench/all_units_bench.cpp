// SPDX-License-Identifier: GPL-3.0-or-later

// The All Units pane's rows for one keystroke, without widgets: the input
// read once and written in each of the 100 units of Distance, each value
// formatted as the output box formats it. Figures only; this never fails.
#include <benchmark/benchmark.h>

#include "base/ListOrder.h"
#include "base/Preferences.h"
#include "base/SettingsStore.h"
#include "catalogue/UnitCatalog.h"
#include "models/AllUnitsRows.h"
#include "models/ConversionForm.h"
#include "models/Session.h"

namespace {

struct Pane {
    MemorySettingsStore store;
    Preferences prefs;
    UnitCatalog catalog{store};
    Session session{catalog, store};
    ConversionForm form{session, prefs};
    AllUnitsRows rows;

    Pane(std::string_view category, std::string_view in) {
        form.SetShown(true);
        form.FillCategoryChooser();
        form.PickCategory(FindPrefix(form.Categories(), category));
        form.SelectUnitRows(FindPrefix(form.Units(), in), 0);
    }
};

// Typing "1234.5" and deleting it again; each step refills all rows.
void BM_AllUnitsRows(benchmark::State& state, const char* category, const char* unit) {
    Pane p(category, unit);
    const std::string full = "1234.5";
    std::size_t length = 1;
    bool growing = true;
    for (auto _ : state) {
        p.form.EditInput(full.substr(0, length));
        p.rows.Update(p.session, p.form, p.prefs);
        benchmark::DoNotOptimize(p.rows.Rows().data());
        if (growing ? ++length == full.size() : --length == 1)
            growing = !growing;
    }
    state.counters["units"] = static_cast<double>(p.rows.Rows().size());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(BM_AllUnitsRows, Distance100, "Distance", "meter");
BENCHMARK_CAPTURE(BM_AllUnitsRows, Numbers35, "Numbers", "base-10 (decimal)");

}  // namespace

BENCHMARK_MAIN();
