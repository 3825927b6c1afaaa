#pragma once
// Shows a web page, on Qt WebEngine. The engine starts with the first page
// the process loads (see WebEngineLoader); until then a web view is an empty
// white rectangle, and so it stays when no engine can run.
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/view.h"

namespace webengine {
class Page;
}

namespace ui {

class WebView : public View {
 public:
  explicit WebView(Rect frame = {});
  ~WebView() override;

  // Zooms a page that is wider than the view out to the view's width.
  void setScalesPageToFit(bool scales);
  bool scalesPageToFit() const { return scalesPageToFit_; }

  // The margins the page keeps clear inside the view (the bars over it).
  void setContentInset(const EdgeInsets& inset);
  EdgeInsets contentInset() const { return inset_; }

  // Loads the page at `url` (an absolute http URL).
  void loadRequest(const std::string& url);
  // The view's own history: back to the page before the current one.
  bool canGoBack() const;
  void goBack();

  // The address of the page shown now, "" when none; whether a load runs.
  std::string url() const;
  bool isLoading() const;
  // Called after each load ends, with whether it succeeded.
  void setLoadFinishedHandler(std::function<void(bool ok)> handler);
  // Runs a script in the page; `done` gets its result as text. Without an
  // engine, `done` is not called.
  void evaluateJavaScript(const std::string& script, std::function<void(const std::string&)> done = {});

 private:
  friend class WebViewWidget;
  void fitPageToView();
  std::unique_ptr<webengine::Page> page_;
  bool scalesPageToFit_ = false;
  EdgeInsets inset_;
  std::function<void(bool)> onLoadFinished_;
};

using WebViewPtr = std::shared_ptr<WebView>;

}  // namespace ui
