// Running a modal dialog or property sheet is a replaceable service: the window layer shows the dialog and runs a
// nested event loop; without a screen nobody can answer, so the headless runner closes every dialog as the user's
// Cancel would; tests install ScriptedDialogs to play the user.
#pragma once

#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <vector>

#include "platform/base/cstring.h"
#include "platform/base/types.h"

class CWnd;
class CDialog;
class CPropertySheet;

namespace plat {

class DialogRunner {
 public:
  virtual ~DialogRunner() = default;
  // `dialog`'s window exists and OnInitDialog has run. Returns once the dialog has ended (dialog.ContinueModal()
  // is false). `templateId` is the dialog's template (0 for property sheets).
  virtual void RunModal(CWnd& dialog, UINT templateId) = 0;
};

// Installs the runner (not owned); null restores the headless one.
void SetDialogRunner(DialogRunner* runner);
DialogRunner& GetDialogRunner();

// What the headless runner does: closes the dialog as Escape or the close box would (IDCANCEL through the
// dialog's own handling); a dialog that refuses to close is ended with IDCANCEL all the same, since nobody is
// there to answer it.
void CloseAsCancelled(CWnd& dialog);

// Reports an exception that escaped a handler, as the class library's message loop did: a message box with its
// text. A CUserException stays silent (whoever threw it has told the user already).
void ReportHandlerException(const std::exception& e);

// Presses a push button of a dialog as a click would: the dialog gets BN_CLICKED for `id`. A button that exists
// but is hidden or disabled ignores the press (answers false); an id without a button (IDOK, IDCANCEL of a
// dialog that has none) is still sent, as the dialog manager did for Enter and Escape.
bool PressDialogButton(CWnd& dialog, int id);

// Plays the user for modal dialogs in tests. Actions are queued per template id (property sheets have a queue of
// their own) and each run of a dialog takes the next one; the action may set control states and press buttons.
// When the action is done (or there is none, or it threw: the exception is reported) a dialog still open is
// closed as Cancel.
class ScriptedDialogs : public DialogRunner {
 public:
  using DialogAction = std::function<void(CDialog&)>;
  using SheetAction = std::function<void(CPropertySheet&)>;

  struct Run {
    UINT templateId;  // 0 for a property sheet
    CString caption;  // the window text when the run started
  };

  ScriptedDialogs() { SetDialogRunner(this); }
  ~ScriptedDialogs() override { SetDialogRunner(nullptr); }
  ScriptedDialogs(const ScriptedDialogs&) = delete;
  ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

  void On(UINT templateId, DialogAction action) { m_dialogActions[templateId].push_back(std::move(action)); }
  void OnSheet(SheetAction action) { m_sheetActions.push_back(std::move(action)); }
  const std::vector<Run>& Runs() const { return m_runs; }

  void RunModal(CWnd& dialog, UINT templateId) override;

 private:
  std::map<UINT, std::deque<DialogAction>> m_dialogActions;
  std::deque<SheetAction> m_sheetActions;
  std::vector<Run> m_runs;
};

}  // namespace plat
