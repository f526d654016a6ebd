// FormatResult into the caller's buffer against a bare std::to_chars of the
// same values into a buffer: the cost of the three-digit exponent and the
// format switch on top of the conversion. Half of the values need an
// exponent in AutoFormat, as results of very large and very small units do.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdio>
#include <vector>

#include "base/ResultText.h"

namespace {

const std::vector<double>& Values() {
    static const std::vector<double> values = {// written without an exponent by "%1.8g"
                                               123.4567897689834, 3.2808398950131235, 0.748727164,
                                               -17.777777777777, 1.0 / 3.0, 2.54, 9.80665, 5280.0,
                                               // written with one
                                               1e-5, 6.02214076e23, 1.602176634e-19, 123456789012.0,
                                               -4.4482216e-9, 2.99792458e8 * 3600, 1.0 / 7e12,
                                               9.4607304725808e15};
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
