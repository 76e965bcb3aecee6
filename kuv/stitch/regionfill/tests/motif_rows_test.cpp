#include "kuv/stitch/regionfill/motif_rows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "kuv/stitch/regionfill/scan_crossings.h"
#include "kuv/stitch/regionfill/tests/point_list_test_util.h"
#include "kuv/stitch/regionfill/tests/run_test_util.h"

namespace kuv::regionfill {
namespace {

using test::OwnedPoints;
using test::OwnedRuns;
using test::OwnedSpans;
using test::RoundedXYs;
using test::XYList;

su_CalcNode* AddPoint(su_CalcList& points, double x, double y, INT stitchType = 0) {
  su_CalcPoint p = CalcPointAt(x, y);
  p.stitchType = stitchType;
  return AppendPointCopy(points, p);
}

TEST(LayRowAnchors, AnchorsRunOneSpacingBeyondTheRowWhoseFarEndGoes) {
  OwnedPoints row{{10, 5}, {110, 5}};
  LayRowAnchors(30, row.list, 1, 0, 1);
  EXPECT_EQ(RoundedXYs(row.list), (XYList{{10, 5}, {10, 5}, {40, 5}, {70, 5}, {100, 5}, {130, 5}}));
  for (const su_CalcNode* node = row.list.head->next; node; node = node->next) {
    EXPECT_EQ(PointOf(node)->stitchType, kAnchorStitchType);
    EXPECT_EQ(PointOf(node)->pointKind, kEvenRowAnchorKind);
  }
  EXPECT_EQ(PointOf(row.list.head)->stitchType, 0);

  // An odd row, an offset that starts the anchors behind the row, and a spacing factor.
  OwnedPoints odd{{0, 0}, {0, 40}};
  LayRowAnchors(10, odd.list, 0, 25, 2);
  EXPECT_EQ(RoundedXYs(odd.list), (XYList{{0, 0}, {0, -25}, {0, -5}, {0, 15}, {0, 35}}));
  EXPECT_EQ(PointOf(odd.list.tail)->pointKind, kOddRowAnchorKind);

  // A row of no length puts every anchor on its start.
  OwnedPoints point{{3, 4}, {3, 4}};
  LayRowAnchors(10, point.list, 1, 0, 1);
  EXPECT_EQ(RoundedXYs(point.list), (XYList{{3, 4}, {3, 4}}));
}

TEST(LayRowAnchors, ASpacingThatIsNotPositiveLaysNoAnchor) {
  for (const double spacing :
       {0.0, -30.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
    OwnedPoints row{{0, 0}, {100, 0}};
    LayRowAnchors(spacing, row.list, 1, 0, 1);
    EXPECT_EQ(RoundedXYs(row.list), (XYList{{0, 0}, {100, 0}})) << spacing;
  }
}

TEST(LayAnchorsOnRows, WithoutStaggerEveryRowStartsAtItsFirstPoint) {
  OwnedPoints points;
  OwnedSpans rows;
  for (int i = 0; i < 3; ++i) {
    su_CalcNode* first = AddPoint(points.list, 0, 10.0 * i);
    rows.Add(first, AddPoint(points.list, 50, 10.0 * i), 5 + i);
  }
  // The row offset counts only with a stagger: without one the factor is 1 and no row is offset.
  LayAnchorsOnRows(20, points.list, rows.list, 7, 0);
  ASSERT_EQ(rows.list.count, 3);
  for (int i = 0; i < 3; ++i) {
    const su_CalcSpan& row = rows.At(i);
    EXPECT_EQ(row.index, 5 + i);
    std::vector<double> xs;
    for (const su_CalcNode* node = row.first->next;; node = node->next) {
      xs.push_back(PointOf(node)->x);
      EXPECT_EQ(PointOf(node)->pointKind, i % 2 == 0 ? kEvenRowAnchorKind : kOddRowAnchorKind);
      if (node == row.last) break;
    }
    EXPECT_EQ(xs, (std::vector<double>{0, 20, 40, 60})) << "row " << i;
  }
}

TEST(LayAnchorsOnRows, AStaggerScalesTheSpacingAndOffsetsEachRow) {
  OwnedPoints points;
  OwnedSpans rows;
  for (int i = 0; i < 2; ++i) {
    su_CalcNode* first = AddPoint(points.list, 0, 10.0 * i);
    rows.Add(first, AddPoint(points.list, 100, 10.0 * i));
  }
  // Spacing 30 and stagger 15: factor 2, anchors 60 apart, row i offset by (0 + 30) i.
  LayAnchorsOnRows(30, points.list, rows.list, 0, 15);
  OwnedPoints second;
  for (const su_CalcNode* node = rows.At(1).first->next;; node = node->next) {
    AppendPointCopy(second.list, *PointOf(node));
    if (node == rows.At(1).last) break;
  }
  EXPECT_EQ(RoundedXYs(second.list), (XYList{{-30, 10}, {30, 10}, {90, 10}}));
}

TEST(NormaliseMotif, MovesTheFirstPointToTheOriginAndTurnsAlongTheDirection) {
  OwnedPoints motif{{5, 5}, {7, 5}, {7, 8}};
  OwnedPoints none;
  NormaliseMotif(none.list, motif.list);
  EXPECT_EQ(RoundedXYs(motif.list), (XYList{{0, 0}, {2, 0}, {2, 3}}));

  OwnedPoints turned{{5, 5}, {7, 5}, {7, 8}};
  OwnedPoints upwards{{1, 1}, {1, 11}};
  NormaliseMotif(upwards.list, turned.list);
  EXPECT_EQ(RoundedXYs(turned.list), (XYList{{0, 0}, {0, 2}, {-3, 2}}));
}

TEST(MiddleAnchorNode, SplitsTheAnchorsBetweenTwoParts) {
  OwnedPoints row{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}};
  su_CalcNode* second = row.list.head->next;
  EXPECT_EQ(MiddleAnchorNode(row.list, second, 0), row.list.head);
  EXPECT_EQ(MiddleAnchorNode(row.list, second, 1), row.list.head);
  EXPECT_EQ(MiddleAnchorNode(row.list, row.list.head, 1), row.list.head);
  EXPECT_EQ(MiddleAnchorNode(row.list, second, 2), second);
  EXPECT_EQ(MiddleAnchorNode(row.list, second, 3), second->next);
  EXPECT_EQ(MiddleAnchorNode(row.list, second, 4), second->next);
  EXPECT_EQ(MiddleAnchorNode(row.list, second, 99), row.list.tail);
}

TEST(MarkRowSegments, BoundsTheRowAndSplitsTheAnchorsBetweenItsInsideParts) {
  OwnedPoints points;
  su_CalcNode* first = AddPoint(points.list, 0, 0);
  AddPoint(points.list, 1, 0, kAnchorStitchType);
  AddPoint(points.list, 2, 0, kCrossingStitchType);
  AddPoint(points.list, 3, 0, kAnchorStitchType);
  AddPoint(points.list, 4, 0, kCrossingStitchType);
  for (double x : {5, 6, 7}) AddPoint(points.list, x, 0, kAnchorStitchType);
  AddPoint(points.list, 10, 0, kCrossingStitchType);
  AddPoint(points.list, 11, 0, kCrossingStitchType);
  su_CalcNode* last = AddPoint(points.list, 12, 0, kAnchorStitchType);
  OwnedSpans rows;
  rows.Add(first, last);
  MarkRowSegments(points.list, rows.list);

  std::vector<double> bounds;
  for (const su_CalcNode* node = points.list.head; node; node = node->next) {
    if (PointOf(node)->pointFlag == kSegmentBoundFlag) bounds.push_back(PointOf(node)->x);
  }
  // The row's ends, and between crossings 4 and 10 (three anchors) a bound at 7 after the second anchor.
  EXPECT_EQ(bounds, (std::vector<double>{0, 7, 12}));
  EXPECT_EQ(PointOf(test::NodeAt(points.list, 7))->x, 7);
  EXPECT_EQ(PointOf(test::NodeAt(points.list, 7))->pointFlag, kSegmentBoundFlag);
}

// Copies of a motif from (0, 0) to (20, 0) along one row segment, in a region whose hole is 30 wide and 100 high.
struct JoinFixture {
  OwnedPoints outer{{0, 0}, {200, 0}, {200, 200}, {0, 200}};
  std::unique_ptr<su_CalcList[]> holeLists{new su_CalcList[1]};
  OwnedPoints motif{{0, 0}, {20, 0}};
  OwnedPoints rowPoints;
  OwnedSpans rows;
  OwnedRuns order;
  OwnedRuns placed;

