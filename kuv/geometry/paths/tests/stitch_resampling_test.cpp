#include "kuv/geometry/paths/stitch_resampling.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/base/crand.h"

namespace kuv {
namespace {

tagSTITCH_PT Stitch(double x, double y = 0, BYTE role = 0) {
  tagSTITCH_PT p;
  p.x = x;
  p.y = y;
  p.role = role;
  return p;
}

StitchPointList StitchesAlongX(const std::vector<double>& xs) {
  StitchPointList list;
  for (double x : xs) list.AddTail(Stitch(x));
  return list;
}

std::vector<double> Xs(const StitchPointList& list) {
  std::vector<double> xs;
  for (const tagSTITCH_PT& p : list) xs.push_back(p.x);
  return xs;
}

void ExpectXs(const StitchPointList& list, const std::vector<double>& expected) {
  const std::vector<double> xs = Xs(list);
  ASSERT_EQ(xs.size(), expected.size());
  for (size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], expected[i], 1e-9) << "point " << i;
}

TEST(SplitStitchesToLength, DropsShortGapsAndSplitsLongOnes) {
  struct Case {
    std::vector<double> input;
    int startIndex;
    double limit;
    std::vector<double> expected;
  };
  const Case cases[] = {
      {{0, 3, 25}, 0, 10, {0, 25.0 / 3, 50.0 / 3, 25}},                   // 3 goes; 25 becomes round(2.5) = 3 parts
      {{0, 25, 27}, 0, 10, {0, 25.0 / 3, 50.0 / 3, 25, 27}},              // the last point stays though it is close
      {{0, 1, 2, 30}, 2, 10, {0, 1, 2, 2 + 28.0 / 3, 2 + 56.0 / 3, 30}},  // points before the start are kept
      {{0, 14}, 0, 10, {0, 14}},                                          // round(1.4) = 1 part: nothing inserted
      {{0, 3, 25}, 0, 0, {0, 3, 25}},                                     // a limit of 0 or less leaves the list alone
      {{0, 3, 25}, 0, -5, {0, 3, 25}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "limit " << c.limit << " start " << c.startIndex);
    StitchPointList list = StitchesAlongX(c.input);
    SplitStitchesToLength(list.FindIndex(c.startIndex), list, c.limit);
    ExpectXs(list, c.expected);
  }
}

TEST(SplitStitchesToLength, InsertedPointsArePlainAndFollowTheSegment) {
  StitchPointList list;
  list.AddTail(Stitch(0, 0, 3));
  tagSTITCH_PT end = Stitch(30, 40, 6);
  end.angle = 12;
  list.AddTail(end);
  SplitStitchesToLength(list.GetHeadPosition(), list, 20);  // 50 long: 3 parts (round(2.5))
  ASSERT_EQ(list.GetCount(), 4);
  POSITION pos = list.FindIndex(1);
  for (int k = 1; k <= 2; ++k) {
    const tagSTITCH_PT& p = list.GetNext(pos);
    EXPECT_NEAR(p.x, 10.0 * k, 1e-9);
    EXPECT_NEAR(p.y, 40.0 * k / 3, 1e-9);
    EXPECT_EQ(p.role, 0);
    EXPECT_EQ(p.angle, kStitchAngleUnset);
  }
  EXPECT_EQ(list.GetTail().role, 6);
  EXPECT_EQ(list.GetTail().angle, 12);
}

TEST(SplitStitchesToLength, NullStartOrEmptyListDoesNothing) {
  StitchPointList list = StitchesAlongX({0, 3, 25});
  SplitStitchesToLength(nullptr, list, 10);
  ExpectXs(list, {0, 3, 25});
  StitchPointList empty;
  SplitStitchesToLength(nullptr, empty, 10);
  EXPECT_TRUE(empty.IsEmpty());
}

TEST(SplitMarkedStitches, EvenModeSplitsOnlySegmentsAtMarkedPoints) {
  struct Case {
    BYTE startRole, endRole;
    double length, limit;
    std::vector<double> expected;
  };
  const Case cases[] = {
      {6, 0, 50, 10, {0, 10, 20, 30, 40, 50}},  // marked at the start
      {0, 6, 50, 10, {0, 10, 20, 30, 40, 50}},  // or at the end
      {0, 6, 45, 10, {0, 9, 18, 27, 36, 45}},   // ceil(4.5) = 5 equal parts
      {3, 0, 50, 10, {0, 50}},                  // no row end: untouched
      {6, 6, 10, 10, {0, 10}},                  // not longer than the limit
      {6, 6, 50, 0, {0, 50}},                   // a limit of 0 or less leaves the list alone
      {6, 6, 50, -10, {0, 50}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "length " << c.length << " limit " << c.limit);
    StitchPointList list;
    list.AddTail(Stitch(0, 0, c.startRole));
    list.AddTail(Stitch(c.length, 0, c.endRole));
    SplitMarkedStitches(list, c.limit, 0);
    ExpectXs(list, c.expected);
    for (POSITION pos = list.FindIndex(1); pos != list.GetTailPosition();) {
      const tagSTITCH_PT& p = list.GetNext(pos);
      EXPECT_EQ(p.role, 0);
      EXPECT_EQ(p.angle, kStitchAngleUnset);
    }
  }
}

TEST(SplitMarkedStitches, EachSegmentIsJudgedByItsOriginalEnds) {
  // 0 -> 30 is marked through the row end at 30; 30 -> 60 too; 60 -> 90 is plain.
  StitchPointList list;
  list.AddTail(Stitch(0));
  list.AddTail(Stitch(30, 0, 6));
  list.AddTail(Stitch(60));
  list.AddTail(Stitch(90));
  SplitMarkedStitches(list, 10, 0);
  ExpectXs(list, {0, 10, 20, 30, 40, 50, 60, 90});
}

std::vector<double> RandomSplit(unsigned seed, double length, double limit, double share) {
  plat::SeedRandomForTest(seed);
  StitchPointList list;
  list.AddTail(Stitch(0, 0, 6));
  list.AddTail(Stitch(length, 0, 6));
  SplitMarkedStitches(list, limit, share);
  return Xs(list);
}

TEST(SplitMarkedStitches, RandomModeKeepsPiecesWithinTheShare) {
  for (unsigned seed : {1u, 7u, 12345u}) {
    SCOPED_TRACE(seed);
    const std::vector<double> xs = RandomSplit(seed, 200, 10, 0.3);
    EXPECT_EQ(xs, RandomSplit(seed, 200, 10, 0.3));  // the seed decides everything
    ASSERT_GT(xs.size(), 20u);
    ASSERT_EQ(xs.front(), 0);
    ASSERT_EQ(xs.back(), 200);
    for (size_t i = 1; i + 1 < xs.size(); ++i) {
      EXPECT_GE(xs[i], 1 - 1e-9);  // no piece shorter than limit / 10 at either end
      EXPECT_LE(xs[i], 199 + 1e-9);
      EXPECT_LE(xs[i] - xs[i - 1], 10 + 1e-9);
      if (i + 2 < xs.size()) {
        EXPECT_GE(xs[i] - xs[i - 1], 7 - 1e-9);  // away from the end: 7 to 10
      }
    }
  }
}

TEST(SplitMarkedStitches, RandomModeEndsEvenWhenTheShareExceedsOne) {
  const std::vector<double> xs = RandomSplit(3, 200, 10, 2.5);
  for (size_t i = 1; i < xs.size(); ++i) EXPECT_GT(xs[i], xs[i - 1]);  // never back along the segment
}

DesignPointList FivePoints() {
  DesignPointList path;
  for (int i = 0; i < 5; ++i) {
    tagsu_dPOINT p;
    p.x = i;
    p.y = 10 * i;
    p.kind = BYTE(i == 2 ? 1 : 0);
    p.mark = 1;
    p.extra = 5;
    path.AddTail(p);
  }
  return path;
}

tagGROUP_INDEX Range(INT first, INT last, BYTE closed) {
  tagGROUP_INDEX range;
  range.first = OrdinalToSlot(first);
  range.last = OrdinalToSlot(last);
  range.flags = closed;
  return range;
}

struct Joined {
  double x;
  BYTE mark;
};

void ExpectJoined(const DesignPointList& out, const std::vector<Joined>& expected) {
  ASSERT_EQ(size_t(out.GetCount()), expected.size());
  size_t i = 0;
  for (const tagsu_dPOINT& p : out) {
    EXPECT_EQ(p.x, expected[i].x) << i;
    EXPECT_EQ(p.y, 10 * p.x) << i;
    EXPECT_EQ(p.mark, expected[i].mark) << i;
    EXPECT_EQ(p.kind, p.x == 2 ? 1 : 0) << i;
    EXPECT_EQ(p.extra, 0) << i;
    ++i;
  }
}

TEST(JoinPathPieces, OpenAndClosedRangesEndWithAMarkedPoint) {
  const DesignPointList source = FivePoints();
  DesignPointList out;
  out.AddTail(tagsu_dPOINT{});  // emptied first

  GroupIndexList ranges;
  ranges.AddTail(Range(0, 3, 0));
  JoinPathPieces(out, ranges, source);
  ExpectJoined(out, {{0, 0}, {1, 0}, {2, 0}, {3, 255}});

  ranges.GetHead() = Range(0, 3, 1);
  JoinPathPieces(out, ranges, source);
  ExpectJoined(out, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 255}});
}

