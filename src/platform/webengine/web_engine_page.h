#pragma once
// What ui::WebView asks of the web engine library (libvelmo_webengine.so),
// which it loads when the first web page opens, so that the program does
// not link Qt WebEngine and pays nothing for it before then. Both sides are
// built together, by the same compiler, from this one header.
#include <functional>
#include <string>

class QWidget;

namespace webengine {

// One page shown in one Qt WebEngine view.
class Page {
 public:
  virtual ~Page() = default;
  // The engine's widget: a child of the widget the page was made in, which
  // the caller keeps as large as its own.
  virtual QWidget* widget() const = 0;
  virtual void load(const std::string& url) = 0;
  virtual bool canGoBack() const = 0;
  virtual void goBack() = 0;
  // The address shown now ("" before the first load).
  virtual std::string url() const = 0;
  virtual bool isLoading() const = 0;
  // When on, a page wider than the view is zoomed out to the view's width
  // once it has loaded.
  virtual void setScalesPageToFit(bool scales) = 0;
  // Called after each load ends, with whether it succeeded.
  virtual void setLoadFinishedHandler(std::function<void(bool ok)> handler) = 0;
  // Runs a script in the page; `done` gets its result as text ("" for none).
  virtual void runJavaScript(const std::string& script, std::function<void(const std::string&)> done) = 0;
};

// The library's one entry point: makes a page inside `parent`.
using MakePage = Page* (*)(QWidget* parent);
inline constexpr const char* kMakePageSymbol = "velmo_make_web_engine_page";
inline constexpr const char* kLibraryName = "velmo_webengine";

}  // namespace webengine
