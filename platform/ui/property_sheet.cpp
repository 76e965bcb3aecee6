#include "platform/ui/property_sheet.h"

#include <algorithm>

#include "platform/base/exceptions.h"
#include "platform/base/mathx.h"
#include "platform/gfx/gdi_objects.h"
#include "platform/io/resources.h"
#include "platform/ui/ddx.h"
#include "platform/ui/dialog_runner.h"
#include "platform/ui/tab_ctrl.h"

namespace {

// The sheet's frame around the pages, in pixels: the system's property sheets use 4-unit margins and buttons of
// 50 x 14 dialog units with the default font.
constexpr int kMargin = 7;
constexpr int kButtonGap = 6;
constexpr int kButtonWidth = 88;
constexpr int kButtonHeight = 28;
// Used when the tab control cannot tell its display area.
constexpr int kTabHeaderHeight = 23;
constexpr int kTabBorder = 2;

constexpr DWORD kDefaultSheetStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr DWORD kWsExControlParent = 0x00010000;

const char16_t* const kOkText = u"确定";
const char16_t* const kCancelText = u"取消";
const char16_t* const kApplyText = u"应用(&A)";
const char16_t* const kCloseText = u"关闭";

CSize TemplateSize(const plat::DialogTemplate& tpl) {
  const CSize base = plat::DialogBaseUnits(tpl.fontFace, tpl.fontSize);
  return CSize(MulDiv(tpl.rect.cx, base.cx, 4), MulDiv(tpl.rect.cy, base.cy, 8));
}

bool HasFocusWithin(HWND window) {
  for (HWND h = ::GetFocus(); h; h = (h->style & WS_CHILD) ? h->parent : nullptr)
    if (h == window) return true;
  return false;
}

}  // namespace

// ---- CPropertyPage ----

PLAT_IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)

CPropertyPage::CPropertyPage(UINT templateId, UINT captionId) { Construct(templateId, captionId); }

CPropertyPage::~CPropertyPage() {
  if (m_pSheet) m_pSheet->DetachPage(this);
}

void CPropertyPage::Construct(UINT templateId, UINT captionId) {
  m_nIDHelp = templateId;
  m_psp.pszTemplate = templateId;
  if (captionId != 0 && m_strCaption.LoadString(captionId)) {
    m_psp.pszTitle = m_strCaption.GetString();
    m_psp.dwFlags |= PSP_USETITLE;
  }
}

BOOL CPropertyPage::OnSetActive() {
  if (m_bFirstSetActive)
    m_bFirstSetActive = false;  // OnInitDialog has just loaded the controls
  else
    UpdateData(FALSE);
  return TRUE;
}

BOOL CPropertyPage::OnKillActive() { return UpdateData(TRUE); }

BOOL CPropertyPage::OnApply() {
  OnOK();
  return TRUE;
}

void CPropertyPage::OnReset() { OnCancel(); }

BOOL CPropertyPage::OnQueryCancel() { return TRUE; }

void CPropertyPage::SetModified(BOOL changed) {
  m_bModified = changed;
  if (m_pSheet) m_pSheet->UpdateApplyButton();
}

void CPropertyPage::CancelToClose() {
  if (!m_pSheet || !m_pSheet->m_hWnd) return;
  if (CWnd* cancel = m_pSheet->GetDlgItem(IDCANCEL)) cancel->EnableWindow(FALSE);
  if (CWnd* ok = m_pSheet->GetDlgItem(IDOK)) ok->SetWindowText(kCloseText);
}

BOOL CPropertyPage::PreTranslateMessage(MSG*) { return FALSE; }

CString CPropertyPage::GetTitle() const {
  if ((m_psp.dwFlags & PSP_USETITLE) && m_psp.pszTitle) return m_psp.pszTitle;
  const plat::DialogTemplate* tpl = plat::Resources::Global().FindDialog(m_psp.pszTemplate);
  return tpl && tpl->caption ? CString(tpl->caption) : CString();
}

// ---- CPropertySheet ----

PLAT_IMPLEMENT_DYNAMIC(CPropertySheet, CWnd)

BEGIN_MESSAGE_MAP(CPropertySheet, CWnd)
  ON_MESSAGE(WM_INITDIALOG, HandleInitDialog)
END_MESSAGE_MAP()

CPropertySheet::CPropertySheet(UINT captionId, CWnd* parent, UINT startPage) { Construct(captionId, parent, startPage); }

