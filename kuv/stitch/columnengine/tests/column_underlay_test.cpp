#include "kuv/stitch/columnengine/column_underlay.h"

#include <gtest/gtest.h>

#include <cmath>

#include "kuv/model/globals.h"
#include "kuv/stitch/columnengine/edge_run_underlay.h"
#include "kuv/stitch/columnengine/leg_underlays.h"
#include "kuv/stitch/columnengine/line_underlays.h"
#include "kuv/stitch/columnengine/tests/running_test_points.h"

namespace kuv::columnengine {
namespace {

using test::ExpectPoints;
using test::Path;
using test::PointsOf;
using test::Pt;
using test::XY;

// A straight rail at height y with rung points every `step` from 0 to 100.
DesignPointList Rail(double y, double step = 10) {
  DesignPointList rail;
  for (double x = 0; x <= 100 + 1e-9; x += step) rail.AddTail(Pt(x, y));
  return rail;
}

bool Same(const XY& a, const XY& b) { return std::fabs(a.x - b.x) < 1e-9 && std::fabs(a.y - b.y) < 1e-9; }

bool Contains(const std::vector<XY>& points, XY p) {
  for (const XY& q : points) {
    if (Same(q, p)) return true;
  }
  return false;
}

void ExpectNoRepeats(const std::vector<XY>& points) {
  for (std::size_t i = 1; i < points.size(); ++i) EXPECT_FALSE(Same(points[i - 1], points[i])) << "at " << i;
}

// Underlay settings with every kind off and long stitches (1 mm) unless a test says otherwise.
tagUnderlayParm Settings() {
  tagUnderlayParm u;
  u.m_dContourLength = 1.0;
  u.m_dMarginInset = 0;
  u.m_dMargin = 0;
  return u;
}

TEST(EdgeRunUnderlay, LoopsInsideTheColumnAndClosesAtTheStart) {
  const DesignPointList a = Rail(20), b = Rail(0);
  tagUnderlayParm u = Settings();
  StitchPointList out;
  AppendEdgeRunUnderlay(a, b, u, false, out);
  const std::vector<XY> points = PointsOf(out);
  ASSERT_FALSE(points.empty());
  EXPECT_TRUE(Same(points.front(), {0, 20}));
  EXPECT_TRUE(Same(points.back(), {0, 20}));
  ExpectNoRepeats(points);
  for (const XY& p : points) {  // without an inset both ends are crossed straight
    EXPECT_TRUE(p.y == 0 || p.y == 20 || p.x == 0 || p.x == 100) << p.x << ", " << p.y;
  }
  for (const tagSTITCH_PT& s : out) EXPECT_EQ(s.role, 1);

  // A stitch already there: the loop does not sew the needle position again.
  StitchPointList joined;
  joined.AddTail(StitchPointAt(0, 20));
  AppendEdgeRunUnderlay(a, b, u, false, joined);
  EXPECT_EQ(joined.GetCount(), out.GetCount());
}

TEST(EdgeRunUnderlay, DipsInsideTheEnds) {
  const DesignPointList a = Rail(20), b = Rail(0);
  tagsu_dPOINT dip;
  ASSERT_TRUE(FindEdgeRunDip(a, b, 4, true, dip));
  EXPECT_NEAR(dip.x, 94, 1e-9);  // (walked 10 - depth 4) from the last midpoint
  ASSERT_TRUE(FindEdgeRunDip(a, b, 1000, true, dip));
  EXPECT_NEAR(dip.x, 0, 1e-9);  // deeper than the centre line: the opposite end rung's midpoint
  EXPECT_NEAR(dip.y, 10, 1e-9);

  tagUnderlayParm u = Settings();
  u.m_dMarginInset = 100;
  StitchPointList out;
  AppendEdgeRunUnderlay(a, b, u, false, out);
  const std::vector<XY> points = PointsOf(out);
  EXPECT_TRUE(Contains(points, {0, 10}));
  EXPECT_TRUE(Contains(points, {100, 10}));
  EXPECT_TRUE(Same(points.back(), {0, 20}));
}

TEST(TatamiUnderlay, TheAngleShiftsTheSecondRailInDegrees) {
  // Rails 100 long with rungs 10 apart, legs every 30: rail A at 0, 25, 50, 75, 100.
  const DesignPointList a = Rail(20), b = Rail(0);
  struct Case {
    double angle;
    double firstOnB;
  };
  for (const Case& c : {Case{0, 0}, Case{30, 15}, Case{90, 30}}) {
    tagUnderlayParm u = Settings();
    u.m_dTatamiSpacing = 3;
    u.m_dOffsetAngle = c.angle;
    u.m_byChiselType = 2;
    StitchPointList out;
    AppendTatamiUnderlay(a, b, 10, u, out);
    SCOPED_TRACE(c.angle);
    std::vector<XY> onRails;
    for (const XY& p : PointsOf(out)) {
      if (p.y == 20 || p.y == 0) onRails.push_back(p);
    }
    ASSERT_GE(onRails.size(), 4u);
    EXPECT_TRUE(Same(onRails[0], {0, 20}));
    EXPECT_NEAR(onRails[1].x, c.firstOnB, 1e-9);
    EXPECT_EQ(onRails[1].y, 0);
    // The pointed tip sews the leg points alone: A and B alternate, A at the resampled spacing.
    EXPECT_NEAR(onRails[2].x, 25, 1e-9);
    EXPECT_EQ(onRails[2].y, 20);
    for (const tagSTITCH_PT& s : out) EXPECT_EQ(s.role, 1);
    EXPECT_TRUE(Same(PointsOf(out).back(), {0, 20}));  // the return run ends at the start
  }
}

TEST(TatamiUnderlay, RailsOfFewerThanThreePointsGiveNothing) {
  tagUnderlayParm u = Settings();
  StitchPointList out;
  AppendTatamiUnderlay(Path({Pt(0, 20), Pt(100, 20)}), Path({Pt(0, 0), Pt(100, 0)}), 10, u, out);
  AppendZigzagUnderlay(Path({Pt(0, 20), Pt(100, 20)}), Path({Pt(0, 0), Pt(100, 0)}), 10, u, ZigzagReturn::kCentreRun,
                       out);
  EXPECT_TRUE(out.IsEmpty());
}

TEST(ZigzagUnderlay, TheDoubleZigzagCrossesBackToTheStart) {
  const DesignPointList a = Rail(20), b = Rail(0);
  struct Case {
    double spacing;
    std::vector<XY> path;
  };
  const double third = 100.0 / 3;
  const std::vector<Case> cases = {
      {4, {{0, 20}, {third, 0}, {2 * third, 20}, {100, 0}, {100, 20}, {2 * third, 0}, {third, 20}, {0, 0}, {0, 20}}},
      {6, {{0, 20}, {50, 0}, {100, 20}, {100, 0}, {50, 20}, {0, 0}, {0, 20}}},
  };
  for (const Case& c : cases) {
    tagUnderlayParm u = Settings();
    u.m_bySawtoothType = 1;
    u.m_dSawtoothSpacing = c.spacing;
    u.m_dSawtoothLength = 100;  // legs in one stitch
    StitchPointList out;
    AppendZigzagUnderlay(a, b, 10, u, ZigzagReturn::kCentreRun, out);
    ExpectPoints(PointsOf(out), c.path, 1e-9);
  }
}

TEST(ZigzagUnderlay, TheRungReturnRunKeepsItsStepWithinLimits) {
  const DesignPointList a = Rail(20), b = Rail(0);
  const auto run = [&](double step) {
    tagUnderlayParm u = Settings();
    u.m_dSawtoothSpacing = 2;
    u.m_dSawtoothLength = 1;
    u.m_dRunStep = step;
    StitchPointList out;
    AppendZigzagUnderlay(a, b, 10, u, ZigzagReturn::kRungRun, out);
    return PointsOf(out);
  };
  const std::vector<XY> longest = run(12.1);
  ExpectPoints(run(50), longest, 0);
  ExpectPoints(run(0.01), run(0.1), 0);
  EXPECT_GT(run(0.1).size(), longest.size());
  EXPECT_TRUE(Same(longest.back(), {0, 20}));  // back along the rung midpoints to the start of rail A
  EXPECT_TRUE(Contains(longest, {100, 10}));
}

TEST(CrossLineUnderlay, CountsLayLinesOnTheRailsOrAlongTheCentre) {
  const DesignPointList a = Rail(20, 25), b = Rail(0, 25);
  tagUnderlayParm u = Settings();
  u.m_dVerticalLength = 2.5;

  u.m_byVerticalCount = 0;
  StitchPointList none;
  AppendCrossLineUnderlay(a, b, u, none);
  EXPECT_TRUE(none.IsEmpty());

  // Two lines lie on the rails; the second starts with a join that replaces the first's end.
  u.m_byVerticalCount = 2;
  StitchPointList two;
  AppendCrossLineUnderlay(a, b, u, two);
  const std::vector<XY> lines = PointsOf(two);
  ASSERT_GE(lines.size(), 9u);
  ExpectPoints({lines.begin(), lines.begin() + 9},
               {{0, 20}, {25, 20}, {50, 20}, {75, 20}, {100, 0}, {75, 0}, {50, 0}, {25, 0}, {0, 0}}, 1e-9);
  EXPECT_FALSE(Contains(lines, {100, 20}));
  EXPECT_TRUE(Same(lines.back(), {0, 20}));  // back over the middle of the second rung

  // One line along the centre from rail A's start, and back without the two first and two last midpoints.
  u.m_byVerticalCount = 1;
  StitchPointList one;
  AppendCrossLineUnderlay(a, b, u, one);
  const std::vector<XY> centre = PointsOf(one);
  ASSERT_FALSE(centre.empty());
  EXPECT_TRUE(Same(centre.front(), {0, 20}));
  EXPECT_TRUE(Same(centre.back(), {0, 20}));
  std::size_t end = 0;
  for (std::size_t i = 0; i < centre.size(); ++i) {
    if (Same(centre[i], {100, 10})) end = i;
  }
  ASSERT_GT(end, 0u);
  for (std::size_t i = end + 1; i < centre.size(); ++i) {
    const XY& p = centre[i];  // on (100, 10) - (50, 10) - (0, 20)
    const double y = p.x >= 50 ? 10 : 10 + (50 - p.x) / 5;
    EXPECT_NEAR(p.y, y, 1e-9) << p.x;
  }
  ExpectNoRepeats(centre);
}

TEST(CrossLineUnderlay, AnEvenCountOnOneRungReturnsStraight) {
  tagUnderlayParm u = Settings();
  u.m_byVerticalCount = 2;
  u.m_dVerticalLength = 100;
  StitchPointList out;
  AppendCrossLineUnderlay(Path({Pt(0, 20)}), Path({Pt(0, 0)}), u, out);
  ASSERT_FALSE(out.IsEmpty());
  EXPECT_TRUE(Same(PointsOf(out).back(), {0, 20}));
}

TEST(GridUnderlay, FillsTheOutlineOfTheRails) {
  tagUnderlayParm u = Settings();
  u.m_dGridSpacing = 0.5;
  StitchPointList empty;
  AppendGridUnderlay(DesignPointList(), DesignPointList(), u, empty);
  EXPECT_TRUE(empty.IsEmpty());

  StitchPointList out;
  AppendGridUnderlay(Rail(20), Rail(0), u, out);
  ASSERT_FALSE(out.IsEmpty());
  for (const tagSTITCH_PT& s : out) {
    EXPECT_EQ(s.role, 1);
    EXPECT_EQ(s.subCode, 0);
    EXPECT_GE(s.x, -1);
    EXPECT_LE(s.x, 101);
    EXPECT_GE(s.y, -1);
    EXPECT_LE(s.y, 21);
  }
}

TEST(PullInColumnRails, TheMarginMovesOrDropsTheEndRungs) {
  tagUnderlayParm u = Settings();
  const DesignPointList first = Rail(20, 4), second = Rail(0, 4);  // rungs 4 apart
  DesignPointList a, b;
  PullInColumnRails(u, first, second, 4, a, b);
  ExpectPoints(PointsOf(a), PointsOf(first), 0);
  ExpectPoints(PointsOf(b), PointsOf(second), 0);

  u.m_dMargin = 0.2;  // 2: half a rung spacing
  DesignPointList c, d;
  PullInColumnRails(u, first, second, 4, c, d);
  ASSERT_EQ(c.GetCount(), first.GetCount());
  EXPECT_NEAR(c.GetHead().x, 2, 1e-9);
  EXPECT_NEAR(c.GetHead().y, 18, 1e-9);
  EXPECT_NEAR(c.GetTail().x, 98, 1e-9);
  EXPECT_NEAR(d.GetHead().x, 2, 1e-9);
  EXPECT_NEAR(d.GetHead().y, 2, 1e-9);
  EXPECT_NEAR(PointsOf(c)[1].x, 4, 1e-9);

  u.m_dMargin = 0.8;  // 8: two whole spacings dropped at each end
  DesignPointList e, f;
  PullInColumnRails(u, first, second, 4, e, f);
  EXPECT_EQ(e.GetCount(), first.GetCount() - 4);
  EXPECT_NEAR(e.GetHead().x, 8, 1e-9);
}

struct PathColumn {
  PathColumn() {
    effects.m_Underlay = Settings();
    first = Rail(20);
    second = Rail(0);
  }
  StitchPointList& Run(SatinEntryExit entryExit = {0, 1}) {
    GenerateColumnUnderlay(effects, first, second, entryExit, out, 10);
    return out;
  }
  tagEffectParamBlock effects;
  DesignPointList first, second;
  StitchPointList out;
};

TEST(GenerateColumnUnderlay, JoinsWhatIsThereEvenWithEveryKindOff) {
  PathColumn column;
  tagSTITCH_PT last = StitchPointAt(-50, -50);
  last.color = 3;
  column.out.AddTail(last);
  const StitchPointList& out = column.Run();
  ASSERT_EQ(out.GetCount(), 2);
  EXPECT_TRUE(Same(PointsOf(out)[1], {0, 0}));  // rail A is the second rail
  EXPECT_EQ(out.GetTail().color, 3);

  PathColumn empty;
  EXPECT_TRUE(empty.Run().IsEmpty());
}

TEST(GenerateColumnUnderlay, AnExitBeforeTheEntryRunsBothRailsBackwards) {
  PathColumn column;
  column.effects.m_Underlay.m_bContour = 1;
  const std::vector<XY> forwards = PointsOf(column.Run());
  EXPECT_TRUE(Same(forwards.front(), {0, 0}));
  EXPECT_TRUE(Same(forwards[1], {10, 0}));

  PathColumn reversed;
  reversed.effects.m_Underlay.m_bContour = 1;
  const std::vector<XY> backwards = PointsOf(reversed.Run({5, 2}));
  EXPECT_TRUE(Same(backwards.front(), {100, 20}));  // rail A is the first rail reversed
  EXPECT_TRUE(Same(backwards[1], {90, 20}));
}

TEST(GenerateColumnUnderlay, JumpMarkingFollowsTheSwitchAndTheImportFlag) {
  PathColumn column;
  column.effects.m_Underlay.m_bContour = 1;
  column.effects.m_Underlay.m_bJump = 1;
  const StitchPointList& out = column.Run();
  ASSERT_FALSE(out.IsEmpty());
  for (const tagSTITCH_PT& s : out) EXPECT_EQ(s.subCode, 1);

  g_bMachineImport = 1;
  PathColumn imported;
  imported.effects.m_Underlay.m_bContour = 1;
  imported.effects.m_Underlay.m_bJump = 1;
  const StitchPointList& plain = imported.Run();
  g_bMachineImport = 0;
  ASSERT_FALSE(plain.IsEmpty());
  for (const tagSTITCH_PT& s : plain) EXPECT_EQ(s.subCode, 0);
}

struct TwoRailColumn {
  TwoRailColumn() {
    effects.m_Underlay = Settings();
    effects.m_Underlay.m_bContour = 1;
    param.m_byStitchType = 3;
    param.m_Satin.m_dSpacing = 1.0;
    first = Rail(20);
    second = Rail(0);
    geometry.m_Points[kGeometryStartPointSlot] = Pt(50, 21);  // entered at rung 5 of the first rail
    geometry.m_Points[kGeometryEndPointSlot] = Pt(100, 21);
  }
  const StitchPointList& Run(BYTE autoJoin) {
    GenerateTwoRailColumnUnderlay(effects, geometry, first, second, param, out, autoJoin, 10);
    return out;
  }
  tagEffectParamBlock effects;
  tagGroupParamBlock geometry;
  tagStitchParamBlock param;
  DesignPointList first, second;
  StitchPointList out;
};

TEST(GenerateTwoRailColumnUnderlay, TheAutoFlagTravelsFromTheEntryFirst) {
  TwoRailColumn joined;
  const StitchPointList& out = joined.Run(1);
  std::size_t travel = 0;
  for (const tagSTITCH_PT& s : out) {
    if (s.role != 3) break;
    ++travel;
  }
  ASSERT_GE(travel, 2u);
  const std::vector<XY> points = PointsOf(out);
  EXPECT_NEAR(points.front().x, 50, 1e-9);              // from the entry rung
  EXPECT_TRUE(Same(points[travel - 1], {0, 20}));      // then a travel stitch at rail A's start
  EXPECT_EQ(out.GetAt(out.FindIndex(INT_PTR(travel))).role, 1);

  TwoRailColumn plain;
  const StitchPointList& direct = plain.Run(0);
  for (const tagSTITCH_PT& s : direct) EXPECT_NE(s.role, 3);
  EXPECT_TRUE(Same(PointsOf(direct).front(), {0, 20}));
}

TEST(GenerateTwoRailColumnUnderlay, TheZigzagFirstSwitchPutsTheZigzagBeforeTheEdgeRun) {
  TwoRailColumn edgeFirst;
  edgeFirst.effects.m_Underlay.m_bSawtooth = 1;
  edgeFirst.effects.m_Underlay.m_dSawtoothLength = 100;
  EXPECT_EQ(PointsOf(edgeFirst.Run(0))[1].y, 20);  // along rail A

  TwoRailColumn zigzagFirst;
  zigzagFirst.effects.m_Underlay.m_bSawtooth = 1;
  zigzagFirst.effects.m_Underlay.m_dSawtoothLength = 100;
  zigzagFirst.effects.m_Underlay.m_nPriority = 1;
  EXPECT_EQ(PointsOf(zigzagFirst.Run(0))[1].y, 0);  // across to rail B
}

}  // namespace
}  // namespace kuv::columnengine
