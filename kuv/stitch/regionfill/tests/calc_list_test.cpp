#include "kuv/stitch/regionfill/calc_list.h"

#include <gtest/gtest.h>

#include "kuv/stitch/regionfill/calc_span.h"
#include "kuv/stitch/regionfill/fill_block.h"
#include "kuv/stitch/regionfill/fill_order.h"
#include "kuv/stitch/regionfill/tests/point_list_test_util.h"

namespace kuv::regionfill {
namespace {

using test::OwnedPoints;
using test::XYList;
using test::XYs;

TEST(CalcList, InsertionsAndRemovalsKeepTheLinksAndClearTheIndex) {
  OwnedPoints points{{1, 0}, {3, 0}};
  su_CalcList& list = points.list;
  su_CalcPoint two = CalcPointAt(2, 0);
  su_CalcPoint zero = CalcPointAt(0, 0);
  su_CalcPoint four = CalcPointAt(4, 0);

  CalcListBuildIndex(list);
  InsertPointCopyAfter(list.head, list, two);
  EXPECT_EQ(list.indexValid, 0);
  InsertPointCopyBefore(list.head, list, zero);  // becomes the head
  InsertPointCopyAfter(list.tail, list, four);   // becomes the tail
  EXPECT_EQ(XYs(list), (XYList{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}));
  EXPECT_EQ(list.count, 5);
  EXPECT_EQ(list.head->prev, nullptr);
  EXPECT_EQ(list.tail->prev->next, list.tail);

  CalcListBuildIndex(list);
  EXPECT_EQ(CalcListInsertAfter(nullptr, list, &two), nullptr);  // inserts nothing, still clears the index
  EXPECT_EQ(list.indexValid, 0);
  EXPECT_EQ(CalcListInsertBefore(nullptr, list, &two), nullptr);
  EXPECT_EQ(CalcListRemoveAt(nullptr, list), nullptr);
  EXPECT_EQ(list.count, 5);

  su_CalcPoint* middle = PointOf(list.head->next->next);
  EXPECT_EQ(CalcListRemoveAt(list.head->next->next, list), middle);  // the data comes back, not freed
  delete middle;
  su_CalcPoint* last = static_cast<su_CalcPoint*>(CalcListTail(list));
  EXPECT_EQ(CalcListRemoveTail(list), last);
  delete last;
  EXPECT_EQ(XYs(list), (XYList{{0, 0}, {1, 0}, {3, 0}}));
  EXPECT_EQ(list.tail->next, nullptr);
  EXPECT_EQ(CalcListNext(list.tail), nullptr);
  EXPECT_EQ(CalcListNext(nullptr), nullptr);
}

TEST(CalcList, RemovingTheLastNodeEmptiesTheList) {
  su_CalcList list;
  int value = 7;
  CalcListAddTail(list, &value);
  EXPECT_EQ(CalcListRemoveTail(list), &value);
  EXPECT_EQ(list.head, nullptr);
  EXPECT_EQ(list.tail, nullptr);
  EXPECT_EQ(list.count, 0);
  EXPECT_EQ(CalcListRemoveTail(list), nullptr);
  EXPECT_EQ(CalcListTail(list), nullptr);
}

TEST(CalcListBuildIndex, NodeWithoutDataLeavesItsEntryEmptyAndLaterNodesKeepTheirPlaces) {
  int a = 0, c = 2, d = 3;
  su_CalcList list;
  CalcListAddTail(list, &a);
  su_CalcNode* empty = CalcListAddTail(list, nullptr);
  su_CalcNode* third = CalcListAddTail(list, &c);
  su_CalcNode* fourth = CalcListAddTail(list, &d);
  empty->index = 99;

  CalcListBuildIndex(list);
  EXPECT_EQ(list.indexValid, 1);
  EXPECT_EQ(CalcListAt(list, 0), list.head);
  EXPECT_EQ(CalcListAt(list, 1), nullptr);
  EXPECT_EQ(empty->index, 99);
  EXPECT_EQ(CalcListAt(list, 2), third);
  EXPECT_EQ(third->index, 2);
  EXPECT_EQ(CalcListAt(list, 3), fourth);
  EXPECT_EQ(fourth->index, 3);
  EXPECT_EQ(CalcListAt(list, 4), nullptr);
  EXPECT_EQ(CalcListAt(list, -1), nullptr);

  CalcListAddTail(list, &a);
  EXPECT_EQ(CalcListAt(list, 0), nullptr);  // the index is stale until it is built again
  CalcListRemoveAll(list);
  EXPECT_NE(list.index, nullptr);  // clears keep the array
  CalcListDestroy(list);
  EXPECT_EQ(list.index, nullptr);
}

TEST(FillBlock, InitClearsListsAndPointsAndDeleteFreesEveryBlock) {
  su_CalcList blocks;
  auto* block = new su_FillBlock;
  int cell = 1;
  CalcListAddTail(block->above, &cell);
  CalcListBuildIndex(block->above);
  block->midFirst = CalcPointAt(5, 6);
  block->midFirst.pointFlag = 3;
  block->midFirst.contourIndex = 4;
  InitFillBlock(*block);
  EXPECT_EQ(block->above.head, nullptr);
  EXPECT_EQ(block->above.index, nullptr);
  EXPECT_EQ(block->midFirst.x, 0);
  EXPECT_EQ(block->midFirst.pointFlag, 0);
  EXPECT_EQ(block->midFirst.contourIndex, 4);  // the builder's business

  CalcListAddTail(block->below, &cell);
  CalcListAddTail(blocks, block);
  CalcListAddTail(blocks, new su_FillBlock);
  DeleteFillBlocks(blocks);  // the sanitizer builds see the blocks and their nodes go
  EXPECT_EQ(blocks.count, 0);
  EXPECT_EQ(blocks.head, nullptr);
}

TEST(FillOrder, DeleteFreesItemsAndTravelNodesButNotTravelPoints) {
  su_CalcList items;
  su_CalcPoint travelPoint = CalcPointAt(1, 1);  // owned elsewhere
  auto* item = new su_FillOrderItem;
  CalcListAddTail(item->travel, &travelPoint);
  CalcListBuildIndex(item->travel);
  CalcListAddTail(items, item);
  CalcListBuildIndex(items);
  DeleteFillOrderItems(items);
  EXPECT_EQ(items.head, nullptr);
  EXPECT_EQ(items.count, 0);
  EXPECT_EQ(items.index, nullptr);
  EXPECT_EQ(items.indexValid, 0);
  EXPECT_EQ(travelPoint.x, 1);
}

}  // namespace
}  // namespace kuv::regionfill
