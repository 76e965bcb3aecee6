#include "kuv/stitch/columnengine/adaptive_walks.h"

#include <gtest/gtest.h>

#include <cmath>

#include "kuv/stitch/columnengine/tests/running_test_points.h"
#include "kuv/stitch/dispatch/stitch_object_context.h"

namespace kuv::columnengine {
namespace {

using namespace test;

TEST(AdaptiveWalks, StraightSegmentsTakeEvenSteps) {
  for (const double length : {90.0, 100.0}) {
    const std::vector<double> xs =
        length == 90 ? std::vector<double>{0, 22.5, 45, 67.5, 90} : std::vector<double>{0, 25, 50, 75, 100};
    const DesignPointList path = Path({Pt(0, 0), Pt(length, 0)});
    CalPointList cal;
    StepPathAdaptiveToCalPoints(cal, path, 8, 25, 0.5);
    ExpectNear(Xs(cal), xs, 1e-9);
    for (const tagsu_dPOINT_Cal& p : cal) EXPECT_EQ(p.value, kCalValueUnset);

    DesignPointList points;
    StepPathAdaptiveWithEndLists(points, nullptr, path, 8, 25, 0.5);
    ExpectNear(Xs(points), xs, 1e-9);
  }
}

TEST(StepPathAdaptiveToCalPoints, SplineRunsAndFourPointCurvesAreStepped) {
  // The run through (50, 40) is stepped along its curve: more points than the chords would take, none doubled.
  CalPointList cal;
  StepPathAdaptiveToCalPoints(cal, Path({Pt(0, 0), Pt(50, 40, kPointSpline), Pt(100, 0)}), 8, 25, 0.5);
  const std::vector<XY> points = PointsOf(cal);
  ASSERT_GE(points.size(), 6u);
  EXPECT_NEAR(points.back().x, 100, 1e-6);
  for (std::size_t i = 1; i < points.size(); ++i) {
    EXPECT_GT(std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y), 7) << i;
  }
  for (const tagsu_dPOINT_Cal& p : cal) EXPECT_EQ(p.value, kCalValueUnset);

  // A kind-12 point starts a straight piece here, and no piece with the end lists.
  const DesignPointList spline = Path({Pt(0, 0, kPointSpline), Pt(100, 0)});
  cal.RemoveAll();
  StepPathAdaptiveToCalPoints(cal, spline, 8, 25, 0.5);
  EXPECT_EQ(cal.GetCount(), 5);
  DesignPointList out;
  StepPathAdaptiveWithEndLists(out, nullptr, spline, 8, 25, 0.5);
  EXPECT_TRUE(out.IsEmpty());
}

TEST(StepPathAdaptiveWithEndLists, StartAndEndStitchesOnTheStraightEnds) {
  tagStitchObjectContext context;
  context.m_StitchLengths = {1, {2.0f}, 1, {1.0f}};
  DesignPointList out;
  StepPathAdaptiveWithEndLists(out, &context, Path({Pt(0, 0), Pt(100, 0)}), 8, 25, 1);
  ExpectNear(Xs(out), {0, 20, 43.3333, 66.6667, 90, 100}, 1e-3);

  // A line that starts with a four-point curve gets no start stitches, its last straight piece the end ones.
  out.RemoveAll();
  StepPathAdaptiveWithEndLists(
      out, &context,
      Path({Pt(0, 0, kPointNoPiece7), Pt(10, 10, kPointCurveLeadIn), Pt(20, 10), Pt(30, 0), Pt(30, 0), Pt(130, 0)}), 8,
      25, 1);
  const std::vector<double> xs = Xs(out);
  ASSERT_GE(xs.size(), 6u);
  ExpectNear({xs.end() - 6, xs.end()}, {30, 52.5, 75, 97.5, 120, 130}, 1e-9);
}

}  // namespace
}  // namespace kuv::columnengine
