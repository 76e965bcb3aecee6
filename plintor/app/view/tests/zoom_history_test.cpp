#include <gtest/gtest.h>

#include "platform/gfx/recording_dc.h"
#include "platform/ui/cmd_target.h"
#include "plintor/app/view/tests/view_fixture.h"

namespace plintor {
namespace {

class ZoomHistory : public ViewTest {
 protected:
  void SetUp() override {
    OpenWindow();
    m_view.m_nLayoutState = 2;
    m_view.EnableZoomHistory(1);
  }
  // A repaint at `zoom`, which records its state.
  int PaintAt(double zoom) {
    m_doc.SetZoom(zoom, false, false);
    plat::RecordingDC dc(200, 100);
    tagDRAW_CONTEXT ctx;
    m_view.PrepareDrawContext(ctx, &dc, 0, 0);
    return m_view.RecordZoomPage(&ctx);
  }
  std::vector<double> Zooms() const {
    std::vector<double> zooms;
    for (const ZOOMPAGE& page : m_view.m_ZoomPages) zooms.push_back(page.m_dZoom);
    return zooms;
  }
  BOOL CommandEnabled(UINT id) {
    CCmdUI ui;
    ui.m_nID = id;
    ui.DoUpdate(&m_view, TRUE);
    return ui.m_bEnabled;
  }
};

TEST_F(ZoomHistory, LevelZeroRecordsNothing) {
  g_nMaxZoomPrevLevel = 0;
  EXPECT_EQ(PaintAt(2.0), 0);
  EXPECT_TRUE(m_view.m_ZoomPages.IsEmpty());
}

TEST_F(ZoomHistory, HoldsTheCurrentStateAndTenBeforeIt) {
  for (int i = 0; i < 15; ++i) EXPECT_EQ(PaintAt(1.0 + 0.25 * i), 1);
  EXPECT_EQ(m_view.m_ZoomPages.GetCount(), 11);
  EXPECT_EQ(m_view.m_nZoomPage, 11);
  EXPECT_EQ(Zooms().front(), 2.0);
  EXPECT_EQ(Zooms().back(), 4.5);
  EXPECT_EQ(m_view.m_ZoomPages.GetHead().m_ptTopLeft.x, 0);
}

TEST_F(ZoomHistory, RepaintWithoutChangeRecordsNothing) {
  EXPECT_EQ(PaintAt(2.0), 1);
  EXPECT_EQ(PaintAt(2.0), 0);
  m_view.ScrollToPos(50, 0, 2.0, 0);  // a scrolled view is another state
  EXPECT_EQ(PaintAt(2.0), 1);
  EXPECT_EQ(m_view.m_ZoomPages.GetTail().m_ptTopLeft.x, 250);
}

TEST_F(ZoomHistory, PreviousViewNeedsTwoStates) {
  PaintAt(2.0);
  EXPECT_EQ(m_view.ZoomPrevious(1), 0);
  EXPECT_FALSE(CommandEnabled(ID_VIEW_ZOOM_PREVIOUS));
  PaintAt(3.0);
  EXPECT_TRUE(CommandEnabled(ID_VIEW_ZOOM_PREVIOUS));
  EXPECT_FALSE(CommandEnabled(ID_VIEW_ZOOM_NEXT));
}

TEST_F(ZoomHistory, ZoomingAnewAfterSteppingBackDropsWhatLayAhead) {
  PaintAt(1.0);
  PaintAt(2.0);
  PaintAt(3.0);
  m_view.OnCmdMsg(ID_VIEW_ZOOM_PREVIOUS, CN_COMMAND, nullptr, nullptr);
  EXPECT_EQ(m_doc.m_dZoom, 2.0);
  EXPECT_EQ(m_view.m_nZoomPage, 2);
  EXPECT_EQ(m_view.m_bZoomHistoryOn, 1);
  EXPECT_EQ(PaintAt(2.0), 0);  // the state stepped to is the current one
  EXPECT_TRUE(CommandEnabled(ID_VIEW_ZOOM_NEXT));
  EXPECT_EQ(m_view.ZoomNext(0), 1);
  EXPECT_EQ(m_doc.m_dZoom, 3.0);
  EXPECT_EQ(m_view.ZoomPrevious(0), 1);

  EXPECT_EQ(PaintAt(5.0), 1);
  EXPECT_EQ(Zooms(), (std::vector<double>{1.0, 2.0, 5.0}));
  EXPECT_EQ(m_view.m_nZoomPage, 3);
  EXPECT_FALSE(CommandEnabled(ID_VIEW_ZOOM_NEXT));
}

TEST_F(ZoomHistory, AStateOfAnotherPageIsDroppedWithThoseBeforeIt) {
  PaintAt(1.0);
  PaintAt(2.0);
  PaintAt(3.0);
  m_doc.m_PageSize.PageW = 300.0;
  EXPECT_EQ(m_view.ZoomPrevious(0), 0);
  EXPECT_EQ(Zooms(), (std::vector<double>{3.0}));
  EXPECT_EQ(m_view.m_nZoomPage, 0);
}

TEST_F(ZoomHistory, NothingIsRecordedWhileOffUnlaidOrCaptured) {
  m_view.EnableZoomHistory(0);
  EXPECT_EQ(PaintAt(2.0), 0);
  m_view.EnableZoomHistory(1);
  m_view.m_nLayoutState = 0;
  EXPECT_EQ(PaintAt(2.0), 0);
  m_view.m_nLayoutState = 2;
  m_view.SetCapture();
  EXPECT_EQ(PaintAt(2.0), 0);
  ReleaseCapture();
  EXPECT_EQ(m_view.RecordCurrentZoom(), 1);
  m_view.TrimOrClearZoomHistory();
  EXPECT_EQ(m_view.m_ZoomPages.GetCount(), 1);
  g_nMaxZoomPrevLevel = 0;
  m_view.TrimOrClearZoomHistory();
  EXPECT_TRUE(m_view.m_ZoomPages.IsEmpty());
}

}  // namespace
}  // namespace plintor
