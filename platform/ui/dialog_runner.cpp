#include "platform/ui/dialog_runner.h"

#include "platform/base/exceptions.h"
#include "platform/ui/dialog.h"
#include "platform/ui/message_box.h"
#include "platform/ui/property_sheet.h"

namespace plat {
namespace {

class HeadlessDialogRunner : public DialogRunner {
 public:
  void RunModal(CWnd& dialog, UINT) override { CloseAsCancelled(dialog); }
};

DialogRunner*& Installed() {
  static DialogRunner* runner = nullptr;
  return runner;
}

}  // namespace

void SetDialogRunner(DialogRunner* runner) { Installed() = runner; }

DialogRunner& GetDialogRunner() {
  static HeadlessDialogRunner headless;
  return Installed() ? *Installed() : headless;
}

void CloseAsCancelled(CWnd& dialog) {
  if (!dialog.ContinueModal()) return;
  try {
    HWND cancel = ::GetDlgItem(dialog.m_hWnd, IDCANCEL);
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(cancel));
  } catch (const std::exception& e) {
    ReportHandlerException(e);
  }
  if (dialog.ContinueModal()) dialog.EndModalLoop(IDCANCEL);
}

void ReportHandlerException(const std::exception& e) {
  if (dynamic_cast<const CUserException*>(&e)) return;
  CString text;
  if (const auto* ce = dynamic_cast<const CException*>(&e)) text = ce->GetMessage();
  if (text.IsEmpty()) text = CString::FromUtf8(e.what());
  ShowMessageBox(nullptr, text, nullptr, MB_OK | MB_ICONEXCLAMATION);
}

bool PressDialogButton(CWnd& dialog, int id) {
  HWND button = ::GetDlgItem(dialog.m_hWnd, id);
  if (button && (!::IsWindowVisible(button) || !::IsWindowEnabled(button))) return false;
  dialog.SendMessage(WM_COMMAND, MAKEWPARAM(WORD(id), BN_CLICKED), reinterpret_cast<LPARAM>(button));
  return true;
}

void ScriptedDialogs::RunModal(CWnd& dialog, UINT templateId) {
  CString caption;
  dialog.GetWindowText(caption);
  m_runs.push_back({templateId, caption});
  try {
    if (auto* sheet = dynamic_cast<CPropertySheet*>(&dialog)) {
      if (!m_sheetActions.empty()) {
        SheetAction action = std::move(m_sheetActions.front());
        m_sheetActions.pop_front();
        action(*sheet);
      }
    } else if (auto* dlg = dynamic_cast<CDialog*>(&dialog)) {
      auto it = m_dialogActions.find(templateId);
      if (it != m_dialogActions.end() && !it->second.empty()) {
        DialogAction action = std::move(it->second.front());
        it->second.pop_front();
        action(*dlg);
      }
    }
  } catch (const std::exception& e) {
    ReportHandlerException(e);
  }
  CloseAsCancelled(dialog);
}

}  // namespace plat