CPropertySheet::CPropertySheet(const char16_t* caption, CWnd* parent, UINT startPage) {
  Construct(caption, parent, startPage);
}

CPropertySheet::~CPropertySheet() {
  // Pages that are members of a derived sheet have detached themselves already.
  for (CPropertyPage* page : m_pages) page->m_pSheet = nullptr;
  if (m_hWnd) DestroyWindow();
}

void CPropertySheet::DetachPage(CPropertyPage* page) {
  const int index = GetPageIndex(page);
  if (index < 0) return;
  m_pages.erase(m_pages.begin() + index);
  page->m_pSheet = nullptr;
  if (!m_hWnd) return;
  if (m_tab && m_tab->m_hWnd) m_tab->DeleteItem(index);
  if (index == m_activeIndex)
    m_activeIndex = -1;
  else if (index < m_activeIndex)
    --m_activeIndex;
}

void CPropertySheet::Construct(UINT captionId, CWnd* parent, UINT startPage) {
  CString caption;
  caption.LoadString(captionId);
  Construct(caption.GetString(), parent, startPage);
}

void CPropertySheet::Construct(const char16_t* caption, CWnd* parent, UINT startPage) {
  m_strCaption = caption;
  m_pParentWnd = parent;
  m_psh.pszCaption = m_strCaption.GetString();
  m_psh.nStartPage = startPage;
  m_psh.hwndParent = parent ? parent->m_hWnd : nullptr;
}

void CPropertySheet::AddPage(CPropertyPage* page) {
  if (!page) throw CInvalidArgException();
  m_pages.push_back(page);
  page->m_pSheet = this;
  if (m_hWnd) InsertTab(int(m_pages.size()) - 1, page);
}

void CPropertySheet::RemovePage(CPropertyPage* page) { RemovePage(GetPageIndex(page)); }

void CPropertySheet::RemovePage(int index) {
  if (index < 0 || index >= GetPageCount()) return;
  CPropertyPage* page = m_pages[std::size_t(index)];
  const bool wasActive = m_hWnd && index == m_activeIndex;
  m_pages.erase(m_pages.begin() + index);
  if (m_hWnd && m_tab && m_tab->m_hWnd) m_tab->DeleteItem(index);
  if (page->m_hWnd) page->DestroyWindow();
  page->m_pSheet = nullptr;
  page->m_bModified = FALSE;
  if (!m_hWnd) return;
  if (wasActive) {
    m_activeIndex = -1;
    if (!m_pages.empty()) ActivatePage(std::min(index, GetPageCount() - 1), false);
  } else if (index < m_activeIndex) {
    --m_activeIndex;
  }
  UpdateApplyButton();
}

CPropertyPage* CPropertySheet::GetPage(int index) const {
  return index >= 0 && index < GetPageCount() ? m_pages[std::size_t(index)] : nullptr;
}

int CPropertySheet::GetPageIndex(CPropertyPage* page) const {
  auto it = std::find(m_pages.begin(), m_pages.end(), page);
  return it == m_pages.end() ? -1 : int(it - m_pages.begin());
}

int CPropertySheet::GetActiveIndex() const { return m_hWnd ? m_activeIndex : int(m_psh.nStartPage); }

CPropertyPage* CPropertySheet::GetActivePage() const { return GetPage(GetActiveIndex()); }

BOOL CPropertySheet::SetActivePage(int index) {
  if (index < 0 || index >= GetPageCount()) return FALSE;
  return ActivatePage(index, true) ? TRUE : FALSE;
}

BOOL CPropertySheet::SetActivePage(CPropertyPage* page) { return SetActivePage(GetPageIndex(page)); }

void CPropertySheet::SetTitle(const char16_t* text, UINT style) {
  m_strCaption = text;
  m_psh.pszCaption = m_strCaption.GetString();
  m_psh.dwFlags = (m_psh.dwFlags & ~DWORD(PSH_PROPTITLE)) | (style & PSH_PROPTITLE);
  if (m_hWnd) SetWindowText(m_strCaption);
}

CTabCtrl* CPropertySheet::GetTabControl() const { return m_tab && m_tab->m_hWnd ? m_tab.get() : nullptr; }

BOOL CPropertySheet::PressButton(int button) {
  if (!m_hWnd) return FALSE;
  switch (button) {
    case PSBTN_OK: PressOK(); return TRUE;
    case PSBTN_CANCEL: PressCancel(); return TRUE;
    case PSBTN_APPLYNOW: {
      CWnd* apply = GetDlgItem(ID_APPLY_NOW);
      if (!apply || !apply->IsWindowEnabled()) return FALSE;
      PressApply();
      return TRUE;
    }
    default: return FALSE;
  }
}

