#include "kuv/geometry/fills/fill_point_groups.h"

#include <gtest/gtest.h>

#include <vector>

#include "kuv/geometry/points/point_list_bounds.h"
#include "kuv/geometry/tests/geometry_test_util.h"

namespace kuv {
namespace {

// A record named by its x; y, marker, block serial and link serial as given.
tagStitch_Fill Rec(double x, int block, BYTE marker = 0, int link = 0, double y = 0) {
  tagStitch_Fill r;
  r.x = x;
  r.y = y;
  r.blockSerial = block;
  r.lineMarker = marker;
  r.linkSerial = link;
  return r;
}

std::vector<double> Xs(const StitchFillList& list) {
  std::vector<double> xs;
  for (const tagStitch_Fill& r : list) xs.push_back(r.x);
  return xs;
}

StitchFillList ListOf(std::initializer_list<tagStitch_Fill> records) {
  StitchFillList list;
  for (const tagStitch_Fill& r : records) list.AddTail(r);
  return list;
}

TEST(ReorderFillPointGroups, DropsUngroupedRecordsTrailingAGroupedUnmarkedOne) {
  StitchFillList list = ListOf({Rec(1, 1), Rec(2, -1), Rec(3, -1), Rec(4, 2, 90), Rec(5, -1), Rec(6, -1, 91),
                                Rec(7, 3), Rec(8, 0)});
  ReorderFillPointGroups(list);
  // After 1 (unmarked, block 1) both ungrouped records go; after 4 (marked) the ungrouped one stays; after 7 a
  // record of block 0 is no ungrouped record.
  EXPECT_EQ(Xs(list), (std::vector<double>{1, 4, 5, 6, 7, 8}));
}

TEST(ReorderFillPointGroups, NeverReordersGroupsOfFewerThanThree) {
  StitchFillList list = ListOf({Rec(0, -1, 91), Rec(1, 2, 90, 7), Rec(2, 2, 0, 7)});
  ReorderFillPointGroups(list);
  EXPECT_EQ(Xs(list), (std::vector<double>{0, 1, 2}));
}

// Block 2: three segment ends, then two unmarked records; first and last share the link serial.
StitchFillList Group(double before_y, double markedY) {
  return ListOf({Rec(0, -1, 91, 0, before_y), Rec(1, 2, 90, 5), Rec(2, 2, 91, 0), Rec(3, 2, 90, 0, markedY),
                 Rec(4, 2, 0, 0), Rec(5, 2, 0, 5), Rec(9, -1, 91)});
}

TEST(ReorderFillPointGroups, ReversesAQualifyingGroup) {
  StitchFillList list = Group(10, 0);
  ReorderFillPointGroups(list);
  EXPECT_EQ(Xs(list), (std::vector<double>{0, 5, 4, 3, 2, 1, 9}));
}

TEST(ReorderFillPointGroups, TurnsTheGroupToItsFirstUnmarkedRecordNextToTheLineBefore) {
  // A marked record from index 2 on lies on the y of the record before the group.
  StitchFillList list = Group(10, 10.005);
  ReorderFillPointGroups(list);
  EXPECT_EQ(Xs(list), (std::vector<double>{0, 4, 5, 1, 2, 3, 9}));
}

TEST(ReorderFillPointGroups, LeavesGroupsThatDoNotQualify) {
  // Too few records after the first unmarked one.
  StitchFillList shortTail = ListOf({Rec(1, 2, 90, 5), Rec(2, 2, 91), Rec(3, 2, 90), Rec(4, 2, 0, 5)});
  ReorderFillPointGroups(shortTail);
  EXPECT_EQ(Xs(shortTail), (std::vector<double>{1, 2, 3, 4}));
  // Different link serials at the ends.
  StitchFillList keys = ListOf({Rec(1, 2, 90, 5), Rec(2, 2, 91), Rec(3, 2, 90), Rec(4, 2), Rec(5, 2, 0, 6)});
  ReorderFillPointGroups(keys);
  EXPECT_EQ(Xs(keys), (std::vector<double>{1, 2, 3, 4, 5}));
  // An unmarked first record and a marked last record.
  StitchFillList ends = ListOf({Rec(1, 2, 0, 5), Rec(2, 2, 91), Rec(3, 2, 90), Rec(4, 2), Rec(5, 2, 90, 5)});
  ReorderFillPointGroups(ends);
  EXPECT_EQ(Xs(ends), (std::vector<double>{1, 2, 3, 4, 5}));
}

TEST(PointListBounds, GivesTheExtremesOrZerosForNoPoints) {
  double maxY = 1, maxX = 1, minX = 1, minY = 1;
  PointListBounds(DesignPointList(), maxY, maxX, minX, minY);
  EXPECT_EQ(maxY, 0);
  EXPECT_EQ(maxX, 0);
  EXPECT_EQ(minX, 0);
  EXPECT_EQ(minY, 0);
  PointListBounds(test::Polyline({{3, -2}, {-1, 7}, {5, 4}}), maxY, maxX, minX, minY);
  EXPECT_EQ(maxY, 7);
  EXPECT_EQ(maxX, 5);
  EXPECT_EQ(minX, -1);
  EXPECT_EQ(minY, -2);
}

}  // namespace
}  // namespace kuv
