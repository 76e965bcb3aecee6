#include "kuv/stitch/regionfill/point_list_copies.h"

#include <gtest/gtest.h>

#include <memory>

#include "kuv/stitch/regionfill/tests/point_list_test_util.h"

namespace kuv::regionfill {
namespace {

using test::OwnedPoints;
using test::XYList;
using test::XYs;

TEST(CopyPointList, ReplacesTheDestinationWithIndependentFullCopies) {
  OwnedPoints source{{1, 2}, {3, 4}};
  su_CalcPoint& first = *GetFirst(source.list);
  first.pointFlag = 7;
  first.contourIndex = 2;
  first.link = source.list.tail;
  first.workF = 9;
  first.stitchValue = 300;
  OwnedPoints destination{{9, 9}, {8, 8}, {7, 7}};
  destination.list.indexValid = 1;

  EXPECT_EQ(CopyPointList(destination.list, source.list), 1);
  EXPECT_EQ(XYs(destination.list), (XYList{{1, 2}, {3, 4}}));
  EXPECT_EQ(destination.list.count, 2);
  EXPECT_EQ(destination.list.indexValid, 0);
  const su_CalcPoint& copy = *GetFirst(destination.list);
  EXPECT_NE(&copy, &first);
  EXPECT_EQ(copy.pointFlag, 7);
  EXPECT_EQ(copy.contourIndex, 2);
  EXPECT_EQ(copy.link, source.list.tail);
  EXPECT_EQ(copy.workF, 9);
  EXPECT_EQ(copy.stitchValue, 300);
  EXPECT_EQ(destination.list.tail->prev, destination.list.head);
}

TEST(CopyPointListInto, AtTheHeadTheCopiesStandBeforeTheOldHeadInSourceOrder) {
  OwnedPoints source{{1, 0}, {2, 0}, {3, 0}};
  OwnedPoints destination{{8, 0}, {9, 0}};
  su_CalcNode* first = nullptr;
  su_CalcNode* last = nullptr;
  CopyPointListInto(source.list, destination.list, &first, &last, 1);
  EXPECT_EQ(XYs(destination.list), (XYList{{1, 0}, {2, 0}, {3, 0}, {8, 0}, {9, 0}}));
  EXPECT_EQ(first, destination.list.head);
  EXPECT_EQ(last, destination.list.head->next->next);
  EXPECT_NE(PointOf(first), GetFirst(source.list));

  CopyPointListInto(source.list, destination.list, &first, &last, 0);
  EXPECT_EQ(destination.list.count, 8);
  EXPECT_EQ(PointOf(first)->x, 1);
  EXPECT_EQ(first->next->next, last);
  EXPECT_EQ(last, destination.list.tail);

  OwnedPoints empty;
  CopyPointListInto(empty.list, destination.list, &first, &last, 0);
  EXPECT_EQ(first, nullptr);
  EXPECT_EQ(last, nullptr);
}

TEST(CopyPointListUpTo, StopsAfterTheEndNodeOrCopiesAll) {
  OwnedPoints source{{1, 0}, {2, 0}, {3, 0}};
  OwnedPoints destination{{9, 9}};
  CopyPointListUpTo(destination.list, source.list, source.list.head->next);
  EXPECT_EQ(XYs(destination.list), (XYList{{1, 0}, {2, 0}}));
  OwnedPoints other{{5, 5}};
  CopyPointListUpTo(destination.list, source.list, other.list.head);
  EXPECT_EQ(destination.list.count, 3);
}

TEST(CopyIntList, CopiesTheCells) {
  su_CalcList source;
  INT a = 4, b = 5;
  CalcListAddTail(source, &a);
  CalcListAddTail(source, &b);
  su_CalcList destination;
  CalcListAddTail(destination, new INT(9));
  EXPECT_EQ(CopyIntList(destination, source), 1);
  ASSERT_EQ(destination.count, 2);
  EXPECT_EQ(*static_cast<INT*>(destination.head->data), 4);
  EXPECT_NE(destination.head->data, &a);
  EXPECT_EQ(*static_cast<INT*>(destination.tail->data), 5);
  CalcListDeleteAll<INT>(destination);
}

TEST(AppendFillPointsCopy, AppendsInEitherDirectionAfterWhatIsThere) {
  OwnedPoints source{{1, 0}, {2, 0}, {3, 0}};
  OwnedPoints target{{0, 0}};
  AppendFillPointsCopy(source.list, target.list, 1);
  AppendFillPointsCopy(source.list, target.list, 0);
  EXPECT_EQ(XYs(target.list), (XYList{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 0}, {2, 0}, {1, 0}}));
  EXPECT_EQ(target.list.count, 7);
  EXPECT_EQ(XYs(source.list).size(), 3u);
}

TEST(AppendFillPointsFrom, RunsRoundTheRingBackToTheStart) {
  OwnedPoints ring{{0, 0}, {1, 0}, {2, 0}, {3, 0}};
  OwnedPoints fromMiddle;
  AppendFillPointsFrom(ring.list, fromMiddle.list, ring.list.head->next->next);
  EXPECT_EQ(XYs(fromMiddle.list), (XYList{{2, 0}, {3, 0}, {0, 0}, {1, 0}, {2, 0}}));
  OwnedPoints fromHead;
  AppendFillPointsFrom(ring.list, fromHead.list, ring.list.head);
  EXPECT_EQ(XYs(fromHead.list), (XYList{{0, 0}, {1, 0}, {2, 0}, {3, 0}}));
}

TEST(CopyRingFromNode, AlwaysClosesOnTheStartPoint) {
  OwnedPoints ring{{0, 0}, {1, 0}, {2, 0}, {3, 0}};
  OwnedPoints fromHead;
  CopyRingFromNode(ring.list, ring.list.head, fromHead.list);
  EXPECT_EQ(XYs(fromHead.list), (XYList{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 0}}));
  OwnedPoints fromTail{{9, 9}};  // appended to
  CopyRingFromNode(ring.list, ring.list.tail, fromTail.list);
  EXPECT_EQ(XYs(fromTail.list), (XYList{{9, 9}, {3, 0}, {0, 0}, {1, 0}, {2, 0}, {3, 0}}));
}

