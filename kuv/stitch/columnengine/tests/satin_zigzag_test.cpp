#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "kuv/geometry/points/design_distances.h"
#include "kuv/model/globals.h"
#include "kuv/model/lines/tests/line_test_object.h"
#include "kuv/stitch/columnengine/corner_fans.h"
#include "kuv/stitch/columnengine/path_offsets.h"
#include "kuv/stitch/columnengine/rung_insertion.h"
#include "kuv/stitch/columnengine/satin_zigzag.h"
#include "kuv/stitch/columnengine/section_pairing.h"
#include "kuv/stitch/columnengine/smart_corners.h"
#include "kuv/stitch/columnengine/stepped_segments.h"
#include "kuv/stitch/columnengine/tests/column_rail_test_points.h"

namespace kuv::columnengine {
namespace {

using namespace test;

TEST(AppendSteppedSegment, DividesIntoOneMorePartThanWholeSteps) {
  struct Case {
    double length, step;
    std::vector<double> xs;
  };
  const std::vector<Case> cases = {
      {30, 10, {0, 7.5, 15, 22.5, 30}},
      {15, 10, {0, 7.5, 15}},
      {9, 10, {0, 9}},
      {30, 0, {0, 30}},
      {30, -1, {0, 30}},
      {30, std::numeric_limits<double>::quiet_NaN(), {0, 30}},
  };
  for (const Case& c : cases) {
    tagSTITCH_PT start = StitchPointAt(0, 0);
    start.role = 6;
    start.subCode = 1;
    StitchPointList out;
    AppendSteppedSegment(start, out, StitchPointAt(c.length, 0), c.step);
    SCOPED_TRACE(testing::Message() << c.length << " by " << c.step);
    ExpectNear(Xs(out), c.xs, 1e-9);
    EXPECT_EQ(out.GetHead().subCode, 1);  // the ends are copies
    if (out.GetCount() > 2) {
      EXPECT_EQ(out.GetAt(out.FindIndex(1)).role, 0);
    }
  }
}

TEST(ZigzagRailPoints, PairsInTheSideOrderUntilEitherListEnds) {
  const DesignPointList p = Path({Pt(0, 10), Pt(1, 10), Pt(2, 10)});
  const DesignPointList q = Path({Pt(0, 0), Pt(1, 0)});
  StitchPointList qFirst, pFirst;
  ZigzagRailPoints(qFirst, p, q, 0);
  ZigzagRailPoints(pFirst, p, q, 1);
  ExpectPoints(PointsOf(qFirst), {{0, 0}, {0, 10}, {1, 0}, {1, 10}}, 0);
  ExpectPoints(PointsOf(pFirst), {{0, 10}, {0, 0}, {1, 10}, {1, 0}}, 0);
  for (const tagSTITCH_PT& s : pFirst) EXPECT_EQ(s.role, 6);
}

std::vector<XY> Interleaved(const DesignPointList& first, const DesignPointList& second) {
  std::vector<XY> points;
  POSITION a = first.GetHeadPosition();
  POSITION b = second.GetHeadPosition();
  while (a != nullptr && b != nullptr) {
    const tagsu_dPOINT& p = first.GetNext(a);
    const tagsu_dPOINT& q = second.GetNext(b);
    points.push_back({q.x, q.y});
    points.push_back({p.x, p.y});
  }
  return points;
}

struct Satin {
  tagStitchParamBlock param;
  tagEffectParamBlock effects;
  StitchPointList out;

