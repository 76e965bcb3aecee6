// The temporary object a window handle gets when no C++ object handles it: of the control class its window class
// stands for, so that code reaching a dialog item as its control class (GetDlgItem and a cast, as the class library
// allows) works on an object of that class.
#include "platform/ui/button_ctrl.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/edit_ctrl.h"
#include "platform/ui/hwnd.h"
#include "platform/ui/list_box.h"
#include "platform/ui/list_ctrl.h"
#include "platform/ui/progress_ctrl.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/slider_ctrl.h"
#include "platform/ui/spin_ctrl.h"
#include "platform/ui/static_ctrl.h"
#include "platform/ui/tab_ctrl.h"
#include "platform/ui/tool_tip.h"

namespace plat {
namespace {

template <class T>
CWnd* Make() {
  return new T;
}

struct StandInKind {
  const char16_t* className;
  CWnd* (*make)();
};

constexpr StandInKind kKinds[] = {
    {u"Edit", Make<CEdit>},
    {u"Button", Make<CButton>},
    {u"Static", Make<CStatic>},
    {u"ComboBox", Make<CComboBox>},
    {WC_COMBOBOXEX, Make<CComboBox>},
    {u"ListBox", Make<CListBox>},
    {u"ScrollBar", Make<CScrollBar>},
    {WC_LISTVIEW, Make<CListCtrl>},
    {WC_TABCONTROL, Make<CTabCtrl>},
    {PROGRESS_CLASS, Make<CProgressCtrl>},
    {TRACKBAR_CLASS, Make<CSliderCtrl>},
    {UPDOWN_CLASS, Make<CSpinButtonCtrl>},
    {TOOLTIPS_CLASS, Make<CToolTipCtrl>},
};

}  // namespace

CWnd* MakeStandInWnd(const CString& className) {
  for (const StandInKind& kind : kKinds) {
    if (className.CompareNoCase(kind.className) == 0) return kind.make();
  }
  return new CWnd;
}

}  // namespace plat
