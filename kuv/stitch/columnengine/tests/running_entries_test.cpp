#include "kuv/stitch/columnengine/running_entries.h"

#include <gtest/gtest.h>

#include "kuv/model/parm/generation_blocks.h"
#include "kuv/stitch/columnengine/adaptive_walks.h"
#include "kuv/stitch/columnengine/running_conversions.h"
#include "kuv/stitch/columnengine/tests/running_test_points.h"
#include "kuv/stitch/dispatch/stitch_object_context.h"

namespace kuv::columnengine {
namespace {

using namespace test;

// A half circle of radius 60 as two quarter pieces: the curve tolerance shortens its stitches.
DesignPointList HalfCircle() {
  const double r = 60, k = 0.5522847498 * r;
  return Path({Pt(r, 0, kPointBezier), Pt(r, k, kPointBezierControl), Pt(k, r, kPointBezierControl),
               Pt(0, r, kPointBezierInRun), Pt(-k, r, kPointBezierControl), Pt(-r, k, kPointBezierControl), Pt(-r, 0)});
}

// A stitch block with the running length (mm) and the variable-length flag set.
struct Params : tagStitchParamBlock {
  Params(double length, BYTE variable) {
    m_Run.m_dLength = length;
    m_Run.m_bVariableLength = variable;
  }
};

TEST(RunningEntries, DefaultLengthsAndTheirMinimums) {
  // Fixed length: 2.5 mm is a step of 25.
  CalPointList cal;
  ComputeRunningStitchPoints(cal, tagStitchParamBlock(), Path({Pt(0, 0), Pt(100, 0)}), nullptr, nullptr);
  EXPECT_EQ(cal.GetCount(), 5);

  // Variable length: s = 25, m = 8 and t = 0.5, and t = 1 with end lists.
  const Params variable(2.5, 1);
  CalPointList expected, other;
  StepPathAdaptiveToCalPoints(expected, HalfCircle(), 8, 25, 0.5);
  StepPathAdaptiveToCalPoints(other, HalfCircle(), 8, 25, 1);
  ASSERT_NE(expected.GetCount(), other.GetCount());  // the tolerance shows on this curve
  cal.RemoveAll();
  ComputeRunningStitchPoints(cal, variable, HalfCircle(), nullptr, nullptr);
  ExpectPoints(PointsOf(cal), PointsOf(expected), 0);

  DesignPointList withEnds;
  ComputeRunningStitchPointsWithEnds(withEnds, variable, HalfCircle(), nullptr);
  ExpectPoints(PointsOf(withEnds), PointsOf(other), 0);
}

TEST(RunningEntries, ATinyLengthIsRaisedOnlyInTheCurrentGeneration) {
  // 0.05 mm: s = 1 in the current routine (ten steps over 10 units), 0.5 in the legacy one (twenty steps).
  const DesignPointList path = Path({Pt(0, 0), Pt(10, 0)});
  const Params tiny(0.05, 0);
  CalPointList cal;
  ComputeRunningStitchPoints(cal, tiny, path, nullptr, nullptr);
  EXPECT_EQ(cal.GetCount(), 11);
  DesignPointList legacy;
  ComputeRunningStitchPointsLegacy(tiny, path, legacy);
  EXPECT_EQ(legacy.GetCount(), 21);
}

TEST(RunningEntries, AZeroLengthMakesNothingWhereNoMinimumApplies) {
  const DesignPointList path = Path({Pt(0, 0), Pt(10, 0)});
  const Params zero(0, 0);
  PointCountList counts;
  counts.AddTail(0);
  counts.AddTail(0);
  DesignPointList legacy, counted;
  ComputeRunningStitchPointsLegacy(zero, path, legacy);
  ComputeRunningStitchPointsCounted(zero, path, counted, &counts);
  EXPECT_TRUE(legacy.IsEmpty());
  EXPECT_TRUE(counted.IsEmpty());

  // The current routines raise it to 1.
  CalPointList cal;
  ComputeRunningStitchPoints(cal, zero, path, nullptr, nullptr);
  EXPECT_EQ(cal.GetCount(), 11);
  DesignPointList withEnds;
  tagStitchObjectContext context;
  ComputeRunningStitchPointsWithEnds(withEnds, zero, path, &context);
  EXPECT_EQ(withEnds.GetCount(), 11);
}

TEST(RunningConversions, KeepWhatEachFormHolds) {
  tagsu_dPOINT_Cal c;
  c.x = 1;
  c.y = 2;
  c.mark = 3;
  c.kind = 4;
  c.extra = 5;
  c.extra2 = 6;
  c.value = 77;
  CalPointList cal;
  cal.AddTail(c);
  DesignPointList points;
  CalListToPointList(cal, points);
  CalPointList back;
  PointListToCalList(points, back);
  const tagsu_dPOINT_Cal& r = back.GetHead();
  EXPECT_EQ(r.x, 1);
  EXPECT_EQ(r.y, 2);
  EXPECT_EQ(r.mark, 3);
  EXPECT_EQ(r.kind, 4);
  EXPECT_EQ(points.GetHead().extra, 0);
  EXPECT_EQ(r.extra, 0);
  EXPECT_EQ(r.extra2, 0);
  EXPECT_EQ(r.value, kCalValueUnset);

  StitchPointList stitches;
  CalListToStitchList(cal, stitches);
  CalListToStitchList(CalPointList(), stitches);
  ASSERT_EQ(stitches.GetCount(), 1);
  EXPECT_EQ(stitches.GetHead().angle, 77);
  EXPECT_EQ(stitches.GetHead().role, 0);
  EXPECT_EQ(stitches.GetHead().kind, 0);
}

TEST(RunningConversions, ReversedCopiesStartWithTheLastPoint) {
  DesignPointList copy;
  CopyPointList(Path({Pt(0, 0, 1), Pt(1, 0, 3)}), copy, 0);
  ExpectPoints(PointsOf(copy), {{1, 0}, {0, 0}}, 0);
  EXPECT_EQ(copy.GetHead().kind, 3);

  CalPointList cal, reversed;
  PointListToCalList(Path({Pt(0, 0), Pt(1, 0), Pt(2, 0)}), cal);
  AppendCalListReversed(cal, reversed);
  ExpectPoints(PointsOf(reversed), {{2, 0}, {1, 0}, {0, 0}}, 0);
}

}  // namespace
}  // namespace kuv::columnengine
