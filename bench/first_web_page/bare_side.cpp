// The baseline of the first-web-page benchmark: a bare Qt program with a
// window of the phone's size that, once settled, shows the same page in a Qt
// WebEngine view of the same size as the app's; timed from making the view
// until the page is drawn. The engine's libraries are linked, so they are
// loaded before the clock starts.
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QUrl>
#include <QWebEngineView>
#include <QWidget>
#include <cstdio>

#include "drawn_probe.h"

namespace {

using firstpage::finish;

void pollDrawn(QWebEngineView* view) {
  view->page()->runJavaScript(QString::fromLatin1(firstpage::kReadFlag), [view](const QVariant& drawn) {
    if (drawn.toString() == QLatin1String("yes")) {
      firstpage::finishDrawn();
    } else {
      QTimer::singleShot(firstpage::kPollMs, view, [view] { pollDrawn(view); });
    }
  });
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s URL\n", argv[0]);
    return 2;
  }
  QApplication app(argc, argv);
  const QUrl url(QString::fromLocal8Bit(argv[1]));
  QWidget window;
  window.setFixedSize(375, 667);
  window.show();
  QTimer::singleShot(firstpage::kSettleMs, [&] {
    firstpage::clock.start();
    auto* view = new QWebEngineView(&window);
    view->setGeometry(0, 64, 375, 603);
    QObject::connect(view, &QWebEngineView::loadFinished, view, [view](bool ok) {
      if (!ok) return finish("the page did not load");
      view->page()->runJavaScript(QString::fromLatin1(firstpage::kRaiseFlagAfterFrames));
      pollDrawn(view);
    });
    view->load(url);
    view->show();
  });
  return app.exec();
}
