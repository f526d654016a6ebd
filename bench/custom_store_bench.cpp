// SPDX-License-Identifier: GPL-3.0-or-later

// The custom store at scale: importing a ".zvc" file of N custom units into a
// fresh per-user store, and the start-up that follows (open Vardimo.INI,
// build the catalogue, LoadCustomizations). Both should grow linearly in N.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "base/Preferences.h"
#include "base/SettingsStore.h"
#include "catalogue/UnitCatalog.h"
#include "models/ExportImport.h"

namespace {

namespace fs = std::filesystem;

constexpr int kUnitsPerCategory = 1000;

// A folder of its own, removed with the process's last benchmark.
const fs::path& WorkDir() {
    static const fs::path dir = [] {
        std::string pattern = (fs::temp_directory_path() / "vardimo-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("mkdtemp failed");
        return fs::path(pattern);
    }();
    return dir;
}

struct Cleanup {
    ~Cleanup() {
        std::error_code ec;
        fs::remove_all(WorkDir(), ec);
    }
} cleanup;

// N custom units in N / 1000 custom categories, as an export writes them:
// category lines first, factors in "%1.8g" form, one in three inverse.
fs::path ZvcFile(int units) {
    fs::path file = WorkDir() / ("units-" + std::to_string(units) + ".zvc");
    if (fs::exists(file))
        return file;
    std::string bytes;
    int categories = (units + kUnitsPerCategory - 1) / kUnitsPerCategory;
    for (int c = 0; c < categories; ++c)
        bytes += "$Custom category " + std::to_string(c) + "\r\r\n";
    for (int u = 0; u < units; ++u) {
        bytes += "#custom unit " + std::to_string(u) + "@Custom category " +
                 std::to_string(u / kUnitsPerCategory) + "?val=" + std::to_string(u + 1) +
                 ".2345678?i=" + (u % 3 == 0 ? "1" : "0") + "\r\r\n";
    }
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

void BM_Import(benchmark::State& state) {
    const int units = static_cast<int>(state.range(0));
    fs::path file = ZvcFile(units);
    fs::path ini = WorkDir() / "import.INI";
    Preferences prefs;
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove(ini);
        {
            FileSettingsStore store(ini);
            UnitCatalog catalog(store);
            state.ResumeTiming();
            ImportResult result = ImportCustomConversions(catalog, file);
            state.PauseTiming();
            if (!result.ok || result.unitsAdded != static_cast<std::size_t>(units))
                state.SkipWithError("import did not add every unit");
        }
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * units);
}
BENCHMARK(BM_Import)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Vardimo.INI holding N custom units, written by an import.
fs::path StoreFile(int units) {
    fs::path ini = WorkDir() / ("startup-" + std::to_string(units) + ".INI");
    if (!fs::exists(ini)) {
        FileSettingsStore store(ini);
        Preferences prefs;
        UnitCatalog catalog(store);
        ImportCustomConversions(catalog, ZvcFile(units));
    }
    return ini;
}

void BM_StartupLoad(benchmark::State& state) {
    const int units = static_cast<int>(state.range(0));
    fs::path ini = StoreFile(units);
    Preferences prefs;
    for (auto _ : state) {
        auto store = std::make_unique<FileSettingsStore>(ini);
        prefs.Load(*store);
        auto catalog = std::make_unique<UnitCatalog>(*store);
        catalog->LoadCustomizations();
        benchmark::DoNotOptimize(catalog->CategoryCount());
        // Freeing it all is the process's exit, not its start.
        state.PauseTiming();
        catalog.reset();
        store.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * units);
}
BENCHMARK(BM_StartupLoad)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Removing one custom category of 1000 units deletes 1000 stored entries
// in one batch, from a store of N units.
void BM_RemoveCategory(benchmark::State& state) {
    const int units = static_cast<int>(state.range(0));
    fs::path source = StoreFile(units);
    fs::path ini = WorkDir() / "remove.INI";
    for (auto _ : state) {
        state.PauseTiming();
        fs::copy_file(source, ini, fs::copy_options::overwrite_existing);
        {
            FileSettingsStore store(ini);
            Preferences prefs;
            UnitCatalog catalog(store);
            catalog.LoadCustomizations();
            state.ResumeTiming();
            CatalogResult result = catalog.RemoveCategory("Custom category 0");
            state.PauseTiming();
            if (result != CatalogResult::Done)
                state.SkipWithError("the category was not removed");
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RemoveCategory)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
