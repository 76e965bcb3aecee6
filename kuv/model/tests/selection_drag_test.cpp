// The start and end of a drag of the selection: the drag state, the handle kind the objects get, and the edit
// window hearing that its update starts and ends.
#include "kuv/model/selection_drag.h"

#include <gtest/gtest.h>

#include <vector>

#include "kuv/model/tests/line_test_util.h"
#include "kuv/model/ui_hooks.h"
#include "platform/ui/cursor_service.h"
#include "platform/ui/wnd.h"

namespace kuv {
namespace {

using test::LineDesign;
using test::Numbered;

struct LParamSink : IViewNotify {
  LRESULT SendToView(CWnd&, UINT message, WPARAM, LPARAM lParam) override {
    if (message == 220) lParams.push_back(lParam);
    return 0;
  }
  std::vector<LPARAM> lParams;
};

struct DragDesign : LineDesign {
  DragDesign() {
    first = Add(1, Numbered(1, 3));
    second = Add(2, Numbered(2, 3));
    second->Select(state, true);
    InstallViewNotifySink(&sink);
  }
  ~DragDesign() {
    InstallViewNotifySink(nullptr);
    ClipCursor(nullptr);
  }
  test::LineObject* first;
  test::LineObject* second;
  LParamSink sink;
};

TEST(SelectionDrag, WithoutAViewTheStateAndTheObjectsFollowAndNothingIsSent) {
  DragDesign d;
  d.state.m_nSelectSubMode = 5;
  BeginSelectionDrag(d.state, POINT{10, 10}, 0);
  EXPECT_EQ(d.state.m_nDragState, 2);
  EXPECT_EQ(d.state.m_nPickCode, -3);
  EXPECT_EQ(d.frame.GetHandleKind(), 5);
  EXPECT_EQ(d.first->GetHandleKind(), 5);  // every object, not only the selected
  EXPECT_EQ(d.second->GetHandleKind(), 5);

  EndSelectionDrag(d.state);
  EXPECT_EQ(d.state.m_nDragState, 0);
  EXPECT_EQ(d.state.m_nSelectSubMode, 0);
  EXPECT_EQ(d.state.m_nInputTool, -1);
  EXPECT_EQ(d.frame.GetHandleKind(), 1);
  EXPECT_TRUE(d.sink.lParams.empty());
  RECT clip;
  EXPECT_FALSE(plat::CursorService::Confinement(clip));
}

TEST(SelectionDrag, NoStartWhileADragRunsOrWithoutASelection) {
  DragDesign d;
  d.state.m_nDragState = 2;
  d.state.m_nPickCode = 7;
  BeginSelectionDrag(d.state, POINT{0, 0}, 0);
  EXPECT_EQ(d.state.m_nPickCode, 7);
  EXPECT_EQ(d.second->GetHandleKind(), 0);

  d.state.m_nDragState = 0;
  d.second->Select(d.state, false);
  BeginSelectionDrag(d.state, POINT{0, 0}, 0);
  EXPECT_EQ(d.state.m_nDragState, 0);
  EXPECT_EQ(d.state.m_nPickCode, 7);
}

TEST(SelectionDrag, TheDivisionModeGivesItsKindToTheSelectedObjectsOnly) {
  DragDesign d;
  d.state.m_nSelectSubMode = 11;
  BeginSelectionDrag(d.state, POINT{0, 0}, 0);
  EXPECT_EQ(d.first->GetHandleKind(), 0);
  EXPECT_EQ(d.second->GetHandleKind(), 11);
}

TEST(SelectionDrag, TheViewHearsTheUpdateStartAndEndAndTheCursorIsHeldMeanwhile) {
  DragDesign d;
  CWnd frame;
  ASSERT_TRUE(frame.CreateEx(0, nullptr, u"frame", WS_OVERLAPPED, CRect(100, 100, 500, 400), nullptr, 0));
  CWnd view;
  ASSERT_TRUE(view.Create(nullptr, u"", WS_CHILD | WS_VISIBLE, CRect(10, 20, 210, 220), &frame, 59648));
  d.state.m_pView = &view;

  BeginSelectionDrag(d.state, POINT{10, 10}, 0);
  RECT clip;
  EXPECT_TRUE(plat::CursorService::Confinement(clip));
  BeginSelectionDrag(d.state, POINT{10, 10}, 0);  // the drag runs: nothing more is sent
  EndSelectionDrag(d.state);
  EXPECT_FALSE(plat::CursorService::Confinement(clip));
  EXPECT_EQ(d.sink.lParams, (std::vector<LPARAM>{1, 0}));
  d.state.m_pView = nullptr;
  frame.DestroyWindow();
}

}  // namespace
}  // namespace kuv
