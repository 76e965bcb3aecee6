#include "kuv/stitch/columnengine/underlay_points.h"

#include <gtest/gtest.h>

#include <limits>

#include "kuv/stitch/columnengine/tests/running_test_points.h"

namespace kuv::columnengine {
namespace {

using test::ExpectNear;
using test::ExpectPoints;
using test::Path;
using test::PointsOf;
using test::Pt;
using test::Xs;

TEST(AppendSegmentFixedSteps, StepsFromAAndKeepsBothEnds) {
  DesignPointList out;
  AppendSegmentFixedSteps(Pt(0, 0, 2, 1), Pt(25, 0, 0, 4), 10, out);
  ExpectNear(Xs(out), {0, 10, 20, 25}, 1e-12);
  EXPECT_EQ(out.GetHead().mark, 1);  // the ends keep their bytes
  EXPECT_EQ(out.GetHead().kind, 2);
  EXPECT_EQ(out.GetTail().mark, 4);
  EXPECT_EQ(out.GetAt(out.FindIndex(1)).mark, 0);

  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (double step : {20.0, 0.0, -10.0, nan}) {  // |AB| < 1.5 steps, and steps that cannot step
    DesignPointList ends;
    AppendSegmentFixedSteps(Pt(0, 0), Pt(25, 0), step, ends);
    ExpectNear(Xs(ends), {0, 25}, 0);
  }
}

TEST(AppendEvenPointsOnSegment, SpreadsByCount) {
  const tagsu_dPOINT p1 = Pt(0, 0, 3, 5);
  const tagsu_dPOINT p2 = Pt(10, 20, 0, 7);
  DesignPointList none, one, two, four, same;
  AppendEvenPointsOnSegment(0, none, p1, p2);
  EXPECT_TRUE(none.IsEmpty());
  AppendEvenPointsOnSegment(1, one, p1, p2);
  ExpectPoints(PointsOf(one), {{5, 10}}, 0);
  EXPECT_EQ(one.GetHead().mark, 0);
  AppendEvenPointsOnSegment(2, two, p1, p2);
  ExpectPoints(PointsOf(two), {{0, 0}, {10, 20}}, 1e-12);
  AppendEvenPointsOnSegment(4, four, p1, p2);
  ExpectNear(Xs(four), {0, 10.0 / 3, 20.0 / 3, 10}, 1e-9);
  for (const tagsu_dPOINT& p : four) {
    EXPECT_EQ(p.mark, 5);  // the first point's role, kind cleared
    EXPECT_EQ(p.kind, 0);
  }
  AppendEvenPointsOnSegment(3, same, Pt(10, 20, 0, 1), p2);
  ASSERT_EQ(same.GetCount(), 3);
  for (const tagsu_dPOINT& p : same) EXPECT_EQ(p.mark, 7);  // copies of P2
}

TEST(ResampleRailAtNominalSpacing, CountsEverySegmentAsOneSpacing) {
  const DesignPointList rail = Path({Pt(0, 0), Pt(10, 0), Pt(20, 0), Pt(40, 0), Pt(80, 0, 0, 9)});
  DesignPointList out;
  ResampleRailAtNominalSpacing(rail, out, 10, 15, 0);
  ExpectNear(Xs(out), {0, 40.0 / 3, 100.0 / 3, 80}, 1e-9);

  DesignPointList three;
  ResampleRailAtNominalSpacing(Path({Pt(0, 0), Pt(10, 0), Pt(20, 0)}), three, 10, 10, 0);
  ExpectNear(Xs(three), {0, 20.0 / 3, 40.0 / 3, 20}, 1e-9);

  DesignPointList offset;
  ResampleRailAtNominalSpacing(rail, offset, 10, 15, 4);  // d = (40 - 4) / 3 = 12
  ExpectNear(Xs(offset), {4, 16, 36, 80}, 1e-9);

  const double inf = std::numeric_limits<double>::infinity();
  DesignPointList nothing;
  ResampleRailAtNominalSpacing(Path({Pt(0, 0), Pt(10, 0)}), nothing, 10, 15, 0);
  for (double step : {0.0, -1.0, inf}) ResampleRailAtNominalSpacing(rail, nothing, 10, step, 0);
  ResampleRailAtNominalSpacing(rail, nothing, 0, 15, 0);
  ResampleRailAtNominalSpacing(rail, nothing, 10, 15, inf);
  EXPECT_TRUE(nothing.IsEmpty());
}

TEST(DivideCurvePathEqually, FlattensGroupsThenDividesEvenly) {
  // A straight piece, then a Bezier group whose control points lie on the line: 100 long in all.
  const DesignPointList path = Path({Pt(0, 0), Pt(40, 0, 1), Pt(50, 0, 3), Pt(70, 0, 3), Pt(100, 0)});
  DesignPointList out;
  DivideCurvePathEqually(path, out, 25);
  ExpectNear(Xs(out), {0, 25, 50, 75, 100}, 1e-6);

  // A group without its three following points ends the path.
  DesignPointList cut;
  DivideCurvePathEqually(Path({Pt(0, 0), Pt(50, 0), Pt(60, 0, 1), Pt(70, 0, 3)}), cut, 25);
  ExpectNear(Xs(cut), {0, 25, 50}, 1e-6);

  DesignPointList none;
  DivideCurvePathEqually(path, none, 0);
  EXPECT_TRUE(none.IsEmpty());
}

void SetTip(tagStitchParamBlock& block, BYTE stitchType, BYTE tip) {
  block.m_byStitchType = stitchType;
  block.m_Satin.m_byTipType = tip;
  block.m_Zigzag.m_byTipType = tip;
  block.m_Tatami.m_byTipType = tip;
}

TEST(EmitUnderlayStitches, ChiselTipsAddHalfWayRailPoints) {
  const DesignPointList legs = Path({Pt(0, 0), Pt(0, 10), Pt(4, 0), Pt(4, 10), Pt(8, 0)});
  const std::vector<test::XY> halfWay = {{0, 0}, {0, 10}, {2, 10}, {2, 0}, {4, 0}, {4, 10}};
  const std::vector<test::XY> plain = {{0, 0}, {0, 10}, {4, 0}, {4, 10}, {8, 0}};
  struct Case {
    BYTE stitchType, tip;
    const std::vector<test::XY>* expected;
  };
  for (const Case& c : {Case{4, 0, &halfWay}, Case{20, 1, &halfWay}, Case{11, 2, &halfWay}, Case{4, 2, &plain},
                        Case{3, 1, &plain}, Case{19, 3, &halfWay}, Case{3, 2, &halfWay}}) {
    StitchPointList out;
    tagStitchParamBlock block;
    SetTip(block, c.stitchType, c.tip);
    EmitUnderlayStitches(legs, block, out);
    SCOPED_TRACE(testing::Message() << "type " << int(c.stitchType) << " tip " << int(c.tip));
    ExpectPoints(PointsOf(out), *c.expected, 1e-12);
    for (const tagSTITCH_PT& s : out) {
      EXPECT_EQ(s.role, 6);
      EXPECT_EQ(s.angle, kStitchAngleUnset);
    }
  }
  for (BYTE type : {BYTE(1), BYTE(12)}) {
    StitchPointList none;
    tagStitchParamBlock block;
    SetTip(block, type, 0);
    EmitUnderlayStitches(legs, block, none);
    EXPECT_TRUE(none.IsEmpty());
  }
  StitchPointList other;  // a satin style other than 0 to 3
  tagStitchParamBlock block;
  SetTip(block, 3, 4);
  EmitUnderlayStitches(legs, block, other);
  EXPECT_TRUE(other.IsEmpty());
}

TEST(AppendPointsAsStitches, WritesRoleAndWalksEitherWay) {
  const DesignPointList points = Path({Pt(1, 0, 3, 2), Pt(2, 0), Pt(3, 0)});
  StitchPointList forwards, backwards, unknown;
  AppendPointsAsStitches(6, points, forwards, true);
  AppendPointsAsStitches(1, points, backwards, false);
  AppendPointsAsStitches(7, points, unknown, true);
  ExpectNear(Xs(forwards), {1, 2, 3}, 0);
  ExpectNear(Xs(backwards), {3, 2, 1}, 0);
  EXPECT_EQ(forwards.GetHead().role, 6);
  EXPECT_EQ(forwards.GetHead().kind, 0);
  EXPECT_EQ(backwards.GetHead().role, 1);
  EXPECT_EQ(unknown.GetHead().role, 0);
}

}  // namespace
}  // namespace kuv::columnengine
