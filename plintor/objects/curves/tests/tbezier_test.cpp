#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/gfx/recording_dc.h"
#include "plintor/base/matrix.h"
#include "plintor/objects/curves/tbezier.h"
#include "plintor/objects/curves/tests/draw_fixture.h"
#include "plintor/stitch/design_stats.h"
#include "plintor/stitch/object_dispatch.h"

namespace plintor::test {
namespace {

using Points = std::vector<CPoint>;

Points AsPoints(const std::vector<POINT>& in) { return Points(in.begin(), in.end()); }

class BezierTest : public DrawTest {
 protected:
  // Points appended through the input routine, so they are typed by position.
  static void Input(CTBezier& curve, const Points& points) {
    for (const CPoint& p : points) curve.AddPoint(p.x, p.y, NODE_ARC, 9);
  }
  // The drawing calls in order, without the pen moves.
  static std::vector<std::string> Strokes(const plat::RecordingDC& dc) {
    std::vector<std::string> out;
    for (const plat::DrawRecord& r : dc.Records())
      if (r.op == "LineTo" || r.op == "PolyBezierTo") out.push_back(r.op);
    return out;
  }
};

const Points kSeven = {{0, 0}, {10, -30}, {40, -30}, {50, 0}, {60, 30}, {90, 30}, {100, 0}};

// ---- input ----

TEST_F(BezierTest, PointsAreTypedByTheirPosition) {
  CTBezier curve;
  Input(curve, kSeven);
  EXPECT_EQ(TypesOf(curve), (std::vector<BYTE>{0, 4, 4, 0, 4, 4, 0}));
  for (const CCurvePoint& p : curve.m_points) EXPECT_EQ(p.byFlags, 0);
  curve.ReplaceLastPoint(7, 8, NODE_SPLINE, 3);
  EXPECT_EQ(curve.m_points.GetTail().byType, NODE_STRAIGHT);
  EXPECT_EQ(CPoint(curve.GetLastPoint()), CPoint(7, 8));
  EXPECT_EQ(curve.m_head.m_nKind, OBJKIND_BEZIER);
}

TEST_F(BezierTest, NextSegmentCountsTheCubicFromItsStartNode) {
  CTBezier curve;
  Input(curve, kSeven);
  POSITION end = nullptr;
  int count = -1;
  EXPECT_EQ(curve.NextSegment(curve.m_points.GetHeadPosition(), end, count), NODE_CUBIC);
  EXPECT_EQ(count, 4);
  EXPECT_EQ(end, curve.m_points.FindIndex(3));
  EXPECT_EQ(curve.NextSegment(curve.m_points.GetTailPosition(), end, count), 255);
  EXPECT_EQ(count, 0);

  CTBezier unfinished;
  Input(unfinished, {{0, 0}, {10, 10}, {20, 10}});
  EXPECT_EQ(unfinished.NextSegment(unfinished.m_points.GetHeadPosition(), end, count), NODE_CUBIC);
  EXPECT_EQ(count, 3);
  CTBezier line;
  Fill(line, {{0, 0}, {10, 0}, {20, 0}});
  EXPECT_EQ(line.NextSegment(line.m_points.GetHeadPosition(), end, count), NODE_STRAIGHT);
  EXPECT_EQ(count, 2);
}

TEST_F(BezierTest, DroppingTheUnfinishedSegmentEndsOnANode) {
  struct Case {
    int points;
    int left;
  };
  for (const Case c : {Case{9, 7}, Case{3, 0}, Case{5, 4}, Case{8, 7}, Case{1, 0}}) {
    CTBezier curve;
    for (int i = 0; i < c.points; ++i) curve.AddPoint(i * 10, i % 2 * 10, 0, 0);
    curve.DropUnfinishedSegment(nullptr);
    EXPECT_EQ(curve.m_points.GetCount(), c.left) << c.points;
  }
}

TEST_F(BezierTest, InputStateQuestions) {
  CTBezier three;
  Fill(three, {{0, 0}, {10, 10}, {20, 0}});
  EXPECT_EQ(three.IsLastNodeLine(), 0);
  CTBezier four;
  Input(four, {{0, 0}, {10, -10}, {20, -10}, {30, 0}});
  EXPECT_EQ(four.IsLastNodeLine(), 1);
  plat::RecordingDC dc;
  EXPECT_EQ(four.FinishSegment(&Into(dc), 1, 1, 1), 0);

  CTBezier one;
  Input(one, {{0, 0}});
  int state = 0;
  EXPECT_EQ(one.StepBackInput(nullptr, &state), 1);
  CTBezier two;
  Input(two, {{0, 0}, {10, 10}});
  state = 1;
  EXPECT_EQ(two.StepBackInput(nullptr, &state), 1);
}

TEST_F(BezierTest, StepBackTurnsTheLastPointIntoTheRubberBandThenRemovesPoints) {
  CTBezier curve;
  Input(curve, {{0, 0}, {10, -10}, {20, -10}, {30, 0}});
  int state = 0;
  EXPECT_EQ(curve.StepBackInput(nullptr, &state), 0);
  EXPECT_EQ(state, 1);
  EXPECT_EQ(curve.m_points.GetCount(), 4);
  // The second control goes; the end node is the rubber band and becomes a control point.
  EXPECT_EQ(curve.StepBackInput(nullptr, &state), 0);
  EXPECT_EQ(PointsOf(curve), (Points{{0, 0}, {10, -10}, {30, 0}}));
  EXPECT_EQ(TypesOf(curve), (std::vector<BYTE>{0, 4, 4}));
  EXPECT_EQ(curve.StepBackInput(nullptr, &state), 0);
  EXPECT_EQ(PointsOf(curve), (Points{{0, 0}, {30, 0}}));
  EXPECT_EQ(curve.StepBackInput(nullptr, &state), 1);
}

TEST_F(BezierTest, FinishInputEndsEditModeWithBoundsAndReference) {
  CTBezier curve;
  Input(curve, {{0, 0}, {0, 100}, {100, 100}, {100, 0}});
  curve.SetEditMode(1);
  curve.FinishInput();
  EXPECT_EQ(curve.m_nEditMode, 0);
  // The cubic bulges to y = 75 between its nodes.
  EXPECT_EQ(curve.m_head.m_rcBound.left, 0);
  EXPECT_EQ(curve.m_head.m_rcBound.right, 100);
  EXPECT_NEAR(curve.m_head.m_rcBound.bottom, 75, 1);
  EXPECT_EQ(curve.m_head.m_ptCenter.x, 50);
}

// ---- drawing ----

TEST_F(BezierTest, DrawPathDrawsCubicsAsBezierPieces) {
  plat::RecordingDC dc;
  CTBezier cubic;
  Input(cubic, {{0, 0}, {10, -30}, {40, -30}, {50, 0}});
  cubic.DrawPath(&Into(dc), cubic.m_points.GetHeadPosition(), cubic.m_points.GetTailPosition());
  EXPECT_EQ(Strokes(dc), std::vector<std::string>{"PolyBezierTo"});
  EXPECT_EQ(AsPoints(dc.DevicePoints("PolyBezierTo")), (Points{{10, -30}, {40, -30}, {50, 0}}));

  dc.ClearRecords();
  CTBezier started;
  Input(started, {{0, 0}, {10, -30}});
  started.DrawPath(&Into(dc), started.m_points.GetHeadPosition(), started.m_points.GetTailPosition());
  EXPECT_TRUE(Strokes(dc).empty());

  dc.ClearRecords();
  CTBezier closed;
  Input(closed, {{0, 0}, {10, -30}, {40, -30}, {50, 0}, {60, 30}, {90, 30}, {100, 10}});
  closed.m_pWorkOwner = &m_buffer;
  closed.CloseCurve(nullptr);
  ASSERT_EQ(closed.m_points.GetCount(), 8);
  closed.DrawPath(&Into(dc), closed.m_points.GetHeadPosition(), closed.m_points.GetTailPosition());
  EXPECT_EQ(Strokes(dc), (std::vector<std::string>{"PolyBezierTo", "PolyBezierTo", "LineTo"}));
  EXPECT_EQ(CPoint(dc.Last("LineTo")->device.back()), CPoint(0, 0));
}

TEST_F(BezierTest, TheOutlineIsDrawnThroughTheBezierPathAlsoInTheLibraryBuild) {
  CTBezier curve;
  Input(curve, kSeven);
  curve.RecalcBounds(TRUE);
  g_bLibraryBuild = 1;
  plat::RecordingDC dc;
  ASSERT_EQ(DrawObjectByKind(&curve, Into(dc)), 1);
  EXPECT_EQ(dc.Count("PolyBezierTo"), 2);
}

TEST_F(BezierTest, ClosingDrawsTheSegmentsAtBothEnds) {
  CTBezier curve;
  Input(curve, kSeven);
  curve.m_pWorkOwner = &m_buffer;
  curve.RecalcBounds(TRUE);
  plat::RecordingDC dc;
  RECT bounds{};
  curve.CloseAndDraw(&bounds, &Into(dc));
  EXPECT_EQ(curve.m_byClosed, 1);
  EXPECT_EQ(curve.m_points.GetCount(), 8);
  EXPECT_EQ(Strokes(dc), std::vector<std::string>{"LineTo"});
  EXPECT_EQ(bounds.right, curve.m_head.m_rcBound.right);

  // The cubic at the head, then the closing line at the tail.
  dc.ClearRecords();
  curve.DrawClosingSegments(&Into(dc));
  EXPECT_EQ(Strokes(dc), (std::vector<std::string>{"PolyBezierTo", "LineTo"}));
}

// ---- bounds and transforms ----

TEST_F(BezierTest, BoundsHoldTheCubicsExtremes) {
  CTBezier curve;
  Input(curve, {{0, 0}, {-100, 300}, {300, 300}, {200, 0}});
  curve.RecalcBounds(FALSE);
  const RECT& r = curve.m_head.m_rcBound;
  // x(t) reaches about -17.6 and 217.6, y(t) 225 at t = 0.5.
  EXPECT_NEAR(r.left, -18, 3);
  EXPECT_NEAR(r.right, 218, 3);
  EXPECT_NEAR(r.bottom, 225, 3);
  EXPECT_EQ(r.top, 0);
}

TEST_F(BezierTest, TransformKeepsTheExactCentreAndMapsTheReference) {
  CTBezier curve;
  Input(curve, {{0, 0}, {5, 5}});
  curve.m_head.m_ptCenter = POINT{10, 10};
  tagMATRIX3 m;
  SetTranslateMatrix(m, 0, 0);
  curve.Transform(m, 0, 0, FALSE);
  EXPECT_EQ(curve.m_head.m_dCenterX, 2.5);
  EXPECT_EQ(curve.m_head.m_dCenterY, 2.5);
  SetScaleMatrix(m, 2, 2);
  curve.Transform(m, 0, 0, FALSE);
  EXPECT_EQ(CPoint(curve.m_head.m_ptCenter), CPoint(20, 20));
  curve.Transform(m, 3, 4, TRUE);
  EXPECT_EQ(CPoint(curve.m_head.m_ptCenter), CPoint(3, 4));
  EXPECT_EQ(PointsOf(curve).back(), CPoint(20, 20));

  curve.Move(5, -5);
  EXPECT_EQ(PointsOf(curve).back(), CPoint(25, 15));
  EXPECT_EQ(CPoint(curve.m_head.m_ptCenter), CPoint(8, -1));
}

TEST_F(BezierTest, ClearPointSelectionEndsEditModeEvenWhenEmpty) {
  CTBezier empty;
  empty.SetEditMode(1);
  empty.ClearPointSelection(TRUE);
  EXPECT_EQ(empty.m_nEditMode, 0);

  CTBezier curve;
  Input(curve, kSeven);
  curve.SetEditMode(1);
  curve.m_points.GetHead().bySelected = 1;
  curve.ClearPointSelection(FALSE);
  EXPECT_EQ(curve.m_nEditMode, 1);
  EXPECT_TRUE(SelectedIndexes(curve).empty());
}

TEST_F(BezierTest, CloneStatisticsAndAttributeCopy) {
  CTBezier curve;
  Input(curve, kSeven);
  curve.m_byLinkLine = 1;
  std::unique_ptr<CObject> clone(CloneObjectByKind(&curve));
  auto* copy = DYNAMIC_DOWNCAST(CTBezier, clone.get());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(PointsOf(*copy), PointsOf(curve));
  EXPECT_EQ(TypesOf(*copy), TypesOf(curve));
  EXPECT_EQ(copy->m_byLinkLine, 1);

  CTBezier fromTemplate(&curve);
  EXPECT_TRUE(fromTemplate.m_points.IsEmpty());
  EXPECT_EQ(fromTemplate.m_byLinkLine, 1);

  tagDESIGN_STATS stats;
  curve.AddStatistics(&stats);
  EXPECT_EQ(stats.nShapeKind[STATS_BEZIER], 1);
  EXPECT_EQ(stats.nShapePoints, 7);
  EXPECT_EQ(stats.nMaxShapePoints, 7);
}

}  // namespace
}  // namespace plintor::test
