#include "kuv/stitch/columnengine/counted_walks.h"

#include <gtest/gtest.h>

#include <cmath>

#include "kuv/stitch/columnengine/tests/running_test_points.h"
#include "kuv/stitch/dispatch/stitch_object_context.h"

namespace kuv::columnengine {
namespace {

using namespace test;

TEST(StepPathCounted, AStraightPieceTakesTheCountOfItsEndPoint) {
  struct Case {
    INT v;
    double step;
    std::vector<double> xs;
  };
  const Case cases[] = {
      {5, 10, {0, 25, 50, 75, 100}},
      {5, 40, {0, 25, 50, 75, 100}},
      {1, 30, {0, 25, 50, 75, 100}},  // below 2: divided at the step
      {0, 50, {0, 50, 100}},
  };
  for (const Case& c : cases) {
    DesignPointList out;
    const PointCountList counts = Counts({0, c.v});
    StepPathCounted(out, Path({Pt(0, 0), Pt(100, 0)}), &counts, c.step);
    ExpectNear(Xs(out), c.xs, 1e-9);
  }
}

TEST(StepPathCounted, AShortListMakesNoFurtherStraightPiecesButCurvesGoOn) {
  const DesignPointList path = Path({Pt(0, 0), Pt(100, 0, kPointArcStart), Pt(150, 50), Pt(100, 100), Pt(0, 100)});
  const PointCountList counts = Counts({0, 3});
  DesignPointList out;
  StepPathCounted(out, path, &counts, 20);
  const std::vector<XY> points = PointsOf(out);
  ASSERT_GT(points.size(), 5u);
  ExpectPoints({points[0], points[1], points[2]}, {{0, 0}, {50, 0}, {100, 0}}, 1e-9);
  ExpectPoints({points.back()}, {{100, 100}}, 0.1);  // the curve's end; no piece to (0, 100)

  out.RemoveAll();
  StepPathCounted(out, path, nullptr, 20);  // no list: the curve alone
  ExpectPoints({PointsOf(out).front()}, {{100, 0}}, 0.1);
}

TEST(StepPathWithEndLists, OneSegmentTakesBothLists) {
  tagStitchObjectContext context;
  context.m_StitchLengths = {1, {1.0f}, 1, {1.0f}};
  DesignPointList out;
  StepPathWithEndLists(out, &context, Path({Pt(0, 0), Pt(100, 0)}), 25);
  ExpectNear(Xs(out), {0, 10, 36.6667, 63.3333, 90, 100}, 1e-3);

  context.m_StitchLengths.startOn = 0;
  context.m_StitchLengths.endOn = 0;
  out.RemoveAll();
  StepPathWithEndLists(out, &context, Path({Pt(0, 0), Pt(100, 0)}), 25);
  ExpectNear(Xs(out), {0, 25, 50, 75, 100}, 1e-9);
}

TEST(StepPathWithEndLists, ACurvedFirstPieceGetsNoStartStitches) {
  tagStitchObjectContext context;
  context.m_StitchLengths = {1, {1.0f}, 1, {1.0f}};
  const DesignPointList path = Path(
      {Pt(0, 0, kPointBezier), Pt(20, 0, kPointBezierControl), Pt(40, 0, kPointBezierControl), Pt(60, 0), Pt(100, 0)});
  DesignPointList out;
  StepPathWithEndLists(out, &context, path, 25);
  ExpectNear(Xs(out), {0, 20, 40, 60, 90, 100}, 1e-9);
}

TEST(StepPathWithEndLists, AListWithAnUnusableLengthMakesNothing) {
  for (const float bad : {0.0f, -1.0f, std::nanf("")}) {
    tagStitchObjectContext context;
    context.m_StitchLengths = {1, {1.0f, bad}, 0, {}};
    DesignPointList out;
    StepPathWithEndLists(out, &context, Path({Pt(0, 0), Pt(100, 0)}), 25);
    EXPECT_TRUE(out.IsEmpty());
  }
}

}  // namespace
}  // namespace kuv::columnengine
