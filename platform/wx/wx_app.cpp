#include "platform/wx/wx_app.h"

#include <wx/init.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/sys/thread.h"
#include "platform/ui/dialog_runner.h"
#include "platform/ui/message_queue.h"
#include "platform/ui/paint_dc.h"
#include "platform/ui/win_app.h"
#include "platform/wx/control_peers.h"
#include "platform/wx/dialog_peer.h"
#include "platform/wx/frame_peer.h"
#include "platform/wx/peer_factory.h"
#include "platform/wx/services_wx.h"
#include "platform/wx/window_peer.h"
#include "platform/wx/wx_cursors.h"
#include "platform/wx/wx_system_info.h"
#include "platform/wx/wx_timers.h"

namespace plat::wx {
namespace {

struct Layer {
  PeerFactory peers;
  WxTimerService timers;
  WxSystemInfo systemInfo;
  WxCursors cursors;
  std::atomic<bool> pumpScheduled{false};
  LONG idleCount = 0;
  bool moreIdle = false;
};

std::unique_ptr<Layer>& TheLayer() {
  static std::unique_ptr<Layer> layer;
  return layer;
}

// Ends the loop of a running program once the core asked to quit (the main window went, PostQuitMessage).
void EndLoopOnQuit() {
  if (!MessageQueue::QuitRequested()) return;
  auto* app = dynamic_cast<App*>(wxTheApp);
  if (app && app->IsMainLoopRunning()) app->ExitMainLoop();
}

// Posted messages, calls handed to the interface thread, timers of the headless kind, pending paints.
int RunPump() {
  if (Layer* layer = TheLayer().get()) layer->pumpScheduled = false;
  int ran = 0;
  Guarded([&] { ran = MessageQueue::Pump() + UiDispatcher::Drain(); });
  Guarded([] { SyncFocusAndCapture(); });
  EndLoopOnQuit();
  return ran;
}

// From any thread: one pump is scheduled however many messages are posted before it runs.
void SchedulePump() {
  Layer* layer = TheLayer().get();
  if (!layer || !wxTheApp || layer->pumpScheduled.exchange(true)) return;
  wxTheApp->CallAfter([] {
    if (TheLayer()) RunPump();
  });
}

// The class library's idle loop: OnIdle(count) while it asks for more, the count starting over after messages.
void OnIdle(wxIdleEvent& event) {
  event.Skip();
  Layer* layer = TheLayer().get();
  if (!layer) return;
  const int ran = RunPump();
  if (MessageQueue::QuitRequested()) return;
  if (ran > 0 || !layer->moreIdle) layer->idleCount = 0;
  if (layer->idleCount == 0) IdleUpdateFrames();
  BOOL more = FALSE;
  if (CWinApp* app = AfxGetApp()) {
    try {
      more = app->OnIdle(layer->idleCount++);
    } catch (const std::exception& e) {
      ReportHandlerFailure(e);
    }
  }
  layer->moreIdle = more || ran > 0;
  if (layer->moreIdle) event.RequestMore();
}

// The arguments after the program's name, for CWinApp's command line.
std::vector<CString> ArgumentsOf(const wxApp& app) {
  std::vector<CString> args;
  for (int i = 1; i < app.argc; ++i) args.push_back(CoreText(app.argv[i]));
  return args;
}

int RunExitInstance(CWinApp& app) {
  int code = 0;
  try {
    code = app.ExitInstance();
  } catch (const std::exception& e) {
    ReportHandlerFailure(e);
  }
  return code;
}

// What StartToolkit gives wx as the command line (wx keeps the pointers).
char g_programName[] = "program";
char* g_defaultArgv[] = {g_programName, nullptr};
bool g_startedToolkit = false;

}  // namespace

void ReportHandlerFailure(const std::exception& error) {
  try {
    if (CWinApp* app = AfxGetApp())
      app->ProcessWndProcException(error, nullptr);
    else
      ReportHandlerException(error);
  } catch (...) {
    // The report failed in turn: nothing more can be told.
  }
}

void ReportUnknownHandlerFailure() { ReportHandlerFailure(std::runtime_error("An unexpected error occurred.")); }

void InstallWindowLayer() {
  auto& layer = TheLayer();
  if (layer || !wxTheApp) return;
  layer = std::make_unique<Layer>();
  layer->systemInfo.Refresh();
  RegisterControlPeers();
  SetPeerFactory(&layer->peers);
  InstallDialogRunner();
  TimerService::Install(&layer->timers);
  SystemInfo::SetProvider(&layer->systemInfo);
  CursorService::SetBackend(&layer->cursors);
  SetSurfaceChangedHandler([](HWND hwnd, const CRect& rect) {
    if (WidgetPeer* peer = PeerOf(hwnd)) peer->OnSurfaceChanged(rect);
  });
  UiDispatcher::SetUiThread(std::this_thread::get_id());
  UiDispatcher::SetPoster([](UiDispatcher::Call call) {
    if (wxTheApp) wxTheApp->CallAfter([call = std::move(call)] { Guarded(call); });
  });
  MessageQueue::SetWakeHandler(SchedulePump);
  wxTheApp->Bind(wxEVT_IDLE, OnIdle);
  // Whatever was posted before the layer came runs now.
  SchedulePump();
}

void RemoveWindowLayer() {
  auto& layer = TheLayer();
  if (!layer) return;
  if (wxTheApp) wxTheApp->Unbind(wxEVT_IDLE, OnIdle);
  RemoveDialogRunner();
  MessageQueue::SetWakeHandler(nullptr);
  UiDispatcher::SetPoster(nullptr);
  SetSurfaceChangedHandler(nullptr);
  CursorService::SetBackend(nullptr);
  SystemInfo::SetProvider(nullptr);
  TimerService::Install(nullptr);
  SetPeerFactory(nullptr);
  layer.reset();
}

App::App(CWinApp* winApp, int* exitCode) : m_winApp(winApp), m_exitCode(exitCode) {}

bool App::OnInit() {
  // wx's own command-line parsing would refuse the program's switches: CWinApp parses them.
  // The program ends when the core says so, not when its last wx frame goes (a splash window may go first).
  SetExitOnFrameDelete(false);
  InstallWindowLayer();
  InstallServices();
  if (!m_winApp) return true;
  m_winApp->SetCommandLine(ArgumentsOf(*this));
  BOOL started = FALSE;
  try {
    started = m_winApp->InitInstance();
  } catch (const std::exception& e) {
    ReportHandlerFailure(e);
  }
  if (started) return true;
  // As the class library did: the main window goes, ExitInstance runs, the program ends.
  if (CWnd* main = m_winApp->m_pMainWnd; main && main->m_hWnd) Guarded([main] { main->DestroyWindow(); });
  const int code = RunExitInstance(*m_winApp);
  if (m_exitCode) *m_exitCode = code;
  RemoveServices();
  RemoveWindowLayer();
  return false;
}

int App::OnExit() {
  if (m_winApp) {
    const int code = RunExitInstance(*m_winApp);
    if (m_exitCode) *m_exitCode = code;
  }
  RemoveServices();
  RemoveWindowLayer();
  return wxApp::OnExit();
}

bool App::OnExceptionInMainLoop() {
  try {
    throw;
  } catch (const std::exception& e) {
    ReportHandlerFailure(e);
  } catch (...) {
    ReportUnknownHandlerFailure();
  }
  return true;
}

void App::OnUnhandledException() {
  try {
    throw;
  } catch (const std::exception& e) {
    ReportHandlerFailure(e);
  } catch (...) {
    ReportUnknownHandlerFailure();
  }
}

int RunApplication(CWinApp& app, int argc, char** argv) {
  int exitCode = -1;  // stays when wx cannot start (no display)
  wxApp::SetInstance(new App(&app, &exitCode));
  const int loop = wxEntry(argc, argv);
  return exitCode == -1 ? loop : exitCode;
}

bool StartToolkit(CWinApp* winApp, int argc, char** argv) {
  if (wxTheApp) {
    InstallWindowLayer();
    return true;
  }
  static int s_argc;
  if (!argv || argc < 1) {
    argc = 1;
    argv = g_defaultArgv;
  }
  s_argc = argc;
  wxApp::SetInstance(new App(winApp, nullptr));
  if (!wxEntryStart(s_argc, argv)) return false;
  if (!wxTheApp->CallOnInit()) {
    wxEntryCleanup();
    return false;
  }
  g_startedToolkit = true;
  return true;
}

void StopToolkit() {
  if (!g_startedToolkit || !wxTheApp) return;
  g_startedToolkit = false;
  wxTheApp->OnExit();
  wxEntryCleanup();
}

}  // namespace plat::wx
