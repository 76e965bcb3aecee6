#include "kuv/stitch/regionfill/span_operations.h"

#include <gtest/gtest.h>

#include "kuv/stitch/regionfill/tests/point_list_test_util.h"

namespace kuv::regionfill {
namespace {

using test::NodeAt;
using test::OwnedPoints;
using test::XYList;
using test::XYs;

TEST(SpanCopies, CopySpanSetRebuildsSpansOverTheCopies) {
  OwnedPoints points{{0, 0}, {1, 0}, {2, 0}, {5, 0}, {6, 0}};
  su_CalcList spans;
  su_CalcSpan first{NodeAt(points.list, 0), NodeAt(points.list, 2), 1, 7, 3};
  su_CalcSpan second{NodeAt(points.list, 3), NodeAt(points.list, 4), 0, 8, 0};
  CalcListAddTail(spans, &first);
  CalcListAddTail(spans, &second);

  OwnedPoints copies{{9, 9}};
  su_CalcList copiedSpans;
  EXPECT_EQ(CopySpanSet(points.list, spans, copies.list, copiedSpans), 1);
  EXPECT_EQ(XYs(copies.list), XYs(points.list));
  ASSERT_EQ(copiedSpans.count, 2);
  const auto& copy = *static_cast<su_CalcSpan*>(copiedSpans.head->data);
  EXPECT_EQ(copy.first, copies.list.head);
  EXPECT_EQ(copy.last, NodeAt(copies.list, 2));
  EXPECT_EQ(copy.flag, 1);
  EXPECT_EQ(copy.index, 7);
  EXPECT_EQ(copy.extra, 3);
  EXPECT_EQ(static_cast<su_CalcSpan*>(copiedSpans.tail->data)->first, NodeAt(copies.list, 3));

  OwnedPoints none;
  EXPECT_EQ(CopySpanSet(none.list, spans, copies.list, copiedSpans), 0);
  EXPECT_EQ(copies.list.count, 0);
  EXPECT_EQ(copiedSpans.count, 0);
  CalcListRemoveAll(spans);
}

// A row from (0, 0) to (10, 0) in a shared list, with two stale interior points and one point after it; the
// refined row has points at 0, 4, 8 and 10.
class SpliceFixture : public testing::Test {
 protected:
  SpliceFixture() {
    span.first = shared.list.head;
    span.last = NodeAt(shared.list, 3);
    GetFirst(refined.list)->lineIndex = 7;
  }
  void AddCrossing(double x, INT position) {
    su_CalcPoint crossing = CalcPointAt(x, 0);
    crossing.position = position;
    crossing.link = shared.list.tail;  // stale
    AppendPointCopy(crossings.list, crossing);
  }
  const su_CalcPoint& Crossing(int i) { return *PointOf(NodeAt(crossings.list, i)); }

