#include "kuv/stitch/regionfill/scan_crossings.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "kuv/stitch/regionfill/contour_crossings.h"
#include "kuv/stitch/regionfill/crossing_numbering.h"
#include "kuv/stitch/regionfill/tests/block_test_util.h"
#include "kuv/stitch/regionfill/tests/point_list_test_util.h"

namespace kuv::regionfill {
namespace {

using test::OwnedPoints;
using test::TestRegion;
using test::TestScanLines;
using test::XYList;
using test::XYs;

TestRegion SquareWithHole() {
  return TestRegion({{0, 0}, {100, 0}, {100, 100}, {0, 100}}, {{{40, 40}, {60, 40}, {60, 60}, {40, 60}}});
}

int CrossingVertices(const su_CalcList& contour) {
  int count = 0;
  for (const su_CalcNode* node = contour.head; node; node = node->next)
    count += PointOf(node)->pointKind == kCrossingVertexKind ? 1 : 0;
  return count;
}

TEST(CrossScanLines, LineThroughAHoleKeepsTwoPiecesMarkedWithTheirContours) {
  TestRegion region = SquareWithHole();
  TestScanLines scan{50};
  CrossScanLines(region.outer, region.Holes(), scan.points, scan.lines);

  ASSERT_EQ(scan.lines.count, 1);
  const auto run = scan.Run(0);
  ASSERT_EQ(run.size(), 4u);
  const double xs[] = {0, 40, 60, 100};
  const INT contours[] = {0, 1, 1, 0};
  for (size_t i = 0; i < run.size(); ++i) {
    EXPECT_EQ(run[i]->x, xs[i]);
    EXPECT_EQ(run[i]->contourIndex, contours[i]);
    EXPECT_EQ(run[i]->stitchType, kCrossingStitchType);
    EXPECT_EQ(run[i]->lineIndex, 0);
    EXPECT_EQ(run[i]->pointFlag, 0);
  }
  EXPECT_EQ(scan.points.count, 4);  // the scan line's own points are gone
  EXPECT_EQ(CrossingVertices(region.outer), 2);
  EXPECT_EQ(CrossingVertices(region.holes[0]), 2);
}

TEST(CrossScanLines, VerticesTouchedOrPassedAndLinesThatKeepNothing) {
  // A diamond: y = 0 touches its bottom vertex only, y = 50 passes through its side vertices, y = 200 misses it.
  TestRegion diamond({{50, 0}, {100, 50}, {50, 100}, {0, 50}});
  TestScanLines scan{0, 200, 50};
  CrossScanLines(diamond.outer, diamond.Holes(), scan.points, scan.lines);

  ASSERT_EQ(scan.lines.count, 1);
  EXPECT_EQ(static_cast<const su_CalcSpan*>(scan.lines.head->data)->index, 0);  // lines without crossings use none
  const auto run = scan.Run(0);
  ASSERT_EQ(run.size(), 2u);  // one crossing per vertex passed
  EXPECT_EQ(run[0]->x, 0);
  EXPECT_EQ(run[1]->x, 100);
  EXPECT_EQ(run[0]->lineIndex, 0);
}

TEST(CrossScanLines, RunsOfKeptLinesAreNumberedWithoutGaps) {
  TestRegion square({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
  TestScanLines scan{20, 200, 40};
  CrossScanLines(square.outer, square.Holes(), scan.points, scan.lines);
  ASSERT_EQ(scan.lines.count, 2);
  EXPECT_EQ(static_cast<const su_CalcSpan*>(scan.lines.head->data)->index, 0);
  EXPECT_EQ(static_cast<const su_CalcSpan*>(scan.lines.tail->data)->index, 1);
  EXPECT_EQ(scan.Run(1)[0]->y, 40);
  EXPECT_EQ(scan.Run(1)[0]->lineIndex, 1);
}

TEST(CrossScanLines, HoleVertexTouchedFromInsideIsDoubledAndNumberedTwice) {
  // The hole's bottom vertex (50, 40) touches the line y = 40 from above.
  TestRegion region({{0, 0}, {100, 0}, {100, 100}, {0, 100}}, {{{50, 40}, {60, 50}, {50, 60}, {40, 50}}});
  TestScanLines scan{40};
  CrossScanLines(region.outer, region.Holes(), scan.points, scan.lines);
  NumberCrossings(region.holes, scan.points, region.outer);

  const auto run = scan.Run(0);
  ASSERT_EQ(run.size(), 4u);
  EXPECT_EQ(XYs(scan.points), (XYList{{0, 40}, {50, 40}, {50, 40}, {100, 40}}));
  EXPECT_EQ(run[1]->pointFlag, kDoubledCrossingFlag);
  EXPECT_EQ(run[2]->pointFlag, kDoubledCrossingFlag);
  EXPECT_EQ(run[0]->pointFlag, 0);
  EXPECT_EQ(std::abs(run[1]->crossIndex - run[2]->crossIndex), 1);
  // The outer contour is numbered first, in contour order: its right side comes before its left.
  EXPECT_EQ(run[3]->crossIndex, 0);
  EXPECT_EQ(run[0]->crossIndex, 1);
}

TEST(CleanCrossings, ThirdCrossingAfterAnOutsideStretchIsDropped) {
  // A U: the line y = 50 runs from the left arm across the gap into the right arm and ends there.
  TestRegion u({{0, 0}, {100, 0}, {100, 100}, {70, 100}, {70, 30}, {30, 30}, {30, 100}, {0, 100}});
  OwnedPoints crossings{{0, 50}, {30, 50}, {70, 50}};
  CleanCrossings(crossings.list, u.outer, u.holes);
  EXPECT_EQ(XYs(crossings.list), (XYList{{0, 50}, {30, 50}}));
  for (const su_CalcNode* node = crossings.list.head; node; node = node->next)
    EXPECT_EQ(PointOf(node)->pointFlag, 0);
}

TEST(CleanCrossings, WithoutAnOuterContourPairsStay) {
  TestRegion none({});
  OwnedPoints crossings{{0, 50}, {30, 50}, {30, 50}, {70, 50}, {80, 50}};
  CleanCrossings(crossings.list, none.outer, none.holes);
  // The coincident pair becomes one; the in-region test cannot answer, so every pair stays.
  EXPECT_EQ(XYs(crossings.list), (XYList{{0, 50}, {30, 50}, {70, 50}, {80, 50}}));
}

TEST(RepairRowCrossingParity, CopyOfADoubledCrossingFollowsOnePositionLater) {
  TestRegion region({{0, 0}, {100, 0}, {100, 100}, {0, 100}}, {{{50, 40}, {60, 50}, {50, 60}, {40, 50}}});
  OwnedPoints crossings{{0, 40}, {50, 40}, {100, 40}};
  for (su_CalcNode* node = crossings.list.head; node; node = node->next) PointOf(node)->position = 0;
  RepairRowCrossingParity(crossings.list, region.outer, region.holes);
  ASSERT_EQ(crossings.list.count, 4);
  EXPECT_EQ(PointOf(test::NodeAt(crossings.list, 1))->position, 0);
  EXPECT_EQ(PointOf(test::NodeAt(crossings.list, 2))->position, 1);
  EXPECT_EQ(PointOf(test::NodeAt(crossings.list, 2))->pointFlag, kDoubledCrossingFlag);
}

TEST(CrossPolylineRow, PassesOverSkippedPointsAndNumbersItsVerticesByTheRun) {
  TestRegion square({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
  OwnedPoints row{{-10, 50}, {50, 150}, {110, 50}};
  PointOf(row.list.head->next)->stitchType = 9;  // the row runs straight from its first to its last point
  OwnedPoints crossings;
  su_CalcSpan run{row.list.head, row.list.tail, 0, 7, 0};
  CrossPolylineRow(square.outer, square.Holes(), run, 3, row.list, crossings.list);
  EXPECT_EQ(XYs(crossings.list), (XYList{{0, 50}, {100, 50}}));
  EXPECT_EQ(GetFirst(crossings.list)->lineIndex, 3);
  EXPECT_EQ(CrossingVertices(square.outer), 2);
  for (const su_CalcNode* node = square.outer.head; node; node = node->next) {
    if (PointOf(node)->pointKind == kCrossingVertexKind) {
      EXPECT_EQ(PointOf(node)->lineIndex, 7);
    }
  }
  EXPECT_EQ(square.outer.indexValid, 1);  // rebuilt after the vertices went in

  OwnedPoints outside{{200, 0}, {300, 0}};
  CrossPolylineRow(square.outer, square.Holes(), run, 3, outside.list, crossings.list);
  EXPECT_EQ(crossings.list.count, 0);
}

TEST(SpliceRowCrossings, CrossingsGoIntoTheRowAndTheContoursStayUnmarked) {
  TestRegion region = SquareWithHole();
  OwnedPoints rows{{-10, 50}, {50, 50}, {110, 50}, {-10, 200}, {110, 200}};
  su_CalcList spans;
  CalcListAddTail(spans, new su_CalcSpan{rows.list.head, test::NodeAt(rows.list, 2), 0, 4, 0});
  CalcListAddTail(spans, new su_CalcSpan{test::NodeAt(rows.list, 3), rows.list.tail, 0, 5, 0});
  SpliceRowCrossings(region.outer, region.Holes(), rows.list, spans);

  EXPECT_EQ(XYs(rows.list), (XYList{{-10, 50}, {0, 50}, {40, 50}, {50, 50}, {60, 50}, {100, 50}, {110, 50},
                                    {-10, 200}, {110, 200}}));
  EXPECT_EQ(PointOf(test::NodeAt(rows.list, 2))->stitchType, kCrossingStitchType);
  EXPECT_EQ(PointOf(test::NodeAt(rows.list, 2))->contourIndex, 1);
  EXPECT_EQ(PointOf(test::NodeAt(rows.list, 2))->lineIndex, 4);
  EXPECT_EQ(PointOf(test::NodeAt(rows.list, 3))->stitchType, 0);
  EXPECT_EQ(CrossingVertices(region.outer) + CrossingVertices(region.holes[0]), 0);
  CalcListDeleteAll<su_CalcSpan>(spans);
}

TEST(NumberCrossingsByContour, MatchesOnlyCrossingsOfTheVertexContour) {
  // A crossing vertex of the outer contour and a hole crossing at the same place on the same line.
  TestRegion region({{0, 0}, {100, 0}, {100, 100}, {0, 100}}, {{{0, 0}, {1, 0}, {1, 1}}});
  su_CalcPoint vertex = CalcPointAt(0, 50);
  vertex.pointKind = kCrossingVertexKind;
  vertex.lineIndex = 2;
  AppendPointCopy(region.outer, vertex);
  OwnedPoints crossings{{0, 50}};
  GetFirst(crossings.list)->lineIndex = 2;
  GetFirst(crossings.list)->contourIndex = 1;

  NumberCrossingsByContour(region.holes, crossings.list, region.outer);
  EXPECT_EQ(GetFirst(crossings.list)->crossIndex, -1);
  NumberCrossings(region.holes, crossings.list, region.outer);
  EXPECT_EQ(GetFirst(crossings.list)->crossIndex, 0);
}

}  // namespace
}  // namespace kuv::regionfill
