#include "kuv/geometry/columns/direction_line_matching.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "kuv/geometry/columns/rail_pairing.h"
#include "kuv/geometry/columns/satin_walker.h"
#include "rail_test_points.h"

namespace kuv {
namespace {

using railgeom::DesignPointVector;
using railgeom::tagRailPair;
using test::Items;
using test::Polyline;
using railgeom::test::SameXY;
using test::Pt;

constexpr double kStitchLength = 4.0;

// A straight column 98 long and 10 wide: rail 1 along y = 0, rail 2 along y = 10.
DesignPointList Rail1() { return Polyline({{0, 0}, {98, 0}}); }
DesignPointList Rail2() { return Polyline({{0, 10}, {98, 10}}); }

struct Line {
  double x1, y1, x2, y2;  // end on rail 1, end on rail 2
};

void EndsOf(std::initializer_list<Line> lines, DesignPointVector& ends1, DesignPointVector& ends2) {
  for (const Line& l : lines) {
    ends1.push_back(Pt(l.x1, l.y1));
    ends2.push_back(Pt(l.x2, l.y2));
  }
}

struct Matched {
  std::vector<tagsu_dPOINT> rail1;
  std::vector<tagsu_dPOINT> rail2;
};

Matched Match(std::initializer_list<Line> lines, const DesignPointList& rail1, const DesignPointList& rail2,
              BYTE thin = 0) {
  DesignPointVector ends1;
  DesignPointVector ends2;
  EndsOf(lines, ends1, ends2);
  DesignPointList out1;
  DesignPointList out2;
  MatchRailsByDirectionLines(thin, ends1, ends2, rail1, rail2, out1, out2, kStitchLength);
  return {Items(out1), Items(out2)};
}

TEST(MatchRailsByDirectionLines, WithoutLinesEachRailIsOneStretch) {
  const Matched m = Match({}, Rail1(), Rail2());

  // The whole dense rails paired in one go, after the first points.
  DesignPointVector dense1;
  DesignPointVector dense2;
  DesignPointVector rail1{Pt(0, 0), Pt(98, 0)};
  DesignPointVector rail2{Pt(0, 10), Pt(98, 10)};
  railgeom::DensifyPointVector(rail1, dense1);
  railgeom::DensifyPointVector(rail2, dense2);
  DesignPointVector want1{dense1.front()};
  DesignPointVector want2{dense2.front()};
  railgeom::PairRailsForSatin(0, 5.0, dense1, dense2, kStitchLength, want1, want2);

  ASSERT_GT(want1.size(), 20u);
  ASSERT_EQ(m.rail1.size(), want1.size());
  ASSERT_EQ(m.rail2.size(), want2.size());
  for (std::size_t i = 0; i < want1.size(); ++i) {
    EXPECT_TRUE(SameXY(m.rail1[i], want1[i])) << i;
    EXPECT_TRUE(SameXY(m.rail2[i], want2[i])) << i;
  }
  EXPECT_TRUE(SameXY(m.rail1.back(), Pt(98, 0)));
  EXPECT_TRUE(SameXY(m.rail2.back(), Pt(98, 10)));
}

// The stitches before a slanted direction line stay before it on both rails, those after it after it.
TEST(MatchRailsByDirectionLines, NoStitchCrossesADirectionLine) {
  const Matched m = Match({{40, 0, 60, 10}}, Rail1(), Rail2());
  ASSERT_EQ(m.rail1.size(), m.rail2.size());
  ASSERT_GT(m.rail1.size(), 20u);
  bool metTheLine = false;
  for (std::size_t i = 0; i < m.rail1.size(); ++i) {
    const double along1 = m.rail1[i].x - 40;
    const double along2 = m.rail2[i].x - 60;
    EXPECT_EQ(m.rail1[i].y, 0);
    EXPECT_EQ(m.rail2[i].y, 10);
    EXPECT_FALSE((along1 < -0.2 && along2 > 0.2) || (along1 > 0.2 && along2 < -0.2))
        << "stitch " << i << " from x " << m.rail1[i].x << " to x " << m.rail2[i].x;
    if (std::fabs(along1) < 0.2 && std::fabs(along2) < 0.2) metTheLine = true;
  }
  EXPECT_TRUE(metTheLine) << "a stitch ends the stretch at the line";
}

TEST(MatchRailsByDirectionLines, FailuresLeaveBothOutputsEmpty) {
  struct Case {
    const char* what;
    std::vector<Line> lines;
    DesignPointList rail1;
    DesignPointList rail2;
  };
  const Case cases[] = {
      {"rail-1 end on the first rail point", {{0, 0, 50, 10}}, Rail1(), Rail2()},
      {"rail-1 end on the first point, off the rail", {{-5, -3, 50, 10}}, Rail1(), Rail2()},
      {"two lines on one rail-1 point, two rail-2 points", {{50, 0, 40, 10}, {50, 0, 60, 10}}, Rail1(), Rail2()},
      {"rail 1 a single point", {}, Polyline({{0, 0}}), Rail2()},
      {"rail 2 empty", {}, Rail1(), DesignPointList()},
  };
  for (const Case& c : cases) {
    DesignPointVector ends1;
    DesignPointVector ends2;
    for (const Line& l : c.lines) EndsOf({l}, ends1, ends2);
    DesignPointList out1 = Polyline({{1, 1}, {2, 2}});
    DesignPointList out2 = Polyline({{3, 3}});
    MatchRailsByDirectionLines(0, ends1, ends2, c.rail1, c.rail2, out1, out2, kStitchLength);
    EXPECT_TRUE(out1.IsEmpty()) << c.what;
    EXPECT_TRUE(out2.IsEmpty()) << c.what;
  }
}

TEST(MatchRailsByDirectionLines, LinesOnDistinctPointsOfBothRailsMatch) {
  // The same two lines as the failing case above, but apart on rail 1 too.
  const Matched m = Match({{45, 0, 40, 10}, {55, 0, 60, 10}}, Rail1(), Rail2());
  EXPECT_GT(m.rail1.size(), 20u);
  EXPECT_EQ(m.rail1.size(), m.rail2.size());
}

// A Bezier rail is matched along its curve, never towards its control points.
TEST(MatchRailsByDirectionLines, CurvedRailIsFlattened) {
  const DesignPointList arch = test::PathOf({{0, 0, kPointBezier}, {0, 40, kPointBezierControl},
                                             {100, 40, kPointBezierControl}, {100, 0, kPointLine}});
  const DesignPointList outer = test::PathOf({{-10, 0, kPointBezier}, {-10, 53, kPointBezierControl},
                                              {110, 53, kPointBezierControl}, {110, 0, kPointLine}});
  const Matched m = Match({}, arch, outer);
  ASSERT_GT(m.rail1.size(), 20u);
  double top = 0;
  for (const tagsu_dPOINT& p : m.rail1) {
    // The arch: x = 300 t^2 - 200 t^3, y = 120 t (1 - t); its top is y = 30 at x = 50.
    EXPECT_LE(p.y, 30 + 1e-6);
    top = std::max(top, p.y);
  }
  EXPECT_GT(top, 29.5);
}

// A three-point arc on a rail is matched along its circle, not along the chords to its middle point.
TEST(MatchRailsByDirectionLines, ArcRailFollowsItsCircle) {
  // The circle through (0, 0), (50, 20) and (100, 0): centre (50, -52.5), radius 72.5.
  const DesignPointList arc = test::PathOf({{0, 0, kPointArcStart}, {50, 20, kPointArcMiddle}, {100, 0, kPointLine}});
  const DesignPointList base = Polyline({{0, -20}, {100, -20}});
  const Matched m = Match({}, arc, base);
  ASSERT_GT(m.rail1.size(), 20u);
  for (const tagsu_dPOINT& p : m.rail1) EXPECT_NEAR(std::hypot(p.x - 50, p.y + 52.5), 72.5, 0.2) << p.x;
}

TEST(MatchRailsByDirectionLines, ThinFlagRelievesTheMatchedPairs) {
  // A small arch under a wide one: the stitches crowd on the small one.
  const DesignPointList inner = test::PathOf({{45, 0, kPointBezier}, {45, 10, kPointBezierControl},
                                              {55, 10, kPointBezierControl}, {55, 0, kPointLine}});
  const DesignPointList outer = test::PathOf({{-10, 0, kPointBezier}, {-10, 80, kPointBezierControl},
                                              {110, 80, kPointBezierControl}, {110, 0, kPointLine}});
  const Matched plain = Match({}, inner, outer, 0);
  const Matched thinned = Match({}, inner, outer, 1);

  DesignPointVector want1(plain.rail1.begin(), plain.rail1.end());
  DesignPointVector want2(plain.rail2.begin(), plain.rail2.end());
  railgeom::RelieveTightTurns(kStitchLength, want1, want2);
  ASSERT_EQ(thinned.rail1.size(), want1.size());
  ASSERT_EQ(thinned.rail2.size(), want2.size());
  bool moved = false;
  for (std::size_t i = 0; i < want1.size(); ++i) {
    EXPECT_TRUE(SameXY(thinned.rail1[i], want1[i])) << i;
    EXPECT_TRUE(SameXY(thinned.rail2[i], want2[i])) << i;
    moved = moved || !SameXY(plain.rail1[i], want1[i]) || !SameXY(plain.rail2[i], want2[i]);
  }
  EXPECT_TRUE(moved) << "the column should be tight enough to be relieved";
}

TEST(GenerateSatinByDirectionLines, TakesTheAttachedLinesOfConnectionGroupsOnly) {
  tagDirection_Info line;
  line.firstPoint = Pt(40, 0);
  line.secondPoint = Pt(60, 10);
  tagDirection_Info stray;
  stray.firstPoint = Pt(0, 0);  // would empty the outputs, were it taken
  stray.secondPoint = Pt(0, 10);
  tagGroupPair pair;

  GroupIndexList guides;
  tagGROUP_INDEX g;
  g.flags = WORD(kGroupPlain << 8);
  g.attached = &stray;
  guides.AddTail(g);
  g.flags = WORD(kGroupConnection << 8);
  g.attached = nullptr;
  guides.AddTail(g);
  g.attached = &line;
  guides.AddTail(g);
  g.flags = WORD(kGroupReference << 8);
  g.attached = &pair;
  guides.AddTail(g);

  DesignPointList out1;
  DesignPointList out2;
  GenerateSatinByDirectionLines(0, guides, Rail1(), Rail2(), out1, out2, kStitchLength);
  const Matched want = Match({{40, 0, 60, 10}}, Rail1(), Rail2());
  const std::vector<tagsu_dPOINT> got1 = Items(out1);
  const std::vector<tagsu_dPOINT> got2 = Items(out2);
  ASSERT_FALSE(got1.empty());
  ASSERT_EQ(got1.size(), want.rail1.size());
  ASSERT_EQ(got2.size(), want.rail2.size());
  for (std::size_t i = 0; i < got1.size(); ++i) {
    EXPECT_TRUE(SameXY(got1[i], want.rail1[i])) << i;
    EXPECT_TRUE(SameXY(got2[i], want.rail2[i])) << i;
  }
}

// Two rails 0.1 apart around a centre line with n segments: the first 1.5 long, the last 0.5, the others 1, so that
// rung k of an even division falls on vertex k of both rails. Segment `turn` heads at 65 degrees and the segments
// after it at 130: the rungs at vertices `turn` and `turn` + 1 turn by 32.5 and 65, the next by 32.5 more.
void TurningColumn(int n, int turn, DesignPointVector& railA, DesignPointVector& railB) {
  const double deg = std::numbers::pi / 180;
  auto heading = [&](int segment) { return segment < turn ? 0.0 : segment == turn ? 65 * deg : 130 * deg; };
  auto length = [&](int segment) { return segment == 0 ? 1.5 : segment == n - 1 ? 0.5 : 1.0; };
  double x = 0;
  double y = 0;
  for (int k = 0; k <= n; ++k) {
    const double bisector = k == 0 ? heading(0) : k == n ? heading(n - 1) : (heading(k - 1) + heading(k)) / 2;
    const double nx = -std::sin(bisector) * 0.05;
    const double ny = std::cos(bisector) * 0.05;
    railA.push_back(Pt(x + nx, y + ny));
    railB.push_back(Pt(x - nx, y - ny));
    if (k < n) {
      x += length(k) * std::cos(heading(k));
      y += length(k) * std::sin(heading(k));
    }
  }
}

double RailLength(const DesignPointVector& rail) {
  double length = 0;
  railgeom::GetPointVectorLength(rail, length);
  return length;
}

// A stitch length that divides the longer rail into n stretches.
double StepFor(int n, const DesignPointVector& railA, const DesignPointVector& railB) {
  return std::max(RailLength(railA), RailLength(railB)) / (n + 1.1);
}

TEST(FindRungTurnSplit, CutsSevenRungsAfterAnEarlyTurnAndAtTwelveTenthsAfterALateOne) {
  struct Case {
    int segments;
    int turn;
    int split;
  };
  // Turn sums pass 120 at rung 10 (10 + 7) and at rung 40 (int(1.2 * 41)).
  for (const Case c : {Case{25, 9, 17}, Case{60, 39, 49}}) {
    DesignPointVector railA;
    DesignPointVector railB;
    TurningColumn(c.segments, c.turn, railA, railB);
    std::vector<tagRailPair> rungs;
    int split = -1;
    EXPECT_TRUE(FindRungTurnSplit(railA, railB, StepFor(c.segments, railA, railB), rungs, split)) << c.turn;
    EXPECT_EQ(split, c.split);
    ASSERT_GT(int(rungs.size()), c.split);
    EXPECT_EQ(rungs[std::size_t(c.split)].firstIndex, c.split);
    EXPECT_EQ(rungs[std::size_t(c.split)].secondIndex, c.split);
  }
}

TEST(FindRungTurnSplit, StraightOrShortStretchesAreNotCut) {
  DesignPointVector railA = railgeom::test::Points({{0, 0}, {98, 0}});
  DesignPointVector railB = railgeom::test::Points({{0, 10}, {98, 10}});
  DesignPointVector denseA;
  DesignPointVector denseB;
  railgeom::DensifyPointVector(railA, denseA);
  railgeom::DensifyPointVector(railB, denseB);
  std::vector<tagRailPair> rungs;
  int split = -1;
  EXPECT_FALSE(FindRungTurnSplit(denseA, denseB, kStitchLength, rungs, split));
  EXPECT_EQ(split, 0);
  EXPECT_GT(rungs.size(), 20u);

  // A turn of 130 degrees, but too few rungs after it to reach the cut.
  DesignPointVector shortA;
  DesignPointVector shortB;
  TurningColumn(16, 9, shortA, shortB);
  EXPECT_FALSE(FindRungTurnSplit(shortA, shortB, StepFor(16, shortA, shortB), rungs, split));
}

TEST(MatchRailStretch, PairsEachSideOfTheTurnCutOnItsOwn) {
  DesignPointVector railA;
  DesignPointVector railB;
  TurningColumn(25, 9, railA, railB);
  const double step = StepFor(25, railA, railB);

  DesignPointVector want1{Pt(-1, -1)};  // what the outputs held stays in front
  DesignPointVector want2{Pt(-2, -2)};
  DesignPointVector headA(railA.begin(), railA.begin() + 17);
  DesignPointVector headB(railB.begin(), railB.begin() + 17);
  DesignPointVector tailA(railA.begin() + 17, railA.end());
  DesignPointVector tailB(railB.begin() + 17, railB.end());
  railgeom::PairRailsForSatin(0, 5.0, headA, headB, step, want1, want2);
  railgeom::PairRailsForSatin(0, 5.0, tailA, tailB, step, want1, want2);

  DesignPointVector out1{Pt(-1, -1)};
  DesignPointVector out2{Pt(-2, -2)};
  const tagsu_dPOINT cutA = railA[16];
  const tagsu_dPOINT cutB = railB[16];
  MatchRailStretch(railA, railB, step, out1, out2);
  ASSERT_EQ(out1.size(), want1.size());
  ASSERT_EQ(out2.size(), want2.size());
  for (std::size_t i = 0; i < out1.size(); ++i) {
    EXPECT_TRUE(SameXY(out1[i], want1[i])) << i;
    EXPECT_TRUE(SameXY(out2[i], want2[i])) << i;
  }
  EXPECT_TRUE(railA.empty());
  EXPECT_TRUE(railB.empty());
  // The first part ends with a stitch across the last rung before the cut.
  bool stitchedAtTheCut = false;
  for (std::size_t i = 0; i < out1.size(); ++i) {
    stitchedAtTheCut = stitchedAtTheCut || (SameXY(out1[i], cutA) && SameXY(out2[i], cutB));
  }
  EXPECT_TRUE(stitchedAtTheCut);
}

TEST(MatchRailStretch, EmptyOrSinglePointStretchesAddNothing) {
  DesignPointVector out1{Pt(1, 1)};
  DesignPointVector out2{Pt(2, 2)};
  DesignPointVector none;
  DesignPointVector alsoNone;
  MatchRailStretch(none, alsoNone, kStitchLength, out1, out2);
  DesignPointVector single = railgeom::test::Points({{5, 5}});
  DesignPointVector pair = railgeom::test::Points({{0, 10}, {10, 10}});
  MatchRailStretch(single, pair, kStitchLength, out1, out2);
  EXPECT_EQ(out1.size(), 1u);
  EXPECT_EQ(out2.size(), 1u);
}

TEST(TakePointCoordinates, CopiesPositionsAsFarAsBothListsReachAndEmptiesTheSource) {
  struct Case {
    int sources;
    int destinations;
  };
  for (const Case c : {Case{3, 2}, Case{2, 3}, Case{0, 2}}) {
    DesignPointList source;
    DesignPointList destination;
    for (int i = 0; i < c.sources; ++i) source.AddTail(Pt(100 + i, 200 + i, kPointBezierControl, 1));
    for (int i = 0; i < c.destinations; ++i) destination.AddTail(Pt(i, i, kPointArcMiddle, 0));
    TakePointCoordinates(source, destination);

    EXPECT_TRUE(source.IsEmpty());
    const std::vector<tagsu_dPOINT> got = Items(destination);
    ASSERT_EQ(int(got.size()), c.destinations);
    for (int i = 0; i < c.destinations; ++i) {
      const bool copied = i < c.sources;
      EXPECT_EQ(got[std::size_t(i)].x, copied ? 100 + i : i) << c.sources << " onto " << c.destinations;
      EXPECT_EQ(got[std::size_t(i)].y, copied ? 200 + i : i);
      EXPECT_EQ(got[std::size_t(i)].kind, kPointArcMiddle);
      EXPECT_EQ(got[std::size_t(i)].mark, 0);
    }
  }
}

TEST(TakePointCoordinates, PairsGoEachIntoItsOwnDestination) {
  DesignPointList source1 = Polyline({{1, 1}, {2, 2}});
  DesignPointList source2 = Polyline({{7, 7}});
  DesignPointList destination1 = Polyline({{0, 0}, {0, 0}});
  DesignPointList destination2 = Polyline({{0, 0}, {5, 5}});
  TakePointCoordinatePairs(destination1, source1, destination2, source2);
  EXPECT_TRUE(source1.IsEmpty());
  EXPECT_TRUE(source2.IsEmpty());
  test::ExpectPath(destination1, {{1, 1, 0}, {2, 2, 0}});
  test::ExpectPath(destination2, {{7, 7, 0}, {5, 5, 0}});
}

}  // namespace
}  // namespace kuv
