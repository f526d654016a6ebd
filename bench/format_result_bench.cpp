// SPDX-License-Identifier: GPL-3.0-or-later

// FormatResult into the caller's buffer against a bare std::to_chars of the
// same values into a buffer: the cost of the three-digit exponent and the
// format switch on top of the conversion. The values are 1,024 random results,
// of random length and in a random order, so that the branch predictor cannot
// learn them (sixteen fixed values in one order were learnt: 1.13x to_chars
// against 1.21x on random ones). Half of them need an exponent in AutoFormat,
// as results of very large and very small units do.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

#include "base/ResultText.h"

namespace {

// The same values in every run (a fixed seed): a sign, 1 to 17 significant
// digits and a power of ten from 1e-12 to 1e11, of which "%1.8g" writes those
// below 1e-4 or from 1e8 on with an exponent.
const std::vector<double>& Values() {
    static const std::vector<double> values = [] {
        std::mt19937_64 random(20270104);
        std::uniform_real_distribution<double> mantissa(1.0, 10.0);
        std::uniform_int_distribution<int> digits(1, 17);
        std::uniform_int_distribution<int> exponent(-12, 11);
        std::bernoulli_distribution negative(0.25);
        std::vector<double> made;
        made.reserve(1024);
        while (made.size() < 1024) {
            const double scale = std::pow(10.0, digits(random) - 1);
            const double m = std::round(mantissa(random) * scale) / scale;
            const double v = m * std::pow(10.0, exponent(random));
            made.push_back(negative(random) ? -v : v);
        }
        return made;
    }();
    return values;
}

void BM_FormatResult(benchmark::State& state) {
    const int format = static_cast<int>(state.range(0));
    char buffer[kFormattedDoubleCapacity];
    for (auto _ : state) {
        for (double v : Values()) {
            char* end = FormatResultTo(buffer, buffer + sizeof buffer, v, format, 5);
            benchmark::DoNotOptimize(end);
            benchmark::ClobberMemory();
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(Values().size()));
}
BENCHMARK(BM_FormatResult)->Arg(0)->Arg(1)->Arg(2);

void BM_ToChars(benchmark::State& state) {
    const int format = static_cast<int>(state.range(0));
    const auto fmt = format == 0   ? std::chars_format::general
                     : format == 1 ? std::chars_format::scientific
                                   : std::chars_format::fixed;
    const int precision = format == 0 ? 8 : 5;
    char buffer[kFormattedDoubleCapacity];
    for (auto _ : state) {
        for (double v : Values()) {
            auto r = std::to_chars(buffer, buffer + sizeof buffer, v, fmt, precision);
            benchmark::DoNotOptimize(r.ptr);
            benchmark::ClobberMemory();
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(Values().size()));
}
BENCHMARK(BM_ToChars)->Arg(0)->Arg(1)->Arg(2);

void BM_Snprintf(benchmark::State& state) {
    const int format = static_cast<int>(state.range(0));
    const char* fmt = format == 0 ? "%1.8g" : format == 1 ? "%1.*e" : "%1.*f";
    char buffer[kFormattedDoubleCapacity];
    for (auto _ : state) {
        for (double v : Values()) {
            int n = format == 0 ? std::snprintf(buffer, sizeof buffer, fmt, v)
                                : std::snprintf(buffer, sizeof buffer, fmt, 5, v);
            benchmark::DoNotOptimize(n);
            benchmark::ClobberMemory();
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(Values().size()));
}
BENCHMARK(BM_Snprintf)->Arg(0)->Arg(1)->Arg(2);

// The string form the output box used before it formatted in place, for
// scale.
void BM_FormatResultString(benchmark::State& state) {
    const int format = static_cast<int>(state.range(0));
    for (auto _ : state) {
        for (double v : Values())
            benchmark::DoNotOptimize(FormatResult(v, format, 5));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(Values().size()));
}
BENCHMARK(BM_FormatResultString)->Arg(0)->Arg(1)->Arg(2);

}  // namespace

BENCHMARK_MAIN();
