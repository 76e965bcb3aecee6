#include "platform/ui/dialog.h"

#include <cmath>
#include <mutex>
#include <vector>

#include "platform/base/mathx.h"
#include "platform/gfx/font_service.h"
#include "platform/gfx/gdi_objects.h"
#include "platform/io/resources.h"
#include "platform/sys/system_info.h"
#include "platform/ui/control_support.h"
#include "platform/ui/ddx.h"
#include "platform/ui/dialog_runner.h"

namespace {

// Messages of the standard controls the dialog manager uses (their classes define them for their users).
constexpr UINT kEmSetSel = 0x00B1;
constexpr UINT kBmGetCheck = 0x00F0;
constexpr UINT kBmClick = 0x00F5;
// WM_GETDLGCODE answers
constexpr LRESULT kDlgcWantTab = 0x0002;
constexpr LRESULT kDlgcWantMessage = 0x0004;  // the control wants every key (also DLGC_WANTALLKEYS)
constexpr LRESULT kDlgcHasSetSel = 0x0008;
constexpr DWORD kWsExControlParent = 0x00010000;

constexpr int kDefaultPointSize = 8;
constexpr const char16_t* kDefaultFace = u"MS Shell Dlg";

bool IsClass(HWND hwnd, const char16_t* name) { return hwnd && hwnd->className.CompareNoCase(name) == 0; }

DWORD ButtonType(HWND hwnd) { return IsClass(hwnd, u"Button") ? (hwnd->style & BS_TYPEMASK) : DWORD(-1); }

bool IsPushButton(HWND hwnd) {
  const DWORD type = ButtonType(hwnd);
  return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON;
}

bool IsDescendant(HWND ancestor, HWND hwnd) {
  for (HWND h = hwnd; h && (h->style & WS_CHILD); h = h->parent)
    if (h->parent == ancestor) return true;
  return false;
}

// A child dialog whose controls take part in its parent's tab order (property pages, embedded pages).
bool IsNestedDialog(HWND hwnd) {
  return (hwnd->style & WS_CHILD) && (IsClass(hwnd, u"#32770") || (hwnd->exStyle & kWsExControlParent));
}

// The dialog's own visibility does not count: the focus is placed before a dialog is shown.
bool IsShownAndEnabled(HWND hwnd) { return (hwnd->style & WS_VISIBLE) && !(hwnd->style & WS_DISABLED); }

bool IsTabStop(HWND hwnd) { return (hwnd->style & WS_TABSTOP) && IsShownAndEnabled(hwnd); }

// The controls of `dialog` in tab order, nested dialogs entered where they stand.
void CollectControls(HWND dialog, std::vector<HWND>& out) {
  for (HWND child : dialog->children) {
    if (!plat::IsLiveWindow(child)) continue;
    if (IsNestedDialog(child)) {
      if (IsShownAndEnabled(child)) CollectControls(child, out);
    } else {
      out.push_back(child);
    }
  }
}

// Shift is tracked from the key messages the dialogs see, so Shift+Tab can walk backwards.
bool& ShiftDown() {
  static bool down = false;
  return down;
}

// Per-window state of the dialog manager.
struct DialogData : plat::ControlData {
  CSize baseUnits{7, 16};
  UINT defId = 0;  // 0: none set (Enter gives IDOK)
  CFont font;
};

DialogData& DataOf(HWND hwnd) {
  auto* data = dynamic_cast<DialogData*>(hwnd->data.get());
  if (!data) {
    hwnd->data = std::make_unique<DialogData>();
    data = static_cast<DialogData*>(hwnd->data.get());
  }
  return *data;
}

void SetButtonType(HWND button, DWORD type) {
  if (!IsPushButton(button)) return;
  const DWORD style = (button->style & ~DWORD(BS_TYPEMASK)) | type;
  if (style != button->style) ::SetWindowLongPtr(button, GWL_STYLE, LONG_PTR(style));
}

void SetDefaultButton(HWND dialog, UINT id) {
  DialogData& data = DataOf(dialog);
  if (data.defId && data.defId != id) SetButtonType(::GetDlgItem(dialog, int(data.defId)), BS_PUSHBUTTON);
  data.defId = id;
  if (id) SetButtonType(::GetDlgItem(dialog, int(id)), BS_DEFPUSHBUTTON);
}

LRESULT DialogWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case DM_GETDEFID: {
      const UINT id = DataOf(hwnd).defId;
      return id ? LRESULT(DWORD(MAKELONG(WORD(id), DC_HASDEFID))) : 0;
    }
    case DM_SETDEFID:
      SetDefaultButton(hwnd, UINT(wParam));
      return TRUE;
    case WM_NEXTDLGCTL: {
      HWND target = lParam ? reinterpret_cast<HWND>(wParam)
                           : plat::NextTabStop(hwnd, ::GetFocus(), wParam != 0);
      if (plat::IsLiveWindow(target)) plat::FocusDialogControl(target);
      return 0;
    }
    case WM_CLOSE: {
      // The close box is the Cancel button of a dialog.
      HWND cancel = ::GetDlgItem(hwnd, IDCANCEL);
      if (cancel && !::IsWindowEnabled(cancel)) return 0;
      ::SendMessage(hwnd, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(cancel));
      return 0;
    }
    default:
      return plat::DefaultWindowProc(hwnd, message, wParam, lParam);
  }
}

