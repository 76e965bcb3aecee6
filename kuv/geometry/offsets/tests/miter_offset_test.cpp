#include "kuv/geometry/offsets/miter_offset.h"

#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

namespace kuv {
namespace {

CCurvePoint P(INT x, INT y) {
  CCurvePoint p;
  p.x = x;
  p.y = y;
  return p;
}

using XY = std::vector<std::pair<INT, INT>>;

XY Coords(const std::vector<CCurvePoint>& points) {
  XY out;
  for (const CCurvePoint& p : points) out.emplace_back(p.x, p.y);
  return out;
}

std::vector<CCurvePoint> Offset(const std::vector<CCurvePoint>& input, INT side, double d) {
  return OffsetGridPolyline(OffsetControl(), input.data(), INT(input.size()), side, d);
}

TEST(MiterOffset, CornersSegmentsAndStraightRuns) {
  struct Case {
    const char* what;
    std::vector<CCurvePoint> input;
    INT side;
    double d;
    XY expected;
  } cases[] = {
      {"single segment, side 0", {P(0, 0), P(100, 0)}, 0, 20, {{0, -20}, {100, -20}}},
      {"single segment, side 1", {P(0, 0), P(100, 0)}, 1, 20, {{0, 20}, {100, 20}}},
      {"outer right angle", {P(0, 0), P(100, 0), P(100, 100)}, 0, 20, {{0, -20}, {120, -20}, {120, 100}}},
      {"inner right angle", {P(0, 0), P(100, 0), P(100, 100)}, 1, 20, {{0, 20}, {80, 20}, {80, 100}}},
      {"clamped inner corner", {P(0, 0), P(100, 0), P(100, 10)}, 1, 20, {{0, 20}, {80, 20}}},
      {"collinear points", {P(0, 0), P(50, 0), P(100, 0)}, 1, 20, {{0, 20}, {50, 20}, {100, 20}}},
      {"negative distance keeps the side", {P(0, 0), P(100, 0)}, 0, -20, {{0, -20}, {100, -20}}},
  };
  for (const Case& c : cases) EXPECT_EQ(Coords(Offset(c.input, c.side, c.d)), c.expected) << c.what;
}

TEST(MiterOffset, DistanceZeroReturnsTheInputAndBadInputGivesNothing) {
  const std::vector<CCurvePoint> input = {P(3, 4), P(3, 4), P(-7, 9), P(12, -1)};
  EXPECT_EQ(Coords(Offset(input, 1, 0)), Coords(input));
  EXPECT_TRUE(Offset(input, 2, 10).empty());
  EXPECT_TRUE(Offset({P(1, 1)}, 0, 10).empty());
}

TEST(MiterOffset, ListIsOverwrittenInPlaceOrEmptied) {
  CurvePointList list;
  for (int i = 0; i < 5; ++i) {
    CCurvePoint junk = P(i, i);
    junk.extra1 = junk.extra2 = 9;
    list.AddTail(junk);
  }
  const std::vector<CCurvePoint> input = {P(0, 0), P(100, 0), P(100, 100)};
  EXPECT_EQ(OffsetCurvePointList(list, 3, 0, OffsetControl(), input.data(), 20), 1);
  std::vector<CCurvePoint> got(list.begin(), list.end());
  EXPECT_EQ(Coords(got), (XY{{0, -20}, {120, -20}, {120, 100}}));
  for (const CCurvePoint& p : got) EXPECT_EQ(p.extra1 + p.extra2 + p.kind, 0);

  EXPECT_EQ(OffsetCurvePointList(list, 3, 5, OffsetControl(), input.data(), 20), 0);
  EXPECT_TRUE(list.IsEmpty());
}

TEST(MiterOffset, CleanUpStepsRemoveRepeatsAndSpikes) {
  std::vector<CCurvePoint> points = {P(0, 0), P(0, 0), P(0, 0), P(5, 0), P(5, 0)};
  EXPECT_EQ(Coords({points.begin(), points.begin() + RemoveRepeatedPoints(points.data(), 5)}),
            (XY{{0, 0}, {5, 0}}));

  // (100, 0) turns straight back; (100, 1) then comes next to (50, 0) with a gentle corner.
  std::vector<CCurvePoint> spike = {P(0, 0), P(100, 0), P(50, 1), P(50, 100)};
  const INT n = RemoveSpikes(4, spike.data());
  EXPECT_EQ(Coords({spike.begin(), spike.begin() + n}), (XY{{0, 0}, {50, 1}, {50, 100}}));

  std::vector<CCurvePoint> kept = {P(0, 0), P(100, 0), P(50, 1)};
  kept[1].kind = kOffsetKeptKind;
  EXPECT_EQ(RemoveSpikes(3, kept.data()), 3);
}

// A small loop: segment (100,0)-(200,0) is crossed by (150,100)-(150,-100).
std::vector<CCurvePoint> LoopShape(INT dx) {
  std::vector<CCurvePoint> s = {P(0, 0),   P(100, 0),   P(200, 0),   P(200, 100), P(150, 100),
                                P(150, -100), P(300, -100), P(400, -100), P(500, -100)};
  for (CCurvePoint& p : s) p.x += dx;
  return s;
}

TEST(MiterOffset, LoopsAreCutTheSameWayFarAlongTheLine) {
  std::vector<CCurvePoint> nearStart = LoopShape(0);
  const INT nearCount = RemoveOffsetLoops(OffsetControl(), nearStart.data(), INT(nearStart.size()));
  nearStart.resize(std::size_t(nearCount));
  ASSERT_LT(nearCount, 9);  // the loop went

  // 300 points of a straight lead-in to the left of the same loop.
  const INT lead = 300;
  std::vector<CCurvePoint> far;
  for (INT i = 0; i < lead; ++i) far.push_back(P(-100000 + 10 * i, 0));
  const std::vector<CCurvePoint> shape = LoopShape(0);
  far.insert(far.end(), shape.begin(), shape.end());
  const INT farCount = RemoveOffsetLoops(OffsetControl(), far.data(), INT(far.size()));
  far.resize(std::size_t(farCount));

  ASSERT_EQ(farCount, lead + nearCount);
  EXPECT_EQ(Coords({far.begin() + lead, far.end()}), Coords(nearStart));
}

TEST(MiterOffset, ControlFlagKeepsTheFirstThreePoints) {
  // The loop crosses the line's first segment; with the flag the head is left alone.
  std::vector<CCurvePoint> s = {P(0, 0),     P(100, 0),  P(200, 0),  P(300, 0),  P(300, 100), P(150, 100),
                                P(150, -100), P(400, -100), P(500, -100), P(600, -100), P(700, -100), P(800, -100)};
  std::vector<CCurvePoint> plain = s;
  OffsetControl keepHead;
  keepHead.options = 1;
  const INT withFlag = RemoveOffsetLoops(keepHead, s.data(), INT(s.size()));
  const INT without = RemoveOffsetLoops(OffsetControl(), plain.data(), INT(plain.size()));
  EXPECT_EQ(withFlag, 12);
  EXPECT_LT(without, 12);
}

// The indexed search finds what the plain walk finds, also after points change: jagged polylines crossing
// themselves often, every search end and mode, then a stretch of points moved and announced to the index.
TEST(MiterOffset, IndexedCrossingSearchAgreesWithThePlainWalk) {
  std::mt19937 random(7);
  std::uniform_int_distribution<INT> coordinate(0, 400);
  for (int trial = 0; trial < 20; ++trial) {
    std::vector<CCurvePoint> points;
    for (int i = 0; i < 120; ++i) points.push_back(P(coordinate(random), coordinate(random) / (trial % 3 + 1)));
    if (trial % 4 == 0) points[50] = points[49];  // a zero-length segment
    GridSegmentIndex index(points.data(), INT(points.size()));
    const auto compare = [&] {
      for (INT last = 2; last <= INT(points.size()); ++last) {
        for (INT mode : {0, 1, 5}) {
          INT plainEarlier = -1, indexedEarlier = -1;
          CCurvePoint plainCrossing, indexedCrossing;
          const bool plain = FindEarlierCrossing(last, points.data(), mode, plainEarlier, plainCrossing);
          const bool indexed =
              FindEarlierCrossing(last, points.data(), mode, indexedEarlier, indexedCrossing, index);
          ASSERT_EQ(plain, indexed) << "trial " << trial << " last " << last << " mode " << mode;
          if (!plain) continue;
          EXPECT_EQ(plainEarlier, indexedEarlier);
          EXPECT_EQ(plainCrossing.x, indexedCrossing.x);
          EXPECT_EQ(plainCrossing.y, indexedCrossing.y);
        }
      }
    };
    compare();
    for (int i = 30; i < 60; ++i) points[std::size_t(i)] = P(coordinate(random), coordinate(random));
    index.Invalidate(30);
    compare();
  }
}

}  // namespace
}  // namespace kuv
