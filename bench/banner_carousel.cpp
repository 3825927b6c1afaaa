// A turning banner costs the same with 400 pictures as with 4: the items are
// virtual, so only the one or two pictures in view have cells, and a tick
// scrolls one item and configures the cell that comes into view.
//
// Each run shows a 375 x 121 carousel (endless: 600 or 60,000 items) and
// turns it tick after tick, as its timer would. Prints the time per tick,
// the heap the turning carousel holds, the heap each tick leaves behind and
// the cells alive; then the ratios of 400 pictures against 4 (goal: at most
// 1.2 for time and for memory).
#include <benchmark/benchmark.h>

#include "bench_window.h"
#include "figures_reporter.h"
#include <malloc.h>

#include <QCoreApplication>
#include <cstdio>
#include <map>

#include "platform/ui/reusable_cell.h"
#include "platform/ui/screen.h"
#include "platform/ui/window.h"
#include "shell/cycle_picture_view.h"

namespace {

using bench::benchWindow;

double heapBytes() { return static_cast<double>(mallinfo2().uordblks); }

// The bundle's four banners, repeated to `n` names.
std::vector<std::string> pictureNames(int n) {
  std::vector<std::string> names;
  for (int i = 0; i < n; ++i) names.push_back(std::to_string(i % 4 + 1));
  return names;
}

void tick(CyclePictureView& banner) {
  banner.changePicture();
  ui::View::runLayoutPass();
  QCoreApplication::processEvents();
}

void TurningCarousel(benchmark::State& state) {
  auto window = benchWindow();
  malloc_trim(0);
  double before = heapBytes();
  auto banner = CyclePictureView::withLocalImages(ui::Rect(0, 0, 375, 121), pictureNames(static_cast<int>(state.range(0))));
  window->addSubview(banner);
  ui::View::runLayoutPass();
  QCoreApplication::processEvents();
  // Settle: the first turns make the cells the carousel keeps reusing.
  for (int i = 0; i < 10; ++i) tick(*banner);
  double held = heapBytes() - before;

  double start = heapBytes();
  for (auto _ : state) tick(*banner);
  double perTick = (heapBytes() - start) / static_cast<double>(state.iterations());

  state.counters["heap_kB"] = held / 1024;
  state.counters["heap_B_per_tick"] = perTick;
  state.counters["cells"] = static_cast<double>(banner->collectionView()->visibleCells().size());
  banner->removeFromSuperview();
}
BENCHMARK(TurningCarousel)->Arg(4)->Arg(400)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::runBenchmarks(argc, argv, [](const bench::Figures& f) {
    auto few = f.find("TurningCarousel/4"), many = f.find("TurningCarousel/400");
    if (few == f.end() || many == f.end() || few->second.realTime <= 0) return;
    double heapFew = few->second.counters.count("heap_kB") ? few->second.counters.at("heap_kB") : 0;
    double heapMany = many->second.counters.count("heap_kB") ? many->second.counters.at("heap_kB") : 0;
    if (heapFew <= 0) return;
    std::printf("400 pictures against 4: time per tick %.2f times, heap held %.2f times (goal: at most 1.2)\n",
                many->second.realTime / few->second.realTime, heapMany / heapFew);
  });
}