plat::DialogBaseUnitsProvider& Provider() {
  static auto* provider = new plat::DialogBaseUnitsProvider;
  return *provider;
}


}  // namespace

namespace plat {

CSize FixedDialogBaseUnits(int pointSize) {
  if (pointSize <= 0) pointSize = kDefaultPointSize;
  const double dpi = SystemInfo::Metrics().dpiY;
  // 8 pt at 96 dpi: a 10.67-pixel em, average character 7 pixels wide, cell 16 pixels high.
  return CSize(int(std::lround(pointSize * dpi * 7.0 / 768.0)), int(std::lround(pointSize * dpi / 48.0)));
}

CSize MeasuredDialogBaseUnits(const char16_t* fontFace, int pointSize) {
  if (pointSize <= 0) pointSize = kDefaultPointSize;
  LOGFONTW lf{};
  lf.lfHeight = -int(std::lround(pointSize * SystemInfo::Metrics().dpiY / 72.0));
  lf.lfCharSet = DEFAULT_CHARSET;
  const char16_t* face = fontFace && *fontFace ? fontFace : kDefaultFace;
  for (int i = 0; i < LF_FACESIZE - 1 && face[i]; ++i) lf.lfFaceName[i] = face[i];
  auto& fonts = FontService::Instance();
  const TextMetrics tm = fonts.GetTextMetrics(lf);
  if (tm.tmHeight <= 0) return FixedDialogBaseUnits(pointSize);
  int total = 0;
  for (int w : fonts.GetCharWidths(lf, U'A', U'Z')) total += w;
  for (int w : fonts.GetCharWidths(lf, U'a', U'z')) total += w;
  return CSize((total / 26 + 1) / 2, tm.tmHeight);
}

CSize DialogBaseUnits(const char16_t* fontFace, int pointSize) {
  const auto& provider = Provider();
  return provider ? provider(fontFace, pointSize) : FixedDialogBaseUnits(pointSize);
}

void SetDialogBaseUnitsProvider(DialogBaseUnitsProvider provider) { Provider() = std::move(provider); }

void RegisterDialogClass() {
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterStandardControls();
    RegisterWindowClass(u"#32770", DialogWindowProc);
  });
}

HWND NextTabStop(HWND dialog, HWND from, bool previous) {
  if (!IsLiveWindow(dialog)) return nullptr;
  std::vector<HWND> controls;
  CollectControls(dialog, controls);
  const int n = int(controls.size());
  int start = -1;
  for (int i = 0; i < n && from; ++i)
    if (controls[std::size_t(i)] == from) start = i;
  if (start < 0) start = previous ? 0 : n - 1;  // so the first step lands on the first (or last) control
  for (int step = 1; step <= n; ++step) {
    const int i = previous ? (start - step + n * 2) % n : (start + step) % n;
    if (IsTabStop(controls[std::size_t(i)])) return controls[std::size_t(i)];
  }
  return nullptr;
}

void FocusDialogControl(HWND control) {
  if (!IsLiveWindow(control)) return;
  ::SetFocus(control);
  if (!IsLiveWindow(control)) return;
  const LRESULT code = ::SendMessage(control, WM_GETDLGCODE, 0, 0);
  if ((code & kDlgcHasSetSel) || IsClass(control, u"Edit")) ::SendMessage(control, kEmSetSel, 0, -1);
}