TEST(JoinPathPieces, RangesFollowEachOtherAndBadRangesArePassedOver) {
  const DesignPointList source = FivePoints();
  GroupIndexList ranges;
  ranges.AddTail(Range(3, 4, 0));
  ranges.AddTail(Range(2, 7, 0));  // beyond the path
  ranges.AddTail(Range(3, 1, 0));  // ends before it begins
  ranges.AddTail(Range(1, 2, 1));
  DesignPointList out;
  JoinPathPieces(out, ranges, source);
  ExpectJoined(out, {{3, 0}, {4, 255}, {1, 0}, {2, 0}, {1, 255}});
}

DesignPointList PathOf(std::initializer_list<std::pair<double, double>> xy) {
  DesignPointList path;
  for (const auto& [x, y] : xy) {
    tagsu_dPOINT p;
    p.x = x;
    p.y = y;
    p.kind = 4;
    p.mark = 1;
    path.AddTail(p);
  }
  return path;
}

TEST(GetPointsIntBounds, RoundsHalfDownAndTowardsZeroForNegatives) {
  EXPECT_EQ(GetPointsIntBounds(PathOf({{2.5, -2.7}, {2.6, 7.5}})), CRect(2, -2, 3, 7));
  EXPECT_EQ(GetPointsIntBounds(PathOf({{-3.2, 0.51}, {1.0, 0.49}})), CRect(-3, 0, 1, 1));
  EXPECT_EQ(GetPointsIntBounds(DesignPointList()), CRect(0, 0, 0, 0));
}

