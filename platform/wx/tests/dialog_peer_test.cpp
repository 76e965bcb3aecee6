#include <gtest/gtest.h>

#include "platform/wx/tests/toolkit_up.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/combobox.h>
#include <wx/checklst.h>
#include <wx/gauge.h>
#include <wx/radiobut.h>
#include <wx/scrolbar.h>
#include <wx/slider.h>
#include <wx/spinbutt.h>
#include <wx/textctrl.h>

#include <functional>
#include <string>

#include "platform/gfx/dc.h"
#include "platform/io/resources.h"
#include "platform/ui/controls.h"
#include "platform/ui/ddx.h"
#include "platform/ui/dialog.h"
#include "platform/ui/property_sheet.h"
#include "platform/wx/control_peers.h"
#include "platform/wx/dialog_peer.h"
#include "platform/wx/wx_app.h"

namespace {

constexpr UINT kHoopDialog = 9701, kPageSize = 9702, kPageColour = 9703;
// 5100 is wxID_OK's value: the button must stay the program's own.
constexpr int kName = 1001, kLargeHoop = 1002, kColour = 1003, kApply = 5100;
constexpr int kFirstRadio = 1004, kSecondRadio = 1005, kSizes = 1006, kStitches = 1007, kPageValue = 1008;
constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr DWORD kPageStyle = WS_CHILD | WS_CAPTION | WS_DISABLED;

const plat::DialogTemplate kTemplates[] = {
    {kHoopDialog, u"Hoop", {0, 0, 220, 160}, u"MS Shell Dlg", 8, kDialogStyle, 0,
     {
         {u"EDIT", kName, u"", {10, 10, 100, 14}, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP},
         {u"BUTTON", kLargeHoop, u"&Large hoop", {10, 28, 100, 10}, BS_AUTOCHECKBOX | WS_TABSTOP},
         {u"COMBOBOX", kColour, u"", {10, 42, 100, 60}, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
         {u"BUTTON", kFirstRadio, u"Round", {120, 10, 60, 10}, BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP},
         {u"BUTTON", kSecondRadio, u"Square", {120, 22, 60, 10}, BS_AUTORADIOBUTTON},
         {u"LISTBOX", kSizes, u"", {120, 36, 90, 40}, LBS_NOTIFY | WS_BORDER | WS_VSCROLL | WS_GROUP | WS_TABSTOP},
         {u"SysListView32", kStitches, u"", {10, 80, 200, 50}, LVS_REPORT | WS_BORDER | WS_TABSTOP},
         {u"BUTTON", kApply, u"&Apply", {10, 140, 50, 14}, BS_PUSHBUTTON | WS_TABSTOP},
         {u"BUTTON", IDOK, u"OK", {90, 140, 50, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP},
         {u"BUTTON", IDCANCEL, u"Cancel", {160, 140, 50, 14}, BS_PUSHBUTTON | WS_TABSTOP},
     }},
    {kPageSize, u"Size", {0, 0, 160, 80}, nullptr, 0, kPageStyle, 0,
     {{u"EDIT", kPageValue, u"", {7, 7, 60, 12}, WS_BORDER | WS_TABSTOP}}},
    {kPageColour, u"Colour", {0, 0, 160, 80}, nullptr, 0, kPageStyle, 0,
     {{u"EDIT", kPageValue, u"", {7, 7, 60, 12}, WS_BORDER | WS_TABSTOP}}},
};

using plat::wx::test::ToolkitUp;

template <class Widget>
Widget* WidgetOfItem(HWND dialog, int id) {
  return wxDynamicCast(plat::wx::WidgetOf(::GetDlgItem(dialog, id)), Widget);
}

// Acts on a widget as its own input handling does: the event goes through the widget's handlers.
void Fire(wxWindow* widget, wxEventType type, int value = 0) {
  wxCommandEvent event(type, widget->GetId());
  event.SetEventObject(widget);
  event.SetInt(value);
  widget->ProcessWindowEvent(event);
}

class HoopDialog : public CDialog {
 public:
  HoopDialog() : CDialog(kHoopDialog) {}

  CString m_name = u"Hoop 1";
  int m_large = 0;
  int m_colour = 0;
  int m_applies = 0;
  int m_cancels = 0;

  BOOL OnInitDialog() override {
    for (const char16_t* colour : {u"Red", u"Green", u"Blue"})
      SendDlgItemMessage(kColour, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(colour));
    return CDialog::OnInitDialog();
  }
  void DoDataExchange(CDataExchange* pDX) override {
    DDX_Text(pDX, kName, m_name);
    DDX_Check(pDX, kLargeHoop, m_large);
    DDX_CBIndex(pDX, kColour, m_colour);
  }
  void OnCancel() override {
    ++m_cancels;
    CDialog::OnCancel();
  }
  void OnApply() { ++m_applies; }

  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(HoopDialog, CDialog)
  ON_BN_CLICKED(kApply, OnApply)
END_MESSAGE_MAP()

// Counts the notices of the lists.
class ListsDialog : public HoopDialog {
 public:
  int sizeChanges = 0;
  int rowClicks = 0;
  void OnSizeChange() { ++sizeChanges; }
  void OnRowClick(NMHDR*, LRESULT*) { ++rowClicks; }

  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ListsDialog, HoopDialog)
  ON_LBN_SELCHANGE(kSizes, OnSizeChange)
  ON_NOTIFY(NM_CLICK, kStitches, OnRowClick)
END_MESSAGE_MAP()

// Draws its owner-drawn button and counts the clicks on it.
class DrawDialog : public HoopDialog {
 public:
  static constexpr int kSwatch = 3001;
  int draws = 0, clicks = 0;
  DRAWITEMSTRUCT last;

  void OnDrawItem(int, LPDRAWITEMSTRUCT item) {
    ++draws;
    last = *item;
    item->pDC->FillSolidRect(&item->rcItem, RGB(200, 30, 30));
  }
  void OnSwatch() { ++clicks; }

  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(DrawDialog, HoopDialog)
  ON_WM_DRAWITEM()
  ON_BN_CLICKED(kSwatch, OnSwatch)
END_MESSAGE_MAP()

class DialogPeerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { plat::Resources::Global().Register({.dialogs = kTemplates}); }

  void SetUp() override {
    if (!ToolkitUp()) GTEST_SKIP() << "no display";
    plat::wx::RegisterControlPeers();
    plat::wx::InstallDialogRunner();
  }
  void TearDown() override { plat::wx::RemoveDialogRunner(); }

  // Runs `dialog` modally with `user` played from inside its run; a run the actions did not end is ended with
  // IDABORT, so that a fault fails the test instead of hanging it.
  static INT_PTR RunModal(CDialog& dialog, std::function<void()> user) {
    wxTheApp->CallAfter([&dialog, user = std::move(user)] {
      user();
      if (dialog.ContinueModal()) dialog.EndDialog(IDABORT);
    });
    return dialog.DoModal();
  }
};

TEST_F(DialogPeerTest, ButtonWithStockIdValueStaysOursAndOkExchangesWhatTheUserSet) {
  HoopDialog dialog;
  bool shownModal = false, loadedName = false, stillOpenAfterApply = false, applyIsOwnId = false;
  const INT_PTR result = RunModal(dialog, [&] {
    HWND hwnd = dialog.m_hWnd;
    auto* top = wxDynamicCast(plat::wx::WidgetOf(hwnd), wxDialog);
    shownModal = top && top->IsModal();
    HWND apply = ::GetDlgItem(hwnd, kApply);
    auto* applyButton = wxDynamicCast(plat::wx::WidgetOf(apply), wxButton);
    auto* name = WidgetOfItem<wxTextCtrl>(hwnd, kName);
    auto* large = WidgetOfItem<wxCheckBox>(hwnd, kLargeHoop);
    auto* colour = WidgetOfItem<wxChoice>(hwnd, kColour);
    auto* ok = WidgetOfItem<wxButton>(hwnd, IDOK);
    if (!applyButton || !name || !large || !colour || !ok) return;
    loadedName = name->GetValue() == "Hoop 1";
    applyIsOwnId = apply && applyButton->GetId() != wxID_OK && ok->GetId() == wxID_OK;

    Fire(applyButton, wxEVT_BUTTON);
    stillOpenAfterApply = dialog.ContinueModal() && top->IsModal();

    name->SetValue("Hoop 2");  // the widget reports it as typed
    large->SetValue(true);
    Fire(large, wxEVT_CHECKBOX, 1);
    colour->SetSelection(2);
    Fire(colour, wxEVT_CHOICE, 2);
    Fire(ok, wxEVT_BUTTON);
  });

  EXPECT_TRUE(shownModal);
  EXPECT_TRUE(loadedName);
  EXPECT_TRUE(applyIsOwnId);
  EXPECT_EQ(dialog.m_applies, 1);
  EXPECT_TRUE(stillOpenAfterApply);
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(dialog.m_name, u"Hoop 2");
  EXPECT_EQ(dialog.m_large, 1);
  EXPECT_EQ(dialog.m_colour, 2);
  EXPECT_EQ(dialog.m_cancels, 0);
}

TEST_F(DialogPeerTest, EnterEscapeAndTheCloseBoxGoThroughTheDialog) {
  auto key = [](int code) {
    return [code](wxDialog& top) {
      wxKeyEvent press(wxEVT_CHAR_HOOK);
      press.m_keyCode = code;
      press.SetEventObject(&top);
      top.ProcessWindowEvent(press);
    };
  };
  struct Case {
    const char* what;
    std::function<void(wxDialog&)> act;
    INT_PTR result;
    int cancels;
  };
  const Case cases[] = {
      {"Enter presses the default button", key(WXK_RETURN), IDOK, 0},
      {"Escape cancels", key(WXK_ESCAPE), IDCANCEL, 1},
      {"the close box cancels", [](wxDialog& top) { top.Close(); }, IDCANCEL, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HoopDialog dialog;
    const INT_PTR result = RunModal(dialog, [&] {
      if (auto* top = wxDynamicCast(plat::wx::WidgetOf(dialog.m_hWnd), wxDialog)) c.act(*top);
    });
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(dialog.m_cancels, c.cancels);
  }
}

TEST_F(DialogPeerTest, ChangesMadeByCodeShowInTheWidgets) {
  HoopDialog dialog;
  ASSERT_TRUE(dialog.Create(kHoopDialog));
  HWND hwnd = dialog.m_hWnd;

  dialog.SetDlgItemText(kName, u"Design A\u4e2d");
  dialog.CheckDlgButton(kLargeHoop, BST_CHECKED);
  auto* combo = static_cast<CComboBox*>(dialog.GetDlgItem(kColour));
  ::SendMessage(combo->m_hWnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(u"Gold"));
  ::SendMessage(combo->m_hWnd, CB_SETCURSEL, 3, 0);

  EXPECT_EQ(WidgetOfItem<wxTextCtrl>(hwnd, kName)->GetValue(), wxString::FromUTF8("Design A\xe4\xb8\xad"));
  EXPECT_TRUE(WidgetOfItem<wxCheckBox>(hwnd, kLargeHoop)->GetValue());
  auto* colour = WidgetOfItem<wxChoice>(hwnd, kColour);
  ASSERT_EQ(colour->GetCount(), 4u);
  EXPECT_EQ(colour->GetString(3), "Gold");
  EXPECT_EQ(colour->GetSelection(), 3);
  ::SendMessage(combo->m_hWnd, CB_DELETESTRING, 0, 0);
  EXPECT_EQ(colour->GetCount(), 3u);
  EXPECT_EQ(colour->GetString(0), "Green");
  EXPECT_EQ(colour->GetSelection(), 2);

  // Radio buttons: the group follows the core, and shows none checked when the core has none.
  auto* round = WidgetOfItem<wxRadioButton>(hwnd, kFirstRadio);
  auto* square = WidgetOfItem<wxRadioButton>(hwnd, kSecondRadio);
  ASSERT_TRUE(round && square);
  EXPECT_FALSE(round->GetValue());
  EXPECT_FALSE(square->GetValue());
  dialog.CheckRadioButton(kFirstRadio, kSecondRadio, kSecondRadio);
  EXPECT_TRUE(square->GetValue());
  EXPECT_FALSE(round->GetValue());
  dialog.CheckDlgButton(kSecondRadio, BST_UNCHECKED);
  EXPECT_FALSE(square->GetValue());
  EXPECT_FALSE(round->GetValue());

  // The owner's id, disabled and hidden states.
  dialog.GetDlgItem(kName)->EnableWindow(FALSE);
  EXPECT_FALSE(WidgetOfItem<wxTextCtrl>(hwnd, kName)->IsEnabled());
  dialog.GetDlgItem(kLargeHoop)->ShowWindow(SW_HIDE);
  EXPECT_FALSE(WidgetOfItem<wxCheckBox>(hwnd, kLargeHoop)->IsShown());
  dialog.DestroyWindow();
}

TEST_F(DialogPeerTest, ListsShowTheCoreRowsAndReportTheUsersPick) {
  ListsDialog dialog;
  ASSERT_TRUE(dialog.Create(kHoopDialog));
  HWND hwnd = dialog.m_hWnd;
  HWND sizes = ::GetDlgItem(hwnd, kSizes);
  for (const char16_t* size : {u"100 x 100", u"130 x 180", u"200 x 300"})
    ::SendMessage(sizes, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(size));
  ::SendMessage(sizes, LB_SETCURSEL, 1, 0);
  auto* sizeList = WidgetOfItem<wxListBox>(hwnd, kSizes);
  ASSERT_EQ(sizeList->GetCount(), 3u);
  EXPECT_EQ(sizeList->GetSelection(), 1);

  sizeList->SetSelection(2);
  Fire(sizeList, wxEVT_LISTBOX, 2);
  EXPECT_EQ(::SendMessage(sizes, LB_GETCURSEL, 0, 0), 2);
  EXPECT_EQ(dialog.sizeChanges, 1);

  auto* stitches = static_cast<CListCtrl*>(dialog.GetDlgItem(kStitches));
  HWND list = stitches->m_hWnd;
  LVCOLUMN column;
  column.mask = LVCF_TEXT | LVCF_WIDTH;
  column.pszText = const_cast<char16_t*>(u"Stitch");
  column.cx = 80;
  ::SendMessage(list, LVM_INSERTCOLUMN, 0, reinterpret_cast<LPARAM>(&column));
  column.pszText = const_cast<char16_t*>(u"Length");
  ::SendMessage(list, LVM_INSERTCOLUMN, 1, reinterpret_cast<LPARAM>(&column));
  for (int row = 0; row < 3; ++row) {
    CString label;
    label.Format(u"Run %d", row + 1);
    LVITEM item;
    item.mask = LVIF_TEXT;
    item.iItem = row;
    item.pszText = const_cast<char16_t*>(label.GetString());
    ::SendMessage(list, LVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&item));
    item.iSubItem = 1;
    item.pszText = const_cast<char16_t*>(u"2.5");
    ::SendMessage(list, LVM_SETITEMTEXT, WPARAM(row), reinterpret_cast<LPARAM>(&item));
  }
  auto* rows = WidgetOfItem<wxListCtrl>(hwnd, kStitches);
  ASSERT_TRUE(rows);
  EXPECT_EQ(rows->GetColumnCount(), 2);
  EXPECT_EQ(rows->GetItemCount(), 3);
  EXPECT_EQ(rows->GetItemText(1, 0), "Run 2");
  EXPECT_EQ(rows->GetItemText(2, 1), "2.5");

  // A row the user selects becomes the core's selection, with the click notice.
  rows->SetItemState(2, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
  wxListEvent selected(wxEVT_LIST_ITEM_SELECTED, rows->GetId());
  selected.SetEventObject(rows);
  selected.m_itemIndex = 2;
  rows->ProcessWindowEvent(selected);
  EXPECT_EQ(::SendMessage(list, LVM_GETNEXTITEM, WPARAM(-1), LVNI_SELECTED), 2);
  EXPECT_EQ(dialog.rowClicks, 1);
  // And one selected by code shows.
  LVITEM state;
  state.stateMask = LVIS_SELECTED;
  state.state = LVIS_SELECTED;
  ::SendMessage(list, LVM_SETITEMSTATE, 0, reinterpret_cast<LPARAM>(&state));
  EXPECT_TRUE(rows->GetItemState(0, wxLIST_STATE_SELECTED));
  dialog.DestroyWindow();
}

TEST_F(DialogPeerTest, EachStandardControlGetsItsWidgetAndFollowsTheCore) {
  using Act = std::function<void(HWND)>;
  using Check = std::function<void(wxWindow*, HWND)>;
  auto message = [](UINT msg, WPARAM wParam, LPARAM lParam) {
    return [=](HWND hwnd) { ::SendMessage(hwnd, msg, wParam, lParam); };
  };
  auto addStrings = [](UINT msg) {
    return [=](HWND hwnd) {
      for (const char16_t* text : {u"Satin", u"Fill"}) ::SendMessage(hwnd, msg, 0, reinterpret_cast<LPARAM>(text));
    };
  };
  struct Case {
    const char* what;
    const char16_t* className;
    DWORD style;
    Act act;
    Check check;
  };
  const Case cases[] = {
      {"multi-line edit", u"Edit", ES_MULTILINE | WS_BORDER,
       [](HWND hwnd) { ::SetWindowText(hwnd, u"Line 1\r\nLine 2"); },
       [](wxWindow* w, HWND) { EXPECT_EQ(wxDynamicCast(w, wxTextCtrl)->GetValue(), "Line 1\nLine 2"); }},
      {"number edit refusing letters", u"Edit", ES_NUMBER | WS_BORDER,
       [](HWND hwnd) {
         ::SetWindowText(hwnd, u"12");
         wxDynamicCast(plat::wx::WidgetOf(hwnd), wxTextCtrl)->SetValue("12a");
       },
       [](wxWindow* w, HWND hwnd) {
         EXPECT_EQ(CString(hwnd->text), u"12");
         EXPECT_EQ(wxDynamicCast(w, wxTextCtrl)->GetValue(), "12");
       }},
      {"three-state check box", u"Button", BS_AUTO3STATE, message(BM_SETCHECK, BST_INDETERMINATE, 0),
       [](wxWindow* w, HWND) { EXPECT_EQ(wxDynamicCast(w, wxCheckBox)->Get3StateValue(), wxCHK_UNDETERMINED); }},
      {"text static", u"Static", SS_LEFT, [](HWND hwnd) { ::SetWindowText(hwnd, u"Density"); },
       [](wxWindow* w, HWND) { EXPECT_EQ(w->GetLabel(), "Density"); }},
      {"drop-down combo box", u"ComboBox", CBS_DROPDOWN,
       [=](HWND hwnd) {
         addStrings(CB_ADDSTRING)(hwnd);
         ::SetWindowText(hwnd, u"Tatami");
       },
       [](wxWindow* w, HWND) {
         auto* combo = wxDynamicCast(w, wxComboBox);
         ASSERT_TRUE(combo);
         EXPECT_EQ(combo->GetCount(), 2u);
         EXPECT_EQ(combo->GetValue(), "Tatami");
       }},
      {"extended combo box", u"ComboBoxEx32", CBS_DROPDOWNLIST, addStrings(CB_ADDSTRING),
       [](wxWindow* w, HWND) {
         ASSERT_EQ(w->GetChildren().GetCount(), 1u);
         auto* choice = wxDynamicCast(w->GetChildren().GetFirst()->GetData(), wxChoice);
         ASSERT_TRUE(choice);
         EXPECT_EQ(choice->GetString(1), "Fill");
       }},
      {"check list box", u"ListBox", LBS_OWNERDRAWFIXED | LBS_HASSTRINGS,
       [=](HWND hwnd) {
         addStrings(LB_ADDSTRING)(hwnd);
         plat::UserInput::ToggleCheckItem(hwnd, 1);
       },
       [](wxWindow* w, HWND) {
         auto* list = wxDynamicCast(w, wxCheckListBox);
         ASSERT_TRUE(list);
         EXPECT_FALSE(list->IsChecked(0));
         EXPECT_TRUE(list->IsChecked(1));
       }},
      {"up-down in its default reversed range", u"msctls_updown32", 0, [](HWND) {},
       [](wxWindow* w, HWND) { EXPECT_EQ(wxDynamicCast(w, wxSpinButton)->GetValue(), 100); }},
      {"up-down arrow", u"msctls_updown32", 0,
       [](HWND hwnd) {
         ::SendMessage(hwnd, UDM_SETRANGE32, 0, 10);
         ::SendMessage(hwnd, UDM_SETPOS32, 0, 4);
         auto* spin = wxDynamicCast(plat::wx::WidgetOf(hwnd), wxSpinButton);
         wxSpinEvent up(wxEVT_SPIN_UP, spin->GetId());
         up.SetEventObject(spin);
         up.SetPosition(5);
         spin->ProcessWindowEvent(up);
       },
       [](wxWindow* w, HWND hwnd) {
         EXPECT_EQ(::SendMessage(hwnd, UDM_GETPOS32, 0, 0), 5);
         EXPECT_EQ(wxDynamicCast(w, wxSpinButton)->GetValue(), 5);
       }},
      {"trackbar", u"msctls_trackbar32", 0,
       [](HWND hwnd) {
         ::SendMessage(hwnd, TBM_SETRANGE, TRUE, MAKELPARAM(10, 50));
         ::SendMessage(hwnd, TBM_SETPOS, TRUE, 35);
       },
       [](wxWindow* w, HWND) {
         auto* slider = wxDynamicCast(w, wxSlider);
         EXPECT_EQ(slider->GetMax(), 50);
         EXPECT_EQ(slider->GetValue(), 35);
       }},
      {"progress bar", u"msctls_progress32", 0,
       [](HWND hwnd) {
         ::SendMessage(hwnd, PBM_SETRANGE32, 100, 300);
         ::SendMessage(hwnd, PBM_SETPOS, 150, 0);
       },
       [](wxWindow* w, HWND) {
         auto* gauge = wxDynamicCast(w, wxGauge);
         EXPECT_EQ(gauge->GetRange(), 200);
         EXPECT_EQ(gauge->GetValue(), 50);
       }},
      {"scroll bar", u"ScrollBar", SBS_VERT,
       [](HWND hwnd) {
         ::SendMessage(hwnd, SBM_SETRANGE, 0, 100);
         ::SendMessage(hwnd, SBM_SETPOS, 30, TRUE);
       },
       [](wxWindow* w, HWND) {
         auto* bar = wxDynamicCast(w, wxScrollBar);
         EXPECT_EQ(bar->GetRange(), 101);
         EXPECT_EQ(bar->GetThumbPosition(), 30);
       }},
      {"tab control", u"SysTabControl32", 0,
       [](HWND hwnd) {
         for (const char16_t* text : {u"Size", u"Colour"}) {
           TCITEM item;
           item.mask = TCIF_TEXT;
           item.pszText = const_cast<char16_t*>(text);
           ::SendMessage(hwnd, TCM_INSERTITEM, 9, reinterpret_cast<LPARAM>(&item));
         }
         ::SendMessage(hwnd, TCM_SETCURSEL, 1, 0);
       },
       [](wxWindow* w, HWND) {
         auto* book = wxDynamicCast(w, wxNotebook);
         ASSERT_EQ(book->GetPageCount(), 2u);
         EXPECT_EQ(book->GetPageText(1), "Colour");
         EXPECT_EQ(book->GetSelection(), 1);
       }},
  };

  HoopDialog dialog;
  ASSERT_TRUE(dialog.Create(kHoopDialog));
  int id = 2001;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HWND hwnd = ::CreateWindowEx(0, c.className, u"", WS_CHILD | WS_VISIBLE | c.style, 5, 5, 120, 60, dialog.m_hWnd,
                                 reinterpret_cast<HMENU>(UINT_PTR(id++)), nullptr);
    ASSERT_TRUE(hwnd);
    ASSERT_TRUE(plat::wx::WidgetOf(hwnd));
    c.act(hwnd);
    c.check(plat::wx::WidgetOf(hwnd), hwnd);
    ::DestroyWindow(hwnd);
  }

  // A tool tip for a whole control tips its widget.
  CToolTipCtrl tips;
  ASSERT_TRUE(tips.Create(&dialog));
  tips.AddTool(dialog.GetDlgItem(kName), u"The design's name");
  EXPECT_EQ(WidgetOfItem<wxTextCtrl>(dialog.m_hWnd, kName)->GetToolTipText(), "The design's name");
  tips.DestroyWindow();
  EXPECT_EQ(WidgetOfItem<wxTextCtrl>(dialog.m_hWnd, kName)->GetToolTipText(), "");
  dialog.DestroyWindow();
}

TEST_F(DialogPeerTest, PropertySheetTabsSwitchThePagesAndOkEndsTheSheet) {
  CPropertyPage size(kPageSize), colour(kPageColour);
  CPropertySheet sheet(u"Hoop options");
  sheet.AddPage(&size);
  sheet.AddPage(&colour);
  int activeAfterTab = -1;
  bool colourPageShown = false, sizePageHidden = false;
  wxTheApp->CallAfter([&] {
    auto* tabs = wxDynamicCast(plat::wx::WidgetOf(sheet.GetTabControl()->m_hWnd), wxNotebook);
    if (!tabs || tabs->GetPageCount() != 2) return;
    tabs->SetSelection(1);  // as a click on the tab: the notebook reports the change
    activeAfterTab = sheet.GetActiveIndex();
    wxWindow* colourPage = plat::wx::WidgetOf(colour.m_hWnd);
    wxWindow* sizePage = plat::wx::WidgetOf(size.m_hWnd);
    colourPageShown = colourPage && colourPage->IsShown();
    sizePageHidden = sizePage && !sizePage->IsShown();
    if (auto* ok = WidgetOfItem<wxButton>(sheet.m_hWnd, IDOK)) Fire(ok, wxEVT_BUTTON);
    if (sheet.ContinueModal()) sheet.EndDialog(IDABORT);
  });
  EXPECT_EQ(sheet.DoModal(), IDOK);
  EXPECT_EQ(activeAfterTab, 1);
  EXPECT_TRUE(colourPageShown);
  EXPECT_TRUE(sizePageHidden);
}

TEST_F(DialogPeerTest, OwnerDrawnButtonIsPaintedByItsOwnerAndClicksAsAButton) {
  DrawDialog dialog;
  ASSERT_TRUE(dialog.Create(kHoopDialog));
  dialog.ShowWindow(SW_SHOW);
  HWND swatch = ::CreateWindowEx(0, u"Button", u"", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, 5, 5, 40, 20, dialog.m_hWnd,
                                 reinterpret_cast<HMENU>(UINT_PTR(DrawDialog::kSwatch)), nullptr);
  wxWindow* widget = plat::wx::WidgetOf(swatch);
  ASSERT_TRUE(widget);
  // The first paint comes once the toolkit has shown the widget.
  for (int turn = 0; turn < 100 && dialog.draws == 0; ++turn) wxYield();
  ASSERT_GT(dialog.draws, 0);
  EXPECT_EQ(dialog.last.CtlType, UINT(ODT_BUTTON));
  EXPECT_EQ(dialog.last.CtlID, UINT(DrawDialog::kSwatch));
  EXPECT_EQ(CRect(dialog.last.rcItem), CRect(0, 0, 40, 20));
  EXPECT_EQ(dialog.last.itemState & ODS_SELECTED, 0u);

  auto mouse = [&](wxEventType type) {
    wxMouseEvent event(type);
    event.SetPosition(wxPoint(10, 10));
    event.SetEventObject(widget);
    widget->ProcessWindowEvent(event);
  };
  mouse(wxEVT_LEFT_DOWN);
  EXPECT_TRUE(::SendMessage(swatch, BM_GETSTATE, 0, 0) & BST_PUSHED);
  EXPECT_EQ(dialog.clicks, 0);
  mouse(wxEVT_LEFT_UP);
  EXPECT_FALSE(::SendMessage(swatch, BM_GETSTATE, 0, 0) & BST_PUSHED);
  EXPECT_EQ(dialog.clicks, 1);
  dialog.DestroyWindow();
}

}  // namespace
