// Scripted runs of the shape property sheets: the string table's texts shown, a work buffer for the curves, and
// helpers that read the page's controls while the sheet is open.
#pragma once

#include <gtest/gtest.h>

#include "platform/ui/control_input.h"
#include "platform/ui/dialog.h"
#include "platform/ui/dialog_runner.h"
#include "platform/ui/property_sheet.h"
#include "platform/ui/shell.h"
#include "plintor/base/strings.h"
#include "plintor/objects/curves/tests/curve_fixture.h"
#include "plintor/ui/widgets/number_edit.h"

namespace plintor::test {

class SheetTest : public WorkBufferTest {
 protected:
  static void SetUpTestSuite() {
    plat::RegisterDialogClass();
    RegisterStringTable();
  }
  SheetTest() {
    m_savedLibraryBuild = g_bLibraryBuild;
    g_bLibraryBuild = 0;
  }
  ~SheetTest() override { g_bLibraryBuild = m_savedLibraryBuild; }

  static HWND Item(CWnd& page, int id) { return ::GetDlgItem(page.m_hWnd, id); }
  static bool Enabled(CWnd& page, int id) { return ::IsWindowEnabled(Item(page, id)) != FALSE; }
  static CString Text(CWnd& page, int id) {
    CString text;
    page.GetDlgItemText(id, text);
    return text;
  }
  static double Value(CWnd& page, int id) {
    auto* edit = dynamic_cast<CNumberEdit*>(page.GetDlgItem(id));
    return edit ? edit->GetValue() : -12345.0;
  }
  static bool Type(CWnd& page, int id, const char16_t* text) {
    return plat::UserInput::TypeText(Item(page, id), text);
  }
  static bool Click(CWnd& page, int id) { return plat::UserInput::Click(Item(page, id)); }
  static bool Checked(CWnd& page, int id) { return page.IsDlgButtonChecked(id) == BST_CHECKED; }
  static int Selected(CWnd& page, int id) { return int(::SendMessage(Item(page, id), CB_GETCURSEL, 0, 0)); }
  static int Count(CWnd& page, int id) { return int(::SendMessage(Item(page, id), CB_GETCOUNT, 0, 0)); }

  plat::ScopedShell m_shell;
  plat::ScriptedDialogs m_script;
  BYTE m_savedLibraryBuild = 1;
};

}  // namespace plintor::test
