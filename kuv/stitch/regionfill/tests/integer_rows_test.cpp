#include "kuv/stitch/regionfill/integer_rows.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "kuv/cad/int_point_list.h"
#include "kuv/formats/curve_bridges.h"
#include "kuv/stitch/regionfill/tests/region_outline_test_util.h"

namespace kuv::regionfill {
namespace {

using test::RegionOutline;

TEST(NormalizeRowFillAngle, TakesOffTurnsAndFoldsNegativesAsTheFillsDo) {
  const struct {
    double in, out;
  } cases[] = {{-30, 330}, {-100, 260}, {-200, 200}, {400, 40}, {725.5, 5.5}, {360, 0},
               {-45, 315}, {-90, 270},  {0, 0},      {90, 90},  {-400, 320}, {359.5, 359.5}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(NormalizeRowFillAngle(c.in), c.out) << c.in;
}

TEST(RemoveRepeatedCrossings, DropsTheRepeatButTestsNothingRightAfterADrop) {
  std::vector<CPoint> crossings{{0, 9}, {0, 9}, {0, 9}, {0, 5}, {0, 2}, {0, 2}};
  RemoveRepeatedCrossings(crossings);
  EXPECT_EQ(crossings, (std::vector<CPoint>{{0, 9}, {0, 9}, {0, 5}, {0, 2}}));
}

TEST(SortCrossingsForAngle, KeysByAngleAndKeepsEqualKeysInTheOrderFound) {
  const std::vector<CPoint> found{{5, 1}, {1, 7}, {9, 3}, {1, 2}};
  const struct {
    double angle;
    std::vector<CPoint> sorted;
  } cases[] = {
      {90, {{1, 7}, {9, 3}, {1, 2}, {5, 1}}},   // y, largest first
      {315, {{5, 1}, {1, 2}, {9, 3}, {1, 7}}},  // y, smallest first
      {180, {{1, 7}, {1, 2}, {5, 1}, {9, 3}}},  // x, smallest first; the two at x = 1 as found
      {30, {{9, 3}, {5, 1}, {1, 7}, {1, 2}}},   // x, largest first
  };
  for (const auto& c : cases) {
    std::vector<CPoint> crossings = found;
    SortCrossingsForAngle(crossings, c.angle);
    EXPECT_EQ(crossings, c.sorted) << c.angle;
  }
}

TEST(PairRowCrossings, PairsLowerFirstAndStepsOverAnEqualPairByTwoOnlyBeforeTheFirstRow) {
  const std::vector<CPoint> crossings{{0, 50}, {0, 50}, {0, 30}, {0, 10}, {0, 5}};
  std::vector<std::pair<CPoint, CPoint>> segments;
  const auto collect = [&](const CPoint& a, const CPoint& b) { segments.emplace_back(a, b); };
  PairRowCrossings(crossings, true, collect);
  EXPECT_EQ(segments, (std::vector<std::pair<CPoint, CPoint>>{{{0, 10}, {0, 30}}}));
  segments.clear();
  PairRowCrossings(crossings, false, collect);
  EXPECT_EQ(segments, (std::vector<std::pair<CPoint, CPoint>>{{{0, 30}, {0, 50}}, {{0, 5}, {0, 10}}}));
}

TEST(WalkRowBlocks, SendsRunsOfManySegmentRowsAsBlocksAndSingleRowsAlone) {
  std::vector<TowelDuanArray> rows(6);
  const int sizes[] = {1, 2, 3, 1, 2, 2};
  for (size_t k = 0; k < rows.size(); ++k) rows[k].SetSize(sizes[k]);
  std::vector<std::string> calls;
  WalkRowBlocks(
      rows, [&](size_t a, size_t b) { calls.push_back("block " + std::to_string(a) + "-" + std::to_string(b)); },
      [&](size_t k) { calls.push_back("single " + std::to_string(k)); });
  EXPECT_EQ(calls, (std::vector<std::string>{"single 0", "block 1-2", "single 3", "block 4-5"}));
}

TEST(SweepRowBlock, GoesSegmentIndexBySegmentIndexForwardThenBackward) {
  std::vector<TowelDuanArray> rows(3);
  const int sizes[] = {2, 3, 2};
  for (size_t k = 0; k < rows.size(); ++k) rows[k].SetSize(sizes[k]);
  std::vector<std::pair<size_t, INT_PTR>> visits;
  SweepRowBlock(rows, 0, 2, [&](size_t k, INT_PTR i) { visits.emplace_back(k, i); });
  EXPECT_EQ(visits, (std::vector<std::pair<size_t, INT_PTR>>{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {0, 1}, {1, 2}}));
}

// Every edge against every row, straight through the crossing routine.
std::vector<CPoint> CrossingsByBruteForce(const std::vector<std::vector<CPoint>>& contours, const IntegerRow& row) {
  std::vector<CPoint> crossings;
  IntPointList line;
  line.AddTail(row.start);
  line.AddTail(row.end);
  for (const auto& contour : contours)
    for (size_t i = 1; i < contour.size(); ++i) {
      IntPointList edge;
      edge.AddTail(contour[i - 1]);
      edge.AddTail(contour[i]);
      CPoint crossing;
      int count = 0;
      FirstPolylineIntersection(line, crossing, edge, count);
      if (count > 0) crossings.push_back(crossing);
    }
  return crossings;
}

TEST(RowCrossingFinder, FindsWhatEveryEdgeAgainstEveryRowFindsInTheSameOrder) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> coordinate(-2000, 2000);
  std::vector<std::vector<CPoint>> contours(3);
  for (auto& contour : contours) {
    for (int i = 0; i < 40; ++i) contour.emplace_back(coordinate(random), coordinate(random));
    contour.push_back(contour.front());
  }
  contours[1].push_back(contours[1].back());  // an edge of no length
  for (const double angle : {0.0, 90.0, 33.0, 271.0}) {
    RowFillBox box;
    box.Add(-200, -200);
    box.Add(200, 200);
    const TurnedFrame frame = TurnFillFrame(box, -angle * kPi / 180, true);
    const std::vector<IntegerRow> rows =
        LayFrameRows(frame.lowLeft, frame.highLeft, frame.lowRight, frame.highRight, 7.3);
    ASSERT_GT(rows.size(), 50u);
    const RowCrossingFinder finder(contours, rows);
    std::vector<CPoint> found;
    size_t total = 0;
    for (size_t k = 0; k < rows.size(); ++k) {
      finder.Find(k, found);
      EXPECT_EQ(found, CrossingsByBruteForce(contours, rows[k])) << angle << " row " << k;
      total += found.size();
    }
    EXPECT_GT(total, 1000u) << angle;
  }
}

TEST(RowCrossingFinder, ARowThroughAVertexFindsItOnBothEdgesAndTheRepeatGoes) {
  const std::vector<std::vector<CPoint>> pentagon{{{0, 0}, {1000, 0}, {1000, 1000}, {500, 1500}, {0, 1000}, {0, 0}}};
  const RowCrossingFinder finder(pentagon, {{{500, 0}, {500, 1500}}});
  std::vector<CPoint> crossings;
  finder.Find(0, crossings);
  EXPECT_EQ(crossings, (std::vector<CPoint>{{500, 0}, {500, 1500}, {500, 1500}}));
  RemoveRepeatedCrossings(crossings);
  EXPECT_EQ(crossings, (std::vector<CPoint>{{500, 0}, {500, 1500}}));
}

TEST(GatherIntegerRowContours, ClosesEveryContourAndLeavesOutDirectionLinesAndForeignGroups) {
  RegionOutline region;
  region.AddSquare(0, 0, 0, 10);
  region.AddGroup(2, {{1, 1}, {9, 9}});
  region.AddSquare(1, 2.25, 2, 2);
  DesignPointList elsewhere;
  tagGROUP_INFO foreign;
  foreign.first = foreign.last = elsewhere.AddTail(tagsu_dPOINT{});
  region.groups.m_GroupInfo.AddTail(foreign);

  const IntegerRowContours gathered = GatherIntegerRowContours(region.points, region.groups);
  ASSERT_EQ(gathered.contours.size(), 2u);
  for (const auto& contour : gathered.contours) EXPECT_EQ(contour.front(), contour.back());
  EXPECT_EQ(gathered.contours[1].front(), CPoint(23, 20));  // times 10, 22.5 rounded away from zero
  EXPECT_EQ(gathered.box.minX, 0);
  EXPECT_EQ(gathered.box.maxY, 10);
}

TEST(LayFrameRows, SpreadsTheRowsEvenlyFromTheFirstSideAndLeavesTheLastEdgeOut) {
  const std::vector<IntegerRow> rows = LayFrameRows({0, 0}, {0, 100}, {200, 0}, {200, 100}, 22);
  ASSERT_EQ(rows.size(), 5u);  // round(100 / 22) = 5, pitch 20
  for (size_t k = 0; k < rows.size(); ++k) {
    EXPECT_EQ(rows[k].start, CPoint(0, int(200 * k)));
    EXPECT_EQ(rows[k].end, CPoint(2000, int(200 * k)));
  }
  EXPECT_TRUE(LayFrameRows({0, 0}, {0, 4}, {9, 0}, {9, 4}, 10).empty());
}

}  // namespace
}  // namespace kuv::regionfill
