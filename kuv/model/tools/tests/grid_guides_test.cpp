#include <gtest/gtest.h>

#include <set>

#include "kuv/model/tools/grid_line.h"
#include "kuv/model/tools/guide_lines.h"
#include "kuv/model/tools/tests/tool_test_design.h"

namespace kuv::test {
namespace {

using Grid = ToolDesign;
using GuideLines = ToolDesign;

// The x of every vertical line of the grid (a LineTo that keeps x), in drawing order.
std::vector<LONG> VerticalLines(const plat::RecordingDC& dc) {
  std::vector<LONG> xs;
  POINT from{};
  for (const plat::DrawRecord& r : dc.Records()) {
    if (r.op == "MoveTo") from = r.device[0];
    if (r.op == "LineTo" && r.device[0].x == from.x && r.device[0].y != from.y) xs.push_back(from.x);
  }
  return xs;
}

TEST_F(Grid, SpacingFollowsTheUnitMillimetresOrTenthsOfAnInch) {
  struct Case {
    INT unit;
    std::vector<LONG> firstLines;
  };
  for (const Case& c : {Case{0, {0, 10, 20, 30}}, Case{1, {0, 10, 20, 30}}, Case{2, {0, 25, 51, 76}}}) {
    dc.ClearRecords();
    CGridLine grid;
    grid.m_nUnit = c.unit;
    state.m_rcClient = RECT{0, 0, 100, 50};
    DrawGrid(nullptr, state, grid);
    std::vector<LONG> xs = VerticalLines(dc);
    std::sort(xs.begin(), xs.end());
    ASSERT_GE(xs.size(), 4u) << c.unit;
    EXPECT_EQ(std::vector<LONG>(xs.begin(), xs.begin() + 4), c.firstLines) << c.unit;
    EXPECT_EQ(dc.Records().back().rop2, R2_COPYPEN);
  }
}

TEST_F(Grid, FollowsTheScrollPositionAndTheDesignOrigin) {
  CGridLine grid;
  state.m_rcClient = RECT{0, 0, 40, 20};
  state.m_dZoom = 2.0;               // a line every 20 pixels
  state.m_ptScrollOrigin.x = 3;      // scrolled by 6 pixels
  state.m_nDesignOriginX = 1;        // lines run through x = 2 pixels of the design
  DrawGrid(nullptr, state, grid);
  std::vector<LONG> xs = VerticalLines(dc);
  std::sort(xs.begin(), xs.end());
  EXPECT_EQ(xs, (std::vector<LONG>{-4, 16, 36}));
}

TEST_F(Grid, ColourIsTheBackgroundsGreyFortyStepsTowardsTheMiddle) {
  struct Case {
    COLORREF background;
    COLORREF grid;
  };
  for (const Case& c : {Case{RGB(0, 0, 0), RGB(43, 43, 43)}, Case{RGB(255, 255, 255), RGB(213, 213, 213)}}) {
    CGridLine grid;
    SetGridColorFromBackground(c.background, grid);
    EXPECT_EQ(grid.m_clrLine, c.grid);
    LOGPEN pen{};
    grid.m_Pen.GetLogPen(&pen);
    EXPECT_EQ(pen.lopnColor, c.grid);
  }
}

TEST_F(Grid, ASpacingOfZeroDrawsNothing) {
  CGridLine grid;
  grid.m_dSpacingX = 0;
  DrawGrid(nullptr, state, grid);
  EXPECT_TRUE(dc.Records().empty() || VerticalLines(dc).empty());
}

TEST_F(GuideLines, ACursorExactlyFourPixelsAwayDoesNotHit) {
  tagsu_dPOINT line;
  line.x = 50;
  line.kind = kGuideVertical;
  guides.m_Lines.AddTail(line);
  state.m_dZoom = 2.0;
  struct Case {
    double x;
    INT code;
  };
  for (const Case& c : {Case{52, -4}, Case{48, -4}, Case{51.99, -2}, Case{48.01, -2}}) {
    guides.m_posDragged = nullptr;
    At(c.x, 0);
    EXPECT_EQ(HitTestGuideLines(state.m_ptCursor, state, guides), c.code) << c.x;
    EXPECT_EQ(guides.m_posDragged != nullptr, c.code == -2);
  }
}

TEST_F(GuideLines, ALineDraggedOutOfTheViewGoesAndOneDroppedInsideKeepsItsPlace) {
  for (double y : {100.0, 200.0}) {
    tagsu_dPOINT line;
    line.y = y;
    guides.m_Lines.AddTail(line);
  }
  At(10, 101);
  Press();
  ASSERT_EQ(state.m_nSelectSubMode, 19);
  At(10, 150);
  Move();
  Release();
  At(10, 160);
  Move();
  Press();  // the next press drops it
  EXPECT_EQ(state.m_nSelectSubMode, 0);
  EXPECT_EQ(state.m_nDragState, 0);
  ASSERT_EQ(guides.m_Lines.GetCount(), 2);
  EXPECT_EQ(guides.m_Lines.GetHead().y, 160);

  At(10, 199);
  Press();
  ASSERT_EQ(state.m_nSelectSubMode, 19);
  state.m_bCursorInView = 0;
  At(10, 500);
  Move();
  EXPECT_EQ(state.m_nSelectSubMode, 0);
  EXPECT_EQ(state.m_nPickCode, -4);
  ASSERT_EQ(guides.m_Lines.GetCount(), 1);
  EXPECT_EQ(guides.m_Lines.GetHead().y, 160);
}

TEST_F(GuideLines, ACrossIsStoredAsTwoLinesThatDragApart) {
  state.m_nInputTool = -8;
  At(30, 40);
  state.m_ptCursor.kind = kGuideCross;
  PlaceGuideLine(state, guides);  // not adding yet: only takes the kind
  EXPECT_TRUE(guides.m_Lines.IsEmpty());
  TrackNewGuideLine(state, guides);
  PlaceGuideLine(state, guides);
  EXPECT_EQ(state.m_nInputTool, -1);
  ASSERT_EQ(guides.m_Lines.GetCount(), 2);
  EXPECT_EQ(guides.m_Lines.GetHead().kind, kGuideHorizontal);
  EXPECT_EQ(guides.m_Lines.GetTail().kind, kGuideVertical);

  // The vertical one moves away; the horizontal one stays.
  At(31, 100);
  state.m_ptCursor.kind = 0;
  Press();
  ASSERT_EQ(state.m_nSelectSubMode, 19);
  At(90, 100);
  Move();
  Press();
  EXPECT_EQ(guides.m_Lines.GetHead().y, 40);
  EXPECT_EQ(guides.m_Lines.GetHead().kind, kGuideHorizontal);
  EXPECT_EQ(guides.m_Lines.GetTail().x, 90);
  EXPECT_EQ(guides.m_Lines.GetTail().kind, kGuideVertical);
}

TEST_F(GuideLines, DashesStayOnTheCanvasWhileScrolling) {
  state.m_rcClient = RECT{0, 0, 30, 30};
  state.m_nGuideScrollX = 23;
  tagsu_dPOINT point;
  point.y = 7;
  DrawGuideLine(kGuideHorizontal, point, state);
  std::vector<LONG> starts;
  for (const plat::DrawRecord& r : dc.Records()) {
    if (r.op == "MoveTo") starts.push_back(r.device[0].x);
  }
  EXPECT_EQ(starts, (std::vector<LONG>{25, 35, 45}));
}

}  // namespace
}  // namespace kuv::test