BOOL TranslateDialogKey(CWnd& dialog, MSG* msg) {
  HWND hwnd = dialog.m_hWnd;
  if (!msg || !IsLiveWindow(hwnd) || !IsLiveWindow(msg->hwnd)) return FALSE;
  if (msg->message != WM_KEYDOWN && msg->message != WM_KEYUP) return FALSE;
  const UINT key = UINT(msg->wParam);
  if (key == VK_SHIFT || key == VK_LSHIFT || key == VK_RSHIFT) {
    ShiftDown() = msg->message == WM_KEYDOWN;
    return FALSE;
  }
  if (msg->message != WM_KEYDOWN) return FALSE;
  if (msg->hwnd != hwnd && !IsDescendant(hwnd, msg->hwnd)) return FALSE;

  HWND focus = msg->hwnd;
  const LRESULT code = focus == hwnd ? 0 : ::SendMessage(focus, WM_GETDLGCODE, WPARAM(key), reinterpret_cast<LPARAM>(msg));
  if (code & kDlgcWantMessage) return FALSE;

  switch (key) {
    case VK_TAB: {
      if (code & kDlgcWantTab) return FALSE;
      if (HWND next = NextTabStop(hwnd, focus == hwnd ? nullptr : focus, ShiftDown())) FocusDialogControl(next);
      return TRUE;
    }
    case VK_RETURN: {
      if (IsClass(focus, u"Edit") && (focus->style & ES_MULTILINE) && (focus->style & ES_WANTRETURN)) return FALSE;
      if (focus != hwnd && IsPushButton(focus)) {
        // A focused push button is the default one while it has the focus.
        if (::IsWindowEnabled(focus))
          ::SendMessage(focus->parent, WM_COMMAND, MAKEWPARAM(WORD(focus->id), BN_CLICKED),
                        reinterpret_cast<LPARAM>(focus));
        return TRUE;
      }
      const DWORD def = DWORD(::SendMessage(hwnd, DM_GETDEFID, 0, 0));
      const int id = HIWORD(def) == DC_HASDEFID ? int(LOWORD(def)) : IDOK;
      HWND button = ::GetDlgItem(hwnd, id);
      if (button && !::IsWindowEnabled(button)) return TRUE;
      ::SendMessage(hwnd, WM_COMMAND, MAKEWPARAM(WORD(id), BN_CLICKED), reinterpret_cast<LPARAM>(button));
      return TRUE;
    }
    case VK_ESCAPE: {
      HWND cancel = ::GetDlgItem(hwnd, IDCANCEL);
      if (cancel && !::IsWindowEnabled(cancel)) return TRUE;
      ::SendMessage(hwnd, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(cancel));
      return TRUE;
    }
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN: {
      // Arrows move within a group of buttons; other controls use them themselves.
      if (focus == hwnd || !IsClass(focus, u"Button")) return FALSE;
      CWnd* parent = CWnd::FromHandle(focus->parent);
      CWnd* next = parent ? parent->GetNextDlgGroupItem(CWnd::FromHandle(focus), key == VK_LEFT || key == VK_UP)
                          : nullptr;
      if (!next || next->m_hWnd == focus) return TRUE;
      HWND target = next->m_hWnd;
      FocusDialogControl(target);
      if (IsLiveWindow(target) && ButtonType(target) == BS_AUTORADIOBUTTON &&
          ::SendMessage(target, kBmGetCheck, 0, 0) != BST_CHECKED)
        ::SendMessage(target, kBmClick, 0, 0);
      return TRUE;
    }
    default:
      return FALSE;
  }
}

}  // namespace plat

PLAT_IMPLEMENT_DYNAMIC(CDialog, CWnd)
PLAT_IMPLEMENT_DYNAMIC(CDialogEx, CDialog)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
  ON_MESSAGE(WM_INITDIALOG, HandleInitDialog)
  ON_COMMAND(IDOK, OnOK)
  ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog(UINT templateId, CWnd* parent) : m_nIDHelp(templateId), m_pParentWnd(parent) {}

CDialog::~CDialog() = default;

