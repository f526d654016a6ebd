// SPDX-License-Identifier: GPL-3.0-or-later

// Reading a written conversion ("5 ft 11 in to cm") over the whole built-in
// catalogue and 1,000 custom units: the index is built once, so each word is
// a few hash look-ups, not a walk over the units. Goal: under 20 µs a phrase;
// a compound phrase read and evaluated by the unit-expression reader, under
// 5 µs.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "base/SettingsStore.h"
#include "catalogue/PhraseOutcome.h"
#include "catalogue/PhraseReader.h"
#include "catalogue/UnitCatalog.h"
#include "catalogue/UnitExpression.h"

namespace {

// The built-in table plus 1,000 custom units spread over five categories.
struct LargeCatalogue {
    LargeCatalogue() {
        const char* categories[] = {"Distance", "Mass", "Time", "Volume", "Energy"};
        for (int i = 0; i < 1000; ++i) {
            UnitCategory* category = catalog.FindCategory(categories[i % 5]);
            const std::string n = std::to_string(i);
            category->AddUnit("custom unit " + n, "cu" + n, 1.0 + i, 0, false, Origin::Custom,
                              Persistence::MemoryOnly);
        }
    }
    MemorySettingsStore store;
    UnitCatalog catalog{store};
};

// Everyday phrases and the ones that make the reader work: sums, primes,
// aliases, words of several categories settled by the target, a word asked
// about, custom units, a long unit name and an expression.
const std::vector<std::string> kPhrases = {
    "5 ft 11 in to cm",
    "60 mph in km/h",
    "6'2\" to cm",
    "1 h 30 min -> s",
    "2 lb 3 oz as kg",
    "98.6 °F to °C",
    "180 cm to ft in",
    "1 sq ft to sq in",
    "5 m to ft",
    "2 fm to m",
    "12 custom unit 417 to cu2",
    "3 British thermal unit (IT) to kJ",
    "2+3/4 feet to meters",
    "100 USD to EUR",
};

void BM_ReadPhrase(benchmark::State& state) {
    LargeCatalogue large;
    const PhraseReader reader(large.catalog);
    std::size_t i = 0;
    for (auto _ : state) {
        const PhraseReading r = reader.Read(kPhrases[i]);
        benchmark::DoNotOptimize(r.kind);
        i = (i + 1) % kPhrases.size();
    }
}
BENCHMARK(BM_ReadPhrase)->Unit(benchmark::kMicrosecond);

// The same, with the result text the output box would show.
void BM_ReadPhraseAndFormat(benchmark::State& state) {
    LargeCatalogue large;
    const PhraseReader reader(large.catalog);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(PhraseResultText(reader.Read(kPhrases[i]), 0, 5));
        i = (i + 1) % kPhrases.size();
    }
}
BENCHMARK(BM_ReadPhraseAndFormat)->Unit(benchmark::kMicrosecond);

// An unknown word: the nearest names are looked for among all the words, the
// one walk the reader makes, and only when it has failed.
void BM_UnknownWordSuggestions(benchmark::State& state) {
    LargeCatalogue large;
    const PhraseReader reader(large.catalog);
    for (auto _ : state)
        benchmark::DoNotOptimize(reader.Read("5 fet to metres").candidates.size());
}
BENCHMARK(BM_UnknownWordSuggestions)->Unit(benchmark::kMicrosecond);

// Building the index, paid once per catalogue state.
void BM_BuildPhraseIndex(benchmark::State& state) {
    LargeCatalogue large;
    for (auto _ : state) {
        const PhraseReader reader(large.catalog);
        benchmark::DoNotOptimize(&reader);
    }
}
BENCHMARK(BM_BuildPhraseIndex)->Unit(benchmark::kMicrosecond);

// Compound phrases for the unit-expression reader: products, quotients,
// powers, prefixes, arithmetic with quantities, temperatures, a mixed
// target, a reciprocal and a custom unit.
const std::vector<std::string> kExpressions = {
    "100 km / 2 h to mph",
    "5 kg * 9.80665 m/s^2 to N",
    "3 ft + 2 m to in",
    "(5 + 3) m to ft",
    "2 A * 3 Ω",
    "60 kWh / 8 h",
    "1 J/(kg K) to J/(kg °F)",
    "98.6 F to C",
    "100 Mbit/s to MB/s",
    "1 m⋅s⁻¹ to km/h",
    "1.8 m to ft in 1/16",
    "30 mile/gallon(US) to L/100km",
    "12 custom unit 417 to cu2",
    "sqrt(16 m^2) to ft",
};

// Reading and evaluating one compound phrase: words, parse, value and
// dimension, the answer's text and the reading. The index is built once.
void BM_ReadExpression(benchmark::State& state) {
    LargeCatalogue large;
    const CatalogUnitNames names(large.catalog);
    const UnitExpressionReader reader(names, 0, 8);
    std::size_t i = 0;
    for (auto _ : state) {
        const ExpressionReading r = reader.Read(kExpressions[i]);
        benchmark::DoNotOptimize(r.kind);
        i = (i + 1) % kExpressions.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ReadExpression)->Unit(benchmark::kMicrosecond);

// What a phrase costs the window: both readers and the choice between them.
void BM_ReadPhraseOutcome(benchmark::State& state) {
    LargeCatalogue large;
    const PhraseReader phrases(large.catalog);
    const CatalogUnitNames names(large.catalog);
    std::size_t i = 0;
    for (auto _ : state) {
        const PhraseOutcome a = ReadPhrase(phrases, names, kExpressions[i], nullptr, 0, 8);
        benchmark::DoNotOptimize(a.kind);
        i = (i + 1) % kExpressions.size();
    }
}
BENCHMARK(BM_ReadPhraseOutcome)->Unit(benchmark::kMicrosecond);

// Building the expression reader's index, paid once per catalogue state.
void BM_BuildExpressionIndex(benchmark::State& state) {
    LargeCatalogue large;
    for (auto _ : state) {
        const CatalogUnitNames names(large.catalog);
        benchmark::DoNotOptimize(&names);
    }
}
BENCHMARK(BM_BuildExpressionIndex)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
