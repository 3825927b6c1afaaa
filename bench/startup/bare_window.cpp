// The start-up and memory baseline: a bare Qt window of the phone's size.
// With VELMO_BENCH_FIRST_FRAME set it reports the time of its first frame
// since the process started, then ends; without, it stays open.
#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <chrono>
#include <cstdlib>
#include <string>

static double msSinceProcessStart() {
  // The benchmark passes the launch time (ns since the epoch) in the
  // environment, so the time counts from just before the process began.
  const char* t0 = std::getenv("VELMO_BENCH_T0");
  if (!t0) return -1;
  auto now = std::chrono::system_clock::now().time_since_epoch();
  double nowNs = static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
  return (nowNs - std::atof(t0)) / 1e6;
}

class Bare : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter(this).fillRect(rect(), Qt::white);
    static bool first = true;
    if (first && qEnvironmentVariableIsSet("VELMO_BENCH_FIRST_FRAME")) {
      first = false;
      std::printf("first frame %.1f ms\n", msSinceProcessStart());
      std::fflush(stdout);
      QTimer::singleShot(0, [] { QCoreApplication::quit(); });
    }
  }
};

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  Bare w;
  w.setFixedSize(375, 667);
  w.show();
  return app.exec();
}
