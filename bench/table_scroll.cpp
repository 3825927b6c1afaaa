// Showing a table and scrolling it by one screen costs the same for 100,000
// rows as for 10: only the rows in view get cells. The table is 320 points
// high with rows of 64, so that 10 rows make two screens: both tables show
// five rows, then scroll one screen further in 16 steps, as a drag would.
//
// Prints the time of each, the cells each made, and the ratio of the long
// table's time to the short one's (the goal: at most 1.5).
#include <benchmark/benchmark.h>

#include "bench_window.h"
#include "figures_reporter.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <map>

#include "platform/ui/screen.h"
#include "platform/ui/table_view.h"
#include "platform/ui/window.h"

namespace {

constexpr double kRowHeight = 64;
constexpr ui::Rect kTableFrame{0, 64, 375, 320};

struct Rows : ui::TableViewDataSource {
  explicit Rows(int n) : count(n) {}
  int count;
  int numberOfRowsInSection(ui::TableView&, int) override { return count; }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, ui::IndexPath p) override {
    auto cell = table.dequeueReusableCell("row", p);
    cell->textLabel()->setText("第 " + std::to_string(p.row + 1) + " 行");
    return cell;
  }
};

using bench::benchWindow;

void ShowAndScrollOneScreen(benchmark::State& state) {
  auto window = benchWindow();
  auto source = std::make_shared<Rows>(static_cast<int>(state.range(0)));
  long cells = 0;
  for (auto _ : state) {
    long before = ui::ReusableCell::createdCount();
    auto table = std::make_shared<ui::TableView>(kTableFrame);
    table->setRowHeight(kRowHeight);
    table->registerClass<ui::TableViewCell>("row");
    table->setDataSource(source);
    window->addSubview(table);
    ui::View::runLayoutPass();
    QCoreApplication::processEvents();
    double screen = table->bounds().height();
    for (int step = 1; step <= 16; ++step) {
      table->setContentOffset({0, screen * step / 16});
      QCoreApplication::processEvents();
    }
    cells = ui::ReusableCell::createdCount() - before;
    table->removeFromSuperview();
  }
  state.counters["cells"] = static_cast<double>(cells);
}
BENCHMARK(ShowAndScrollOneScreen)->Arg(10)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::runBenchmarks(argc, argv, [](const bench::Figures& f) {
    bench::printTimeRatio(f, "ShowAndScrollOneScreen/100000", "ShowAndScrollOneScreen/10", "100,000 rows against 10 rows",
                          "goal: at most 1.5");
  });
}