  JoinFixture() {
    for (const auto& [x, y] : XYList{{50, 50}, {80, 50}, {80, 150}, {50, 150}})
      AppendPointCopy(holeLists[0], CalcPointAt(x, y));
    order.Add(kRunRow, 1, 0, {{0, 0}, {1, 0}});
  }
  ~JoinFixture() { CalcListDeleteAll(holeLists[0]); }

  XYList Place(std::initializer_list<std::pair<double, double>> anchors) {
    su_CalcNode* first = AddPoint(rowPoints.list, 0, 0);
    PointOf(first)->pointFlag = kSegmentBoundFlag;
    for (const auto& [x, y] : anchors) AddPoint(rowPoints.list, x, y, kAnchorStitchType);
    su_CalcNode* last = AddPoint(rowPoints.list, 190, 0);
    PointOf(last)->pointFlag = kSegmentBoundFlag;
    rows.Add(first, last);
    const MotifRegion region{outer.list, {holeLists.get(), 1}};
    PlaceMotifsOnRuns(rows.list, order.runs, motif.list, region, placed.points, placed.runs);
    return RoundedXYs(placed.points);
  }
};

TEST(PlaceMotifsOnRuns, CopiesEndingCloseOnOneContourAreJoinedDirectly) {
  JoinFixture fixture;
  // The first copy enters the hole at (50, 100); the second comes out of it at (80, 100), 30 further.
  EXPECT_EQ(fixture.Place({{40, 100}, {75, 100}}), (XYList{{40, 100}, {50, 100}, {80, 100}, {95, 100}}));
  ASSERT_EQ(fixture.placed.runs.count, 1);
  EXPECT_EQ(fixture.placed.At(0).first, fixture.placed.points.head);
  EXPECT_EQ(fixture.placed.At(0).last, fixture.placed.points.tail);
}

TEST(PlaceMotifsOnRuns, CopiesEndingFartherApartAreJoinedAlongTheContour) {
  JoinFixture fixture;
  // (50, 100) to (80, 130) is 42 long: the join runs round the hole towards its corner nearest the second end.
  EXPECT_EQ(fixture.Place({{40, 100}, {75, 130}}),
            (XYList{{40, 100}, {50, 100}, {50, 150}, {80, 150}, {80, 130}, {95, 130}}));
}

TEST(PlaceMotifsOnRuns, ACopyClearOfTheRegionAddsNothingAndOtherRunsKeepTheirPlace) {
  JoinFixture fixture;
  fixture.order.Add(kRunTravel, 1, -1, {{0, 0}, {1, 0}});
  EXPECT_TRUE(fixture.Place({{500, 500}}).empty());
  // One run per order run, without nodes where nothing was placed.
  ASSERT_EQ(fixture.placed.runs.count, 2);
  EXPECT_EQ(fixture.placed.At(0).first, nullptr);
  EXPECT_EQ(fixture.placed.At(1).kind, kRunTravel);
  EXPECT_EQ(fixture.placed.At(1).first, nullptr);
}

TEST(PlaceMotifsOnRuns, ARunFindsItsRowAmongTheLinesThatKeptCrossings) {
  // The rows keep their scan line numbers (3 and 7: the lines between crossed nothing); the order's runs count
  // the kept lines from 0.
  OwnedPoints outer{{0, 0}, {100, 0}, {100, 100}, {0, 100}};
  OwnedPoints motif{{0, 0}, {5, 0}};
  OwnedPoints rowPoints;
  OwnedSpans rows;
  for (const auto& [line, y] : std::vector<std::pair<INT, double>>{{3, 20}, {7, 60}}) {
    su_CalcNode* first = AddPoint(rowPoints.list, 0, y);
    PointOf(first)->pointFlag = kSegmentBoundFlag;
    AddPoint(rowPoints.list, 50, y, kAnchorStitchType);
    su_CalcNode* last = AddPoint(rowPoints.list, 90, y);
    PointOf(last)->pointFlag = kSegmentBoundFlag;
    rows.Add(first, last, line);
  }
  OwnedRuns order;
  order.Add(kRunRow, 1, 1, {{0, 0}, {1, 0}});
  OwnedRuns placed;
  PlaceMotifsOnRuns(rows.list, order.runs, motif.list, {outer.list, {}}, placed.points, placed.runs);
  EXPECT_EQ(RoundedXYs(placed.points), (XYList{{50, 60}, {55, 60}}));
}

TEST(PlaceMotifAtAnchors, PutsAMovedCopyAfterEveryAnchor) {
  OwnedPoints points;
  su_CalcNode* first = AddPoint(points.list, 0, 0);
  AddPoint(points.list, 10, 0, kAnchorStitchType);
  su_CalcNode* last = AddPoint(points.list, 30, 0, kAnchorStitchType);
  OwnedSpans rows;
  rows.Add(first, last);
  OwnedPoints motif{{0, 0}, {1, 2}};
  PlaceMotifAtAnchors(points.list, rows.list, motif.list);
  EXPECT_EQ(RoundedXYs(points.list), (XYList{{0, 0}, {10, 0}, {10, 0}, {11, 2}, {30, 0}, {30, 0}, {31, 2}}));
  EXPECT_EQ(rows.At(0).last, points.list.tail);
}

}  // namespace
}  // namespace kuv::regionfill
