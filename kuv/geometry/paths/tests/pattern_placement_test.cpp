#include "kuv/geometry/paths/pattern_placement.h"

#include <gtest/gtest.h>

#include <cmath>

#include "kuv/geometry/tests/geometry_test_util.h"

namespace kuv {
namespace {

using test::PathOf;
using test::Pt;

// A frame that leaves pattern coordinates where they are once the pattern keeps its own size.
PatternFrame Identity() { return PatternFrame{}; }

tagFirework KeptAtOwnSize() {
  tagFirework pattern;
  pattern.bOriginalSize = 1;
  return pattern;
}

tagRunParm Stitches(BYTE variable, double length = 2.5, double minimum = 0.8, double chord = 0.05) {
  tagRunParm run;
  run.m_bVariableLength = variable;
  run.m_dLength = length;
  run.m_dMinStep = minimum;
  run.m_dChordHeight = chord;
  return run;
}

void ExpectPoints(const DesignPointList& actual, std::initializer_list<test::XY> expected, double tolerance = 1e-9) {
  ASSERT_EQ(actual.GetCount(), INT_PTR(expected.size()));
  POSITION pos = actual.GetHeadPosition();
  int i = 0;
  for (const test::XY& e : expected) {
    const tagsu_dPOINT& p = actual.GetNext(pos);
    EXPECT_NEAR(p.x, e.x, tolerance) << "point " << i;
    EXPECT_NEAR(p.y, e.y, tolerance) << "point " << i;
    ++i;
  }
}

TEST(SegmentAngleDegrees, ClockwiseFromPlusX) {
  struct Case {
    double x1, y1, x2, y2;
    double degrees;
  };
  const Case cases[] = {
      {0, 0, 0, 5, 270},       // +y
      {0, 0, -5, 0, 180},      // -x
      {3, 3, 3, 3, 0},         // zero length
      {0, 0, 5, 0.0005, 0},    // horizontal within 0.001
      {0, 0, 5, 0, 0},         //
      {0, 0, 0, -5, 90},       // -y
      {0, 0.0004, 0, 5, 270},  // vertical within 0.001
      {0, 0, 5, 5, 315},       // worked on the grid
      {1, 1, -2, 4, 225},
      {0, 0, 3, -4, 53.130102},
      {0, 0, 0.014, 0.006, 315},  // (1, 1) on the grid
  };
  for (const Case& c : cases) {
    double angle = -1;
    SegmentAngleDegrees(angle, c.x1, c.y1, c.x2, c.y2);
    EXPECT_NEAR(angle, c.degrees, 0.01) << c.x1 << "," << c.y1 << " -> " << c.x2 << "," << c.y2;
  }
}

TEST(GetPatternSourceBox, StoredBoxUnlessItHasNoWidth) {
  tagFirework pattern;
  pattern.listPoints.AddTail(Pt(3, 4));
  pattern.listPoints.AddTail(Pt(1, 7));
  pattern.listPoints.AddTail(Pt(5, 2));
  pattern.dMinX = -10;
  pattern.dMinY = -20;
  pattern.dMaxX = 10;
  pattern.dMaxY = 20;

  PatternBox box;
  GetPatternSourceBox(pattern, box);
  EXPECT_EQ(box.minX, -10);
  EXPECT_EQ(box.maxY, 20);

  pattern.dMaxX = pattern.dMinX;  // a height alone does not make a stored box
  GetPatternSourceBox(pattern, box);
  EXPECT_EQ(box.minX, 1);
  EXPECT_EQ(box.minY, 2);
  EXPECT_EQ(box.maxX, 5);
  EXPECT_EQ(box.maxY, 7);

  pattern.listPoints.RemoveAll();
  box = {1, 2, 3, 4};
  GetPatternSourceBox(pattern, box);
  EXPECT_EQ(box.minX, 0);
  EXPECT_EQ(box.minY, 0);
  EXPECT_EQ(box.maxX, 0);
  EXPECT_EQ(box.maxY, 0);
}

TEST(MapPatternPoint, ScalesToTheSizeThenTurnsAboutThePivot) {
  tagFirework pattern;  // 5 by 5 mm: 50 design units
  PatternFrame frame;
  frame.box = {0, 0, 20, 10};
  frame.sine = 1;  // a quarter turn
  frame.cosine = 0;
  frame.pivotX = 25;
  frame.pivotY = 25;
  frame.offsetX = 100;
  frame.offsetY = 200;

  double x = 20, y = 10;  // scaled to (50, 50), 25 right of and below the pivot
  MapPatternPoint(x, y, frame, pattern);
  EXPECT_DOUBLE_EQ(x, 75);
  EXPECT_DOUBLE_EQ(y, 225);

  pattern.bOriginalSize = 1;  // rotation and translation only
  x = 20, y = 10;
  MapPatternPoint(x, y, frame, pattern);
  EXPECT_DOUBLE_EQ(x, 115);
  EXPECT_DOUBLE_EQ(y, 195);

  // An axis without extent is not scaled: the zero box of a pattern without points leaves the point unscaled.
  pattern.bOriginalSize = 0;
  frame.box = {};
  frame.sine = 0;
  frame.cosine = 1;
  x = 3, y = 4;
  MapPatternPoint(x, y, frame, pattern);
  EXPECT_DOUBLE_EQ(x, 3 - 25 + 100);
  EXPECT_DOUBLE_EQ(y, 4 - 25 + 200);
}

TEST(MapPatternPointList, MapsEveryPointAndKeepsItsBytes) {
  tagFirework pattern = KeptAtOwnSize();
  PatternFrame frame;
  frame.offsetX = 10;
  DesignPointList points = PathOf({{0, 0, kPointBezier}, {1, 1, kPointBezierControl}});
  points.GetHead().extra = 5;
  MapPatternPointList(points, frame, pattern);
  EXPECT_EQ(points.GetHead().x, 10);
  EXPECT_EQ(points.GetHead().kind, kPointBezier);
  EXPECT_EQ(points.GetHead().extra, 5);
  EXPECT_EQ(points.GetTail().x, 11);
  EXPECT_EQ(points.GetTail().kind, kPointBezierControl);

  tagsu_dPOINT a = Pt(0, 0, kPointLine), b = Pt(2, 0, kPointArcStart);
  frame.sine = 1;
  frame.cosine = 0;
  MapPatternSegment(a, b, frame, pattern);
  EXPECT_DOUBLE_EQ(b.x, 10);
  EXPECT_DOUBLE_EQ(b.y, 2);
  EXPECT_EQ(b.kind, kPointArcStart);
}

TEST(MapPatternPath, StraightPiecesGiveTheirEndsAndSkipPointsOfOtherKinds) {
  const DesignPointList path = PathOf({{0, 0, kPointLine},
                                       {10, 0, kPointLine},
                                       {10, 10, kPointLineFar},  // starts no piece here
                                       {20, 10, kPointCurveLeadIn},
                                       {30, 10, kPointSpline},
                                       {40, 10, kPointLine}});
  PatternFrame frame;
  frame.offsetX = 100;
  DesignPointList out;
  MapPatternPath(KeptAtOwnSize(), Stitches(0), path, out, frame);
  ExpectPoints(out, {{100, 0}, {110, 0}, {110, 0}, {110, 10}, {130, 10}, {140, 10}});
}

TEST(MapPatternPath, DividesStraightPiecesAtTheStitchLengthWhenSwitchedOn) {
  const DesignPointList path = PathOf({{0, 0, kPointLine}, {40, 0, kPointLine}, {40, 35, kPointLine}});
  DesignPointList out;
  MapPatternPath(KeptAtOwnSize(), Stitches(1, 3.0), path, out, Identity());
  // 40 at 30 is two steps, 35 one.
  ExpectPoints(out, {{0, 0}, {20, 0}, {40, 0}, {40, 0}, {40, 35}});
}

TEST(MapPatternPath, BezierRunEndsAtAnArcOnlyWhenNotStepped) {
  // A Bezier piece, an arc through (40, 10), then a line.
  const DesignPointList path = PathOf({{0, 0, kPointBezier},
                                       {10, 10, kPointBezierControl},
                                       {20, 10, kPointBezierControl},
                                       {30, 0, kPointArcStart},
                                       {40, 10, kPointArcMiddle},
                                       {50, 0, kPointLine},
                                       {60, 0, kPointLine}});
  // Off: the run stops at the arc, whose points follow on the circle about (40, 0).
  DesignPointList plain;
  MapPatternPath(KeptAtOwnSize(), Stitches(0), path, plain, Identity());
  int onArc = 0;
  for (const tagsu_dPOINT& p : plain) {
    if (p.x > 30 && p.x < 50) {
      EXPECT_NEAR(std::hypot(p.x - 40, p.y), 10, 0.06);
      ++onArc;
    }
  }
  EXPECT_GT(onArc, 5);
  EXPECT_EQ(plain.GetTail().x, 60);

  // On, with steps far longer than the path and no sag limit: the run carries the arc to the line point and is
  // a single step; the line follows.
  DesignPointList stepped;
  MapPatternPath(KeptAtOwnSize(), Stitches(1, 1000, 0.1, 1000), path, stepped, Identity());
  ExpectPoints(stepped, {{0, 0}, {50, 0}, {50, 0}, {60, 0}});
}

TEST(MapPatternPath, ArcIsFlattenedInPatternCoordinatesThenMapped) {
  const DesignPointList path = PathOf({{0, 0, kPointArcStart}, {10, 10, kPointArcMiddle}, {20, 0, kPointLine}});
  PatternFrame frame;
  frame.sine = 1;  // (x, y) goes to (-y, x)
  frame.cosine = 0;
  DesignPointList out;
  MapPatternPath(KeptAtOwnSize(), Stitches(0), path, out, frame);
  ASSERT_GT(out.GetCount(), 5);
  for (const tagsu_dPOINT& p : out) {
    EXPECT_NEAR(std::hypot(p.x, p.y - 10), 10, 0.06);
    EXPECT_LE(p.x, 1e-9);
  }
  EXPECT_NEAR(out.GetTail().y, 20, 1e-9);
}

TEST(MapPatternPath, EllipseIsWholeAndEndsTheWalk) {
  const DesignPointList path = PathOf({{0, 0, kPointEllipse},
                                       {10, 10, kPointEllipseBox},
                                       {20, 0, kPointLine},
                                       {50, 50, kPointLine},
                                       {60, 60, kPointLine}});
  for (const BYTE stepped : {BYTE(0), BYTE(1)}) {
    DesignPointList out;
    MapPatternPath(KeptAtOwnSize(), Stitches(stepped, 0.3, 0.1, 0.01), path, out, Identity());
    ASSERT_GT(out.GetCount(), 8) << int(stepped);
    // The stepping flattens at the kernel's tolerance, plain runs far more finely.
    const double tolerance = stepped ? 0.45 : 0.06;
    for (const tagsu_dPOINT& p : out) EXPECT_NEAR(std::hypot(p.x - 10, p.y), 10, tolerance) << int(stepped);
    EXPECT_NEAR(out.GetHead().x, out.GetTail().x, 1e-6);
    EXPECT_NEAR(out.GetHead().y, out.GetTail().y, 1e-6);
  }
}

TEST(MapPatternPath, IncompletePiecesEndTheWalk) {
  DesignPointList out;
  MapPatternPath(KeptAtOwnSize(), Stitches(0), PathOf({{0, 0, kPointArcStart}, {5, 5, kPointArcMiddle}}), out,
                 Identity());
  MapPatternPath(KeptAtOwnSize(), Stitches(0), PathOf({{0, 0, kPointEllipse}, {5, 5, kPointEllipseBox}}), out,
                 Identity());
  MapPatternPath(KeptAtOwnSize(), Stitches(1), PathOf({{0, 0, kPointLine}}), out, Identity());
  MapPatternPath(KeptAtOwnSize(), Stitches(1), DesignPointList(), out, Identity());
  EXPECT_TRUE(out.IsEmpty());
}

}  // namespace
}  // namespace kuv