  explicit Satin(double spacing) { param.m_Satin.m_dSpacing = spacing; }
  StitchPointList& Run(const DesignPointList& first, const DesignPointList& second) {
    ZigzagSatinSections(param, first, second, effects, out);
    return out;
  }
};

TEST(ZigzagSatinSections, OneSectionGivesThePairedRungsSecondRailFirst) {
  const DesignPointList first = Vertices({{0, 15}, {100, 15}});
  const DesignPointList second = Vertices({{0, -15}, {100, -15}});
  DesignPointList a, b;
  PairSectionPoints(first, first.GetHeadPosition(), first.GetTailPosition(), second, second.GetHeadPosition(),
                    second.GetTailPosition(), 4, a, b);
  Satin satin(0.4);
  ExpectPoints(PointsOf(satin.Run(first, second)), Interleaved(a, b), 1e-9);
  for (const tagSTITCH_PT& s : satin.out) EXPECT_EQ(s.role, 6);

  // The zigzag stitch type reads its own record.
  Satin zigzag(0.4);
  zigzag.param.m_byStitchType = 19;
  zigzag.param.m_Zigzag.m_dSpacing = 1.0;
  EXPECT_EQ(zigzag.Run(first, second).GetCount(), 2 * 11);
  Satin unusable(0);
  EXPECT_TRUE(unusable.Run(first, second).IsEmpty());
}

TEST(ZigzagSatinSections, LaterSectionsDropTheirSharedFirstRung) {
  const DesignPointList first = Vertices({{0, 15}, {40, 15}, {40, 15}, {100, 15}});
  const DesignPointList second = Vertices({{0, -15}, {40, -15}, {40, -15}, {100, -15}});
  std::vector<double> expected;
  for (int x = 0; x <= 100; x += 10) expected.insert(expected.end(), {double(x), double(x)});
  Satin plain(1.0);
  EXPECT_EQ(Xs(plain.Run(first, second)), expected);

  // With smart corners the rung goes only where the zigzag ended on the second rail's section start; here it ended
  // on the first rail, so the boundary leg is sewn again.
  Satin smart(1.0);
  smart.effects.m_AngleEffect.m_bOn = 1;
  expected.insert(expected.begin() + 10, {40, 40});
  EXPECT_EQ(Xs(smart.Run(first, second)), expected);
}

TEST(ZigzagSatinSections, RailsClosingToAPointDoNotDoubleTheLastNeedlePoint) {
  Satin satin(1.0);
  satin.effects.m_AngleEffect.m_bOn = 1;
  const StitchPointList& out = satin.Run(Vertices({{0, 15}, {100, 0}}), Vertices({{0, -15}, {100, 0}}));
  ASSERT_GT(out.GetCount(), 4);
  const tagSTITCH_PT& last = out.GetTail();
  const tagSTITCH_PT& before = out.GetAt(out.FindIndex(out.GetCount() - 2));
  EXPECT_EQ(last.x, 100);
  EXPECT_GT(PointDistance(last, before), 1);
}

TEST(ZigzagSatinSections, TheRunIntoACapStartsFromTheLastNeedlePoint) {
  // A capped corner (role 3) opens the first section of the first rail; the zigzag so far ends at (0, -100).
  const DesignPointList first = Outline({Role(0, 15, kRailCapCorner), Vertex(100, 15)});
  const DesignPointList second = Vertices({{0, -15}, {100, -15}});
  for (const BYTE importing : {BYTE(0), BYTE(1)}) {
    Satin satin(1.0);
    satin.effects.m_AngleEffect.m_bOn = 1;
    satin.effects.m_AngleEffect.m_dMaxLength = 8.0;
    tagSTITCH_PT before = StitchPointAt(0, -100);
    before.subCode = 1;
    satin.out.AddTail(before);
    g_bMachineImport = importing;
    satin.Run(first, second);
    g_bMachineImport = 0;
    // The run replaces the last needle point and leads in one step of at most 8 mm to the facing point.
    ASSERT_GT(satin.out.GetCount(), 4);
    const std::vector<XY> points = PointsOf(satin.out);
    ExpectPoints({points[0], points[1], points[2]}, {{0, -100}, {0, -57.5}, {0, -15}}, 1e-9);
    for (INT_PTR i = 0; i < 3; ++i) EXPECT_EQ(satin.out.GetAt(satin.out.FindIndex(i)).role, 3);
    EXPECT_EQ(satin.out.GetHead().subCode, importing ? 1 : 0);
    // The section's zigzag then starts on the capped rail, without the boundary rung the run ended on.
    EXPECT_EQ(points[3].y, 15);
    EXPECT_EQ(points[3].x, points[4].x);
    EXPECT_GT(points[3].x, 0);
  }
}

TEST(ZigzagSatinSections, ASharpCornerGetsACapFanAndTheRunIntoIt) {
  // A path that turns left by 160 degrees at (100, 0); rails 10 either side, the first one inside.
  const double turn = 20 * kDegree;
  const DesignPointList path = Vertices({{0, 0}, {100, 0}, {100 - 100 * std::cos(turn), 100 * std::sin(turn)}});
  AngleList angles;
  DesignPointList first, second;
  ComputeVertexAngles(path, angles, 0);
  OffsetPathWithCorners(path, angles, 0, 10, 15 * kDegree, first);
  OffsetPathWithCorners(path, angles, 0, -10, 15 * kDegree, second);
  Satin satin(0.4);
  satin.effects.m_AngleEffect.m_bOn = 1;
  ApplySmartCorners(first, satin.effects, second, angles);
  const std::vector<int> roles = Roles(first);
  ASSERT_EQ(std::count(roles.begin(), roles.end(), int(kRailCapCorner)), 2);
  DesignPointList centre = path;
  InsertRailRungs(centre, angles, 0.5, first, second);
  satin.Run(first, second);

  int travel = 0;
  const tagSTITCH_PT* previous = nullptr;
  for (const tagSTITCH_PT& s : satin.out) {
    EXPECT_TRUE(s.role == 3 || s.role == 6);
    travel += s.role == 3;
    // No stitch jumps across the design: every one stays within a few column widths.
    if (previous != nullptr) {
      EXPECT_LT(PointDistance(*previous, s), 100);
    }
    previous = &s;
  }
  EXPECT_GT(travel, 0);
  EXPECT_GT(satin.out.GetCount(), 2 * 200 / 4);
}

TEST(BuildCornerFan, CrossesTheFacingRailOnBothSidesOfTheCut) {
  // The outer rail of a corner: its incoming piece ends at (100, 0), the outgoing one starts there; the cap's cut
  // points (role 6) limit the searches.
  const DesignPointList facing = Outline({Vertex(0, 0), Role(60, 0, kRailCapCut), Vertex(100, 0), Vertex(100, 0),
                                          Role(100, 60, kRailCapCut), Vertex(100, 200)});
  DesignPointList fan1, fan2;
  BuildCornerFan(Pt(60, 60), facing, facing.FindIndex(3), Pt(100, 0), 10, fan1, fan2);
  ASSERT_EQ(fan1.GetCount(), fan2.GetCount());
  ASSERT_GT(fan1.GetCount(), 2);
  for (const tagsu_dPOINT& p : fan1) EXPECT_NEAR(p.y, 0, 1e-9);
  for (const tagsu_dPOINT& p : fan2) EXPECT_NEAR(p.x, 100, 1e-9);
  DesignPointList none1, none2;
  BuildCornerFan(Pt(60, 60), facing, facing.FindIndex(3), Pt(100, 0), 0, none1, none2);
  EXPECT_TRUE(none1.IsEmpty());
}

}  // namespace
}  // namespace kuv::columnengine
