// A frame window with the attribute bar docked in it, millimetres as the display unit and the string table's
// texts shown; helpers read the bar's slots and controls.
#pragma once

#include <gtest/gtest.h>

#include "platform/ui/dialog.h"
#include "plintor/app/attrbar/attr_bar.h"
#include "plintor/base/strings.h"
#include "plintor/base/units.h"
#include "plintor/objects/curves/tests/curve_fixture.h"
#include "plintor/ui/widgets/edit_ex.h"

namespace plintor::test {

class PanelTest : public WorkBufferTest {
 protected:
  static void SetUpTestSuite() {
    plat::RegisterDialogClass();
    RegisterStringTable();
  }
  PanelTest() : m_savedLibraryBuild(g_bLibraryBuild), m_savedUnit(g_nDisplayUnit) {
    g_bLibraryBuild = 0;
    g_nDisplayUnit = UNIT_MM;
  }
  ~PanelTest() override {
    g_bLibraryBuild = m_savedLibraryBuild;
    g_nDisplayUnit = m_savedUnit;
  }
  void SetUp() override {
    ASSERT_TRUE(m_frame.CreateEx(0, nullptr, u"frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 1600, 600),
                                 nullptr, 0));
  }

  CString Text(UINT id) {
    CString text;
    if (CWnd* control = m_bar.GetDlgItem(int(id))) control->GetWindowText(text);
    return text;
  }
  double Value(UINT id) {
    auto* edit = dynamic_cast<CEditEx*>(m_bar.GetDlgItem(int(id)));
    return edit ? edit->GetValue() : -12345.0;
  }
  CEditEx* Edit(UINT id) { return dynamic_cast<CEditEx*>(m_bar.GetDlgItem(int(id))); }
  bool Enabled(UINT id) {
    CWnd* control = m_bar.GetDlgItem(int(id));
    return control && control->IsWindowEnabled();
  }
  // The command ids of the slots, the controls' slots included.
  std::vector<UINT> SlotIds() {
    std::vector<UINT> ids;
    for (int i = 0; i < m_bar.GetCount(); ++i) {
      UINT id = 0, style = 0;
      int image = 0;
      m_bar.GetButtonInfo(i, id, style, image);
      ids.push_back(id);
    }
    return ids;
  }
  // The width a slot was given (separators only; 0 for a button).
  int SlotWidth(int slot) {
    UINT id = 0, style = 0;
    int image = 0;
    m_bar.GetButtonInfo(slot, id, style, image);
    return (style & TBBS_SEPARATOR) ? image : 0;
  }
  CString Title() {
    CString text;
    m_bar.GetWindowText(text);
    return text;
  }

  CWnd m_frame;
  CAttrBar m_bar{&m_frame};
  BYTE m_savedLibraryBuild;
  LENGTH_UNIT m_savedUnit;
};

}  // namespace plintor::test
