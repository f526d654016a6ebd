// SPDX-License-Identifier: GPL-3.0-or-later

// The worksheet's recalculation, in one warm process with the catalogue's
// names built: an edit of the first line of a 1,000-line chain (each line
// uses the one above, so every line is read again), a keystroke on the last
// line of that chain (one line read, the rest walked over), and reading a
// 100,000-line sheet whole. Goal: the chain's edit well under 10 ms, the
// window's share of a 16 ms frame.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "base/SettingsStore.h"
#include "catalogue/UnitCatalog.h"
#include "sheet/Worksheet.h"

namespace {

std::string Chain(std::size_t lines, const std::string& first) {
    std::string text = first;
    for (std::size_t i = 1; i < lines; ++i)
        text += "\nx" + std::to_string(i) + " = x" + std::to_string(i - 1) + " * 1.001 + 1 mm";
    return text;
}

// Each turn sets the sheet to the other of two texts.
void Alternate(benchmark::State& state, const std::string& a, const std::string& b) {
    MemorySettingsStore store;
    const UnitCatalog catalog(store);
    sheet::Worksheet sheet(catalog, 0, 8);
    sheet.SetText(a);
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        benchmark::DoNotOptimize(sheet.SetText(flip ? b : a).size());
    }
}

void BM_EditFirstLineOfChain(benchmark::State& state) {
    Alternate(state, Chain(1000, "x0 = 25 mm"), Chain(1000, "x0 = 26 mm"));
}
BENCHMARK(BM_EditFirstLineOfChain)->Unit(benchmark::kMillisecond);

void BM_EditLastLineOfChain(benchmark::State& state) {
    const std::string chain = Chain(1000, "x0 = 25 mm");
    Alternate(state, chain + "\nans to in", chain + "\nans to ft");
}
BENCHMARK(BM_EditLastLineOfChain)->Unit(benchmark::kMillisecond);

// Mostly independent lines, as a long sheet of notes and conversions is.
void BM_Read100kLines(benchmark::State& state) {
    MemorySettingsStore store;
    const UnitCatalog catalog(store);
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < 100000; ++i) {
        const std::string n = std::to_string(i);
        lines.push_back(i % 10 == 0  ? "# part " + n
                        : i % 3 == 0 ? "v" + n + " = " + n + " km / 2 h"
                                     : n + " ft to m");
    }
    for (auto _ : state) {
        sheet::Worksheet sheet(catalog, 0, 8);
        benchmark::DoNotOptimize(sheet.SetLines(lines).size());
    }
}
BENCHMARK(BM_Read100kLines)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
