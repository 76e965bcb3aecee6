#include <gtest/gtest.h>

#include "platform/wx/tests/toolkit_up.h"

#include <wx/menu.h>

#include "platform/ui/menu.h"
#include "platform/wx/id_map.h"
#include "platform/wx/popup_menu_wx.h"
#include "platform/wx/wx_app.h"

namespace {

using plat::wx::test::ToolkitUp;

TEST(WxPopupMenuTest, ModelItemsBecomeMenuItemsWithTheirStates) {
  if (!ToolkitUp()) GTEST_SKIP() << "no display";
  HMENU sub = CreatePopupMenu();
  AppendMenu(sub, MF_STRING, 40002, u"深");
  HMENU menu = CreatePopupMenu();
  AppendMenu(menu, MF_STRING | MF_CHECKED, 32856, u"&Save\tCtrl+S");
  AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenu(menu, MF_STRING | MF_GRAYED, 5100, u"Grey");
  AppendMenu(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(sub), u"More");

  wxMenu shown;
  plat::wx::FillPopupMenu(&shown, menu);
  ASSERT_EQ(shown.GetMenuItemCount(), 4u);
  wxMenuItem* save = shown.FindItem(plat::wx::WxIdOf(32856));
  ASSERT_NE(save, nullptr);
  EXPECT_TRUE(save->IsChecked());
  EXPECT_EQ(save->GetItemLabelText(), "Save");
  EXPECT_TRUE(shown.FindItemByPosition(1)->IsSeparator());
  wxMenuItem* grey = shown.FindItem(plat::wx::WxIdOf(5100));
  ASSERT_NE(grey, nullptr);
  EXPECT_FALSE(grey->IsEnabled());
  EXPECT_NE(grey->GetId(), wxID_OK);  // the core id 5100 is not wx's OK
  wxMenu* more = shown.FindItemByPosition(3)->GetSubMenu();
  ASSERT_NE(more, nullptr);
  EXPECT_EQ(plat::wx::CoreIdOf(more->FindItemByPosition(0)->GetId()), 40002u);
  DestroyMenu(menu);
}

}  // namespace
