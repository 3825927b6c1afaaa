// The delivery query's two costs that grow with the answer:
//
// - Showing the delivery detail screen's first screenful for an answer of
//   1,000 orders with 20 tracks each against one of a single order with 20
//   tracks. The table is virtual, so the time should hardly depend on the
//   number of orders: the goal is at most 1.5 times. Timed: the screen made,
//   the two lists handed over, the push onto a navigation stack in a window,
//   and the layout and drawing of what is in view. Not timed: the copy of the
//   lists that each run hands over, and their release with the screen.
// - Turning the answer into records and track lists, per order, for 10 to
//   10,000 orders of 20 tracks. The goal is linear: the same time per order
//   as for 10 orders.
#include <benchmark/benchmark.h>

#include "bench_window.h"
#include "figures_reporter.h"

#include <cstdio>
#include <map>
#include <string>

#include "platform/net/json_value.h"
#include "tracking/delivery_answer.h"
#include "tracking/pscx_detail_controller.h"

namespace {

constexpr int kTracksPerOrder = 20;

JsonValue answerWithOrders(int orders) {
  std::string text = "[";
  for (int i = 0; i < orders; ++i) {
    if (i > 0) text += ',';
    text += R"({"logisticsNo": "PS26113)" + std::to_string(100000 + i) + R"(", "orderNo": "3301880011",
      "singleType": "送货", "stationName": "大理", "coopName": "大理苍洱物流有限公司", "truckNo": "云L3A726",
      "driverName": "段志强", "driverMobile": "13887261045", "tracks": [)";
    for (int t = 0; t < kTracksPerOrder; ++t) {
      if (t > 0) text += ',';
      text += R"({"error": "正常", "linkName": "送货", "info": "车辆已到达第)" + std::to_string(t) +
              R"(个卸货点", "finishTime": "2026-11-30 12:)" + std::to_string(10 + t) + R"(:00"})";
    }
    text += "]}";
  }
  text += "]";
  return JsonValue::parse(text).value();
}

void ShowDeliveryDetailFirstScreenful(benchmark::State& state) {
  auto nav = bench::benchNavigation();
  const DeliveryOrders orders = deliveryOrders(answerWithOrders(static_cast<int>(state.range(0)))).value();
  std::size_t rowsInView = 0;
  for (auto _ : state) {
    state.PauseTiming();
    DeliveryOrders copy = orders;
    state.ResumeTiming();

    auto detail = std::make_shared<PscxDetailController>();
    detail->List = std::move(copy.List);
    detail->trackList = std::move(copy.trackList);
    bench::pushAndDraw(nav, detail);

    state.PauseTiming();
    rowsInView = detail->TracktableView->visibleCells().size();
    detail.reset();
    bench::popAndSettle(nav);
    state.ResumeTiming();
  }
  state.counters["rows_in_view"] = static_cast<double>(rowsInView);
  state.counters["orders"] = static_cast<double>(orders.List.size());
}
BENCHMARK(ShowDeliveryDetailFirstScreenful)->Arg(1)->Arg(1000)->Unit(benchmark::kMillisecond);

void ConvertDeliveryAnswer(benchmark::State& state) {
  const int orders = static_cast<int>(state.range(0));
  const JsonValue answer = answerWithOrders(orders);
  for (auto _ : state) {
    auto converted = deliveryOrders(answer);
    benchmark::DoNotOptimize(converted);
  }
  state.counters["per_order"] =
      benchmark::Counter(orders, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(ConvertDeliveryAnswer)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::runBenchmarks(argc, argv, [](const bench::Figures& f) {
    bench::printTimeRatio(f, "ShowDeliveryDetailFirstScreenful/1000", "ShowDeliveryDetailFirstScreenful/1",
                          "first screenful, 1,000 orders against 1", "goal: at most 1.5");
    std::map<double, double> perOrder;
    for (const auto& [name, run] : f) {
      if (name.rfind("ConvertDeliveryAnswer/", 0) != 0) continue;
      const double orders = std::stod(name.substr(name.rfind('/') + 1));
      perOrder[orders] = run.realTime / orders;
    }
    if (perOrder.size() < 2) return;
    const auto& [fewOrders, fewTime] = *perOrder.begin();
    for (const auto& [orders, time] : perOrder) {
      if (orders == fewOrders) continue;
      std::printf("conversion, time per order, %.0f orders against %.0f: %.2f (1.00 is linear)\n", orders, fewOrders,
                  time / fewTime);
    }
  });
}
