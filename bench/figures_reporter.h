#pragma once
// The benchmarks here compare runs of one benchmark made in the same process
// run (a small case against a large one). This reporter keeps each run's
// figures and, after the usual table, hands them to a summary that prints
// the comparison.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <utility>

namespace bench {

struct RunFigures {
  double realTime = 0;  // per iteration, in the benchmark's unit
  std::map<std::string, double> counters;
};
// By benchmark name ("Name/arg"); of repeated runs, the fastest.
using Figures = std::map<std::string, RunFigures>;

class FiguresReporter : public benchmark::ConsoleReporter {
 public:
  explicit FiguresReporter(std::function<void(const Figures&)> summary) : summary_(std::move(summary)) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const auto& run : runs) {
      if (run.run_type != Run::RT_Iteration) continue;
      double time = run.GetAdjustedRealTime();
      auto [it, added] = figures_.try_emplace(run.benchmark_name());
      if (!added && it->second.realTime <= time) continue;
      it->second.realTime = time;
      for (const auto& [name, counter] : run.counters) it->second.counters[name] = counter.value;
    }
    ConsoleReporter::ReportRuns(runs);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    if (summary_) summary_(figures_);
  }

 private:
  std::function<void(const Figures&)> summary_;
  Figures figures_;
};

// "<label>: X times (<goal>)" for the real times of two runs; nothing when
// either is missing.
inline void printTimeRatio(const Figures& figures, const std::string& large, const std::string& small,
                           const char* label, const char* goal) {
  auto l = figures.find(large), s = figures.find(small);
  if (l == figures.end() || s == figures.end() || s->second.realTime <= 0) return;
  std::printf("%s: %.2f times (%s)\n", label, l->second.realTime / s->second.realTime, goal);
}

// The main of a benchmark program with a summary after its table.
inline int runBenchmarks(int argc, char** argv, std::function<void(const Figures&)> summary) {
  benchmark::Initialize(&argc, argv);
  FiguresReporter reporter(std::move(summary));
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}

}  // namespace bench
