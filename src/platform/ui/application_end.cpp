/*
 * Takes the running application apart in a fixed order, with the QApplication last because widgets
 * must not outlive it.
 */
#include "platform/ui/application_end.h"

#include <QApplication>
#include <vector>

#include "platform/base/timer.h"
#include "platform/net/http_client.h"
#include "platform/ui/view.h"
#include "platform/ui/window.h"

namespace ui {

void endApplication(std::unique_ptr<QApplication> application, std::shared_ptr<Window> window) {
  HttpClient::shared().endSession();
  View::discardPendingAnimationCompletions();
  base::Timer::invalidateAll();
  if (window) {
    window->setRootViewController(nullptr);
    // A copy, because removing a view changes the window's own list during the loop.
    const std::vector<std::shared_ptr<View>> over = window->subviews();
    for (const auto& view : over) view->removeFromSuperview();
    window.reset();
  }
  application.reset();
}

}  // namespace ui
