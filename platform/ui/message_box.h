// Message boxes through a replaceable service: the window layer shows real ones; tests script the answers.
#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "platform/base/cstring.h"
#include "platform/base/types.h"

class CWnd;

// Buttons, icons and defaults of a message box (the type word)
enum : UINT {
  MB_OK = 0x0, MB_OKCANCEL = 0x1, MB_ABORTRETRYIGNORE = 0x2, MB_YESNOCANCEL = 0x3, MB_YESNO = 0x4,
  MB_RETRYCANCEL = 0x5, MB_TYPEMASK = 0xF, MB_ICONHAND = 0x10, MB_ICONERROR = 0x10, MB_ICONSTOP = 0x10,
  MB_ICONQUESTION = 0x20, MB_ICONEXCLAMATION = 0x30, MB_ICONWARNING = 0x30, MB_ICONASTERISK = 0x40,
  MB_ICONINFORMATION = 0x40, MB_ICONMASK = 0xF0, MB_DEFBUTTON1 = 0x000, MB_DEFBUTTON2 = 0x100,
  MB_DEFBUTTON3 = 0x200, MB_APPLMODAL = 0x0, MB_SYSTEMMODAL = 0x1000, MB_TASKMODAL = 0x2000, MB_TOPMOST = 0x40000,
};

namespace plat {

struct MessageBoxRequest {
  CWnd* owner = nullptr;
  CString text;
  CString caption;
  UINT type = MB_OK;
};

class MessageBoxService {
 public:
  virtual ~MessageBoxService() = default;
  // Shows the box and returns the button pressed (IDOK, IDCANCEL, IDYES ...).
  virtual int Show(const MessageBoxRequest& request) = 0;
};

// Installs the service (not owned); null restores the headless one, which answers the default button.
void SetMessageBoxService(MessageBoxService* service);
MessageBoxService& GetMessageBoxService();

// The caption used when a call gives none (the application title).
void SetMessageBoxCaption(const CString& caption);
const CString& GetMessageBoxCaption();

// Shows a message box; safe to call from a worker thread (the call runs on the interface thread).
int ShowMessageBox(CWnd* owner, const char16_t* text, const char16_t* caption, UINT type);

// The answer of a box with `type` when the user just confirms: its default button.
int DefaultAnswer(UINT type);

// Records every box and answers from a script (then the default button): for tests.
class ScriptedMessageBoxes : public MessageBoxService {
 public:
  ScriptedMessageBoxes() { SetMessageBoxService(this); }
  ~ScriptedMessageBoxes() override { SetMessageBoxService(nullptr); }
  void Answer(int button) { m_answers.push_back(button); }
  int Show(const MessageBoxRequest& request) override;
  const std::vector<MessageBoxRequest>& Shown() const { return m_shown; }

 private:
  std::deque<int> m_answers;
  std::vector<MessageBoxRequest> m_shown;
};

}  // namespace plat

// The class library's message box with the application's caption; `helpId` is accepted and ignored.
int AfxMessageBox(const char16_t* text, UINT type = MB_OK, UINT helpId = 0);
int AfxMessageBox(UINT stringId, UINT type = MB_OK, UINT helpId = UINT(-1));