TEST(FitPointsToBox, ScalesEachAxisFromTheMinimumCorner) {
  DesignPointList path = PathOf({{5, 10}, {15, 10}, {15, 30}, {10, 20}});
  FitPointsToBox(100, 50, path);  // sx = 10, sy = 2.5; offsets (0 / 2) - 1 = -1
  const std::pair<double, double> expected[] = {{4, 9}, {104, 9}, {104, 59}, {54, 34}};
  size_t i = 0;
  for (const tagsu_dPOINT& p : path) {
    EXPECT_DOUBLE_EQ(p.x, expected[i].first) << i;
    EXPECT_DOUBLE_EQ(p.y, expected[i].second) << i;
    EXPECT_EQ(p.kind, 4);
    EXPECT_EQ(p.mark, 1);
    ++i;
  }
}

TEST(ScalePointListToSize, ScalesFromTheMinimumCornerLessOneAndRefusesAFlatPath) {
  DesignPointList path = PathOf({{5, 10}, {15, 10}, {15, 30}, {10, 20}});
  ASSERT_TRUE(ScalePointListToSize(100, 50, path));  // sx = 10, sy = 2.5, no centring
  const std::pair<double, double> expected[] = {{4, 9}, {104, 9}, {104, 59}, {54, 34}};
  size_t i = 0;
  for (const tagsu_dPOINT& p : path) {
    EXPECT_DOUBLE_EQ(p.x, expected[i].first) << i;
    EXPECT_DOUBLE_EQ(p.y, expected[i].second) << i;
    EXPECT_EQ(p.kind, 4);
    ++i;
  }
  DesignPointList flat = PathOf({{5, 10}, {25, 10.4}});
  EXPECT_FALSE(ScalePointListToSize(100, 50, flat));
  EXPECT_EQ(flat.GetTail().y, 10.4);
}

TEST(FitPointsToBox, FlatOrEmptyPathStaysAsItIs) {
  for (DesignPointList path : {PathOf({{5, 10}, {5, 30}}), PathOf({{5, 10}, {25, 10.4}}), PathOf({{3, 3}})}) {
    const DesignPointList before = path;
    FitPointsToBox(100, 50, path);
    ASSERT_EQ(path.GetCount(), before.GetCount());
    POSITION a = path.GetHeadPosition();
    POSITION b = before.GetHeadPosition();
    while (a) {
      const tagsu_dPOINT& p = path.GetNext(a);
      const tagsu_dPOINT& q = before.GetNext(b);
      EXPECT_EQ(p.x, q.x);
      EXPECT_EQ(p.y, q.y);
    }
  }
  DesignPointList empty;
  FitPointsToBox(100, 50, empty);
  EXPECT_TRUE(empty.IsEmpty());
}

}  // namespace
}  // namespace kuv
