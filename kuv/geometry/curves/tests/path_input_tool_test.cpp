#include "kuv/geometry/curves/path_input_tool.h"

#include <gtest/gtest.h>

#include <vector>

#include "kuv/geometry/tests/geometry_test_util.h"
#include "platform/gfx/recording_dc.h"

namespace kuv {
namespace {

std::vector<int> Kinds(const CPolyline& tool) {
  std::vector<int> kinds;
  for (const tagsu_dPOINT& p : tool.m_Points) kinds.push_back(p.kind);
  return kinds;
}

// The first point placed and the button released, as the editor does.
void StartDrawing(CPolyline& tool, int mode, int x, int y) {
  tool.m_nMode = mode;
  tool.LeftClick(x, y);
  ASSERT_EQ(tool.m_nState, CPolyline::kFirstPointDown);
  tool.m_nState = CPolyline::kDrawing;
}

TEST(PathInputTool, StartsEmptyInSmoothCurveModeWithTheEndMarker) {
  const CPolyline tool;
  EXPECT_TRUE(tool.m_Points.IsEmpty());
  EXPECT_EQ(tool.m_nState, CPolyline::kIdle);
  EXPECT_EQ(tool.m_nMode, CPolyline::kModeSmoothCurve);
  EXPECT_EQ(tool.m_bEndMarker, 1);
}

TEST(PathInputTool, ArcModeRightClicksOpenAndCloseAnArc) {
  CPolyline tool;
  StartDrawing(tool, CPolyline::kModeArcs, 0, 0);
  tool.RightClick(10, 10);
  EXPECT_EQ(Kinds(tool), (std::vector<int>{kPointArcStart, kPointArcMiddle}));
  EXPECT_EQ(tool.m_nPhase, CPolyline::kAfterCurvePoint);
  tool.RightClick(20, 0);
  EXPECT_EQ(Kinds(tool), (std::vector<int>{kPointArcStart, kPointArcMiddle, kPointArcStart}));
  EXPECT_EQ(tool.m_nPhase, CPolyline::kAfterPlainPoint);
  tool.LeftClick(30, 0);  // the open arc start is taken back
  EXPECT_EQ(Kinds(tool), (std::vector<int>{kPointArcStart, kPointArcMiddle, kPointLine, kPointLine}));
  EXPECT_EQ(tool.m_ptRubberEnd.x, 30);
}

TEST(PathInputTool, ClickWhileTheFirstButtonIsDownAddsNothing) {
  CPolyline tool;
  tool.m_nMode = CPolyline::kModeArcs;
  tool.LeftClick(0, 0);
  tool.RightClick(10, 10);
  EXPECT_EQ(tool.m_Points.GetCount(), 1);
  tool.UndoLastPoint();
  EXPECT_EQ(tool.m_Points.GetCount(), 1);
  EXPECT_EQ(tool.m_nState, CPolyline::kIdle);
}

TEST(PathInputTool, SmoothCurveInsertsControlPointsAroundTheFirstCurvePoint) {
  CPolyline tool;
  StartDrawing(tool, CPolyline::kModeSmoothCurve, 0, 0);
  tool.RightClick(10, 0);
  EXPECT_EQ(Kinds(tool), (std::vector<int>{kPointLine, kPointBezier}));
  tool.MouseMove(20, 10);
  EXPECT_EQ(tool.m_nPhase, CPolyline::kCurvePreview);
  EXPECT_EQ(tool.m_ptRubberEnd.x, 20);
  tool.RightClick(20, 10);
  EXPECT_EQ(Kinds(tool), (std::vector<int>{kPointBezier, kPointBezierControl, kPointBezierControl, kPointBezierInRun,
                                           kPointBezierControl, kPointBezierControl, kPointBezier}));
  EXPECT_EQ(tool.m_nPhase, CPolyline::kAfterCurvePoint);

  // Backspace takes the curve point and its control points back; the joint waits for its curve again.
  tool.UndoLastPoint();
  EXPECT_EQ(Kinds(tool),
            (std::vector<int>{kPointBezier, kPointBezierControl, kPointBezierControl, kPointBezier}));
  EXPECT_EQ(tool.m_nPhase, CPolyline::kCurvePreview);
  EXPECT_EQ(tool.m_ptCursor.x, 10);

  // And once more: the curve starts at the last point again.
  tool.UndoLastPoint();
  EXPECT_EQ(Kinds(tool), (std::vector<int>{kPointLine}));
  EXPECT_EQ(tool.m_nPhase, CPolyline::kAfterPlainPoint);
}

TEST(PathInputTool, ArcUndoKeepsTheArcStart) {
  CPolyline tool;
  StartDrawing(tool, CPolyline::kModeArcs, 0, 0);
  tool.RightClick(10, 10);
  tool.UndoLastPoint();
  EXPECT_EQ(Kinds(tool), (std::vector<int>{kPointArcStart}));
  EXPECT_EQ(tool.m_nPhase, CPolyline::kAfterPlainPoint);
}

TEST(PathInputTool, ArcsAreDrawnShiftedLikeLinesWithTheEndMarker) {
  CPolyline tool;
  plat::RecordingDC dc;
  tool.m_pDC = &dc;
  tool.m_nOffsetX = 5;
  tool.m_nOffsetY = 7;
  StartDrawing(tool, CPolyline::kModeArcs, 0, 0);
  tool.RightClick(10, 10);
  tool.RightClick(20, 0);
  tool.MouseMove(30, 0);
  const std::vector<POINT> moves = dc.DevicePoints("MoveTo");
  ASSERT_FALSE(moves.empty());
  EXPECT_EQ(CPoint(moves.front()), CPoint(-5, -7));  // the arc starts at the first point
  const std::vector<POINT> lines = dc.DevicePoints("LineTo");
  bool arcEndShifted = false;
  for (const POINT& p : lines) arcEndShifted |= CPoint(p) == CPoint(15, -7);
  EXPECT_TRUE(arcEndShifted);

  const plat::DrawRecord* fill = dc.Last("FillRgn");
  ASSERT_NE(fill, nullptr);
  ASSERT_FALSE(fill->values.empty());
  EXPECT_EQ(fill->values[0], RGB(200, 200, 90));
  // The square around (25, -7) reaches floor(25 - 3.535) = 21; the filled one is shifted a pixel right and down.
  EXPECT_EQ(fill->logical[0].x, 22);
  EXPECT_EQ(fill->logical[0].y, -10);
  EXPECT_EQ(tool.m_ptLastDrawnEnd.x, 30);

  // Drawn once, the points carry their flag; from the second drawing on they get square markers.
  for (const tagsu_dPOINT& p : tool.m_Points) EXPECT_EQ(p.mark, 1);
  dc.ClearRecords();
  tool.MouseMove(30, 0);
  EXPECT_EQ(size_t(dc.Count("LineTo")), lines.size() + 3 * 4);  // and four sides for each of the three points
}

}  // namespace
}  // namespace kuv
