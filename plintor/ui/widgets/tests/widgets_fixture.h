// A dialog and a property sheet whose template holds a placeholder edit for the field under test, another edit, a
// button and OK and Cancel; message boxes and beeps are recorded and the string table's texts are shown.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/io/resources.h"
#include "platform/ui/control_input.h"
#include "platform/ui/message_box.h"
#include "platform/ui/property_sheet.h"
#include "platform/ui/shell.h"
#include "plintor/base/strings.h"
#include "plintor/ui/widgets/dialog_bases.h"

namespace plintor::test {

constexpr UINT kFieldsDialog = 9301, kFieldsPage = 9302, kOtherPage = 9303;
constexpr int kPlaceholder = 1001, kOtherEdit = 1002, kButton = 1003;

inline void RegisterTemplates() {
  static const plat::DialogTemplate templates[] = {
      {kFieldsDialog, u"参数", {0, 0, 200, 100}, nullptr, 0, WS_POPUP | WS_CAPTION, 0,
       {{u"EDIT", kPlaceholder, nullptr, {10, 10, 60, 12}, WS_TABSTOP},
        {u"EDIT", kOtherEdit, nullptr, {10, 30, 60, 12}, WS_TABSTOP},
        {u"BUTTON", kButton, u"应用", {10, 60, 40, 14}, DWORD(BS_PUSHBUTTON) | WS_TABSTOP},
        {u"BUTTON", IDOK, u"确定", {90, 80, 40, 14}, DWORD(BS_DEFPUSHBUTTON) | WS_TABSTOP},
        {u"BUTTON", IDCANCEL, u"取消", {140, 80, 40, 14}, DWORD(BS_PUSHBUTTON) | WS_TABSTOP}}},
      {kFieldsPage, u"针距", {0, 0, 180, 80}, nullptr, 0, WS_CHILD | WS_CAPTION | WS_DISABLED, 0,
       {{u"EDIT", kPlaceholder, nullptr, {10, 10, 60, 12}, WS_TABSTOP},
        {u"EDIT", kOtherEdit, nullptr, {10, 30, 60, 12}, WS_TABSTOP}}},
      {kOtherPage, u"其它", {0, 0, 180, 80}, nullptr, 0, WS_CHILD | WS_CAPTION | WS_DISABLED, 0,
       {{u"EDIT", kOtherEdit, nullptr, {10, 10, 60, 12}, WS_TABSTOP}}},
  };
  plat::Resources::Global().Register({.dialogs = templates});
}

// A page that puts fields of the test in place of its placeholder and of its other edit when its window is made.
class FieldPage : public CBasePage {
 public:
  explicit FieldPage(UINT templateId, CEdit* field = nullptr, CEdit* second = nullptr)
      : CBasePage(templateId), m_field(field), m_second(second) {}
  BOOL OnInitDialog() override {
    if (m_field) ReplaceEditCtrl(kPlaceholder, m_field);
    if (m_second) ReplaceEditCtrl(kOtherEdit, m_second);
    return CBasePage::OnInitDialog();
  }
  int applies = 0;
  BOOL OnApply() override {
    const BOOL applied = CBasePage::OnApply();
    applies += applied ? 1 : 0;
    return applied;
  }

 private:
  CEdit* m_field;
  CEdit* m_second;
};

class WidgetsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    plat::RegisterDialogClass();
    RegisterTemplates();
    RegisterStringTable();
  }
  WidgetsTest() { g_bLibraryBuild = 0; }
  ~WidgetsTest() override { g_bLibraryBuild = m_savedLibraryBuild; }

  // A modeless dialog on screen with `field` in place of the placeholder.
  void OpenDialog(CEdit& field) {
    ASSERT_TRUE(m_dialog.Create(kFieldsDialog));
    m_dialog.ShowWindow(SW_SHOW);
    ASSERT_TRUE(m_dialog.ReplaceEditCtrl(kPlaceholder, &field));
  }
  HWND Item(int id) const { return ::GetDlgItem(m_dialog.m_hWnd, id); }
  bool DialogOpen() const { return m_dialog.IsWindowVisible(); }
  std::vector<CString> Messages() const {
    std::vector<CString> texts;
    for (const auto& request : m_boxes.Shown()) texts.push_back(request.text);
    return texts;
  }
  static CString Text(int id) { return LoadResStringPart(id, 0); }

  BYTE m_savedLibraryBuild = g_bLibraryBuild;
  plat::ScriptedMessageBoxes m_boxes;
  plat::ScopedShell m_shell;
  CBaseDialog m_dialog{kFieldsDialog};
};

}  // namespace plintor::test
