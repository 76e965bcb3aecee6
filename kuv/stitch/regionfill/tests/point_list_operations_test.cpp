#include "kuv/stitch/regionfill/point_list_operations.h"

#include <gtest/gtest.h>

#include <cmath>

#include "kuv/stitch/regionfill/contour_crossings.h"
#include "kuv/stitch/regionfill/crossing_order.h"
#include "kuv/stitch/regionfill/tests/point_list_test_util.h"

namespace kuv::regionfill {
namespace {

using test::ExpectXs;
using test::OwnedPoints;
using test::XYList;
using test::XYs;

TEST(DensifyContour, CutsLongGapsAtEqualPieces) {
  OwnedPoints list{{0, 0}, {10, 0}, {14, 0}, {32, 0}};
  GetFirst(list.list)->contourIndex = 2;
  CalcListBuildIndex(list.list);
  DensifyContour(list.list, 4);
  // 10 gets three points 2.857 apart, 4 (exactly the step) none, 18 = 4.5 steps five points 3.273 apart.
  ExpectXs(list.list, {0, 2.857, 5.714, 8.571, 10, 14, 17.273, 20.545, 23.818, 27.091, 30.364, 32}, 1e-3);
  EXPECT_EQ(GetFirst(list.list)->contourIndex, 2);
  EXPECT_EQ(PointOf(list.list.head->next)->contourIndex, -1);
  EXPECT_EQ(list.list.indexValid, 0);
}

TEST(DensifyContour, StepThatIsNotPositiveOrNotFiniteInsertsNothing) {
  OwnedPoints list{{0, 0}, {10, 0}};
  for (double step : {0.0, -1.0, double(NAN), double(INFINITY)}) DensifyContour(list.list, step);
  EXPECT_EQ(list.list.count, 2);
}

TEST(FindNearestInSpan, FirstNearestWinsWithinTheStretch) {
  OwnedPoints list{{0, 0}, {4, 1}, {4, -1}, {3, 0}, {4, 0}};
  su_CalcPoint nearest;
  su_CalcNode* node = nullptr;
  FindNearestInSpan(list.list, list.list.head, list.list.head->next->next->next, CalcPointAt(4, 0), nearest, node);
  EXPECT_EQ(node, list.list.head->next);  // (4, 1) and (4, -1) tie; (4, 0) lies past the stretch
  EXPECT_EQ(nearest.y, 1);

  su_CalcPoint untouched = CalcPointAt(7, 7);
  su_CalcNode* none = nullptr;
  FindNearestInSpan(list.list, list.list.head, list.list.head, CalcPointAt(4, 0), untouched, none);
  EXPECT_EQ(none, nullptr);
  EXPECT_EQ(untouched.x, 7);
}

TEST(PointListNodes, DeleteAndInsertByPoint) {
  OwnedPoints list{{0, 0}, {1, 0}, {2, 0}};
  CalcListDeletePoint(PointOf(list.list.head->next), list.list);
  EXPECT_EQ(XYs(list.list), (XYList{{0, 0}, {2, 0}}));
  auto* inserted = new su_CalcPoint(CalcPointAt(1, 1));
  EXPECT_EQ(CalcListInsertAfterPoint(GetFirst(list.list), list.list, inserted), list.list.head->next);
  EXPECT_EQ(XYs(list.list), (XYList{{0, 0}, {1, 1}, {2, 0}}));
  su_CalcPoint stranger;
  EXPECT_EQ(CalcListInsertAfterPoint(&stranger, list.list, &stranger), nullptr);
  CalcListDeletePoint(&stranger, list.list);  // not in the list: nothing happens
  EXPECT_EQ(list.list.count, 3);
}

TEST(IsMidpointOutsideRegion, HoleEdgesAreOutsideOuterEdgesInside) {
  OwnedPoints outer{{0, 0}, {100, 0}, {100, 100}, {50, 100}, {0, 100}};
  PointOf(outer.list.tail->prev)->pointKind = kCrossingVertexKind;  // left out
  su_CalcList holes[2];
  for (auto [x, y] : {std::pair{40.0, 40.0}, {60.0, 40.0}, {60.0, 60.0}, {40.0, 60.0}})
    AppendPointCopy(holes[1], CalcPointAt(x, y));
  struct Case {
    double ax, ay, bx, by;
    int expected;
  };
  for (const Case& c : {Case{40, 50, 40, 50, 1},      // on a hole's edge
                        Case{0, 20, 0, 40, 0},        // on the outer edge
                        Case{45, 45, 55, 55, 1},      // inside the hole
                        Case{10, 10, 30, 10, 0},      // inside the region
                        Case{90, 50, 130, 50, 1}}) {  // outside
    EXPECT_EQ(IsMidpointOutsideRegion(outer.list, holes, CalcPointAt(c.ax, c.ay), CalcPointAt(c.bx, c.by)), c.expected)
        << c.ax << " " << c.ay;
  }
  OwnedPoints empty;
  EXPECT_EQ(IsMidpointOutsideRegion(empty.list, holes, CalcPointAt(0, 0), CalcPointAt(1, 1)), -1);
  CalcListDeleteAll(holes[1]);
}

TEST(DoRowPiecesOverlap, OverlapAcrossNeighbouringLines) {
  const auto piece = [](double x, double y, INT contour, INT cross) {
    su_CalcPoint p = CalcPointAt(x, y);
    p.contourIndex = contour;
    p.crossIndex = cross;
    return p;
  };
  // Row 0 from 0 to 10 at y = 0; row 1 pieces at y = 1.
  const su_CalcPoint p1 = piece(0, 0, 0, 1), p2 = piece(10, 0, 0, 2);
  EXPECT_EQ(DoRowPiecesOverlap(p1, p2, piece(5, 1, 1, 0), piece(15, 1, 1, 1)), 1);
  EXPECT_EQ(DoRowPiecesOverlap(p1, p2, piece(5, 1, 0, 4), piece(15, 1, 1, 1)), 0);   // crossings 2 and 4 of one contour
  EXPECT_EQ(DoRowPiecesOverlap(p1, p2, piece(-5, 1, 1, 0), piece(5, 1, 0, 3)), 0);   // p4 near p1's crossing
  EXPECT_EQ(DoRowPiecesOverlap(p1, p2, piece(-5, 1, 1, 0), piece(15, 1, 1, 1)), 1);  // covers row 0 wholly
  EXPECT_EQ(DoRowPiecesOverlap(p1, p2, piece(20, 1, 1, 0), piece(30, 1, 1, 1)), 0);
}

// Crossings of a path (0, 0) - (10, 0) - (10, 10) by piece and position.
class CrossingFixture : public testing::Test {
 protected:
  void Add(double x, double y, INT position, INT edge = 0) {
    su_CalcPoint crossing = CalcPointAt(x, y);
    crossing.position = position;
    crossing.edgeIndex = edge;
    AppendPointCopy(crossings.list, crossing);
  }
  OwnedPoints path{{0, 0}, {10, 0}, {10, 10}};
  OwnedPoints crossings;
};

TEST_F(CrossingFixture, SortsByPieceThenByDistanceAlongIt) {
  Add(10, 6, 1);
  Add(7, 0, 0);
  Add(10, 2, 1);
  Add(3, 0, 0);
  SortPathCrossings(path.list, crossings.list);
  EXPECT_EQ(XYs(crossings.list), (XYList{{3, 0}, {7, 0}, {10, 2}, {10, 6}}));
}

TEST_F(CrossingFixture, DoubledCrossingsGoOnlyWhenTheCountIsOdd) {
  Add(5, 0, 0, 1);
  Add(5, 0, 0, 2);  // the same distance on the same piece
  Add(10, 6, 1);
  SortPathCrossings(path.list, crossings.list);
  EXPECT_EQ(XYs(crossings.list), (XYList{{5, 0}, {10, 6}}));
  EXPECT_EQ(GetFirst(crossings.list)->edgeIndex, 1);

  CalcListDeleteAll(crossings.list);
  Add(5, 0, 0);
  Add(5, 0, 0);
  Add(10, 6, 1);
  Add(2, 0, 0);
  SortPathCrossings(path.list, crossings.list);
  EXPECT_EQ(XYs(crossings.list), (XYList{{2, 0}, {5, 0}, {5, 0}, {10, 6}}));
  SortPathCrossingsDedup(path.list, crossings.list);  // whatever the count
  EXPECT_EQ(XYs(crossings.list), (XYList{{2, 0}, {5, 0}, {10, 6}}));
}

TEST_F(CrossingFixture, ACrossingAtTheSharedVertexCountsOnce) {
  Add(10, 0, 0);  // the end of piece 0
  Add(10, 0, 1);  // the start of piece 1
  Add(10, 5, 1);
  SortPathCrossings(path.list, crossings.list);
  ASSERT_EQ(crossings.list.count, 2);
  EXPECT_EQ(GetFirst(crossings.list)->position, 0);
}

}  // namespace
}  // namespace kuv::regionfill
