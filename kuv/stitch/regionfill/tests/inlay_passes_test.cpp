#include "kuv/stitch/regionfill/inlay_passes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "kuv/model/object_codes.h"
#include "kuv/stitch/regionfill/inlay_approach.h"
#include "kuv/stitch/regionfill/inlay_records.h"
#include "kuv/stitch/regionfill/inlay_rings.h"
#include "kuv/stitch/regionfill/inlay_zigzag.h"
#include "kuv/stitch/regionfill/tests/inlay_test_util.h"

namespace kuv::regionfill {
namespace {

using test::InlayInputs;
using test::IsPlain;
using test::IsTravel;
using test::SquareRegion;

tagsu_dPOINT At(double x, double y) {
  tagsu_dPOINT p;
  p.x = x;
  p.y = y;
  return p;
}

// How far a point lies from the centre of the square 0 ... 100 along the farther axis: 50 on its edge.
double FromCentre(double x, double y) { return std::max(std::fabs(x - 50), std::fabs(y - 50)); }

// The square alone, sewn from its lower right corner.
struct SquareInlay : InlayInputs {
  SquareInlay() : InlayInputs(SquareRegion{test::Square(0, 0, 100), {}}) { Region().m_Points[3] = At(100, 0); }
};

TEST(LayInlayTackDown, NoTackDownStitchAddsNothingInEitherCutMode) {
  for (BYTE cutMode : {0, 1}) {
    SquareInlay in;
    in.Inlay().m_byTackStitch = kTackNone;
    in.Inlay().m_byPlacementMode = cutMode;
    StitchPointList placement;
    LayInlayRings(in.Region(), in.outline.points, in.output, placement, kPlacementRing);
    const INT_PTR before = in.output.GetCount();
    EXPECT_EQ(LayInlayTackDown(in.outline.points, placement, in.Region(), in.effects, in.block, in.output), -1);
    EXPECT_EQ(in.output.GetCount(), before);
  }
}

TEST(LayInlayTackDown, TrimmedInPlaceTheRunningTackDownFollowsASecondPlacementRing) {
  SquareInlay in;
  in.Inlay().m_byPlacementMode = 1;
  in.Inlay().m_byTackStitch = kTackRunning;
  StitchPointList placement;
  LayInlayRings(in.Region(), in.outline.points, in.output, placement, kPlacementRing);
  in.output.AddTail(StitchPointAt(50, -300));  // where the frame-out left the needle
  const INT_PTR before = in.output.GetCount();
  EXPECT_EQ(LayInlayTackDown(in.outline.points, placement, in.Region(), in.effects, in.block, in.output), 0);

  const std::vector<tagSTITCH_PT> all = test::StitchesOf(in.output);
  size_t at = size_t(before);
  size_t travel = 0;
  while (at < all.size() && IsTravel(all[at])) ++at, ++travel;
  EXPECT_GT(travel, 0u);
  // The placement ring again (stitches of 25) from its point nearest the start point, then the running ring
  // (stitches of 15 or less); the travel between them adds nothing, as the second ring ends where the first began.
  const std::vector<tagSTITCH_PT> rings(all.begin() + long(at), all.end());
  ASSERT_EQ(rings.size(), 18u + 30u);
  EXPECT_EQ(rings[0].x, 100);
  EXPECT_EQ(rings[0].y, 0);
  EXPECT_TRUE(test::SamePlace(rings[17], rings[0]));
  EXPECT_TRUE(test::SamePlace(rings[18], rings[0]));
  EXPECT_TRUE(test::SamePlace(rings.back(), rings[0]));
  for (size_t i = 1; i < rings.size(); ++i) {
    EXPECT_TRUE(IsPlain(rings[i]));
    EXPECT_LE(test::Distance(rings[i - 1], rings[i]), i < 18 ? 25 + 1e-9 : 15 + 1e-9) << i;
  }
}

// The zigzag's needle points inside the contour (true) and outside it, in order.
std::vector<bool> ZigzagSides(BYTE count) {
  SquareInlay in;
  in.Inlay().m_byTackZigzagCount = count;
  DesignPointList contour;
  for (const tagxypoint& p : in.square.outer) contour.AddTail(At(p.x, p.y));
  contour.AddTail(contour.GetHead());
  StitchPointList out;
  LayInlayZigzag(contour, in.Region(), out);
  std::vector<bool> inside;
  for (const tagSTITCH_PT& s : out) inside.push_back(FromCentre(s.x, s.y) < 50);
  return inside;
}

TEST(LayInlayZigzag, JabsInsideEveryCountPlusTwoPlacesAtHalfTheSpacing) {
  // 3 mm spacing: a place every 15 along the perimeter of 400, the end getting none.
  const std::vector<bool> zero = ZigzagSides(0);
  const std::vector<bool> one = ZigzagSides(1);
  ASSERT_EQ(zero.size(), 27u);
  ASSERT_EQ(one.size(), 27u);
  for (size_t i = 0; i < zero.size(); ++i) {
    EXPECT_EQ(zero[i], i % 2 == 0) << i;
    EXPECT_EQ(one[i], i % 3 == 0) << i;
  }
}

TEST(LayInlayZigzag, ThePlacesLieHalfASpacingApartAlongTheContour) {
  SquareInlay in;
  in.Inlay().m_dTackZigzagWidth = 0;  // both lines on the contour
  DesignPointList contour;
  for (const tagxypoint& p : in.square.outer) contour.AddTail(At(p.x, p.y));
  StitchPointList out;
  LayInlayZigzag(contour, in.Region(), out);
  ASSERT_EQ(out.GetCount(), 27);
  EXPECT_EQ(out.GetHead().x, 0);
  POSITION at = out.GetHeadPosition();
  out.GetNext(at);
  EXPECT_NEAR(out.GetNext(at).x, 15, 1e-9);
  // The seventh place turns the corner: 90 along the bottom, then 5 up the right side.
  for (int i = 2; i < 7; ++i) out.GetNext(at);
  EXPECT_NEAR(out.GetAt(at).x, 100, 1e-9);
  EXPECT_NEAR(out.GetAt(at).y, 5, 1e-9);

  in.Inlay().m_dTackZigzagSpacing = 0;
  StitchPointList none;
  LayInlayZigzag(contour, in.Region(), none);
  EXPECT_TRUE(none.IsEmpty());
}

TEST(InlayCoverOrder, EveryHoleFirstThenTheFirstOuterContour) {
  test::RegionOutline outline;
  outline.AddSquare(kGroupHole, 0, 0, 1);
  outline.AddSquare(kGroupOuterContour, 0, 0, 2);
  outline.AddGroup(kGroupDirectionLine, {{0, 0}, {1, 1}});
  outline.AddSquare(kGroupHole, 0, 0, 3);
  outline.AddSquare(kGroupOuterContour, 0, 0, 4);
  outline.AddSquare(kGroupHole, 0, 0, 5);
  std::vector<double> sides;
  for (const tagGROUP_INFO* group : InlayCoverOrder(outline.groups)) {
    POSITION second = group->first;
    outline.points.GetNext(second);
    sides.push_back(outline.points.GetAt(second).x);
  }
  EXPECT_EQ(sides, (std::vector<double>{1, 3, 5, 2}));
}

// The placement ring of the square from its lower right corner, and the approach runs over it.
struct Approach : SquareInlay {
  StitchPointList placement;
  Approach() {
    StitchPointList sewn;
    LayInlayRings(Region(), outline.points, sewn, placement, kPlacementRing);
  }
  StitchPointList Run(double outwardShare, double tx, double ty) {
    Inlay().m_dCoverOutward = outwardShare;
    StitchPointList run;
    LayInlayApproachRun(placement, placement.GetHeadPosition(), run, Region(), At(tx, ty));
    return run;
  }
};

TEST(LayInlayApproachRun, TakesTheShorterWayMovedToTheOutsideOfTheRing) {
  Approach approach;
  // Upwards to (100, 50) is shorter forwards, leftwards to (50, 0) backwards; both lie 8 outside (0.2 x 40).
  const StitchPointList up = approach.Run(0.3, 100, 50);
  EXPECT_EQ(test::XYsOf(up), (std::vector<std::pair<double, double>>{{108, 0}, {108, 25}, {108, 50}}));
  const StitchPointList left = approach.Run(0.3, 50, 0);
  EXPECT_EQ(test::XYsOf(left), (std::vector<std::pair<double, double>>{{100, -8}, {75, -8}, {50, -8}}));
  // An outward share of one half keeps the run on the ring.
  EXPECT_EQ(test::XYsOf(approach.Run(0.5, 50, 0)),
            (std::vector<std::pair<double, double>>{{100, 0}, {75, 0}, {50, 0}}));
}

TEST(LayInlayApproachRun, ATargetAtTheStartTakesTheOnePointBackwardRun) {
  Approach approach;
  approach.placement.GetHead().value = 7;  // tells the copies of the start apart from other points
  approach.placement.GetTail().value = 9;
  const StitchPointList run = approach.Run(0.5, 100, 0);
  ASSERT_EQ(run.GetCount(), 1);
  // The backward walk starts at the ring's last point: the copy of its start.
  EXPECT_EQ(run.GetHead().value, 7);
}

TEST(LayInlayApproachRun, ACopiedColourChangeOrStopIsNotSewnAgain) {
  Approach approach;
  SetStitchFuncCode(&approach.placement.GetHead(), 3);
  SetStitchFuncCode(&approach.placement.GetAt(approach.placement.FindIndex(1)), 15);
  const StitchPointList run = approach.Run(0.3, 100, 50);
  ASSERT_EQ(run.GetCount(), 3);
  for (const tagSTITCH_PT& s : run) EXPECT_EQ(s.funcCode, 0);
}

TEST(DropCoincidentStitches, KeepsTheLastOfEachRunOfCoincidentPoints) {
  StitchPointList list;
  for (int v : {1, 2, 3}) {
    tagSTITCH_PT s = StitchPointAt(0, 0);
    s.value = v;
    list.AddTail(s);
  }
  list.AddTail(StitchPointAt(5, 0));
  EXPECT_EQ(DropCoincidentStitches(list), 1);
  ASSERT_EQ(list.GetCount(), 2);
  EXPECT_EQ(list.GetHead().value, 3);
}

TEST(MakeLineRecordFromContour, MakesAClosedCentreLineOverTheContour) {
  DesignPointList contour;
  for (const auto& [x, y] : {std::pair{1.0, 2.0}, {5.0, 2.0}, {5.0, 6.0}}) contour.AddTail(At(x, y));
  const tagsu_dBOX box{At(0, 0), At(10, 10), At(5, 5)};
  tagGroupParamBlock line;
  MakeLineRecordFromContour(line, contour.GetHeadPosition(), contour.GetTailPosition(), box, At(7, 8),
                            contour.GetHead(), contour.GetTail());
  EXPECT_EQ(line.m_byGeomKind, BYTE(GeometryKind::CentreLine));
  ASSERT_EQ(line.m_GroupInfo.GetCount(), 1);
  const tagGROUP_INFO& group = line.m_GroupInfo.GetHead();
  EXPECT_EQ(group.first, contour.GetHeadPosition());
  EXPECT_EQ(group.last, contour.GetTailPosition());
  EXPECT_EQ(group.flags, 1);  // closed, outer contour
  EXPECT_EQ(line.m_Points[1].x, 10);
  EXPECT_EQ(line.m_Points[2].y, 5);
  EXPECT_EQ(RegionStartPoint(line).x, 7);
  EXPECT_EQ(RegionEndPoint(line).y, 8);
  EXPECT_EQ(line.m_byFlags[kGeometryClosedFlag], 1);
  EXPECT_EQ(line.m_Markers[0].x, 1);
  EXPECT_EQ(line.m_Markers[1].y, 6);
  EXPECT_EQ(line.m_Markers[2].x, 0);
  EXPECT_EQ(line.m_Markers[2].angle, kStitchAngleUnset);
}

TEST(PrepareInlayCoverBand, SatinObjectsGetASatinBandAndAllOthersAnEStitchBand) {
  InlayInputs in;
  in.Inlay().m_dCoverWidth = 5.5;
  in.Inlay().m_dCoverOutward = 0.25;
  in.block.m_Satin.m_dSpacing = 0.7;
  in.block.m_EStitch.m_dSpacing = 1.9;
  in.block.m_InnerLine.m_dRunLength = 4.5;
  in.block.m_OuterLine.m_nFilterShort = 77;
  for (BYTE type : {BYTE(StitchType::Satin), BYTE(StitchType::Tatami), BYTE(StitchType::Motif)}) {
    in.block.m_byStitchType = type;
    tagStitchParamBlock work;
    tagGroupParamBlock line;
    PrepareInlayCoverBand(work, line, in.block, in.Inlay());
    const bool satin = type == BYTE(StitchType::Satin);
    EXPECT_EQ(work.m_byStitchType, satin ? 3 : 5);
    EXPECT_EQ(work.m_Satin.m_dSpacing, satin ? 0.7 : tagSatinParm{}.m_dSpacing);
    EXPECT_EQ(work.m_EStitch.m_dSpacing, satin ? tagEStitchParm{}.m_dSpacing : 1.9);
    EXPECT_EQ(work.m_InnerLine.m_dRunLength, 4.5);
    EXPECT_EQ(work.m_OuterLine.m_nFilterShort, tagOuterLineParm{}.m_nFilterShort);
    EXPECT_EQ(line.m_Midline.m_dWidth, 5.5);
    EXPECT_EQ(line.m_Midline.m_dOffsetRatio, 0.25);
    EXPECT_EQ(line.m_Midline.m_dCornerFactor, 0.5);
    EXPECT_EQ(line.m_Midline.m_dTipAngle, 15.0);
    EXPECT_EQ(line.m_Midline.m_nUnderlayLine, 1);
  }
}

TEST(PrepareInlayTackBand, TheEStitchTakesTheTackDownSpacingCountWidthAndOuterShare) {
  InlayInputs in;
  in.Inlay().m_dTackESpacing = 2.2;
  in.Inlay().m_byTackERunCount = 4;
  in.Inlay().m_dTackEWidth = 3.5;
  in.Inlay().m_dTackEOuter = 0.4;
  in.block.m_EStitch.m_byMode = 6;
  in.block.m_EStitch.m_byEValue = 9;
  tagStitchParamBlock work;
  tagGroupParamBlock line;
  PrepareInlayTackBand(work, line, in.block, in.Inlay());
  EXPECT_EQ(work.m_byStitchType, 5);
  EXPECT_EQ(work.m_EStitch.m_dSpacing, 2.2);
  EXPECT_EQ(work.m_EStitch.m_byRunCount, 4);
  EXPECT_EQ(work.m_EStitch.m_byMode, 6);
  EXPECT_EQ(work.m_EStitch.m_byEValue, 9);
  EXPECT_EQ(line.m_Midline.m_dWidth, 3.5);
  EXPECT_EQ(line.m_Midline.m_dOffsetRatio, 0.4);
}

StitchPointList Typed(std::initializer_list<std::pair<double, BYTE>> points) {
  StitchPointList list;
  for (const auto& [x, type] : points) {
    tagSTITCH_PT s = StitchPointAt(x, 0);
    s.role = type;
    list.AddTail(s);
  }
  return list;
}

std::vector<double> Xs(const StitchPointList& list) {
  std::vector<double> xs;
  for (const tagSTITCH_PT& s : list) xs.push_back(s.x);
  return xs;
}

TEST(JoinCoverRuns, KeepsTheFirstRunAndTheLastRunWalkedBackwards) {
  struct Case {
    StitchPointList points;
    std::vector<double> joined;
  };
  Case cases[] = {
      // Leading travel goes; the points from the second-to-last back to the travel point follow the first run.
      {Typed({{0, 3}, {1, 0}, {2, 0}, {3, 3}, {4, 0}, {5, 0}, {6, 0}}), {1, 2, 5, 4}},
      // A travel point before the second-to-last stops the walk back there.
      {Typed({{1, 0}, {2, 3}, {3, 0}, {4, 3}, {5, 0}, {6, 0}}), {1, 5}},
      // The second-to-last point is the first travel point: only the first run stays.
      {Typed({{1, 0}, {2, 0}, {3, 3}, {4, 0}}), {1, 2}},
      // No travel after the first point: unchanged.
      {Typed({{1, 0}, {2, 0}, {3, 0}}), {1, 2, 3}},
  };
  for (Case& c : cases) {
    JoinCoverRuns(c.points);
    EXPECT_EQ(Xs(c.points), c.joined);
  }
}

}  // namespace
}  // namespace kuv::regionfill
