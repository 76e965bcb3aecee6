#include "kuv/stitch/regionfill/contour_crossings.h"

#include <gtest/gtest.h>

#include <array>

#include "kuv/stitch/regionfill/tests/point_list_test_util.h"

namespace kuv::regionfill {
namespace {

using test::OwnedPoints;
using test::XYList;
using test::XYs;

const su_CalcPoint& At(const su_CalcList& list, int i) {
  const su_CalcNode* node = list.head;
  while (i-- > 0) node = node->next;
  return *PointOf(node);
}

// A 10 x 10 square, counter-clockwise from the origin: edge 0 along the bottom, 1 up the right side, 2 along the
// top, 3 down the left side.
OwnedPoints* Square() { return new OwnedPoints{{0, 0}, {10, 0}, {10, 10}, {0, 10}}; }

TEST(CrossPolylineWithContour, LineAcrossTheContourMarksTwoVerticesWithItsNumber) {
  std::unique_ptr<OwnedPoints> square(Square());
  OwnedPoints line{{-5, 4}, {15, 4}};
  OwnedPoints crossings;
  EXPECT_EQ(CrossPolylineWithContour(crossings.list, square->list, line.list, 17), 1);

  EXPECT_EQ(XYs(crossings.list), (XYList{{10, 4}, {0, 4}}));  // edge order, not along the line
  EXPECT_EQ(At(crossings.list, 0).edgeIndex, 1);
  EXPECT_EQ(At(crossings.list, 1).edgeIndex, 3);
  EXPECT_EQ(At(crossings.list, 0).position, 0);
  EXPECT_EQ(At(crossings.list, 0).pointKind, 0);
  EXPECT_EQ(At(crossings.list, 0).lineIndex, -1);

  EXPECT_EQ(XYs(square->list), (XYList{{0, 0}, {10, 0}, {10, 4}, {10, 10}, {0, 10}, {0, 4}}));
  for (int i : {2, 5}) {
    EXPECT_EQ(At(square->list, i).pointKind, kCrossingVertexKind);
    EXPECT_EQ(At(square->list, i).lineIndex, 17);
  }
  EXPECT_EQ(At(square->list, 5).edgeIndex, 3);
}

TEST(CrossPolylineWithContour, CrossingsOfOneEdgeGoInFrontOfEarlierOnes) {
  std::unique_ptr<OwnedPoints> square(Square());
  OwnedPoints vee{{2, -5}, {4, 5}, {6, -5}};  // crosses the bottom edge at 3, then at 5
  OwnedPoints crossings;
  CrossPolylineWithContour(crossings.list, square->list, vee.list, 1);
  EXPECT_EQ(At(crossings.list, 1).position, 1);
  EXPECT_EQ(XYs(square->list), (XYList{{0, 0}, {5, 0}, {3, 0}, {10, 0}, {10, 10}, {0, 10}}));
}

TEST(CrossPolylineWithContour, PointsOfTypeNineArePassedOver) {
  std::unique_ptr<OwnedPoints> square(Square());
  OwnedPoints path{{-5, 2}, {5, 2}, {5, 8}, {15, 8}};
  PointOf(path.list.head->next)->stitchType = 9;  // the path runs (-5, 2) - (5, 8) - (15, 8)
  OwnedPoints crossings;
  CrossPolylineWithContourSkipping(crossings.list, square->list, path.list, 2);
  ASSERT_EQ(crossings.list.count, 2);
  EXPECT_NEAR(At(crossings.list, 0).y, 5, 1e-12);  // (0, 5) on the left side
  EXPECT_EQ(At(crossings.list, 0).position, 0);
  EXPECT_EQ(XYs(crossings.list)[1], (std::pair<double, double>{10, 8}));
  EXPECT_EQ(At(crossings.list, 1).position, 1);

  OwnedPoints found;
  OwnedPoints plain{{-5, 4}, {15, 4}};
  EXPECT_EQ(FindPolylineContourCrossings(found.list, square->list, plain.list), 1);
  EXPECT_EQ(found.list.count, 2);
  EXPECT_EQ(square->list.count, 6);  // only the two of the skipping call were marked
  OwnedPoints outside{{20, 20}, {30, 20}};
  EXPECT_EQ(FindPolylineContourCrossings(found.list, square->list, outside.list), 0);
}

TEST(CrossPolylineWithContour, ASegmentKeepsAllOfFourHundredCrossings) {
  // A comb of 400 teeth: every tooth crosses the line y = 5 twice.
  OwnedPoints comb;
  for (int i = 0; i < 200; ++i) {
    for (auto [x, y] : {std::pair{2.0 * i, 0.0}, {2.0 * i, 10.0}, {2.0 * i + 1, 10.0}, {2.0 * i + 1, 0.0}})
      AppendPointCopy(comb.list, CalcPointAt(x, y));
  }
  OwnedPoints line{{-1, 5}, {500, 5}};
  OwnedPoints crossings;
  EXPECT_EQ(CrossPolylineWithContour(crossings.list, comb.list, line.list, 0), 1);
  EXPECT_EQ(crossings.list.count, 400);
  EXPECT_EQ(comb.list.count, 1200);
}

TEST(ContourCrosser, KeptContourMarksAsFreshCallsDo) {
  // Two polylines, each crossing the bottom edge twice and the sides; the second also crosses the first's marks.
  OwnedPoints vee{{2, -5}, {4, 5}, {6, -5}};
  OwnedPoints across{{-5, 3}, {15, -1}};
  std::unique_ptr<OwnedPoints> fresh(Square());
  std::unique_ptr<OwnedPoints> kept(Square());
  OwnedPoints freshCrossings;
  OwnedPoints keptCrossings;
  ContourCrosser crosser(kept->list, &kept->list);
  INT number = 0;
  for (const OwnedPoints* line : {&vee, &across, &vee}) {
    CrossPolylineWithContour(freshCrossings.list, fresh->list, line->list, number);
    crosser.Cross(keptCrossings.list, line->list, number, false);
    ++number;
  }
  EXPECT_EQ(XYs(kept->list), XYs(fresh->list));
  EXPECT_EQ(XYs(keptCrossings.list), XYs(freshCrossings.list));
  for (int i = 0; i < freshCrossings.list.count; ++i)
    EXPECT_EQ(At(keptCrossings.list, i).edgeIndex, At(freshCrossings.list, i).edgeIndex) << i;
  for (int i = 0; i < fresh->list.count; ++i)
    EXPECT_EQ(At(kept->list, i).lineIndex, At(fresh->list, i).lineIndex) << i;
}

TEST(InsertCrossingsIntoPath, CrossingsOfASegmentGoInNearestFirst) {
  OwnedPoints hole{{4, 4}, {6, 4}, {6, 6}, {4, 6}};
  OwnedPoints path{{0, 5}, {10, 5}, {10, 0}};
  EXPECT_EQ(InsertCrossingsIntoPath(hole.list, path.list, 3), 1);
  EXPECT_EQ(XYs(path.list), (XYList{{0, 5}, {4, 5}, {6, 5}, {10, 5}, {10, 0}}));
  EXPECT_EQ(At(path.list, 1).edgeIndex, 3);
  EXPECT_EQ(At(path.list, 1).contourIndex, 3);
  EXPECT_EQ(At(path.list, 2).position, 0);
  EXPECT_EQ(At(path.list, 0).contourIndex, -1);

  OwnedPoints away{{0, 0}, {1, 0}};
  EXPECT_EQ(InsertCrossingsIntoPath(hole.list, away.list, 3), 0);
}

TEST(TestSegmentAgainstCell, InsideOutsideAndAcross) {
  // Slots as a fill frame: 0 (min x, max y), 1 (min x, min y), 2 (max x, max y), 3 (max x, min y).
  const std::array<su_CalcPoint, 4> cell{CalcPointAt(0, 10), CalcPointAt(0, 0), CalcPointAt(10, 10),
                                         CalcPointAt(10, 0)};
  EXPECT_EQ(TestSegmentAgainstCell(cell, CalcPointAt(2, 2), CalcPointAt(8, 8)), 1);
  EXPECT_EQ(TestSegmentAgainstCell(cell, CalcPointAt(12, 2), CalcPointAt(18, 8)), 0);
  EXPECT_EQ(TestSegmentAgainstCell(cell, CalcPointAt(5, 5), CalcPointAt(15, 5)), -1);
}

TEST(ListInteriorDistances, DistancesOfTheInnerPointsFromTheFirst) {
  CList<double, double> distances;
  distances.AddTail(99);
  OwnedPoints row{{0, 0}, {3, 4}, {6, 8}, {10, 0}};
  ListInteriorDistances(distances, row.list);
  ASSERT_EQ(distances.GetCount(), 2);
  EXPECT_DOUBLE_EQ(distances.GetHead(), 5);
  EXPECT_DOUBLE_EQ(distances.GetTail(), 10);
  OwnedPoints pair{{0, 0}, {3, 4}};
  ListInteriorDistances(distances, pair.list);
  EXPECT_TRUE(distances.IsEmpty());
}

}  // namespace
}  // namespace kuv::regionfill
