#include "kuv/geometry/columns/column_line_repair.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "kuv/geometry/tests/geometry_test_util.h"
#include "kuv/model/globals.h"

namespace kuv::columnlines {
namespace {

using test::Polyline;
using test::Pt;

std::vector<tagsu_dPOINT> Points(const DesignPointList& list) { return {list.begin(), list.end()}; }

// A list given from its tail backwards, as the walks that start at the tail see it.
DesignPointList FromTail(std::initializer_list<test::XY> points) {
  DesignPointList list;
  for (const test::XY& p : points) list.AddHead(Pt(p.x, p.y));
  return list;
}

void ExpectAt(const tagsu_dPOINT& p, double x, double y) {
  EXPECT_NEAR(p.x, x, 1e-4);
  EXPECT_NEAR(p.y, y, 1e-4);
}

// An out point that a failed test must leave as it was.
tagsu_dPOINT Sentinel() { return Pt(-77, -77, 9, 9); }

TEST(ColumnLineIntersectSegments, ClosedRangesOfBothSegments) {
  struct Case {
    const char* name;
    tagsu_dPOINT p, q, r, s;
    bool meets;
    double x, y;
  };
  const Case cases[] = {
      {"crossing", Pt(0, 0), Pt(4, 4), Pt(0, 4), Pt(4, 0), true, 2, 2},
      {"touching at an end point", Pt(0, 0), Pt(1, 0), Pt(1, 0), Pt(1, 1), true, 1, 0},
      {"end of one on the inside of the other", Pt(0, 0), Pt(4, 0), Pt(2, 0), Pt(2, 3), true, 2, 0},
      {"lines cross beyond the second segment", Pt(0, 0), Pt(4, 0), Pt(2, 1), Pt(2, 3), false, 0, 0},
      {"lines cross beyond the first segment", Pt(0, 0), Pt(1, 0), Pt(3, -1), Pt(3, 1), false, 0, 0},
      {"parallel", Pt(0, 0), Pt(4, 0), Pt(0, 1), Pt(4, 1), false, 0, 0},
      {"collinear overlap", Pt(0, 0), Pt(4, 0), Pt(2, 0), Pt(6, 0), false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tagsu_dPOINT out = Sentinel();
    EXPECT_EQ(IntersectSegments(c.p, c.q, c.r, c.s, out), c.meets);
    if (c.meets) {
      ExpectAt(out, c.x, c.y);
      EXPECT_EQ(out.kind, 9);  // only the position is written
    } else {
      EXPECT_EQ(out.x, -77);
      EXPECT_EQ(out.y, -77);
    }
  }
}

TEST(ColumnLineIntersectLines, ParallelLeavesOutUntouchedAndThereIsNoRangeTest) {
  tagsu_dPOINT out = Sentinel();
  EXPECT_FALSE(IntersectLines(Pt(0, 0), Pt(4, 2), Pt(1, 5), Pt(9, 9), out));
  EXPECT_EQ(out.x, -77);
  EXPECT_EQ(out.y, -77);

  // The lines y = 0 and x = 10 meet far outside both given stretches.
  EXPECT_TRUE(IntersectLines(Pt(0, 0), Pt(1, 0), Pt(10, 5), Pt(10, 6), out));
  ExpectAt(out, 10, 0);
}

TEST(ColumnLineIntersectLineWithSegment, InfiniteLineAgainstClosedSegmentRanges) {
  tagsu_dPOINT out = Sentinel();
  // The line through (0,0)-(1,0) reaches the vertical segment at x = 5 although A-B stops at 1.
  EXPECT_TRUE(IntersectLineWithSegment(Pt(0, 0), Pt(1, 0), Pt(5, -1), Pt(5, 1), out));
  ExpectAt(out, 5, 0);
  // Ends of the segment count.
  EXPECT_TRUE(IntersectLineWithSegment(Pt(0, 1), Pt(1, 1), Pt(5, -1), Pt(5, 1), out));
  ExpectAt(out, 5, 1);

  // Outside the x range: x is written, y is not.
  out = Sentinel();
  EXPECT_FALSE(IntersectLineWithSegment(Pt(0, 0), Pt(1, 1), Pt(5, 0), Pt(8, -3), out));
  EXPECT_NEAR(out.x, 2.5, 1e-9);
  EXPECT_EQ(out.y, -77);

  // Within the x range of a vertical segment but beyond its y range: y is written, the answer is still false.
  out = Sentinel();
  EXPECT_FALSE(IntersectLineWithSegment(Pt(0, 0), Pt(1, 0), Pt(5, 1), Pt(5, 3), out));
  ExpectAt(out, 5, 0);

  out = Sentinel();
  EXPECT_FALSE(IntersectLineWithSegment(Pt(0, 0), Pt(1, 0), Pt(0, 2), Pt(5, 2), out));
  EXPECT_EQ(out.x, -77);
}

// Keeps the process-wide join threshold as the tests found it.
class JoinColumnLineCornersTest : public ::testing::Test {
 protected:
  void SetUp() override { saved_ = g_dColumnWidthTwice; }
  void TearDown() override { g_dColumnWidthTwice = saved_; }

  // Two pieces: A-B along (0.6, 0.8) from the origin to (6, 8), and C-D square to it through the point X that
  // lies `beyond` past B, C at `toC` from X.
  static DesignPointList PiecesMeetingBeyondB(double beyond, double toC) {
    const double xx = 6 + 0.6 * beyond, xy = 8 + 0.8 * beyond;
    DesignPointList line;
    line.AddTail(Pt(0, 0));
    line.AddTail(Pt(6, 8, 2, 1));
    line.AddTail(Pt(xx + 0.8 * toC, xy - 0.6 * toC, 4, 1));
    line.AddTail(Pt(xx + 0.8 * (toC + 5), xy - 0.6 * (toC + 5)));
    return line;
  }

 private:
  double saved_ = 0;
};

TEST_F(JoinColumnLineCornersTest, ThreePointsAndCrossingPiecesStayAsTheyAre) {
  g_dColumnWidthTwice = 100;
  DesignPointList three = Polyline({{0, 0}, {10, 0}, {20, 5}});
  const auto before = Points(three);
  JoinColumnLineCorners(three);
  ASSERT_EQ(three.GetCount(), 3);
  for (int i = 0; i < 3; ++i) ExpectAt(Points(three)[i], before[i].x, before[i].y);

  // C-D crosses A-B: nothing to join, even with no threshold at all.
  g_dColumnWidthTwice = 0;
  DesignPointList crossing = Polyline({{0, 0}, {10, 0}, {8, -2}, {8, 5}});
  JoinColumnLineCorners(crossing);
  ExpectAt(Points(crossing)[1], 10, 0);
  ExpectAt(Points(crossing)[2], 8, -2);
}

TEST_F(JoinColumnLineCornersTest, MeetingWithinTheFirstPieceRangeCountsAsNoGap) {
  // X = (12, 0) lies beyond B but within A-B's y range, so the gap counts as 0.
  g_dColumnWidthTwice = 100;
  DesignPointList line = Polyline({{0, 0}, {10, 0}, {12, 3}, {12, 8}});
  JoinColumnLineCorners(line);
  ExpectAt(Points(line)[1], 10, 0);
  ExpectAt(Points(line)[2], 12, 3);
}

TEST_F(JoinColumnLineCornersTest, GapBelowOneStaysAndLargerGapsMeetAtTheCrossing) {
  g_dColumnWidthTwice = 10;
  DesignPointList small = PiecesMeetingBeyondB(0.5, 0.3);
  const auto before = Points(small);
  JoinColumnLineCorners(small);
  ExpectAt(Points(small)[1], before[1].x, before[1].y);
  ExpectAt(Points(small)[2], before[2].x, before[2].y);

  DesignPointList gap = PiecesMeetingBeyondB(3, 1);
  JoinColumnLineCorners(gap);
  const auto after = Points(gap);
  ExpectAt(after[1], 7.8, 10.4);
  ExpectAt(after[2], 7.8, 10.4);
  // Moved points keep their own bytes.
  EXPECT_EQ(after[1].kind, 2);
  EXPECT_EQ(after[2].kind, 4);
  ExpectAt(after[0], 0, 0);
}

TEST_F(JoinColumnLineCornersTest, FarMeetingLengthensBothPiecesAndJoinsAtTheMiddle) {
  g_dColumnWidthTwice = 2;
  DesignPointList line = PiecesMeetingBeyondB(3, 1);
  JoinColumnLineCorners(line);
  const auto after = Points(line);
  // B goes 5 further to (9, 12), C 5 further from D to (4.6, 12.8); both take their middle.
  ExpectAt(after[1], 6.8, 12.4);
  ExpectAt(after[2], 6.8, 12.4);
  EXPECT_EQ(after[1].kind, 2);
  EXPECT_EQ(after[2].kind, 4);
  ExpectAt(after[3], 7.8 + 4.8, 10.4 - 3.6);
}

TEST_F(JoinColumnLineCornersTest, LaterPiecesJoinAfterEarlierOnes) {
  // (P3, P4) is the second piece of the first join and the first of the next.
  // The first meeting, (10.75, 0), lies in the y range of (P1, P2); the second lies 3 beyond P4 along (P3, P4)
  // and 1 before P5.
  g_dColumnWidthTwice = 100;
  DesignPointList line = Polyline({{0, 0}, {10, 0}, {13, 3}, {16, 7}, {18.6, 8.8}, {22.6, 5.8}});
  JoinColumnLineCorners(line);
  const auto after = Points(line);
  ExpectAt(after[1], 10, 0);
  ExpectAt(after[2], 13, 3);
  ExpectAt(after[3], 17.8, 9.4);
  ExpectAt(after[4], 17.8, 9.4);
}

TEST(RemoveColumnLineLoops, LoopCollapsesOnlyWhereTheReferenceHasNone) {
  // From the tail: Q0-Q1 runs along y = 0 and Q4-Q5 comes back across it at x = 5.
  const auto line = [] { return FromTail({{0, 0}, {10, 0}, {10, 4}, {6, 4}, {5, 2}, {5, -2}}); };
  const DesignPointList straight = FromTail({{0, 10}, {2, 10}, {4, 10}, {6, 10}, {8, 10}, {10, 10}});

  DesignPointList looped = line();
  RemoveColumnLineLoops(looped, straight);
  // Tail first again: Q0 and Q5 stay, Q1 to Q4 sit on the crossing.
  std::vector<tagsu_dPOINT> fromTail = Points(looped);
  std::reverse(fromTail.begin(), fromTail.end());
  ExpectAt(fromTail[0], 0, 0);
  for (int i = 1; i <= 4; ++i) ExpectAt(fromTail[i], 5, 0);
  ExpectAt(fromTail[5], 5, -2);

  // The reference loops at the same place: the loop is meant.
  DesignPointList kept = line();
  RemoveColumnLineLoops(kept, FromTail({{0, 10}, {10, 10}, {10, 14}, {6, 14}, {5, 12}, {5, 8}}));
  ExpectAt(Points(kept)[1], 5, 2);

  // A reference shorter than five points changes nothing.
  DesignPointList shortReference = line();
  RemoveColumnLineLoops(shortReference, FromTail({{0, 10}, {2, 10}, {4, 10}, {6, 10}}));
  ExpectAt(Points(shortReference)[1], 5, 2);
}

TEST(CollapseCrossingRungs, CrossingRungTakesThePositionBehindIt) {
  // Tail first: rung 0 is x = 0 from y 0 to 10, rung 1 crosses it, rung 2 does not.
  DesignPointList line = FromTail({{0, 0}, {1, 0}, {2, 0}});
  line.GetAt(line.FindIndex(1)).kind = 6;
  const DesignPointList reference = FromTail({{0, 10}, {-1, 10}, {2, 10}});
  CollapseCrossingRungs(line, reference);
  auto after = Points(line);
  ExpectAt(after[2], 0, 0);
  ExpectAt(after[1], 0, 0);
  EXPECT_EQ(after[1].kind, 6);
  ExpectAt(after[0], 2, 0);

  // Rung 2 crosses rung 0 as well: it takes A1's record (A0's position, A1's bytes).
  DesignPointList both = FromTail({{0, 0}, {1, 0}, {1.5, 0}, {3, 0}});
  both.GetAt(both.FindIndex(2)).kind = 6;
  CollapseCrossingRungs(both, FromTail({{0, 10}, {-1, 10}, {-2, 10}, {3, 10}}));
  after = Points(both);
  ExpectAt(after[1], 0, 0);
  EXPECT_EQ(after[1].kind, 6);
  ExpectAt(after[0], 3, 0);

  // Rungs that never cross leave the line alone.
  DesignPointList parallel = FromTail({{0, 0}, {1, 0}, {2, 0}});
  CollapseCrossingRungs(parallel, FromTail({{0, 10}, {1, 10}, {2, 10}}));
  ExpectAt(Points(parallel)[1], 1, 0);
}

TEST(CollapseKindTwoPairs, MergesPairsAndTheSurvivorCannotPairAgain) {
  struct Case {
    std::vector<BYTE> kinds;
    std::vector<BYTE> expected;
    std::vector<double> expectedX;  // the survivors by their original index
  };
  const Case cases[] = {
      {{0, 2, 2, 2}, {0, 0, 2}, {0, 1, 3}},
      {{2, 2, 2, 2}, {0, 0}, {0, 2}},
      {{2, 0, 2, 0, 2}, {2, 0, 2, 0, 2}, {0, 1, 2, 3, 4}},
      {{}, {}, {}},
  };
  for (const Case& c : cases) {
    DesignPointList line;
    for (std::size_t i = 0; i < c.kinds.size(); ++i) line.AddTail(Pt(double(i), 0, c.kinds[i], 1));
    CollapseKindTwoPairs(line);
    const auto after = Points(line);
    ASSERT_EQ(after.size(), c.expected.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
      EXPECT_EQ(after[i].kind, c.expected[i]) << i;
      EXPECT_EQ(after[i].x, c.expectedX[i]) << i;
    }
  }
  // The merged point loses its selection.
  DesignPointList line;
  for (BYTE kind : {0, 2, 2}) line.AddTail(Pt(0, 0, kind, 1));
  CollapseKindTwoPairs(line);
  EXPECT_EQ(Points(line)[1].mark, 0);
  EXPECT_EQ(Points(line)[0].mark, 1);
}

TEST(TransferDividingCrossings, CrossingIsCopiedTwiceAtTheSameFractionOfTheSecondLine) {
  const DesignPointList first = Polyline({{0, 0}, {10, 0}, {10, 10}});
  DesignPointList second = Polyline({{0, 5}, {20, 5}, {20, 25}});
  TransferDividingCrossing(Pt(4, -1), Pt(4, 1), first, second);
  const auto after = Points(second);
  ASSERT_EQ(after.size(), 5u);
  for (int i : {1, 2}) {
    ExpectAt(after[i], 8, 5);  // 0.4 of the x extent; no y extent on either line
    EXPECT_EQ(after[i].mark, 1);
    EXPECT_EQ(after[i].kind, 1);
    EXPECT_EQ(after[i].extra, 0);
  }
  ExpectAt(after[3], 20, 5);
}

TEST(TransferDividingCrossings, RecordsInOrderAndOnlyWhereKindsAgree) {
  struct DividingLine {
    int head;
    tagsu_dPOINT start, end;
  };
  const std::vector<DividingLine> records = {{0, Pt(4, -1), Pt(4, 1)}, {0, Pt(9, 6), Pt(11, 6)}};
  const auto ends = [](const DividingLine& r) { return std::pair(r.start, r.end); };

  const DesignPointList first = Polyline({{0, 0}, {10, 0}, {10, 10}});
  DesignPointList second = Polyline({{0, 5}, {20, 5}, {20, 25}});
  TransferDividingCrossings(records, first, second, ends);
  // The second record is walked on the grown second line: first's (10,0)-(10,10) now pairs with two marks
  // of kind 1, whose kinds differ, so it adds nothing.
  EXPECT_EQ(second.GetCount(), 5);

  // Same walk with a second line whose kinds differ everywhere: nothing is inserted.
  DesignPointList otherKinds = Polyline({{0, 5}, {20, 5}, {20, 25}});
  otherKinds.GetHead().kind = 3;
  otherKinds.GetTail().kind = 3;
  TransferDividingCrossings(records, first, otherKinds, ends);
  EXPECT_EQ(otherKinds.GetCount(), 3);

  // A second segment crossed, y fraction from the first line's y extent.
  DesignPointList straightOn = Polyline({{0, 5}, {20, 5}, {20, 25}});
  TransferDividingCrossing(Pt(9, 6), Pt(11, 6), first, straightOn);
  ASSERT_EQ(straightOn.GetCount(), 5);
  ExpectAt(Points(straightOn)[2], 20, 17);
}

}  // namespace
}  // namespace kuv::columnlines
