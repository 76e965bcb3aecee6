#include "platform/wx/message_box_wx.h"

#include <wx/msgdlg.h>

#include "platform/ui/ui_constants.h"
#include "platform/ui/wnd.h"
#include "platform/wx/services_wx.h"

namespace plat::wx {
namespace {

// The button kind of a type word; unknown kinds show OK, as the headless answer does.
UINT KindOf(UINT type) {
  const UINT kind = type & MB_TYPEMASK;
  return kind > MB_RETRYCANCEL ? MB_OK : kind;
}

long IconStyle(UINT type) {
  switch (type & MB_ICONMASK) {
    case MB_ICONERROR: return wxICON_ERROR;
    case MB_ICONQUESTION: return wxICON_QUESTION;
    case MB_ICONWARNING: return wxICON_WARNING;
    case MB_ICONINFORMATION: return wxICON_INFORMATION;
    default: return wxICON_NONE;
  }
}

}  // namespace

long MessageBoxStyle(UINT type) {
  const UINT defaultButton = type & 0xF00;
  long style = wxCENTRE | IconStyle(type);
  switch (KindOf(type)) {
    case MB_OKCANCEL:
    case MB_RETRYCANCEL:
      style |= wxOK | wxCANCEL;
      if (defaultButton == MB_DEFBUTTON2) style |= wxCANCEL_DEFAULT;
      break;
    case MB_ABORTRETRYIGNORE:
    case MB_YESNOCANCEL:
      style |= wxYES_NO | wxCANCEL;
      if (defaultButton == MB_DEFBUTTON2) style |= wxNO_DEFAULT;
      if (defaultButton == MB_DEFBUTTON3) style |= wxCANCEL_DEFAULT;
      break;
    case MB_YESNO:
      style |= wxYES_NO;
      if (defaultButton == MB_DEFBUTTON2) style |= wxNO_DEFAULT;
      break;
    default:
      style |= wxOK;
      break;
  }
  if (type & (MB_TOPMOST | MB_SYSTEMMODAL)) style |= wxSTAY_ON_TOP;
  return style;
}

int MessageBoxAnswer(UINT type, int wxId) {
  switch (KindOf(type)) {
    case MB_OKCANCEL: return wxId == wxID_OK ? IDOK : IDCANCEL;
    case MB_RETRYCANCEL: return wxId == wxID_OK ? IDRETRY : IDCANCEL;
    case MB_ABORTRETRYIGNORE: return wxId == wxID_YES ? IDABORT : wxId == wxID_NO ? IDRETRY : IDIGNORE;
    case MB_YESNOCANCEL: return wxId == wxID_YES ? IDYES : wxId == wxID_NO ? IDNO : IDCANCEL;
    case MB_YESNO: return wxId == wxID_YES ? IDYES : IDNO;
    default: return IDOK;
  }
}

int WxMessageBoxes::Show(const MessageBoxRequest& request) {
  wxWindow* parent = DialogParent(request.owner ? request.owner->GetSafeHwnd() : nullptr);
  wxMessageDialog dialog(parent, WxText(request.text), WxText(request.caption), MessageBoxStyle(request.type));
  switch (KindOf(request.type)) {
    // wx has no stock buttons of these.
    case MB_RETRYCANCEL: dialog.SetOKCancelLabels(_("&Retry"), wxID_CANCEL); break;
    case MB_ABORTRETRYIGNORE: dialog.SetYesNoCancelLabels(_("&Abort"), _("&Retry"), _("&Ignore")); break;
    default: break;
  }
  return MessageBoxAnswer(request.type, dialog.ShowModal());
}

}  // namespace plat::wx
