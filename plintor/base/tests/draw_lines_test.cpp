#include "plintor/base/draw_lines.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/gfx/recording_dc.h"
#include "plintor/base/drawcontext.h"
#include "plintor/base/drawing_colors.h"
#include "plintor/stitch/stitch_renderer.h"

namespace plintor {
namespace {

using CallList = std::vector<std::string>;

// Each call as its name and its one point, for the line calls.
CallList Calls(const plat::RecordingDC& dc) {
  CallList out;
  for (const plat::DrawRecord& r : dc.Records())
    out.push_back(r.op + " " + std::to_string(r.logical[0].x) + "," + std::to_string(r.logical[0].y));
  return out;
}

TEST(DrawDashedLine, DashesEveryPeriodAndTheLastIsCutAtTheEnd) {
  struct Case {
    int x1, y1, x2, y2, period, dash;
    CallList expected;
  };
  const Case cases[] = {
      {0, 0, 20, 0, 9, 4,
       {"MoveTo 0,0", "LineTo 4,0", "MoveTo 9,0", "LineTo 13,0", "MoveTo 18,0", "LineTo 20,0", "MoveTo 20,0"}},
      {0, 20, 0, 0, 9, 4,
       {"MoveTo 0,20", "LineTo 0,16", "MoveTo 0,11", "LineTo 0,7", "MoveTo 0,2", "LineTo 0,0", "MoveTo 0,0"}},
      {0, 0, 30, 40, 20, 10,
       {"MoveTo 0,0", "LineTo 6,8", "MoveTo 12,16", "LineTo 18,24", "MoveTo 24,32", "LineTo 30,40", "MoveTo 30,40"}},
      // Ending inside a gap: the current position still goes to the end point.
      {0, 0, 15, 0, 9, 4, {"MoveTo 0,0", "LineTo 4,0", "MoveTo 9,0", "LineTo 13,0", "MoveTo 15,0"}},
      // Not longer than the period: whole, whatever the dash.
      {0, 0, 9, 0, 9, 1, {"MoveTo 0,0", "LineTo 9,0", "MoveTo 9,0"}},
      {5, 5, 11, 13, 10, 2, {"MoveTo 5,5", "LineTo 11,13", "MoveTo 11,13"}},
      // A period of 0 or less cannot step along the line: it is drawn whole.
      {0, 0, 100, 50, 0, 4, {"MoveTo 0,0", "LineTo 100,50", "MoveTo 100,50"}},
      {0, 0, 100, 0, -9, 4, {"MoveTo 0,0", "LineTo 100,0", "MoveTo 100,0"}},
      // Dashes longer than the period overlap but still get to the end.
      {0, 0, 20, 0, 9, 12,
       {"MoveTo 0,0", "LineTo 12,0", "MoveTo 9,0", "LineTo 20,0", "MoveTo 18,0", "LineTo 20,0", "MoveTo 20,0"}},
  };
  for (const Case& c : cases) {
    plat::RecordingDC dc;
    DrawDashedLine(dc, c.x1, c.y1, c.x2, c.y2, c.period, c.dash);
    EXPECT_EQ(Calls(dc), c.expected) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2 << " " << c.period;
    EXPECT_EQ(dc.GetCurrentPosition(), CPoint(c.x2, c.y2));
  }
}

class CopyLines : public ::testing::Test {
 protected:
  CopyLines() : m_ctx(std::make_unique<tagDRAW_CONTEXT>()) {
    RecreateDrawingPens(0xFFFFFF);
    tagNEEDLE_GUIDE_TABLE& table = m_ctx->m_NeedleGuides;
    table.m_bValid = 1;
    table.m_nRows = 2;
    table.m_nColumns = 3;
    // Row 0: the reference, a repeat at +100 x, an unknown flag; row 1: a needle copy at +100 y, nothing, nothing.
    const BYTE flags[2][3] = {{GUIDE_REFERENCE, GUIDE_REPEAT, 7}, {GUIDE_NEEDLE, GUIDE_NONE, GUIDE_NONE}};
    for (int r = 0; r < 2; ++r)
      for (int c = 0; c < 3; ++c) table.m_byFlag[r][c] = flags[r][c];
    table.m_nDeviceX[0][1] = 100;
    table.m_nDeviceY[1][0] = 100;
    table.m_nDeviceX[0][0] = 55;  // the reference copy is drawn in place whatever its offset says
    m_dc.SelectObject(&m_pen);
  }

  COLORREF CopyPenColour() const {
    LOGPEN lp{};
    g_penUnEmbStitch.GetLogPen(&lp);
    return lp.lopnColor;
  }

