/*
 * Hosts a web page's widget inside the view's own Qt widget. The page is created by the first
 * loadRequest that gets a page maker; until then setters only store their values, and queries
 * answer false or an empty string. Creation applies the stored values, and later resizes and inset
 * changes go through fitPageToView.
 */
#include "platform/ui/web_view.h"

#include "platform/ui/qt_bridge.h"
#include "platform/ui/web_engine_loader.h"
#include "platform/webengine/web_engine_page.h"

namespace ui {

// Keeps the engine's widget as large as the view.
class WebViewWidget : public qt::ViewWidget<QWidget> {
 public:
  explicit WebViewWidget(WebView* v) : ViewWidget(v), webView_(v) {}
  void forgetWebView() { webView_ = nullptr; }

 protected:
  void resizeEvent(QResizeEvent* e) override {
    QWidget::resizeEvent(e);
    if (webView_) webView_->fitPageToView();
  }

 private:
  WebView* webView_;
};

WebView::WebView(Rect frame) : View(new WebViewWidget(this), frame) { setBackgroundColor(Color::white()); }

WebView::~WebView() {
  // From here on, a resize event during teardown no longer calls into this partly destroyed view.
  static_cast<WebViewWidget*>(qwidget())->forgetWebView();
  // The engine's widget goes before the view's own widget, its parent.
  page_.reset();
}

void WebView::fitPageToView() {
  if (!page_) return;
  // Relative to this view's widget, so the frame's origin is left out. A 375 by 667 view with
  // insets of 64 at the top and 49 at the bottom gives the page (0, 64, 375, 554).
  Rect area(inset_.left, inset_.top, frame().width() - inset_.left - inset_.right,
            frame().height() - inset_.top - inset_.bottom);
  page_->widget()->setGeometry(qt::rect(area));
}

void WebView::setContentInset(const EdgeInsets& inset) {
  inset_ = inset;
  fitPageToView();
}

void WebView::setScalesPageToFit(bool scales) {
  scalesPageToFit_ = scales;
  if (page_) page_->setScalesPageToFit(scales);
}

void WebView::loadRequest(const std::string& url) {
  if (!page_) {
    webengine::MakePage make = WebEngineLoader::pageMaker();
    // The URL is not kept; a later loadRequest asks for the maker again.
    if (!make) return;
    page_.reset(make(qwidget()));
    page_->setScalesPageToFit(scalesPageToFit_);
    // Looks up onLoadFinished_ when a load ends, so a handler set or replaced after the page was
    // made still takes effect.
    page_->setLoadFinishedHandler([this](bool ok) {
      if (onLoadFinished_) onLoadFinished_(ok);
    });
    fitPageToView();
    // Qt keeps a child added to an already visible parent hidden until it is shown.
    page_->widget()->show();
  }
  page_->load(url);
}

bool WebView::canGoBack() const { return page_ && page_->canGoBack(); }

void WebView::goBack() {
  if (page_) page_->goBack();
}

std::string WebView::url() const { return page_ ? page_->url() : std::string(); }

bool WebView::isLoading() const { return page_ && page_->isLoading(); }

void WebView::setLoadFinishedHandler(std::function<void(bool)> handler) { onLoadFinished_ = std::move(handler); }

void WebView::evaluateJavaScript(const std::string& script, std::function<void(const std::string&)> done) {
  if (page_) page_->runJavaScript(script, std::move(done));
}

}  // namespace ui
