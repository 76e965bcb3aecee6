#include "platform/ui/message_box.h"

#include <mutex>

#include "platform/sys/thread.h"
#include "platform/ui/ui_constants.h"
#include "platform/ui/win_app.h"

namespace plat {
namespace {

class HeadlessMessageBoxes : public MessageBoxService {
 public:
  int Show(const MessageBoxRequest& request) override { return DefaultAnswer(request.type); }
};

MessageBoxService*& Installed() {
  static MessageBoxService* service = nullptr;
  return service;
}

CString& Caption() {
  static auto* caption = new CString;
  return *caption;
}

}  // namespace

void SetMessageBoxService(MessageBoxService* service) { Installed() = service; }

MessageBoxService& GetMessageBoxService() {
  static HeadlessMessageBoxes headless;
  return Installed() ? *Installed() : headless;
}

void SetMessageBoxCaption(const CString& caption) { Caption() = caption; }
const CString& GetMessageBoxCaption() { return Caption(); }

int DefaultAnswer(UINT type) {
  static const int first[] = {IDOK, IDOK, IDABORT, IDYES, IDYES, IDRETRY};
  static const int second[] = {IDOK, IDCANCEL, IDRETRY, IDNO, IDNO, IDCANCEL};
  static const int third[] = {IDOK, IDCANCEL, IDIGNORE, IDCANCEL, IDNO, IDCANCEL};
  UINT kind = type & MB_TYPEMASK;
  if (kind > MB_RETRYCANCEL) kind = MB_OK;
  switch (type & 0xF00) {
    case MB_DEFBUTTON2: return second[kind];
    case MB_DEFBUTTON3: return third[kind];
    default: return first[kind];
  }
}

int ShowMessageBox(CWnd* owner, const char16_t* text, const char16_t* caption, UINT type) {
  MessageBoxRequest request;
  request.owner = owner;
  request.text = text;
  request.caption = caption ? CString(caption) : GetMessageBoxCaption();
  request.type = type;
  int answer = 0;
  UiDispatcher::Invoke([&] { answer = GetMessageBoxService().Show(request); });
  return answer;
}

int ScriptedMessageBoxes::Show(const MessageBoxRequest& request) {
  m_shown.push_back(request);
  if (m_answers.empty()) return DefaultAnswer(request.type);
  int answer = m_answers.front();
  m_answers.pop_front();
  return answer;
}

}  // namespace plat

// Through the application's DoMessageBox when there is an application, as the framework's boxes go.
int AfxMessageBox(const char16_t* text, UINT type, UINT helpId) { return plat::AppMessageBox(text, type, helpId); }

int AfxMessageBox(UINT stringId, UINT type, UINT helpId) {
  CString text;
  text.LoadString(stringId);
  return plat::AppMessageBox(text, type, helpId);
}