// A 10 x 10 square, its corners and edge midpoints counter-clockwise from (0, 0), closed by repeating the head.
OwnedPoints* Square() {
  return new OwnedPoints{{0, 0}, {5, 0}, {10, 0}, {10, 5}, {10, 10}, {5, 10}, {0, 10}, {0, 5}, {0, 0}};
}

TEST(ShortestRingPath, TakesTheShorterWayToTheTarget) {
  std::unique_ptr<OwnedPoints> square(Square());
  const su_CalcNode* start = square->list.head->next;  // (5, 0)
  OwnedPoints output{{99, 99}};

  ShortestRingPath(square->list, start, output.list, 10, 5);  // forward: 10 against 30
  EXPECT_EQ(XYs(output.list), (XYList{{5, 0}, {10, 0}, {10, 5}}));

  ShortestRingPath(square->list, start, output.list, 0, 5);  // backward: 10 against 30
  EXPECT_EQ(XYs(output.list), (XYList{{5, 0}, {0, 0}, {0, 0}, {0, 5}}));

  ShortestRingPath(square->list, start, output.list, 5, 10);  // 20 either way: backward
  EXPECT_EQ(XYs(output.list), (XYList{{5, 0}, {0, 0}, {0, 0}, {0, 5}, {0, 10}, {5, 10}}));
}

TEST(ShortestRingPath, TargetOffTheRingGivesTheWholeSequence) {
  OwnedPoints ring{{0, 0}, {10, 0}, {10, 10}};
  OwnedPoints output;
  ShortestRingPath(ring.list, ring.list.head->next, output.list, 50, 50);
  // Both ways run to the end of the sequence and so are equally long: the backward one is taken.
  EXPECT_EQ(XYs(output.list), (XYList{{10, 0}, {0, 0}, {10, 10}, {10, 0}}));
  EXPECT_EQ(output.list.count, 4);
}

TEST(ShortestRingPath, EmptyRingOrNoStartChangesNothing) {
  OwnedPoints ring{{0, 0}, {10, 0}};
  OwnedPoints output{{7, 7}};
  ShortestRingPath(ring.list, nullptr, output.list, 10, 0);
  OwnedPoints empty;
  ShortestRingPath(empty.list, nullptr, output.list, 10, 0);
  EXPECT_EQ(XYs(output.list), (XYList{{7, 7}}));
}

TEST(ShortestRingPath, OutputMayBeTheRingItself) {
  std::unique_ptr<OwnedPoints> square(Square());
  ShortestRingPath(square->list, square->list.head->next, square->list, 10, 5);
  EXPECT_EQ(XYs(square->list), (XYList{{5, 0}, {10, 0}, {10, 5}}));
  EXPECT_EQ(square->list.count, 3);
}

}  // namespace
}  // namespace kuv::regionfill
