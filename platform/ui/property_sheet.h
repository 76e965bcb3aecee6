// Property sheets: a dialog holding a tab control, one page per tab, and OK, Cancel and Apply buttons. A page's
// window is made from its template the first time it becomes active; OK and Apply validate the active page, then
// apply every page that was made; Cancel asks the active page, then resets the pages that were made.
#pragma once

#include <memory>
#include <vector>

#include "platform/ui/dialog.h"

constexpr UINT AFX_IDC_TAB_CONTROL = 0x3020;
constexpr UINT ID_APPLY_NOW = 0x3021;

// Page flags
enum : DWORD { PSP_DEFAULT = 0x0000, PSP_USETITLE = 0x0008, PSP_RTLREADING = 0x0010, PSP_HASHELP = 0x0020,
               PSP_PREMATURE = 0x0400 };
// Sheet header flags
enum : DWORD { PSH_DEFAULT = 0x00000000, PSH_PROPTITLE = 0x00000001, PSH_PROPSHEETPAGE = 0x00000008,
               PSH_WIZARD = 0x00000020, PSH_USEPSTARTPAGE = 0x00000040, PSH_NOAPPLYNOW = 0x00000080,
               PSH_HASHELP = 0x00000200, PSH_MODELESS = 0x00000400, PSH_RTLREADING = 0x00000800,
               PSH_USEPAGELANG = 0x00200000, PSH_NOCONTEXTHELP = 0x02000000 };
// PressButton
enum : int { PSBTN_BACK = 0, PSBTN_NEXT = 1, PSBTN_FINISH = 2, PSBTN_OK = 3, PSBTN_APPLYNOW = 4, PSBTN_CANCEL = 5,
             PSBTN_HELP = 6 };

// The page record fields the program touches.
struct PROPSHEETPAGE {
  DWORD dwSize = sizeof(PROPSHEETPAGE);
  DWORD dwFlags = PSP_DEFAULT;
  UINT pszTemplate = 0;  // the dialog template id
  const char16_t* pszTitle = nullptr;  // the tab text with PSP_USETITLE
  LPARAM lParam = 0;
};

// The sheet header fields the program touches.
struct PROPSHEETHEADER {
  DWORD dwSize = sizeof(PROPSHEETHEADER);
  DWORD dwFlags = PSH_DEFAULT;
  HWND hwndParent = nullptr;
  const char16_t* pszCaption = nullptr;
  UINT nPages = 0;
  UINT nStartPage = 0;
};

class CPropertySheet;
class CTabCtrl;
class CFont;

class CPropertyPage : public CDialog {
  PLAT_DECLARE_DYNAMIC(CPropertyPage)
 public:
  CPropertyPage() = default;
  ~CPropertyPage() override;
  // `captionId` (a string id) gives the tab text; without one the template's caption is used.
  explicit CPropertyPage(UINT templateId, UINT captionId = 0);
  void Construct(UINT templateId, UINT captionId = 0);

  // Called when the page becomes active (its window exists by then); FALSE refuses the page. Each activation after
  // the first loads the controls from the fields again.
  virtual BOOL OnSetActive();
  // Called before the page loses activation (another page, OK, Apply): stores and validates the fields; FALSE keeps
  // the page active.
  virtual BOOL OnKillActive();
  // OK or Apply for a page whose window was made: OnOK, TRUE.
  virtual BOOL OnApply();
  void OnOK() override {}
  void OnCancel() override {}
  // Cancel for a page whose window was made: OnCancel.
  virtual void OnReset();
  // Cancel pressed while this page is active: FALSE keeps the sheet open.
  virtual BOOL OnQueryCancel();

  // Marks the page changed (enables the sheet's Apply button) or unchanged.
  void SetModified(BOOL changed = TRUE);
  BOOL IsModified() const { return m_bModified; }
  // The sheet's changes cannot be undone any more: Cancel is disabled and OK reads "关闭".
  void CancelToClose();

  // Keys are the sheet's (the dialog manager runs on the sheet).
  BOOL PreTranslateMessage(MSG* msg) override;

