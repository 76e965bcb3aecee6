#include "kuv/model/drawing/cursor_confinement.h"

#include <gtest/gtest.h>

#include <vector>

#include "kuv/model/editstate.h"
#include "kuv/model/ui_hooks.h"
#include "platform/ui/cursor_service.h"
#include "platform/ui/wnd.h"

namespace kuv {
namespace {

struct RecordingSink : IViewNotify {
  struct Message {
    CWnd* view;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
  };
  LRESULT SendToView(CWnd& view, UINT message, WPARAM wParam, LPARAM lParam) override {
    messages.push_back({&view, message, wParam, lParam});
    return 0;
  }
  std::vector<Message> messages;
};

class CursorConfinement : public ::testing::Test {
 protected:
  void SetUp() override { InstallViewNotifySink(&sink); }
  void TearDown() override {
    InstallViewNotifySink(nullptr);
    ClipCursor(nullptr);
  }
  RecordingSink sink;
};

TEST_F(CursorConfinement, WithoutAViewNothingHappens) {
  tagDocEditState state;
  ConfineCursorToView(state, 1, 1);
  RECT clip;
  EXPECT_FALSE(plat::CursorService::Confinement(clip));
  EXPECT_TRUE(sink.messages.empty());
}

TEST_F(CursorConfinement, ClipsToTheClientAreaOnScreenAndSetsTheShortcutsAside) {
  CWnd frame;
  ASSERT_TRUE(frame.CreateEx(0, nullptr, u"frame", WS_OVERLAPPED, CRect(100, 100, 500, 400), nullptr, 0));
  CWnd view;
  ASSERT_TRUE(view.Create(nullptr, u"", WS_CHILD | WS_VISIBLE, CRect(10, 20, 210, 220), &frame, 59648));
  tagDocEditState state;
  state.m_pView = &view;

  ConfineCursorToView(state, 1, 1);
  RECT clip;
  ASSERT_TRUE(plat::CursorService::Confinement(clip));
  EXPECT_EQ(CRect(clip), CRect(110, 120, 310, 320));
  ConfineCursorToView(state, 0, 0);
  EXPECT_FALSE(plat::CursorService::Confinement(clip));

  ASSERT_EQ(sink.messages.size(), 2u);
  EXPECT_EQ(sink.messages[0].view, &view);
  EXPECT_EQ(sink.messages[0].message, 220u);
  EXPECT_EQ(sink.messages[0].wParam, 0u);
  EXPECT_EQ(sink.messages[0].lParam, 1);
  EXPECT_EQ(sink.messages[1].lParam, 0);
  frame.DestroyWindow();
}

}  // namespace
}  // namespace kuv
