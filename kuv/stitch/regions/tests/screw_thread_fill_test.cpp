#include "kuv/stitch/regions/screw_thread_fill.h"

#include <gtest/gtest.h>
#include <omp.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "kuv/stitch/dispatch/region_dispatch.h"
#include "kuv/stitch/dispatch/tests/generation_test_util.h"
#include "kuv/stitch/regions/screw_coils.h"
#include "kuv/stitch/regions/screw_ring_division.h"
#include "kuv/stitch/regions/screw_rings.h"

namespace kuv {
namespace {

using namespace test;

// The defaults 2.0, 4.0, 80 %, 6.0 and 2.0 mm in design units.
tagScrewStitchParm DefaultParams() { return tagScrewStitchParm{0, 0, 20, 40, 48, 60, 20}; }

ScrewPointList Ring(std::initializer_list<XY> points) {
  ScrewPointList ring;
  for (const XY& p : points) ring.AddTail(CDBLPoint_My{p.x, p.y});
  return ring;
}

struct Box {
  double minX, minY, maxX, maxY;
};
Box BoxOf(const ScrewPointList& ring) {
  Box box{1e300, 1e300, -1e300, -1e300};
  for (const CDBLPoint_My& p : ring) {
    box = Box{std::min(box.minX, p.x), std::min(box.minY, p.y), std::max(box.maxX, p.x), std::max(box.maxY, p.y)};
  }
  return box;
}

// The interior lies on the side (dy, -dx) of every edge: there the ring's centre of its vertices shows for a
// convex ring.
void ExpectInteriorOnRightOfEveryEdge(const ScrewPointList& ring) {
  const std::vector<CDBLPoint_My> p(ring.begin(), ring.end());
  double cx = 0, cy = 0;
  for (const CDBLPoint_My& q : p) cx += q.x / double(p.size()), cy += q.y / double(p.size());
  for (std::size_t i = 0; i < p.size(); ++i) {
    const CDBLPoint_My& a = p[i];
    const CDBLPoint_My& b = p[(i + 1) % p.size()];
    EXPECT_GT((cx - a.x) * (b.y - a.y) - (cy - a.y) * (b.x - a.x), 0) << "edge " << i;
  }
}

CDBLPoint_My CentreOf(const ScrewPointList& list) {
  double x = 0, y = 0;
  for (const CDBLPoint_My& p : list) x += p.x / double(list.GetCount()), y += p.y / double(list.GetCount());
  return CDBLPoint_My{x, y};
}

TEST(ScrewThreadFill, TheOutlineSpiralEntryDropsTwoPointsAndPassesTheDefaultsInDesignUnits) {
  DesignPointList input = Polyline({{0, 0}, {0, 400}, {400, 400}, {400, 0}, {999, 999}, {555, 555}});
  tagStitchParamBlock parm;
  tagGroupParamBlock kindRec;
  StitchPointList viaEntry;
  EXPECT_EQ(FillRegionOutlineSpiral(input, kindRec, parm, viaEntry), 0);

  DesignPointList square = Polyline({{0, 0}, {0, 400}, {400, 400}, {400, 0}});
  tagScrewStitchParm params = DefaultParams();
  StitchPointList direct;
  GenerateScrewStitchFill(square, params, direct);
  ASSERT_GT(direct.GetCount(), 100);
  ExpectPoints(PointsOf(viaEntry), PointsOf(direct), 1e-9);  // 80 % of 60 comes out a hair above 48
}

TEST(ScrewThreadFill, RingZeroIsStitchedWithTheHeightLessTheOverlapAndTheOthersWithTheHeight) {
  DesignPointList square = Polyline({{0, 0}, {0, 400}, {400, 400}, {400, 0}});
  tagScrewStitchParm params = DefaultParams();
  StitchPointList fill;
  GenerateScrewStitchFill(square, params, fill);

  ScrewRingArray rings;
  BuildScrewRings(square, rings, 60, 20);
  StitchPointList expected;
  ScrewScratchLists scratch;
  for (INT_PTR i = 0; i < rings.GetSize(); ++i) {
    tagScrewStitchParm ringParams = DefaultParams();
    ringParams.dThreadHeight = i == 0 ? 40 : 60;
    StitchRingScrew(scratch, rings[i], ringParams, expected);
  }
  std::vector<XY> points = PointsOf(expected);
  points.erase(std::unique(points.begin(), points.end(), [](XY a, XY b) { return a.x == b.x && a.y == b.y; }),
               points.end());
  ExpectPoints(PointsOf(fill), points, 0);
}

TEST(ScrewRings, AConvexOutlineGivesRingsStepByStepUntilTheyGrowNarrow) {
  ScrewRingArray rings;
  BuildScrewRings(Polyline({{0, 0}, {0, 1000}, {1000, 1000}, {1000, 0}}), rings, 60, 20);
  // The outline, 20 inside it, then every 40 while the ring offset from is at least 160 wide; the first narrower
  // ring (80 wide) is the last.
  ASSERT_EQ(rings.GetSize(), 13);
  ExpectPoints(PointsOf(rings[0]), {{0, 0}, {0, 1000}, {1000, 1000}, {1000, 0}});
  for (INT_PTR k = 1; k < rings.GetSize(); ++k) {
    const double inset = 20 + 40 * double(k - 1);
    const Box box = BoxOf(rings[k]);
    EXPECT_EQ(rings[k].GetCount(), 4) << k;
    EXPECT_EQ(box.minX, inset) << k;
    EXPECT_EQ(box.minY, inset) << k;
    EXPECT_EQ(box.maxX, 1000 - inset) << k;
    EXPECT_EQ(box.maxY, 1000 - inset) << k;
  }
}

TEST(ScrewRings, OrientationKeepsTheFirstVertexAndPutsTheInteriorOnTheRight) {
  ScrewPointList ring = Ring({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
  OrientRing(ring);
  ExpectPoints(PointsOf(ring), {{0, 0}, {0, 100}, {100, 100}, {100, 0}});
  ExpectInteriorOnRightOfEveryEdge(ring);
  OrientRing(ring);  // already oriented
  ExpectPoints(PointsOf(ring), {{0, 0}, {0, 100}, {100, 100}, {100, 0}});

  // The first vertex in the middle of the straight left side: the lowest leftmost vertex decides.
  ScrewPointList onSide = Ring({{0, 50}, {0, 100}, {100, 100}, {100, 0}, {0, 0}});
  OrientRing(onSide);
  ExpectPoints(PointsOf(onSide), {{0, 50}, {0, 100}, {100, 100}, {100, 0}, {0, 0}});
  ScrewPointList reversed = Ring({{0, 50}, {0, 0}, {100, 0}, {100, 100}, {0, 100}});
  OrientRing(reversed);
  ExpectPoints(PointsOf(reversed), {{0, 50}, {0, 100}, {100, 100}, {100, 0}, {0, 0}});
}

TEST(ScrewRings, AStraightThroughVertexCountsAsConcave) {
  ConcaveCornerList corners;
  CollectConcavePoints(corners, Ring({{0, 0}, {0, 100}, {100, 100}, {100, 0}}));
  EXPECT_TRUE(corners.IsEmpty());
  CollectConcavePoints(corners, Ring({{0, 0}, {0, 100}, {50, 100}, {100, 100}, {100, 0}}));
  ASSERT_EQ(corners.GetCount(), 1);
  EXPECT_EQ(corners.GetHead().ptCorner, (CDBLPoint_My{50, 100}));
  EXPECT_EQ(corners.GetHead().ptPrev, (CDBLPoint_My{0, 100}));
  EXPECT_EQ(corners.GetHead().ptNext, (CDBLPoint_My{100, 100}));
}

TEST(ScrewRings, ADumbbellIsOffsetUntilItsNeckIsNarrowThenEachHalfGoesOnAlone) {
  // Two 400 squares joined by a neck 300 high: after 20 and 60 inward the neck is 260 and 180 high, at 100 inward
  // it is 100 < 3 x 40 and the ring is cut there.
  ScrewRingArray rings;
  BuildScrewRings(Polyline({{0, 0},
                            {0, 400},
                            {400, 400},
                            {400, 350},
                            {1000, 350},
                            {1000, 400},
                            {1400, 400},
                            {1400, 0},
                            {1000, 0},
                            {1000, 50},
                            {400, 50},
                            {400, 0}}),
                  rings, 60, 20);
  ASSERT_GT(rings.GetSize(), 6);
  EXPECT_EQ(BoxOf(rings[1]).minX, 20);
  EXPECT_EQ(BoxOf(rings[1]).maxX, 1380);
  EXPECT_EQ(BoxOf(rings[2]).minX, 60);
  EXPECT_EQ(BoxOf(rings[2]).maxX, 1340);
  EXPECT_EQ(rings[1].GetCount(), 12);
  EXPECT_EQ(rings[2].GetCount(), 12);
  int left = 0, right = 0;
  for (INT_PTR k = 3; k < rings.GetSize(); ++k) {
    const Box box = BoxOf(rings[k]);
    // The polygon that was cut (100 inside, spanning both halves) is no ring; later rings lie in one half or the
    // neck between them.
    EXPECT_LT(rings[k].GetCount(), 12) << k;
    EXPECT_FALSE(box.minX < 200 && box.maxX > 1200) << k;
    left += box.maxX <= 400;
    right += box.minX >= 1000;
  }
  EXPECT_GE(left, 2);
  EXPECT_GE(right, 2);
}

tagdividePT Candidate(int kind, XY from, XY to, double angle = 0) {
  tagdividePT d;
  d.nKind = kind;
  d.ptFrom = CDBLPoint_My{from.x, from.y};
  d.ptTo = CDBLPoint_My{to.x, to.y};
  d.dAngle = angle;
  return d;
}

TEST(ScrewRingDivision, TheChoiceAmongTheCandidates) {
  const ScrewPointList ring = Ring({{0, 0}, {0, 100}, {100, 100}, {100, 0}});
  struct Case {
    const char* name;
    std::vector<tagdividePT> candidates;
    std::size_t chosen;
  };
  const std::vector<Case> cases = {
      {"kind 2 over kind 0", {Candidate(0, {0, 0}, {50, 0}), Candidate(2, {500, 0}, {560, 0}, 3)}, 1},
      {"kind 2 over a later kind 0", {Candidate(2, {500, 0}, {560, 0}, 3), Candidate(0, {0, 0}, {30, 0})}, 0},
      {"first kind 0 stays", {Candidate(0, {0, 0}, {50, 0}), Candidate(0, {0, 0}, {30, 0})}, 0},
      {"smallest angle",
       {Candidate(2, {500, 0}, {510, 0}, 1.0), Candidate(2, {500, 0}, {520, 0}, 0.5),
        Candidate(2, {500, 0}, {530, 0}, 0.5)},
       1},
      {"a chord of exactly 3 x step", {Candidate(0, {0, 0}, {200, 0}), Candidate(2, {500, 0}, {620, 0}, 0)}, 0},
      {"a short chord replaces a long first",
       {Candidate(0, {0, 0}, {200, 0}), Candidate(0, {0, 0}, {119, 0})},
       1},
      {"none short", {Candidate(0, {0, 0}, {200, 0}), Candidate(2, {500, 0}, {700, 0}, 0)}, 0},
  };
  for (const Case& c : cases) {
    DivisionCandidateList list;
    for (const tagdividePT& d : c.candidates) list.AddTail(d);
    tagdividePT division;
    ASSERT_TRUE(ChooseRingDivision(ring, list, 40, division)) << c.name;
    EXPECT_EQ(division.ptTo, c.candidates[c.chosen].ptTo) << c.name;
    EXPECT_EQ(division.dAngle, c.candidates[c.chosen].dAngle) << c.name;
  }

  DivisionCandidateList backwards;
  backwards.AddTail(Candidate(2, {100, 100}, {0, 0}, 1));
  tagdividePT division;
  ASSERT_TRUE(ChooseRingDivision(ring, backwards, 40, division));
  EXPECT_EQ(division.ptFrom, (CDBLPoint_My{0, 0}));
  EXPECT_EQ(division.ptTo, (CDBLPoint_My{100, 100}));

  EXPECT_FALSE(ChooseRingDivision(ring, DivisionCandidateList(), 40, division));
}

TEST(ScrewRingDivision, TheNeckOfADumbbellIsCutBetweenTheCornersFacingEachOther) {
  ScrewPointList ring = Ring({{0, 0},
                              {0, 400},
                              {400, 400},
                              {400, 250},
                              {1000, 250},
                              {1000, 400},
                              {1400, 400},
                              {1400, 0},
                              {1000, 0},
                              {1000, 150},
                              {400, 150},
                              {400, 0}});
  ConcaveCornerList corners;
  CollectConcavePoints(corners, ring);
  ASSERT_EQ(corners.GetCount(), 4);
  tagdividePT division;
  ASSERT_TRUE(FindRingDivision(ring, corners, division, 40));
  EXPECT_EQ(division.nKind, 2);
  EXPECT_EQ(std::fabs(division.ptFrom.x - division.ptTo.x), 0);
  EXPECT_EQ(std::fabs(division.ptFrom.y - division.ptTo.y), 100);
}

TEST(ScrewRingDivision, TheBisectorPointOfUsualVerticalAndStraightCorners) {
  // A right angle: the interior bisector of the corner (400, 250) between (400, 400) and (600, 250) runs to the
  // lower left, so the point at x = 500 is (500, 350).
  EXPECT_EQ(CornerBisectorPoint({400, 250}, {400, 400}, {600, 250}), (CDBLPoint_My{500, 350}));
  // Symmetric about a vertical bisector.
  EXPECT_EQ(CornerBisectorPoint({10, 10}, {0, 0}, {20, 0}), (CDBLPoint_My{10, 11}));
  // Straight through: the normal toward the interior side.
  EXPECT_EQ(CornerBisectorPoint({50, 0}, {0, 0}, {100, 0}), (CDBLPoint_My{50, -50}));
}

struct EdgeCoils {
  CoilPathArray paths, outlines;
  ScrewScratchLists scratch;
  EdgeCoils(CDBLPoint_My a, CDBLPoint_My b, CDBLPoint_My next, double S = 40, double R = 20) {
    BuildEdgeCoils(paths, outlines, scratch, a, b, next, 48, 60, S, R);
  }
};

TEST(ScrewCoils, CoilCountsStepsAndEnds) {
  // L = 170, S = 40: 4 coils of step 42.5, each path starting after its coil's start (u = 20 along the lead-in).
  EdgeCoils row({0, 0}, {170, 0}, {170, -100});
  ASSERT_EQ(row.paths.GetSize(), 4);
  ASSERT_EQ(row.outlines.GetSize(), 4);
  for (int k = 0; k < 4; ++k) {
    EXPECT_DOUBLE_EQ(row.paths[k].GetHead().x, 20 + 42.5 * k);
    for (const CDBLPoint_My& p : row.outlines[k]) EXPECT_LT(p.y, 0);  // the interior side of a -> b
  }
  EXPECT_EQ(row.paths[3].GetTail(), (CDBLPoint_My{170, 0}));

  EXPECT_EQ(EdgeCoils({0, 0}, {400, 0}, {400, -100}).paths.GetSize(), 10);
  EXPECT_EQ(EdgeCoils({0, 0}, {0, 400}, {100, 400}).paths.GetSize(), 10);
  EXPECT_EQ(EdgeCoils({0, 0}, {30, 0}, {30, -100}).paths.GetSize(), 0);

  // R >= s / 2: the lead-in is the start and the point halfway to the tangent point.
  EdgeCoils longRun({0, 0}, {40, 0}, {40, -100}, 40, 30);
  ASSERT_EQ(longRun.paths.GetSize(), 1);
  EXPECT_EQ(longRun.paths[0].GetHead(), (CDBLPoint_My{10, 0}));
  EXPECT_EQ(longRun.paths[0].GetTail(), (CDBLPoint_My{40, 0}));
}

TEST(ScrewCoils, TheLoopsOfEveryEdgeDirectionLieOnTheInteriorSide) {
  const std::vector<std::pair<CDBLPoint_My, CDBLPoint_My>> edges = {
      {{0, 0}, {300, -100}}, {{0, 0}, {-300, -100}}, {{0, 0}, {-100, 300}}, {{0, 0}, {300, 100}}, {{0, 0}, {0, 300}}};
  for (const auto& [a, b] : edges) {
    EdgeCoils row(a, b, b);
    ASSERT_GT(row.outlines.GetSize(), 0);
    const double dx = b.x - a.x, dy = b.y - a.y, length = std::hypot(dx, dy);
    for (const ScrewPointList& loop : row.outlines) {
      for (const CDBLPoint_My& p : loop) {
        const double across = ((p.x - a.x) * dy - (p.y - a.y) * dx) / length;
        EXPECT_GT(across, 0) << b.x << "," << b.y;
        EXPECT_LT(across, 61) << b.x << "," << b.y;
      }
    }
  }
}

TEST(ScrewCoils, AReflexCornerGetsOneLoopIntoTheInteriorAndAConvexOneNone) {
  // a -> b along +x (interior below), b -> next up (interior to the right): the turn at b is 270 degrees; next.x
  // equals b.x.
  EdgeCoils reflex({0, 0}, {200, 0}, {200, 100});
  ASSERT_EQ(reflex.outlines.GetSize(), 5);
  ASSERT_EQ(reflex.paths.GetSize(), 6);
  const ScrewPointList& loop = reflex.paths[5];
  EXPECT_EQ(loop.GetHead(), (CDBLPoint_My{200, 0}));
  EXPECT_EQ(loop.GetTail(), (CDBLPoint_My{200, 0}));
  const CDBLPoint_My centre = CentreOf(loop);
  EXPECT_GT(centre.x, 200);
  EXPECT_LT(centre.y, 0);
  EXPECT_NEAR(centre.x - 200, -centre.y, 3);  // along the bisector

  EXPECT_EQ(EdgeCoils({0, 0}, {200, 0}, {200, -100}).paths.GetSize(), 5);
}

TEST(ScrewCoils, CoilsCrossingTheNeighbouringEdgesAreDroppedAndTheCornersJoined) {
  // A sharp corner at a: the previous edge runs in close to the coils.
  CoilPathArray paths, outlines;
  ScrewScratchLists scratch;
  const CDBLPoint_My prev{60, -100}, a{0, 0}, b{200, 0}, next{200, -100};
  BuildEdgeCoils(paths, outlines, scratch, a, b, next, 48, 60, 40, 20);
  ASSERT_EQ(paths.GetSize(), 5);
  JoinCoilsToEdgeStart(outlines, paths, 20, prev, a);
  ASSERT_EQ(paths.GetSize(), 4);
  ASSERT_EQ(outlines.GetSize(), 4);
  EXPECT_EQ(paths[0].GetHead(), a);
  // Running stitches from a to the first kept coil, none longer than R.
  POSITION pos = paths[0].GetHeadPosition();
  CDBLPoint_My last = paths[0].GetNext(pos);
  while (pos != nullptr) {
    const CDBLPoint_My p = paths[0].GetNext(pos);
    EXPECT_LE(std::hypot(p.x - last.x, p.y - last.y), 30);
    last = p;
  }
}

TEST(ScrewCoils, ARingOfShortEdgesGivesNothingAndOtherRingsStartWithAJump) {
  ScrewScratchLists scratch;
  tagScrewStitchParm params = DefaultParams();
  StitchPointList stitches;
  StitchRingScrew(scratch, Ring({{0, 0}, {0, 30}, {30, 30}, {30, 0}}), params, stitches);
  EXPECT_TRUE(stitches.IsEmpty());

  StitchRingScrew(scratch, Ring({{0, 0}, {0, 300}, {300, 300}, {300, 0}}), params, stitches);
  ASSERT_GT(stitches.GetCount(), 10);
  std::vector<int> jumps = JumpsOf(stitches);
  EXPECT_EQ(jumps.front(), 1);
  EXPECT_TRUE(std::all_of(jumps.begin() + 1, jumps.end(), [](int j) { return j == 0; }));
  EXPECT_TRUE(scratch.basePoints.IsEmpty());
  EXPECT_TRUE(scratch.loop.IsEmpty());
}

TEST(ScrewCoils, SmallRoutines) {
  ScrewPointList out;
  SubdivideSegmentByHalving(out, {0, 0}, {30, 0}, 10);
  ExpectPoints(PointsOf(out), {{0, 0}, {7.5, 0}, {15, 0}, {22.5, 0}, {30, 0}});
  out.RemoveAll();
  SubdivideSegmentByHalving(out, {0, 0}, {15, 0}, 10);
  ExpectPoints(PointsOf(out), {{0, 0}, {7.5, 0}, {15, 0}});

  const ScrewPointList ring = Ring({{1, 1}, {2, 2}, {3, 3}});
  EXPECT_EQ(CyclicPredecessor(ring, {1, 1}), (CDBLPoint_My{3, 3}));
  EXPECT_EQ(CyclicPredecessor(ring, {2, 2}), (CDBLPoint_My{1, 1}));
  EXPECT_EQ(CyclicSuccessor(ring, {3, 3}), (CDBLPoint_My{1, 1}));
  EXPECT_EQ(CyclicSuccessor(ring, {9, 9}), (CDBLPoint_My{0, 0}));
  EXPECT_EQ(CyclicPredecessor(Ring({{5, 5}}), {5, 5}), (CDBLPoint_My{5, 5}));

  EXPECT_NEAR(CornerTurnDegrees({0, 0}, {200, 0}, {200, 100}), 270, 1e-4);
  EXPECT_NEAR(CornerTurnDegrees({0, 0}, {200, 0}, {200, -100}), 90, 1e-4);
  EXPECT_TRUE(SegmentCrossesPolyline(Ring({{0, -10}, {0, 10}}), {-5, 0}, {5, 0}));
  EXPECT_FALSE(SegmentCrossesPolyline(Ring({{0, -10}, {0, 10}}), {2, 0}, {5, 0}));
}

TEST(ScrewThreadFill, EqualNeighboursBecomeOneAlsoWhereTheCallersStitchesMeetTheFill) {
  DesignPointList square = Polyline({{0, 0}, {0, 400}, {400, 400}, {400, 0}});
  tagScrewStitchParm params = DefaultParams();
  StitchPointList fill;
  GenerateScrewStitchFill(square, params, fill);
  ASSERT_GT(fill.GetCount(), 2);
  const std::vector<XY> points = PointsOf(fill);
  for (std::size_t i = 1; i < points.size(); ++i) {
    EXPECT_FALSE(points[i].x == points[i - 1].x && points[i].y == points[i - 1].y) << i;
  }
  EXPECT_EQ(fill.GetHead().subCode, 1);

  StitchPointList joined = Stitches({Stitch(points[0].x, points[0].y)});
  params = DefaultParams();
  GenerateScrewStitchFill(square, params, joined);
  EXPECT_EQ(joined.GetCount(), fill.GetCount());
  EXPECT_EQ(joined.GetHead().subCode, 0);  // the caller's point stays, the fill's equal jump goes
}

TEST(ScrewThreadFill, AnOutlineThatWouldOffsetWithoutEndStopsAfterAThousandAndIsStitched) {
  DesignPointList huge = Polyline({{0, 0}, {0, 200000}, {200000, 200000}, {200000, 0}});
  ScrewRingArray rings;
  BuildScrewRings(huge, rings, 60, 20);
  EXPECT_GE(rings.GetSize(), 1000);
  EXPECT_LE(rings.GetSize(), 1002);
  EXPECT_EQ(rings[rings.GetUpperBound()].GetCount(), 4);

  // Few coils and long runs keep the stitch count small.
  tagScrewStitchParm params = DefaultParams();
  params.dSpacing = 60000;
  params.dRunLength = 20000;
  StitchPointList stitches;
  GenerateScrewStitchFill(huge, params, stitches);
  EXPECT_GT(stitches.GetCount(), 4000);
}

TEST(ScrewThreadFill, UnusableLengthsAndCollapsingOutlinesMakeNothing) {
  DesignPointList square = Polyline({{0, 0}, {0, 400}, {400, 400}, {400, 0}});
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  std::vector<tagScrewStitchParm> bad(7, DefaultParams());
  bad[0].dThreadHeight = bad[0].dOverlap;  // no step between rings
  bad[1].dSpacing = 0;
  bad[2].dRunLength = -1;
  bad[3].dThreadWidth = 0;
  bad[4].dSpacing = nan;
  bad[5].dOverlap = inf;
  bad[6].dThreadHeight = 0;
  for (std::size_t i = 0; i < bad.size(); ++i) {
    StitchPointList stitches;
    GenerateScrewStitchFill(square, bad[i], stitches);
    EXPECT_TRUE(stitches.IsEmpty()) << i;
  }

  // Offsets that give no ring end the decomposition without an exception.
  DesignPointList point = Polyline({{50, 50}, {50, 50}, {50, 50}});
  ScrewRingArray rings;
  EXPECT_NO_THROW(BuildScrewRings(point, rings, 60, 20));
  EXPECT_EQ(rings.GetSize(), 1);
  tagScrewStitchParm params = DefaultParams();
  StitchPointList stitches;
  EXPECT_NO_THROW(GenerateScrewStitchFill(point, params, stitches));
  EXPECT_TRUE(stitches.IsEmpty());
  EXPECT_NO_THROW(GenerateScrewStitchFill(DesignPointList(), params, stitches));
}

TEST(ScrewThreadFill, TheStitchesDoNotDependOnTheThreadCount) {
  // 300 segments: enough for the offset's parallel loop; 50 long, so the outer rings carry coils.
  DesignPointList circle;
  for (int i = 0; i < 300; ++i) {
    const double w = 2 * 3.141592653589793 * i / 300;
    circle.AddTail(Pt(2400 * std::cos(w), 2400 * std::sin(w)));
  }
  const int threadsBefore = omp_get_max_threads();
  omp_set_num_threads(1);
  tagScrewStitchParm params = DefaultParams();
  StitchPointList serial;
  GenerateScrewStitchFill(circle, params, serial);
  omp_set_num_threads(4);
  params = DefaultParams();
  StitchPointList parallel;
  GenerateScrewStitchFill(circle, params, parallel);
  omp_set_num_threads(threadsBefore);
  ASSERT_GT(serial.GetCount(), 1000);
  ExpectPoints(PointsOf(parallel), PointsOf(serial), 0);
  EXPECT_EQ(JumpsOf(parallel), JumpsOf(serial));
}

}  // namespace
}  // namespace kuv
