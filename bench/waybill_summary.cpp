// Building the waybill summary of an answer with 10 events on the way against
// one with 10,000. The work per event should stay the same (linear); the run
// ends with the ratio of the time per event, 10,000 against 10.
#include <benchmark/benchmark.h>

#include "figures_reporter.h"

#include <cstdio>
#include <map>
#include <string>

#include "cargo/waybill_summary.h"
#include "platform/net/json_value.h"

namespace {

JsonValue answerWithEvents(int events) {
  std::string text = R"({"dzcc": "K102", "fccc": "K101", "ch": "C64-4821", "fzhzzm": "北站",
    "dzhzzm": "南站", "xqslh": "XQ001", "ydid": "YD002", "jfsj": "2024-03-18 10:00",
    "xcwbsj": "2024-03-18 08:00", "xckssj": "2024-03-18 07:00", "ddsj": "2024-03-17 22:00",
    "fcsj": "2024-03-16 08:00", "cxsj": "2024-03-16 07:00", "zcsj": "2024-03-15 18:00",
    "kszcsj": "2024-03-15 14:00", "dwsj": "2024-03-15 09:00", "slsj": "2024-03-14 10:00",
    "hztbsj": "2024-03-13 16:00", "zcrq": "20240315", "zzxx": [)";
  for (int i = 0; i < events; ++i) {
    if (i > 0) text += ',';
    text += R"({"bgsj": "2024-03-16 )" + std::to_string(10 + i % 10) + R"(:00", "bgcz": "中站)" +
            std::to_string(i) + R"(", "bgxx": "货物已到达中站。"})";
  }
  text += "]}";
  return JsonValue::parse(text).value();
}

void BM_BuildWaybillSummary(benchmark::State& state) {
  const int events = static_cast<int>(state.range(0));
  const JsonValue answer = answerWithEvents(events);
  for (auto _ : state) {
    WaybillSummary summary = WaybillSummary::build(answer);
    benchmark::DoNotOptimize(summary);
  }
  state.counters["per_event"] =
      benchmark::Counter(events, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BuildWaybillSummary)->Arg(10)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

// Time per event of the largest answer against the smallest. The small
// answer also carries the fixed part (the twelve other rows and the header),
// so a ratio a little under 1 is linear too.
int main(int argc, char** argv) {
  return bench::runBenchmarks(argc, argv, [](const bench::Figures& f) {
    std::map<double, double> perEvent;
    for (const auto& [name, run] : f) {
      double events = std::stod(name.substr(name.rfind('/') + 1));
      perEvent[events] = run.realTime / events;
    }
    if (perEvent.size() < 2) return;
    const auto& [fewEvents, fewTime] = *perEvent.begin();
    const auto& [manyEvents, manyTime] = *perEvent.rbegin();
    std::printf("time per event, %.0f events against %.0f: %.2f (1.00 is linear)\n", manyEvents, fewEvents,
                manyTime / fewTime);
  });
}
