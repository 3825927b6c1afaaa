#pragma once
// The web engine comes in a library of its own, loaded when the first web
// page opens: the program does not link Qt WebEngine, so starting up and the
// screens without web pages pay nothing for it.
#include <optional>
#include <string>

#include "platform/webengine/web_engine_page.h"

namespace ui {

class WebEngineLoader {
 public:
  // The one process-wide setting Qt WebEngine needs before the application
  // object exists: how its view draws (in software, see the .cpp). Called
  // once at start-up.
  static void prepareApplication();

  // Loads the library when first allowed and returns its page maker; null
  // when no page can be shown, after a console line that says why.
  static webengine::MakePage pageMaker();
  static bool isLoaded();

  // Whether the engine may start. Chromium refuses its sandbox to root, so
  // as root it runs only without the sandbox, and only when the environment
  // (QTWEBENGINE_DISABLE_SANDBOX=1, or --no-sandbox in
  // QTWEBENGINE_CHROMIUM_FLAGS) or the setting WebEngineSandbox=off allows
  // it. A normal user keeps the sandbox.
  struct SandboxDecision {
    bool mayRun = true;
    bool withoutSandbox = false;
    std::string consoleLine;  // "" when there is nothing to say
  };
  static SandboxDecision decideSandbox(bool runningAsRoot, const std::string& disableSandboxVariable,
                                       const std::string& chromiumFlags, bool sandboxSetting);
};

}  // namespace ui
