// SPDX-License-Identifier: GPL-3.0-or-later

// Building the catalogue: every start of the program and of vardimo-cli
// enters the whole built-in table, so its cost is paid before the first
// conversion. The goal is well under a millisecond.
#include <benchmark/benchmark.h>

#include "base/Preferences.h"
#include "base/SettingsStore.h"
#include "catalogue/UnitCatalog.h"
#include "models/Session.h"
#include "support/CatalogTestSupport.h"

namespace {

void BM_BuildCatalogue(benchmark::State& state) {
    MemorySettingsStore store;
    Preferences prefs;
    for (auto _ : state) {
        UnitCatalog catalog(store);
        benchmark::DoNotOptimize(catalog.CategoryCount());
    }
}
BENCHMARK(BM_BuildCatalogue)->Unit(benchmark::kMicrosecond);

// One conversion on a built catalogue, for scale: select, set both units,
// convert and format.
void BM_ConvertOnce(benchmark::State& state) {
    MemorySettingsStore store;
    Preferences prefs;
    UnitCatalog catalog(store);
    Session session(catalog, store);
    for (auto _ : state) {
        session.SelectCategory("Distance");
        session.SetInputUnit("foot");
        session.SetOutputUnit("meter");
        benchmark::DoNotOptimize(ShownInCurrent(session, prefs, 1.0));
    }
}
BENCHMARK(BM_ConvertOnce);

}  // namespace

BENCHMARK_MAIN();
