// Showing the waybill detail screen's first screenful for an answer with
// 10,000 events on the way against one with 10. The timeline table is
// virtual, so the time should hardly depend on the number of events: the
// goal is at most 1.5 times.
//
// Timed: the scene made from the storyboard, the five header values and the
// rows handed over, the push onto a navigation stack in a window, and the
// layout and drawing of what is in view. Not timed: building the summary
// (bench/waybill_summary.cpp measures it) and the copy of the rows that each
// run hands over.
#include <benchmark/benchmark.h>

#include "bench_window.h"
#include "figures_reporter.h"

#include <cstdio>
#include <map>
#include <string>

#include "cargo/hwcx_detail_controller.h"
#include "cargo/waybill_summary.h"
#include "platform/net/json_value.h"
#include "platform/ui/screen.h"
#include "platform/ui/storyboard.h"

namespace {

WaybillSummary summaryWithEvents(int events) {
  std::string text = R"({"dzcc": "41026", "fccc": "X8321", "ch": "4852173", "fzhzzm": "昆明东",
    "dzhzzm": "大理", "xqslh": "XQ2611280017", "ydid": "3301880011", "jfsj": "2026-11-30 15:30:00",
    "xcwbsj": "2026-11-30 11:45:00", "xckssj": "2026-11-30 09:10:00", "ddsj": "2026-11-30 06:20:00",
    "fcsj": "2026-11-29 14:35:00", "cxsj": "2026-11-29 13:02:10", "zcsj": "2026-11-29 11:20:33",
    "kszcsj": "2026-11-29 08:40:12", "dwsj": "2026-11-29 08:05:00", "slsj": "2026-11-28 10:30:41",
    "hztbsj": "2026-11-28 09:12:05", "zcrq": "20261129", "zzxx": [)";
  for (int i = 0; i < events; ++i) {
    if (i > 0) text += ',';
    text += R"({"bgsj": "2026-11-29 )" + std::to_string(10 + i % 10) + R"(:00:00", "bgcz": "楚雄)" +
            std::to_string(i) + R"(", "bgxx": "货物已到达楚雄站，正在编组。"})";
  }
  text += "]}";
  return WaybillSummary::build(JsonValue::parse(text).value());
}

void ShowDetailFirstScreenful(benchmark::State& state) {
  auto nav = bench::benchNavigation();
  const WaybillSummary summary = summaryWithEvents(static_cast<int>(state.range(0)));
  auto board = ui::Storyboard::named("One");
  std::size_t rowsInView = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<StringRecord> rows = summary.List;
    state.ResumeTiming();

    auto detail = std::static_pointer_cast<HwcxDetailController>(board->instantiateViewController("hwcxDetail"));
    detail->YYH = summary.YYH;
    detail->YDH = summary.YDH;
    detail->DQZT = summary.DQZT;
    detail->FZ = summary.FZ;
    detail->DZ = summary.DZ;
    detail->List = std::move(rows);
    bench::pushAndDraw(nav, detail);

    state.PauseTiming();
    rowsInView = detail->detailTableView.lock()->visibleCells().size();
    detail.reset();  // the rows go with the screen, outside the timing
    bench::popAndSettle(nav);
    state.ResumeTiming();
  }
  state.counters["rows_in_view"] = static_cast<double>(rowsInView);
  state.counters["rows"] = static_cast<double>(summary.List.size());
}
BENCHMARK(ShowDetailFirstScreenful)->Arg(10)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::runBenchmarks(argc, argv, [](const bench::Figures& f) {
    bench::printTimeRatio(f, "ShowDetailFirstScreenful/10000", "ShowDetailFirstScreenful/10", "10,000 events against 10",
                          "goal: at most 1.5");
  });
}
