#pragma once
// The end of the application, in one place: the program's main calls it once
// the termination callback has run, and the test programs' global tear-down
// calls it after their last test, so that both end in the same order.
#include <memory>

class QApplication;

namespace ui {

class Window;

// Ends, in this order, while the application object and its widgets still
// exist:
// 1. the network session: every request still open goes unanswered, released
//    with what its handler holds (often the last reference to a screen that
//    was left while its answer was awaited), and no answer is handed over
//    any more;
// 2. the completions of transitions still running (a screen sliding in or
//    out), unrun;
// 3. the scheduled timers;
// 4. the window, when there is one: it lets go of its screens, then of
//    everything over them (alerts, loading overlays), and goes itself when
//    `window` was the last reference;
// then the application object, which shuts the web engine down, and with it
// everything else it owns.
void endApplication(std::unique_ptr<QApplication> application, std::shared_ptr<Window> window);

}  // namespace ui