void CPropertySheet::EndDialog(int result) {
  m_nModalResult = result;
  if (m_bModalRunning) EndModalLoop(result);
  if (m_hWnd) ShowWindow(SW_HIDE);
}

INT_PTR CPropertySheet::DoModal() {
  m_nModalResult = -1;
  m_bModalRunning = true;
  HWND owner = nullptr;
  if (m_pParentWnd && plat::IsLiveWindow(m_pParentWnd->m_hWnd)) owner = m_pParentWnd->GetTopLevelParent()->m_hWnd;
  const bool reenable = owner && ::IsWindowEnabled(owner);
  if (reenable) ::EnableWindow(owner, FALSE);

  if (CreateSheetWindow(kDefaultSheetStyle, 0)) {
    if (m_bModalRunning) {
      ShowWindow(SW_SHOWNORMAL);
      try {
        plat::GetDialogRunner().RunModal(*this, 0);
      } catch (const std::exception& e) {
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
  m_activeIndex = -1;
  if (reenable && plat::IsLiveWindow(owner)) ::EnableWindow(owner, TRUE);
  return m_nModalResult;
}

BOOL CPropertySheet::Create(CWnd* parent, DWORD style, DWORD exStyle) {
  if (parent) m_pParentWnd = parent;
  m_bModalRunning = false;
  m_psh.dwFlags |= PSH_MODELESS;
  if (style == DWORD(-1)) style = kDefaultSheetStyle | WS_VISIBLE;
  if (!CreateSheetWindow(style, exStyle)) return FALSE;
  if (style & WS_VISIBLE) ShowWindow(SW_SHOWNORMAL);
  return TRUE;
}

bool CPropertySheet::CreateSheetWindow(DWORD style, DWORD exStyle) {
  if (m_hWnd || m_pages.empty()) return false;
  plat::RegisterDialogClass();
  BuildPropPageArray();

  // The page area fits the largest page.
  const plat::DialogTemplate* first = nullptr;
  m_pageSize = CSize(0, 0);
  for (CPropertyPage* page : m_pages) {
    const plat::DialogTemplate* tpl = plat::Resources::Global().FindDialog(page->m_psp.pszTemplate);
    if (!tpl) return false;
    if (!first) first = tpl;
    const CSize size = TemplateSize(*tpl);
    m_pageSize.cx = std::max(m_pageSize.cx, size.cx);
    m_pageSize.cy = std::max(m_pageSize.cy, size.cy);
  }

  for (CPropertyPage* page : m_pages) page->m_bModified = FALSE;  // a new sheet starts unchanged

  HWND owner = nullptr;
  if (m_pParentWnd && plat::IsLiveWindow(m_pParentWnd->m_hWnd)) owner = m_pParentWnd->GetTopLevelParent()->m_hWnd;
  HWND hwnd = plat::CreateWindowFor(this, exStyle | WS_EX_DLGMODALFRAME | kWsExControlParent, u"#32770", m_strCaption,
                                    style & ~DWORD(WS_VISIBLE), 0, 0, 0, 0, owner, nullptr, nullptr);
  if (!hwnd) return false;

  m_font = std::make_unique<CFont>();
  m_font->CreatePointFont((first->fontSize > 0 ? first->fontSize : 8) * 10,
                          first->fontFace && *first->fontFace ? first->fontFace : u"MS Shell Dlg");
  const WPARAM font = reinterpret_cast<WPARAM>(m_font.get());
  SendMessage(WM_SETFONT, font, FALSE);

  // Tab control, sized so that its display area holds the largest page.
  m_tab = std::make_unique<CTabCtrl>();
  CRect tabRect(kMargin, kMargin, kMargin + m_pageSize.cx, kMargin + m_pageSize.cy);
  if (!m_tab->Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS, tabRect, this, AFX_IDC_TAB_CONTROL)) {
    DestroyWindow();
    return false;
  }
  m_tab->SendMessage(WM_SETFONT, font, FALSE);
  CRect adjusted = tabRect;
  m_tab->AdjustRect(TRUE, &adjusted);
  if (adjusted == tabRect)
    adjusted.InflateRect(kTabBorder, kTabHeaderHeight + kTabBorder, kTabBorder, kTabBorder);
  adjusted.OffsetRect(kMargin - adjusted.left, kMargin - adjusted.top);
  m_tab->MoveWindow(&adjusted, FALSE);
  for (int i = 0; i < GetPageCount(); ++i) InsertTab(i, m_pages[std::size_t(i)]);

  // OK, Cancel and Apply, right-aligned under the tab control.
  const bool hasApply = !(m_psh.dwFlags & PSH_NOAPPLYNOW);
  struct SheetButton {
    UINT id;
    const char16_t* text;
    DWORD style;
  };
  std::vector<SheetButton> buttons = {{IDOK, kOkText, BS_DEFPUSHBUTTON}, {IDCANCEL, kCancelText, BS_PUSHBUTTON}};
  if (hasApply) buttons.push_back({ID_APPLY_NOW, kApplyText, DWORD(BS_PUSHBUTTON) | WS_DISABLED});
  const int top = adjusted.bottom + kMargin;
  int left = adjusted.right - int(buttons.size()) * (kButtonWidth + kButtonGap) + kButtonGap;
  for (const SheetButton& b : buttons) {
    HWND button = ::CreateWindowEx(0, u"Button", b.text, WS_CHILD | WS_VISIBLE | WS_TABSTOP | b.style, left, top,
                                   kButtonWidth, kButtonHeight, hwnd, reinterpret_cast<HMENU>(UINT_PTR(b.id)), nullptr);
    if (!button) {
      DestroyWindow();
      return false;
    }
    ::SendMessage(button, WM_SETFONT, font, FALSE);
    left += kButtonWidth + kButtonGap;
  }
  SendMessage(DM_SETDEFID, IDOK);
  MoveWindow(0, 0, adjusted.right + kMargin, top + kButtonHeight + kMargin, FALSE);
  CenterWindow();

  m_activeIndex = -1;
  try {
    SendMessage(WM_INITDIALOG, 0, 0);
  } catch (const std::exception& e) {
    plat::ReportHandlerException(e);
  }
  if (!plat::IsLiveWindow(hwnd)) return false;
  if (m_activeIndex < 0) {
    const int start = std::clamp(int(m_psh.nStartPage), 0, GetPageCount() - 1);
    if (!ActivatePage(start, false)) ActivatePage(0, false);
  }
  if (HWND firstStop = plat::NextTabStop(hwnd, nullptr, false)) plat::FocusDialogControl(firstStop);
  return true;
}

LRESULT CPropertySheet::HandleInitDialog(WPARAM, LPARAM) { return OnInitDialog(); }

BOOL CPropertySheet::OnInitDialog() {
  if (m_activeIndex < 0 && !m_pages.empty()) {
    const int start = std::clamp(int(m_psh.nStartPage), 0, GetPageCount() - 1);
    if (!ActivatePage(start, false)) ActivatePage(0, false);
  }
  return TRUE;
}

void CPropertySheet::InsertTab(int index, CPropertyPage* page) {
  if (m_tab && m_tab->m_hWnd) m_tab->InsertItem(index, page->GetTitle());
}

CRect CPropertySheet::PageArea() const {
  CRect area(0, 0, m_pageSize.cx, m_pageSize.cy);
  if (!m_tab || !m_tab->m_hWnd) return area;
  CRect tab;
  m_tab->GetWindowRect(&tab);
  ScreenToClient(&tab);
  area = tab;
  m_tab->AdjustRect(FALSE, &area);
  if (area == tab) area.DeflateRect(kTabBorder, kTabHeaderHeight + kTabBorder, kTabBorder, kTabBorder);
  return area;
}

bool CPropertySheet::MakePageWindow(CPropertyPage* page) {
  page->m_pSheet = this;
  page->m_bFirstSetActive = true;
  if (!page->CreateFromTemplate(page->m_psp.pszTemplate, this, true)) return false;
  // Tab order: the tab control, the page's controls, then the buttons.
  page->SetWindowPos(m_tab.get(), 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  const CRect area = PageArea();
  page->MoveWindow(area.left, area.top, area.Width(), area.Height(), FALSE);
  return page->m_hWnd != nullptr;
}

bool CPropertySheet::ActivatePage(int index, bool askCurrent) {
  if (index < 0 || index >= GetPageCount()) return false;
  if (!m_hWnd) {
    m_psh.nStartPage = UINT(index);
    return true;
  }
  if (index == m_activeIndex) return true;
  CPropertyPage* old = GetPage(m_activeIndex);
  if (askCurrent && old && old->m_hWnd && !old->OnKillActive()) return false;
  CPropertyPage* page = m_pages[std::size_t(index)];
  if (!page->m_hWnd && !MakePageWindow(page)) return false;
  if (!page->OnSetActive()) {
    if (m_tab && m_tab->m_hWnd && m_activeIndex >= 0) m_tab->SetCurSel(m_activeIndex);
    return false;
  }
  m_activeIndex = index;
  if (m_tab && m_tab->m_hWnd) m_tab->SetCurSel(index);
  page->ShowWindow(SW_SHOW);
  if (old && old != page && old->m_hWnd) {
    // The focus never stays in a hidden page.
    if (HasFocusWithin(old->m_hWnd) && m_tab && m_tab->m_hWnd) m_tab->SetFocus();
    // A field that checks itself on losing the focus may have turned the sheet back to its page meanwhile.
    if (GetActivePage() != old) old->ShowWindow(SW_HIDE);
  }
  return true;
}

bool CPropertySheet::ApplyPages() {
  CPropertyPage* active = GetActivePage();
  if (active && active->m_hWnd && !active->OnKillActive()) return false;
  // Pages never shown are not touched; a page that refuses stops the rest.
  for (CPropertyPage* page : std::vector<CPropertyPage*>(m_pages))
    if (page->m_hWnd && !page->OnApply()) return false;
  for (CPropertyPage* page : m_pages) page->m_bModified = FALSE;
  UpdateApplyButton();
  return true;
}

void CPropertySheet::PressOK() {
  if (ApplyPages()) EndDialog(IDOK);
}

void CPropertySheet::PressCancel() {
  CPropertyPage* active = GetActivePage();
  if (active && active->m_hWnd && !active->OnQueryCancel()) return;
  for (CPropertyPage* page : std::vector<CPropertyPage*>(m_pages))
    if (page->m_hWnd) page->OnReset();
  EndDialog(IDCANCEL);
}

void CPropertySheet::PressApply() { ApplyPages(); }

void CPropertySheet::UpdateApplyButton() {
  if (!m_hWnd) return;
  CWnd* apply = GetDlgItem(ID_APPLY_NOW);
  if (!apply) return;
  const bool modified = std::any_of(m_pages.begin(), m_pages.end(), [](CPropertyPage* p) { return p->m_bModified; });
  apply->EnableWindow(modified ? TRUE : FALSE);
}

BOOL CPropertySheet::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (lParam && plat::IsNotifyLockedOut(m_hWnd)) return TRUE;
  if (CWnd::OnCommand(wParam, lParam)) return TRUE;
  if (HIWORD(wParam) != BN_CLICKED) return FALSE;
  switch (LOWORD(wParam)) {
    case IDOK: PressOK(); return TRUE;
    case IDCANCEL: PressCancel(); return TRUE;
    case ID_APPLY_NOW: PressApply(); return TRUE;
    default: return FALSE;
  }
}

BOOL CPropertySheet::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  if (CWnd::OnNotify(wParam, lParam, result)) return TRUE;
  auto* header = reinterpret_cast<NMHDR*>(lParam);
  if (!header || !m_tab || header->hwndFrom != m_tab->m_hWnd) return FALSE;
  if (header->code == TCN_SELCHANGING) {
    CPropertyPage* active = GetActivePage();
    const bool mayLeave = !active || !active->m_hWnd || active->OnKillActive();
    m_bLeaveApproved = mayLeave;
    if (result) *result = mayLeave ? FALSE : TRUE;  // TRUE keeps the tab where it is
    return TRUE;
  }
  if (header->code == TCN_SELCHANGE) {
    const bool approved = m_bLeaveApproved;
    m_bLeaveApproved = false;
    if (!ActivatePage(m_tab->GetCurSel(), !approved) && m_activeIndex >= 0) m_tab->SetCurSel(m_activeIndex);
    return TRUE;
  }
  return FALSE;
}

BOOL CPropertySheet::PreTranslateMessage(MSG* msg) {
  if (CWnd::PreTranslateMessage(msg)) return TRUE;
  return plat::TranslateDialogKey(*this, msg);
}

BOOL CPropertySheet::ContinueModal() { return m_bModalRunning ? TRUE : FALSE; }

void CPropertySheet::EndModalLoop(int result) {
  m_nModalResult = result;
  m_bModalRunning = false;
}