  std::unique_ptr<tagDRAW_CONTEXT> m_ctx;
  plat::RecordingDC m_dc;
  CPen m_pen{PS_SOLID, 3, RGB(1, 2, 3)};
};

TEST_F(CopyLines, ReferenceWithTheCallersPenOtherCopiesWithTheCopyPen) {
  MoveToInCopies(*m_ctx, m_dc, 10, 10);
  EXPECT_TRUE(m_dc.Records().empty()) << "a move draws nothing";
  LineToInCopies(*m_ctx, m_dc, 20, 20);
  EXPECT_EQ(Calls(m_dc), (CallList{"MoveTo 10,10", "LineTo 20,20", "MoveTo 110,10", "LineTo 120,20", "MoveTo 10,110",
                                 "LineTo 20,120"}));
  const auto lines = m_dc.Find("LineTo");
  ASSERT_NE(CopyPenColour(), RGB(1, 2, 3));
  EXPECT_EQ(lines[0]->penColor, RGB(1, 2, 3));
  EXPECT_EQ(lines[0]->penWidth, 3);
  EXPECT_EQ(lines[1]->penColor, CopyPenColour());
  EXPECT_EQ(lines[1]->penWidth, 1);
  EXPECT_EQ(lines[2]->penColor, CopyPenColour());
  EXPECT_EQ(m_dc.GetCurrentPen(), &m_pen) << "the caller's pen is back after each copy";
  EXPECT_EQ(CPoint(m_ctx->m_NeedleGuides.m_ptCurrent), CPoint(20, 20));

  m_dc.ClearRecords();
  DrawDashedLineInCopies(*m_ctx, m_dc, 0, 0, 20, 0, 9, 4);
  EXPECT_EQ(m_dc.Count("LineTo"), 9);
  EXPECT_EQ(m_dc.Find("LineTo")[3]->penColor, CopyPenColour());
  EXPECT_EQ(CPoint(m_ctx->m_NeedleGuides.m_ptCurrent), CPoint(20, 0));

  m_dc.ClearRecords();
  DrawLineInCopies(*m_ctx, m_dc, 1, 2, 3, 4);
  EXPECT_EQ(Calls(m_dc)[2], "MoveTo 101,2");
  EXPECT_EQ(CPoint(m_ctx->m_NeedleGuides.m_ptCurrent), CPoint(3, 4));
}

TEST_F(CopyLines, EmptyTableDrawsNothingButMovesTheCurrentPosition) {
  for (int emptyRows : {0, 1}) {
    m_ctx->m_NeedleGuides.m_nRows = emptyRows ? 0 : 2;
    m_ctx->m_NeedleGuides.m_nColumns = emptyRows ? 3 : 0;
    LineToInCopies(*m_ctx, m_dc, 7, 8);
    DrawDashedLineInCopies(*m_ctx, m_dc, 0, 0, 30, 0, 9, 4);
    DrawLineInCopies(*m_ctx, m_dc, 0, 0, 5, 6);
    StitchLineToInCopies(*m_ctx, m_dc, 9, 9);
    EXPECT_TRUE(m_dc.Records().empty());
    EXPECT_EQ(CPoint(m_ctx->m_NeedleGuides.m_ptCurrent), CPoint(9, 9));
  }
}

// What the renderer is asked to draw: from the DC's current position to the point, with the pen in force.
class SegmentRenderer : public C3DStitch {
 public:
  void LineTo(CDC* dc, POINT p) override {
    segments.push_back(std::to_string(dc->GetCurrentPosition().x) + "," + std::to_string(dc->GetCurrentPosition().y) +
                       "-" + std::to_string(p.x) + "," + std::to_string(p.y));
    pens.push_back(dc->GetCurrentPen());
  }
  std::vector<std::string> segments;
  std::vector<CPen*> pens;
};

TEST_F(CopyLines, StitchLinesGoToTheRendererInEveryCopyWithoutAPen) {
  SegmentRenderer renderer;
  C3DStitch* previous = Set3DStitch(&renderer);
  MoveToInCopies(*m_ctx, m_dc, 1, 1);
  StitchLineToInCopies(*m_ctx, m_dc, 5, 6);
  Set3DStitch(previous);
  EXPECT_EQ(renderer.segments, (std::vector<std::string>{"1,1-5,6", "101,1-105,6", "1,101-5,106"}));
  EXPECT_EQ(renderer.pens, (std::vector<CPen*>{&m_pen, &m_pen, &m_pen}));
  EXPECT_EQ(CPoint(m_ctx->m_NeedleGuides.m_ptCurrent), CPoint(5, 6));
}

}  // namespace
}  // namespace plintor
