// The application entry on wx: the wxApp that runs the program's CWinApp (InitInstance at start, OnIdle while it
// asks for more, ExitInstance at the end), and the window layer it installs into the core: peers, the message
// queue's wake-up, the interface-thread dispatcher, timers, system metrics, cursors and painting notices.
#pragma once

#include <exception>

#include <wx/app.h>

#include "platform/base/types.h"

class CWinApp;

namespace plat::wx {

// Reports an exception that escaped one of our event handlers as the class library's message loop did: through
// the application (CWinApp::ProcessWndProcException) or straight to the message-box service. The program goes on.
void ReportHandlerFailure(const std::exception& error);
void ReportUnknownHandlerFailure();

// Runs `handler`, reporting whatever it throws: every wx event handler of the layer runs inside one.
template <class Handler>
void Guarded(Handler&& handler) noexcept {
  try {
    handler();
  } catch (const std::exception& e) {
    ReportHandlerFailure(e);
  } catch (...) {
    ReportUnknownHandlerFailure();
  }
}

// Puts the window layer into the core (wx must be initialised): the peer factory with the control kinds, the
// modal dialog runner, timers, metrics, cursors, painting notices, the queue's wake-up and the idle work. Undone by
// RemoveWindowLayer before wx goes.
// Installing twice does nothing more. The idle work runs for whatever application AfxGetApp() answers.
void InstallWindowLayer();
void RemoveWindowLayer();

class App : public wxApp {
 public:
  // `winApp` may be null: the toolkit and the layer without a program (display tests).
  explicit App(CWinApp* winApp, int* exitCode = nullptr);

  // Installs the layer and the services, then runs InitInstance; false ends the program (ExitInstance has run).
  bool OnInit() override;
  // ExitInstance, then the layer comes out.
  int OnExit() override;
  // An exception that got past our handlers is reported and the loop goes on.
  bool OnExceptionInMainLoop() override;
  void OnUnhandledException() override;

 private:
  CWinApp* m_winApp;
  int* m_exitCode;
};

// The programs' entry: runs `app` on wx and answers its exit code.
int RunApplication(CWinApp& app, int argc, char** argv);

// Starts wx with an App (for `winApp`, may be null) without entering its loop; answers false when there is no
// display. Nothing happens when wx is running already (the layer is still installed). StopToolkit undoes it.
bool StartToolkit(CWinApp* winApp, int argc, char** argv);
void StopToolkit();

}  // namespace plat::wx
