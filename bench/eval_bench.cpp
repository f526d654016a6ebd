// SPDX-License-Identifier: GPL-3.0-or-later

// The expression evaluator against muParser on the input-box corpus
// (VARDIMO_BENCH_CORPUS/expressions.txt), one benchmark per line and
// evaluator. The input box changes on every keystroke, so each call does the
// whole work: our full form on the text; for muParser SetExpr and one Eval on
// a parser built once, with pi, e and pow defined as the corpus uses them.
//
// Modes besides the Google Benchmark run:
//   eval_bench --check                 both values of every line
//   eval_bench --measure=IMPL:LINE:N   N calls of IMPL (vardimo or muparser)
//                                      on corpus line LINE (1-based) inside
//                                      vardimo_measured_calls, after one
//                                      warm-up call: for callgrind's
//                                      --toggle-collect (bench/eval_callgrind.sh)
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "evaluator/Evaluator.h"

#ifdef VARDIMO_HAVE_MUPARSER
#include <muParser.h>
#endif

namespace {

std::vector<std::string> ReadCorpus() {
    std::ifstream in(std::string(VARDIMO_BENCH_CORPUS) + "/expressions.txt");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty())
            lines.push_back(line);
    }
    if (lines.empty()) {
        std::fprintf(stderr, "no corpus at %s/expressions.txt\n", VARDIMO_BENCH_CORPUS);
        std::exit(2);
    }
    return lines;
}

double EvalVardimo(const std::string& text) {
    int code = 0;
    return eval_math_expression_xyzt(text.c_str(), 0, 0, 0, 0, code, 0);
}

#ifdef VARDIMO_HAVE_MUPARSER
double Pow(double a, double b) {
    return std::pow(a, b);
}

mu::Parser& MuParser() {
    static mu::Parser parser;
    static const bool defined = [] {
        parser.DefineConst("pi", 3.141592653589793);
        parser.DefineConst("e", 2.718281828459045);
        parser.DefineFun("pow", Pow);
        return true;
    }();
    static_cast<void>(defined);
    return parser;
}

double EvalMuParser(const std::string& text) {
    mu::Parser& parser = MuParser();
    try {
        parser.SetExpr(text);
        return parser.Eval();
    } catch (const mu::Parser::exception_type&) {
        return std::nan("");
    }
}
#endif

using Evaluator = double (*)(const std::string&);

Evaluator Implementation(std::string_view name) {
    if (name == "vardimo")
        return EvalVardimo;
#ifdef VARDIMO_HAVE_MUPARSER
    if (name == "muparser")
        return EvalMuParser;
#endif
    return nullptr;
}

}  // namespace

// A plain name for callgrind's --toggle-collect: only what runs inside is counted.
extern "C" [[gnu::noinline]] void vardimo_measured_calls(Evaluator evaluate,
                                                         const std::string* text, int calls) {
    for (int i = 0; i < calls; ++i)
        benchmark::DoNotOptimize(evaluate(*text));
}

int main(int argc, char** argv) {
    const std::vector<std::string> corpus = ReadCorpus();
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--check") {
            for (std::size_t n = 0; n < corpus.size(); ++n) {
                int code = 0;
                const double ours =
                    eval_math_expression_xyzt(corpus[n].c_str(), 0, 0, 0, 0, code, 0);
#ifdef VARDIMO_HAVE_MUPARSER
                const double theirs = EvalMuParser(corpus[n]);
#else
                const double theirs = std::nan("");
#endif
                std::printf("%zu\t%zu\t%d\t%.17g\t%.17g\n", n + 1, corpus[n].size(), code, ours,
                            theirs);
            }
            return 0;
        }
        if (arg.rfind("--measure=", 0) == 0) {
            // IMPL:LINE:N
            const std::string request(arg.substr(10));
            const auto a = request.find(':');
            const auto b = request.find(':', a + 1);
            const Evaluator evaluate = Implementation(request.substr(0, a));
            const int line = std::atoi(request.substr(a + 1, b - a - 1).c_str());
            const int calls = std::atoi(request.substr(b + 1).c_str());
            if (evaluate == nullptr || line < 1 || line > static_cast<int>(corpus.size()) ||
                calls < 1) {
                std::fprintf(stderr, "bad --measure=%s\n", request.c_str());
                return 2;
            }
            const std::string& text = corpus[static_cast<std::size_t>(line - 1)];
            benchmark::DoNotOptimize(evaluate(text));  // first-use costs stay outside
            vardimo_measured_calls(evaluate, &text, calls);
            return 0;
        }
    }

    for (std::size_t n = 0; n < corpus.size(); ++n) {
        const std::string* text = &corpus[n];
        std::string name = "Vardimo/";
        name += std::to_string(n + 1);
        benchmark::RegisterBenchmark(name.c_str(), [text](benchmark::State& state) {
            for (auto _ : state)
                benchmark::DoNotOptimize(EvalVardimo(*text));
        });
#ifdef VARDIMO_HAVE_MUPARSER
        name = "MuParser/";
        name += std::to_string(n + 1);
        benchmark::RegisterBenchmark(name.c_str(), [text](benchmark::State& state) {
            for (auto _ : state)
                benchmark::DoNotOptimize(EvalMuParser(*text));
        });
#endif
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
