// The web engine library: a page on Qt WebEngine's widget view.
#include <QLoggingCategory>
#include <QPointer>
#include <QUrl>
#include <QVariant>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <algorithm>

#include "platform/webengine/web_engine_page.h"

namespace webengine {
namespace {

// The widest the page may be: the content's scroll width, in CSS pixels.
constexpr const char* kContentWidthScript =
    "Math.max(document.documentElement ? document.documentElement.scrollWidth : 0,"
    "         document.body ? document.body.scrollWidth : 0)";
// How far a page may be zoomed out to fit.
constexpr double kSmallestZoom = 0.25;

class QtWebEnginePage : public Page {
 public:
  explicit QtWebEnginePage(QWidget* parent) : view_(makeView(parent)) {
    // A host that cannot be reached leaves the view empty, not the engine's
    // own error page.
    view_->settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    // A phone's page scrolls without bars of its own.
    view_->settings()->setAttribute(QWebEngineSettings::ShowScrollBars, false);
    view_->setContextMenuPolicy(Qt::NoContextMenu);
    QObject::connect(view_, &QWebEngineView::loadStarted, view_, [this] {
      loading_ = true;
      if (scalesPageToFit_) view_->setZoomFactor(1);
    });
    QObject::connect(view_, &QWebEngineView::loadFinished, view_, [this](bool ok) {
      loading_ = false;
      if (ok && scalesPageToFit_) fitToWidth();
      if (onLoadFinished_) onLoadFinished_(ok);
    });
  }
  ~QtWebEnginePage() override { delete view_.data(); }

  QWidget* widget() const override { return view_; }
  void load(const std::string& url) override { view_->load(QUrl(QString::fromStdString(url))); }
  bool canGoBack() const override { return view_ && view_->history()->canGoBack(); }
  void goBack() override { view_->back(); }
  std::string url() const override { return view_ ? view_->url().toString().toStdString() : std::string(); }
  bool isLoading() const override { return loading_; }
  void setScalesPageToFit(bool scales) override { scalesPageToFit_ = scales; }
  void setLoadFinishedHandler(std::function<void(bool)> handler) override { onLoadFinished_ = std::move(handler); }
  void runJavaScript(const std::string& script, std::function<void(const std::string&)> done) override {
    QPointer<QWebEngineView> alive = view_.data();
    view_->page()->runJavaScript(QString::fromStdString(script), [alive, done](const QVariant& result) {
      if (alive && done) done(result.isValid() ? result.toString().toStdString() : std::string());
    });
  }

 private:
  static QWebEngineView* makeView(QWidget* parent) {
    // The engine describes its graphics set-up at length when it starts;
    // that is not for the app's console.
    static const bool quiet = [] {
      QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false"));
      return true;
    }();
    (void)quiet;
    return new QWebEngineView(parent);
  }
  void fitToWidth() {
    QPointer<QWebEngineView> alive = view_.data();
    view_->page()->runJavaScript(QString::fromLatin1(kContentWidthScript), [alive](const QVariant& result) {
      if (!alive) return;
      double content = result.toDouble();
      double width = alive->width();
      if (content > width && width > 0) alive->setZoomFactor(std::max(kSmallestZoom, width / content));
    });
  }

  QPointer<QWebEngineView> view_;
  bool scalesPageToFit_ = false;
  bool loading_ = false;
  std::function<void(bool)> onLoadFinished_;
};

}  // namespace
}  // namespace webengine

extern "C" __attribute__((visibility("default"))) webengine::Page* velmo_make_web_engine_page(QWidget* parent) {
  return new webengine::QtWebEnginePage(parent);
}