  // The tab text.
  CString GetTitle() const;
  CPropertySheet* GetSheet() const { return m_pSheet; }

  PROPSHEETPAGE m_psp;

 private:
  friend class CPropertySheet;
  CString m_strCaption;
  BOOL m_bModified = FALSE;
  bool m_bFirstSetActive = true;
  CPropertySheet* m_pSheet = nullptr;
};

class CPropertySheet : public CWnd {
  PLAT_DECLARE_DYNAMIC(CPropertySheet)
 public:
  CPropertySheet() = default;
  explicit CPropertySheet(UINT captionId, CWnd* parent = nullptr, UINT startPage = 0);
  explicit CPropertySheet(const char16_t* caption, CWnd* parent = nullptr, UINT startPage = 0);
  ~CPropertySheet() override;
  void Construct(UINT captionId, CWnd* parent = nullptr, UINT startPage = 0);
  void Construct(const char16_t* caption, CWnd* parent = nullptr, UINT startPage = 0);

  // Pages (not owned). Adding or removing while the sheet is open updates the tabs.
  void AddPage(CPropertyPage* page);
  void RemovePage(CPropertyPage* page);
  void RemovePage(int index);
  int GetPageCount() const { return int(m_pages.size()); }
  CPropertyPage* GetPage(int index) const;
  int GetPageIndex(CPropertyPage* page) const;
  CPropertyPage* GetActivePage() const;
  int GetActiveIndex() const;
  // Before the sheet is open: the start page. Open: the current page is asked to leave first (OnKillActive), and
  // the new one to come (OnSetActive); either can refuse, and FALSE is answered.
  BOOL SetActivePage(int index);
  BOOL SetActivePage(CPropertyPage* page);

  void SetTitle(const char16_t* text, UINT style = 0);
  CTabCtrl* GetTabControl() const;
  // Acts as a press of the button (PSBTN_OK, PSBTN_CANCEL, PSBTN_APPLYNOW); answers whether it was taken.
  BOOL PressButton(int button);
  // Ends the sheet with `result` (a modeless sheet is hidden).
  void EndDialog(int result);

  // Creates the sheet, lets the dialog runner run it and destroys it. Answers IDOK, IDCANCEL or -1 when the sheet
  // could not be made (no page, a page template missing).
  virtual INT_PTR DoModal();
  // A modeless sheet; style -1 is the default popup style.
  virtual BOOL Create(CWnd* parent = nullptr, DWORD style = DWORD(-1), DWORD exStyle = 0);
  using CWnd::Create;

  // The sheet's own initialisation; the base activates the start page.
  virtual BOOL OnInitDialog();
  // A hook before the sheet is built (the pages' records are ours already).
  virtual void BuildPropPageArray() {}

  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  BOOL PreTranslateMessage(MSG* msg) override;
  BOOL ContinueModal() override;
  void EndModalLoop(int result) override;

  PROPSHEETHEADER m_psh;
  CString m_strCaption;
  CWnd* m_pParentWnd = nullptr;

 protected:
  LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);

  DECLARE_MESSAGE_MAP()

 private:
  friend class CPropertyPage;
  bool CreateSheetWindow(DWORD style, DWORD exStyle);
  // A page going away leaves the sheet without any page being activated in its place.
  void DetachPage(CPropertyPage* page);
  bool ActivatePage(int index, bool askCurrent);
  bool MakePageWindow(CPropertyPage* page);
  CRect PageArea() const;
  // OK and Apply: validates the active page and applies every page that was made.
  bool ApplyPages();
  void PressOK();
  void PressCancel();
  void PressApply();
  void UpdateApplyButton();
  void InsertTab(int index, CPropertyPage* page);

  std::vector<CPropertyPage*> m_pages;
  std::unique_ptr<CTabCtrl> m_tab;
  std::unique_ptr<CFont> m_font;
  int m_activeIndex = -1;
  bool m_bLeaveApproved = false;
  CSize m_pageSize;
  int m_nModalResult = -1;
  bool m_bModalRunning = false;
};