  OwnedPoints shared{{0, 0}, {3, 0}, {6, 0}, {10, 0}, {20, 0}};
  OwnedPoints refined{{0, 0}, {4, 0}, {8, 0}, {10, 0}};
  OwnedPoints crossings;
  su_CalcSpan span;
};

TEST_F(SpliceFixture, CrossingsGoInAfterTheirAnchorsAndLinkToTheSharedList) {
  AddCrossing(5, 1);
  AddCrossing(6, 1);  // same anchor: after the crossing before it
  AddCrossing(9, 2);
  EXPECT_EQ(ReplaceSpanInterior(refined.list, crossings.list, span, span.last, shared.list), 1);

  EXPECT_EQ(XYs(refined.list), (XYList{{0, 0}, {4, 0}, {5, 0}, {6, 0}, {8, 0}, {9, 0}, {10, 0}}));
  EXPECT_EQ(XYs(shared.list), (XYList{{0, 0}, {4, 0}, {5, 0}, {6, 0}, {8, 0}, {9, 0}, {10, 0}, {20, 0}}));
  EXPECT_EQ(GetFirst(shared.list)->lineIndex, 7);  // the end takes the refined end point
  EXPECT_EQ(Crossing(0).position, 2);              // positions in the refined list
  EXPECT_EQ(Crossing(1).position, 3);
  EXPECT_EQ(Crossing(2).position, 5);
  EXPECT_EQ(Crossing(0).link, NodeAt(shared.list, 2));
  EXPECT_EQ(Crossing(1).link, NodeAt(shared.list, 3));
  EXPECT_EQ(Crossing(2).link, NodeAt(shared.list, 5));
  EXPECT_EQ(PointOf(refined.list.head)->link, shared.list.head);
  EXPECT_EQ(PointOf(refined.list.tail)->link, NodeAt(shared.list, 6));
  EXPECT_EQ(PointOf(NodeAt(refined.list, 4))->link, NodeAt(shared.list, 4));
  EXPECT_EQ(PointOf(NodeAt(shared.list, 4))->link, NodeAt(shared.list, 4));
}

TEST_F(SpliceFixture, CrossingWithoutAnchorIsPassedOver) {
  AddCrossing(5, 1);
  AddCrossing(99, 12);  // names no refined point
  AddCrossing(9, 2);
  ReplaceSpanInterior(refined.list, crossings.list, span, span.last, shared.list);
  EXPECT_EQ(XYs(shared.list), (XYList{{0, 0}, {4, 0}, {5, 0}, {8, 0}, {9, 0}, {10, 0}, {20, 0}}));
  EXPECT_EQ(Crossing(1).link, nullptr);
  EXPECT_EQ(Crossing(1).position, 12);
  EXPECT_EQ(Crossing(2).position, 4);  // counts only the crossings put in before it
  EXPECT_EQ(Crossing(2).link, NodeAt(shared.list, 4));
}

TEST_F(SpliceFixture, AOnePointSpanKeepsThePointsAfterIt) {
  span.last = span.first;
  OwnedPoints single{{1, 1}};
  ReplaceSpanInterior(single.list, crossings.list, span, span.last, shared.list);
  EXPECT_EQ(XYs(shared.list), (XYList{{1, 1}, {3, 0}, {6, 0}, {10, 0}, {20, 0}}));
}

TEST(SortSpanPoints, SortsRowInteriorsAlongTheirMainAxisOnly) {
  OwnedPoints points{{0, 0}, {7, 1}, {3, 2}, {5, 3}, {10, 0}, {0, 9}, {0, 1}, {0, 5}, {0, 0}};
  PointOf(NodeAt(points.list, 1))->lineIndex = 1;  // fields stay with their nodes
  su_StitchRun across{NodeAt(points.list, 0), NodeAt(points.list, 4), kRunRow};
  su_StitchRun down{NodeAt(points.list, 5), NodeAt(points.list, 8), kRunRow};
  su_StitchRun travel{NodeAt(points.list, 1), NodeAt(points.list, 3), kRunTravel};
  su_CalcList runs;
  CalcListAddTail(runs, &across);
  CalcListAddTail(runs, &down);
  EXPECT_EQ(SortSpanPoints(runs), 0);
  EXPECT_EQ(XYs(points.list), (XYList{{0, 0}, {3, 2}, {5, 3}, {7, 1}, {10, 0}, {0, 9}, {0, 5}, {0, 1}, {0, 0}}));
  EXPECT_EQ(PointOf(NodeAt(points.list, 1))->lineIndex, 1);

  CalcListRemoveAll(runs);
  CalcListAddTail(runs, &travel);
  PointOf(NodeAt(points.list, 2))->x = 0;
  SortSpanPoints(runs);  // not a row: untouched
  EXPECT_EQ(PointOf(NodeAt(points.list, 2))->x, 0);
  CalcListRemoveAll(runs);
}

}  // namespace
}  // namespace kuv::regionfill
