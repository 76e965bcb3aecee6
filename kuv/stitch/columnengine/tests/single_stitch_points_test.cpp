#include "kuv/stitch/columnengine/single_stitch_points.h"

#include <gtest/gtest.h>

#include <cmath>

#include "kuv/stitch/columnengine/tests/running_test_points.h"

namespace kuv::columnengine {
namespace {

using namespace test;

tagSTITCH_PT Stitch(double x, double y, BYTE role = 0) {
  tagSTITCH_PT s;
  s.x = x;
  s.y = y;
  s.role = role;
  s.kind = 9;
  return s;
}

TEST(AppendStitchPointFromTemplate, FillsTheLineAtTheStepWhenItRoundsAboveOne) {
  struct Case {
    double distance, step;
    std::vector<double> xs;
  };
  const Case cases[] = {
      {25, 10, {0, 10, 20, 25}},  // n = 3
      {14, 10, {0, 14}},          // n = 1
      {25, 0, {0, 25}},           // no usable step
      {25, std::nan(""), {0, 25}},
      {25, 1e-6, {0, 25}},  // millions of points
  };
  for (const Case& c : cases) {
    StitchPointList stitches;
    AppendStitchPointFromTemplate(Stitch(0, 0, 4), stitches, Stitch(c.distance, 0, 4), c.step);
    ExpectNear(Xs(stitches), c.xs, 1e-9);
    EXPECT_EQ(stitches.GetHead().kind, 9);  // the ends are copies
    EXPECT_EQ(stitches.GetTail().kind, 9);
    if (stitches.GetCount() > 2) {
      const tagSTITCH_PT& between = stitches.GetAt(stitches.FindIndex(1));
      EXPECT_EQ(between.role, 0);
      EXPECT_EQ(between.kind, 0);
      EXPECT_EQ(between.angle, kStitchAngleUnset);
    }
  }
}

TEST(AppendTieFigure, SpikeOrParallelStrokes) {
  StitchPointList stitches;
  AppendTieFigure(stitches, 1, 5, 5, std::acos(-1.0) / 2, 20, 10);  // straight up
  ExpectPoints(PointsOf(stitches), {{5, 5}, {5, 15}, {5, 25}, {5, 15}, {5, 5}}, 1e-9);
  for (const tagSTITCH_PT& s : stitches) EXPECT_EQ(s.role, 2);

  stitches.RemoveAll();
  AppendTieFigure(stitches, 0, 0, 0, 0, 20, 10);
  ExpectPoints(PointsOf(stitches), {{0, 0}, {20, 0}, {0, 10}, {20, 10}, {0, 0}}, 1e-9);

  stitches.RemoveAll();
  AppendTieFigure(stitches, 1, 0, 0, 0, 0, 0);
  EXPECT_TRUE(stitches.IsEmpty());
}

TEST(StitchPathSegments, ClosesBackToTheFirstPointWithoutDoubledJoints) {
  const DesignPointList triangle = Path({Pt(0, 0), Pt(30, 0), Pt(30, 40)});
  StitchPointList stitches;
  StitchPathSegmentsByLength(stitches, triangle, 3, 10);
  ExpectPoints(PointsOf(stitches),
               {{0, 0},
                {10, 0},
                {20, 0},
                {30, 0},
                {30, 10},
                {30, 20},
                {30, 30},
                {30, 40},
                {24, 32},
                {18, 24},
                {12, 16},
                {6, 8},
                {0, 0}},
               1e-9);

  stitches.RemoveAll();
  StitchPathSegmentsByCount(stitches, triangle, 2, 3);
  ExpectPoints(PointsOf(stitches), {{0, 0}, {15, 0}, {30, 0}, {30, 20}, {30, 40}, {15, 20}, {0, 0}}, 1e-9);

  // A closed Bezier path: the last group borrows the first point as its end.
  stitches.RemoveAll();
  StitchPathSegmentsByLength(
      stitches,
      Path({Pt(0, 0), Pt(30, 0, kPointBezier), Pt(20, 0, kPointBezierControl), Pt(10, 0, kPointBezierControl)}), 0, 10);
  ExpectNear(Xs(stitches), {0, 10, 20, 30, 20, 10, 0}, 1e-6);
}

TEST(StitchPathSegments, UnusableLengthsAndCountsMakeNothing) {
  const DesignPointList triangle = Path({Pt(0, 0), Pt(30, 0), Pt(30, 40)});
  StitchPointList stitches;
  stitches.AddTail(Stitch(-1, -1));
  StitchPathSegmentsByLength(stitches, triangle, 0, 0);
  StitchPathSegmentsByLength(stitches, triangle, 0, 1e-6);
  StitchPathSegmentsByCount(stitches, triangle, 0, 0);
  StitchPathSegmentsByCount(stitches, triangle, 2'000'000'000, 0);
  ExpectPoints(PointsOf(stitches), {{-1, -1}}, 0);
}

TEST(FindNearestPointIndex, FirstOfTheNearest) {
  int index = -1;
  FindNearestPointIndex(DesignPointList(), index, 0, 0);
  EXPECT_EQ(index, 0);
  FindNearestPointIndex(Path({Pt(5, 5), Pt(1, 0), Pt(0, 1), Pt(-1, 0)}), index, 0, 0);
  EXPECT_EQ(index, 1);
}

}  // namespace
}  // namespace kuv::columnengine