BOOL CDialog::CreateFromTemplate(UINT templateId, CWnd* parent, bool asChildControl) {
  plat::RegisterDialogClass();
  const plat::DialogTemplate* tpl = plat::Resources::Global().FindDialog(templateId);
  if (!tpl || m_hWnd) return FALSE;
  m_nIDHelp = templateId;
  if (parent) m_pParentWnd = parent;

  const char16_t* face = tpl->fontFace && *tpl->fontFace ? tpl->fontFace : kDefaultFace;
  const int pointSize = tpl->fontSize > 0 ? tpl->fontSize : kDefaultPointSize;
  const CSize base = plat::DialogBaseUnits(face, pointSize);

  DWORD style = tpl->style & ~DWORD(WS_VISIBLE);
  if (asChildControl)
    style = (style & ~DWORD(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_DISABLED | DS_MODALFRAME)) |
            WS_CHILD | DS_CONTROL;
  HWND parentHwnd = m_pParentWnd ? m_pParentWnd->m_hWnd : nullptr;
  CRect rect = plat::DluToPixels(tpl->rect, base);
  if (style & WS_CHILD) {
    if (!plat::IsLiveWindow(parentHwnd)) return FALSE;
  } else if (plat::IsLiveWindow(parentHwnd)) {
    // A popup dialog is placed relative to its owner, and owned by the owner's top-level window.
    CRect owner;
    ::GetWindowRect(parentHwnd, &owner);
    rect.OffsetRect(owner.left, owner.top);
    parentHwnd = CWnd::FromHandle(parentHwnd)->GetTopLevelParent()->m_hWnd;
  }

  HWND hwnd = plat::CreateWindowFor(this, tpl->exStyle, u"#32770", tpl->caption, style, rect.left, rect.top,
                                    rect.Width(), rect.Height(), parentHwnd, nullptr, nullptr);
  if (!hwnd) return FALSE;
  DialogData& data = DataOf(hwnd);
  data.baseUnits = base;
  data.font.CreatePointFont(pointSize * 10, face);
  const WPARAM font = reinterpret_cast<WPARAM>(&data.font);
  ::SendMessage(hwnd, WM_SETFONT, font, FALSE);

  if (!plat::CreateTemplateControls(hwnd, *tpl, base, &data.font)) {
    // As the system did: a dialog whose control cannot be made is not made at all.
    if (plat::IsLiveWindow(hwnd)) plat::DestroyHandle(hwnd);
    return FALSE;
  }
  for (HWND control : hwnd->children) {
    if (ButtonType(control) == BS_DEFPUSHBUTTON) {
      data.defId = control->id;
      break;
    }
  }
  if ((style & DS_CENTER) && !(style & WS_CHILD)) CenterWindow();

  HWND first = plat::NextTabStop(hwnd, nullptr, false);
  LRESULT focusFirst = FALSE;
  try {
    focusFirst = ::SendMessage(hwnd, WM_INITDIALOG, reinterpret_cast<WPARAM>(first), 0);
  } catch (const std::exception& e) {
    plat::ReportHandlerException(e);
  }
  if (!plat::IsLiveWindow(hwnd)) return FALSE;
  // Pages are focused by their sheet when they become active.
  if (focusFirst && !asChildControl && plat::IsLiveWindow(first)) plat::FocusDialogControl(first);
  return TRUE;
}

LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM) { return OnInitDialog(); }

INT_PTR CDialog::DoModal() {
  m_nModalResult = -1;
  m_bModalRunning = true;
  // The owner takes no input while the dialog runs.
  HWND owner = nullptr;
  if (m_pParentWnd && plat::IsLiveWindow(m_pParentWnd->m_hWnd))
    owner = m_pParentWnd->GetTopLevelParent()->m_hWnd;
  const bool reenable = owner && ::IsWindowEnabled(owner);
  if (reenable) ::EnableWindow(owner, FALSE);

  if (CreateFromTemplate(m_nIDHelp, m_pParentWnd)) {
    if (m_bModalRunning) {
      ShowWindow(SW_SHOWNORMAL);
      try {
        plat::GetDialogRunner().RunModal(*this, m_nIDHelp);
      } catch (const std::exception& e) {
        // The runner gave up on the dialog: it did not run to an end.
        plat::ReportHandlerException(e);
        m_nModalResult = -1;
      }
    }
    if (m_hWnd) {
      ShowWindow(SW_HIDE);
      DestroyWindow();
    }
  } else {
    m_nModalResult = -1;
  }
  m_bModalRunning = false;
  if (reenable && plat::IsLiveWindow(owner)) ::EnableWindow(owner, TRUE);
  return m_nModalResult;
}

