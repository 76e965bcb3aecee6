#include "kuv/geometry/fills/direction_line.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "kuv/geometry/tests/geometry_test_util.h"
#include "kuv/formats/curve_bridges.h"
#include "kuv/model/editstate.h"

namespace kuv {
namespace {

using test::Pt;

tagDocEditState AtZoom(double zoom) {
  tagDocEditState state;
  state.m_dZoom = zoom;
  return state;
}

DesignPointList Path(std::initializer_list<tagsu_dPOINT> points) {
  DesignPointList list;
  for (const tagsu_dPOINT& p : points) list.AddTail(p);
  return list;
}

TEST(DirectionLine, TheDefaultLineBulgesAcrossTheOutlinesBox) {
  DesignPointList line = Path({Pt(1, 1)});  // replaced
  MakeDefaultDirectionLine(line, Path({Pt(0, 0), Pt(100, 0), Pt(100, 40), Pt(0, 40)}));
  const std::vector<tagsu_dPOINT> got = test::Items(line);
  ASSERT_EQ(got.size(), 3u);
  const tagsu_dPOINT expected[] = {Pt(-50, 20, kPointLine), Pt(50, -30, kPointSpline), Pt(150, 20, kPointLine)};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(got[i].x, expected[i].x) << i;
    EXPECT_EQ(got[i].y, expected[i].y) << i;
    EXPECT_EQ(got[i].kind, expected[i].kind) << i;
    EXPECT_EQ(got[i].mark, 0) << i;
  }
  // An outline that draws nothing gives no line.
  MakeDefaultDirectionLine(line, Path({Pt(5, 5, kPointIgnored)}));
  EXPECT_TRUE(line.IsEmpty());
  MakeDefaultDirectionLine(line, DesignPointList());
  EXPECT_TRUE(line.IsEmpty());
}

TEST(DirectionLine, LinePointsAreHitWithinTheirSquareInScreenPixels) {
  const tagDocEditState state = AtZoom(2);
  struct Case {
    double x, y;
    int hit;
  };
  // At zoom 2 the square's half side of 4.242 pixels is 2.121 design units.
  for (const Case c : {Case{12.1, 10, 1}, Case{12.2, 10, 0}, Case{7.9, 7.9, 1}, Case{10, 7.8, 0}}) {
    for (const BYTE kind : {kPointLine, kPointSpline, kPointSpline2}) {
      const DesignPointList line = Path({Pt(10, 10, kind)});
      EXPECT_EQ(IsDirectionPointHit(state, Pt(c.x, c.y), line), c.hit) << c.x << "," << c.y << " kind " << int(kind);
      EXPECT_EQ(IsPointInControlMark(Pt(10, 10), state, Pt(c.x, c.y), kMarkSquare), c.hit == 1);
    }
  }
}

TEST(DirectionLine, OtherPointsAreHitWithinTheMarkOfTheirKind) {
  const tagDocEditState state = AtZoom(1);
  struct Case {
    BYTE kind;
    double dx, dy;  // cursor offset from the point (100, 100), in pixels at zoom 1
    int hit;
  };
  const Case cases[] = {
      {kPointArcStart, 0, 0, 1},      {kPointArcStart, 0, -6.9, 1},    {kPointArcStart, 0, -7.1, 0},
      {kPointArcMiddle, 0, 3.5, 1},   {kPointArcMiddle, 5, -5, 0},     {kPointBezier, 5.9, 0, 1},
      {kPointBezier, 6.1, 0, 0},      {kPointBezierInRun, 0, -5.9, 1}, {kPointBezierControl, 6.9, 0, 1},
      {kPointBezierControl, 4, 4, 0}, {kPointNoPiece7, 0, 0, 0},       {kPointIgnored, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const DesignPointList line = Path({Pt(100, 100, c.kind)});
    EXPECT_EQ(IsDirectionPointHit(state, Pt(100 + c.dx, 100 + c.dy), line), c.hit)
        << "kind " << int(c.kind) << " at " << c.dx << "," << c.dy;
  }
}

TEST(DirectionLine, SelectingMarksTheFirstPointUnderTheCursor) {
  const tagDocEditState state = AtZoom(1);
  DesignPointList line = Path({Pt(0, 0), Pt(50, 0, kPointSpline), Pt(52, 0), Pt(100, 0)});
  POSITION selected = nullptr;
  EXPECT_EQ(SelectDirectionPoint(line, Pt(51, 0), state, selected), 1);
  ASSERT_NE(selected, nullptr);
  EXPECT_EQ(line.GetAt(selected).x, 50);
  EXPECT_EQ(line.GetAt(selected).mark, 1);
  EXPECT_EQ(test::Items(line)[2].mark, 0);

  POSITION untouched = nullptr;
  EXPECT_EQ(SelectDirectionPoint(line, Pt(75, 0), state, untouched), 0);
  EXPECT_EQ(untouched, nullptr);
}

class OutlineHit : public testing::Test {
 protected:
  int Hit(const DesignPointList& path, double x, double y) {
    return HitTestControlPath(state, path, Pt(x, y), position, parameter, nearest, splinePoint);
  }
  tagDocEditState state = AtZoom(1);  // a tolerance of 4 design units
  POSITION position = nullptr;
  double parameter = -1;
  tagsu_dPOINT nearest;
  BYTE splinePoint = 7;
};

TEST_F(OutlineHit, ASegmentIsHitWithinFourPixels) {
  const DesignPointList path = Path({Pt(0, 0), Pt(100, 0)});
  EXPECT_EQ(Hit(path, 50, 3), -2);
  EXPECT_EQ(position, path.GetHeadPosition());
  EXPECT_DOUBLE_EQ(parameter, 0.5);
  EXPECT_DOUBLE_EQ(nearest.x, 50);
  EXPECT_DOUBLE_EQ(nearest.y, 0);
  EXPECT_EQ(splinePoint, 0);
  EXPECT_EQ(Hit(path, 50, 4.5), -4);
  state.m_dZoom = 0.5;  // now 8 design units
  EXPECT_EQ(Hit(path, 50, 4.5), -2);
}

TEST_F(OutlineHit, ArcsAndBeziersAreHitAlongTheirCurves) {
  const DesignPointList arc = Path({Pt(0, 0, kPointArcStart), Pt(50, 50, kPointArcMiddle), Pt(100, 0)});
  EXPECT_EQ(Hit(arc, 50, 52), -2);
  EXPECT_EQ(position, arc.GetHeadPosition());
  EXPECT_NEAR(nearest.y, 50, 1e-9);
  EXPECT_EQ(Hit(arc, 50, -50), -4);  // on the circle, outside the sweep

  const DesignPointList bezier =
      Path({Pt(0, 0, kPointBezier), Pt(0, 50, kPointBezierControl), Pt(100, 50, kPointBezierControl), Pt(100, 0)});
  EXPECT_EQ(Hit(bezier, 50, 39), -2);
  EXPECT_EQ(position, bezier.GetHeadPosition());
  EXPECT_NEAR(nearest.x, 50, 2);
  EXPECT_NEAR(nearest.y, 37.5, 1);
  EXPECT_EQ(Hit(bezier, 50, 20), -4);
}

TEST_F(OutlineHit, AnIncompletePieceEndsTheTestUnhit) {
  // The Bezier lacks its end point: the walk stops there, however near the cursor is.
  const DesignPointList path =
      Path({Pt(0, 0), Pt(10, 0, kPointBezier), Pt(10, 50, kPointBezierControl), Pt(100, 50, kPointBezierControl)});
  EXPECT_EQ(Hit(path, 10, 25), -4);
  EXPECT_EQ(Hit(Path({Pt(0, 0, kPointArcStart), Pt(50, 50, kPointArcMiddle)}), 0, 0), -4);
  EXPECT_EQ(Hit(Path({Pt(0, 0)}), 0, 0), -4);
}

TEST_F(OutlineHit, ASplineRunGivesTheRunPointEndingTheHitStretch) {
  const DesignPointList path =
      Path({Pt(0, 0), Pt(50, 20, kPointSpline), Pt(100, 0, kPointSpline), Pt(150, 20, kPointSpline), Pt(200, 0)});
  // A point of the fitted curve between the first and second run point.
  DesignPointList curve;
  AppendFittedPoints(path, curve, 5);
  tagsu_dPOINT onCurve = curve.GetHead();
  for (const tagsu_dPOINT& p : curve) {
    if (std::fabs(p.x - 75) < std::fabs(onCurve.x - 75)) onCurve = p;
  }
  EXPECT_EQ(Hit(path, onCurve.x, onCurve.y), -2);
  POSITION expected = path.GetHeadPosition();
  for (int i = 0; i < 2; ++i) path.GetNext(expected);
  EXPECT_EQ(position, expected);  // the point (100, 0)
  EXPECT_EQ(splinePoint, 1);

  EXPECT_EQ(Hit(path, 100, 60), -4);
  EXPECT_EQ(splinePoint, 0);
}

TEST(DirectionLine, MovingAndDraggingAPoint) {
  DesignPointList line = Path({Pt(0, 0), Pt(50, 20, kPointSpline), Pt(100, 0)});
  POSITION middle = line.GetHeadPosition();
  line.GetNext(middle);
  tagDocEditState state;
  DrawDirectionLineDragged(line, state, middle, 5, -5);
  EXPECT_EQ(line.GetAt(middle).x, 50);  // drawing leaves the line alone
  EXPECT_EQ(line.GetAt(middle).mark, 0);
  MoveDirectionPoint(line, middle, 5, -5);
  EXPECT_EQ(line.GetAt(middle).x, 55);
  EXPECT_EQ(line.GetAt(middle).y, 15);
  MoveDirectionPoint(line, nullptr, 5, -5);
  EXPECT_EQ(line.GetHead().x, 0);
}

}  // namespace
}  // namespace kuv
