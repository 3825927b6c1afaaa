#include "platform/ui/web_engine_loader.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>
#include <cstdio>
#include <unistd.h>

#include "platform/base/console.h"
#include "platform/base/settings.h"

namespace ui {

namespace {

constexpr const char* kDisableSandboxVariable = "QTWEBENGINE_DISABLE_SANDBOX";
constexpr const char* kChromiumFlagsVariable = "QTWEBENGINE_CHROMIUM_FLAGS";
constexpr const char* kQuickBackendVariable = "QT_QUICK_BACKEND";
constexpr const char* kX11OpenGlVariable = "QT_XCB_GL_INTEGRATION";
// What Qt WebEngine says when it is loaded after the application object
// exists without a shared OpenGL context: true, and nothing to act on here,
// since its view does not draw with OpenGL (see prepareApplication).
constexpr const char* kLoadedLateWarning = "Qt WebEngine seems to be initialized from a plugin";

bool gTried = false;
webengine::MakePage gMakePage = nullptr;

std::string environment(const char* name) { return qEnvironmentVariable(name).toStdString(); }

bool hasFlag(const std::string& flags, const std::string& flag) {
  for (std::size_t at = flags.find(flag); at != std::string::npos; at = flags.find(flag, at + 1)) {
    bool startsWord = at == 0 || flags[at - 1] == ' ';
    std::size_t end = at + flag.size();
    bool endsWord = end == flags.size() || flags[end] == ' ' || flags[end] == '=';
    if (startsWord && endsWord) return true;
  }
  return false;
}

// Where the library may be: next to the program, or in the lib folder
// beside the program's folder (build/bin, build/tests -> build/lib).
QStringList libraryCandidates() {
  const QString dir = QCoreApplication::applicationDirPath();
  const QString file = QStringLiteral("lib%1.so").arg(QLatin1String(webengine::kLibraryName));
  return {dir + QStringLiteral("/../lib/") + file, dir + QStringLiteral("/") + file};
}

QtMessageHandler gPreviousHandler = nullptr;

void passAllButTheLoadedLateWarning(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtWarningMsg && message.startsWith(QLatin1String(kLoadedLateWarning))) return;
  if (gPreviousHandler) gPreviousHandler(type, context, message);
  else std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

bool loadQuietly(QLibrary& library) {
  gPreviousHandler = qInstallMessageHandler(passAllButTheLoadedLateWarning);
  bool loaded = library.load();
  qInstallMessageHandler(gPreviousHandler);
  return loaded;
}

webengine::MakePage loadLibrary() {
  QString error = QStringLiteral("not found in ") + libraryCandidates().join(QStringLiteral(", "));
  for (const QString& path : libraryCandidates()) {
    if (!QFileInfo::exists(path)) continue;
    // Kept for the life of the process: the engine is never unloaded.
    static QLibrary library;
    library.setFileName(QFileInfo(path).canonicalFilePath());
    if (!loadQuietly(library)) {
      error = library.errorString();
      continue;
    }
    auto make = reinterpret_cast<webengine::MakePage>(library.resolve(webengine::kMakePageSymbol));
    if (make) return make;
    error = library.errorString();
  }
  base::console("web pages: cannot load the web engine (" + error.toStdString() + "); no web page is shown");
  return nullptr;
}

}  // namespace

void WebEngineLoader::prepareApplication() {
  // The engine's view draws in software, with Qt Quick's software scene
  // graph, and the X11 platform loads no OpenGL (nothing else in the app
  // draws with it). With OpenGL, Qt WebEngine needs a shared OpenGL context
  // made with the application object, which every start would pay for (here
  // some 90 ms and 60 MB), web page or not; and without that context it
  // still loads OpenGL to look at it when the first page opens (some 50 ms).
  if (qEnvironmentVariableIsEmpty(kQuickBackendVariable)) qputenv(kQuickBackendVariable, "software");
  if (qEnvironmentVariableIsEmpty(kX11OpenGlVariable)) qputenv(kX11OpenGlVariable, "none");
}

WebEngineLoader::SandboxDecision WebEngineLoader::decideSandbox(bool runningAsRoot,
                                                                const std::string& disableSandboxVariable,
                                                                const std::string& chromiumFlags,
                                                                bool sandboxSetting) {
  if (!runningAsRoot) return {};
  bool allowed = (!disableSandboxVariable.empty() && disableSandboxVariable != "0") ||
                 hasFlag(chromiumFlags, "--no-sandbox") || !sandboxSetting;
  if (!allowed) {
    return {false, false,
            "web pages: the app runs as root, and the web engine's sandbox cannot run as root, so no web page "
            "is shown. Run the app as a normal user, or let the engine run without its sandbox with "
            "QTWEBENGINE_DISABLE_SANDBOX=1 or --WebEngineSandbox=off."};
  }
  return {true, true, "web pages: the app runs as root, so the web engine runs without its sandbox"};
}

webengine::MakePage WebEngineLoader::pageMaker() {
  if (gTried) return gMakePage;
  // Asked again at each page until the engine may start: the environment or
  // the settings may change in between, and each page that cannot show says why.
  SandboxDecision decision = decideSandbox(::geteuid() == 0, environment(kDisableSandboxVariable),
                                           environment(kChromiumFlagsVariable),
                                           base::Settings::shared().webEngineSandbox());
  if (!decision.consoleLine.empty()) base::console(decision.consoleLine);
  if (!decision.mayRun) return nullptr;
  gTried = true;
  // Read by the engine when it starts, which is after this.
  if (decision.withoutSandbox) qputenv(kDisableSandboxVariable, "1");
  gMakePage = loadLibrary();
  return gMakePage;
}

bool WebEngineLoader::isLoaded() { return gMakePage != nullptr; }

}  // namespace ui