BOOL CDialog::Create(UINT templateId, CWnd* parent) {
  m_bModalRunning = false;
  const plat::DialogTemplate* tpl = plat::Resources::Global().FindDialog(templateId);
  if (!tpl || !CreateFromTemplate(templateId, parent)) return FALSE;
  if (tpl->style & WS_VISIBLE) ShowWindow(SW_SHOWNORMAL);
  return TRUE;
}

void CDialog::EndDialog(int result) {
  m_nModalResult = result;
  if (m_bModalRunning) EndModalLoop(result);
  if (m_hWnd) ShowWindow(SW_HIDE);
}

BOOL CDialog::OnInitDialog() {
  if (!UpdateData(FALSE)) {
    EndDialog(-1);
    return FALSE;
  }
  return TRUE;
}

void CDialog::OnOK() {
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::NextDlgCtrl() const { ::SendMessage(m_hWnd, WM_NEXTDLGCTL, 0, 0); }

void CDialog::PrevDlgCtrl() const { ::SendMessage(m_hWnd, WM_NEXTDLGCTL, 1, 0); }

void CDialog::GotoDlgCtrl(CWnd* control) {
  if (control && control->m_hWnd) ::SendMessage(m_hWnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control->m_hWnd), 1);
}

void CDialog::SetDefID(UINT id) { ::SendMessage(m_hWnd, DM_SETDEFID, id, 0); }

DWORD CDialog::GetDefID() const { return DWORD(::SendMessage(m_hWnd, DM_GETDEFID, 0, 0)); }

void CDialog::MapDialogRect(LPRECT rect) const {
  if (!rect) return;
  const CSize base = plat::IsLiveWindow(m_hWnd) ? DataOf(m_hWnd).baseUnits
                                                : plat::DialogBaseUnits(kDefaultFace, kDefaultPointSize);
  rect->left = MulDiv(rect->left, base.cx, 4);
  rect->right = MulDiv(rect->right, base.cx, 4);
  rect->top = MulDiv(rect->top, base.cy, 8);
  rect->bottom = MulDiv(rect->bottom, base.cy, 8);
}

BOOL CDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
  // Controls changed by a running data exchange do not call back into the dialog.
  if (lParam && plat::IsNotifyLockedOut(m_hWnd)) return TRUE;
  return CWnd::OnCommand(wParam, lParam);
}

BOOL CDialog::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  if (plat::IsNotifyLockedOut(m_hWnd)) return TRUE;
  return CWnd::OnNotify(wParam, lParam, result);
}

BOOL CDialog::PreTranslateMessage(MSG* msg) {
  if (CWnd::PreTranslateMessage(msg)) return TRUE;
  if (!plat::IsLiveWindow(m_hWnd)) return FALSE;
  // A dialog embedded as a control leaves the keys to the dialog it is part of.
  if ((m_hWnd->style & WS_CHILD) && (m_hWnd->style & DS_CONTROL)) return FALSE;
  return plat::TranslateDialogKey(*this, msg);
}

BOOL CDialog::ContinueModal() { return m_bModalRunning ? TRUE : FALSE; }

void CDialog::EndModalLoop(int result) {
  m_nModalResult = result;
  m_bModalRunning = false;
}

void CDialogEx::SetBackgroundColor(COLORREF color, BOOL repaint) {
  m_backgroundColor = color;
  m_hasBackgroundColor = true;
  if (repaint && m_hWnd) Invalidate();
}

namespace plat {

CRect DluToPixels(const DluRect& r, CSize base) {
  const int x = MulDiv(r.x, base.cx, 4);
  const int y = MulDiv(r.y, base.cy, 8);
  return CRect(x, y, x + MulDiv(r.cx, base.cx, 4), y + MulDiv(r.cy, base.cy, 8));
}

bool CreateTemplateControls(HWND parent, const DialogTemplate& tpl, CSize baseUnits, CFont* font) {
  for (const DialogControl& c : tpl.controls) {
    const CRect r = DluToPixels(c.rect, baseUnits);
    const DWORD style = c.style | WS_CHILD | (c.hidden ? 0 : WS_VISIBLE);
    HWND control = ::CreateWindowEx(c.exStyle, c.kind, c.text ? c.text : u"", style, r.left, r.top, r.Width(),
                                    r.Height(), parent, reinterpret_cast<HMENU>(UINT_PTR(UINT(c.id))), nullptr);
    if (!control) return false;
    ::SendMessage(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  }
  return true;
}

}  // namespace plat
