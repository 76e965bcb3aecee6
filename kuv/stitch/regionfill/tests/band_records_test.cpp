#include "kuv/stitch/regionfill/band_records.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kuv::regionfill {
namespace {

constexpr BYTE kFlocking = 1, kFlat = 2;

// A tree written as its rectangles' indexes joined by '+', its link tree in brackets in front and its children
// in braces behind.
std::string Describe(const tagChongKongFillParm& record, const std::vector<RECT>& rects) {
  std::string text;
  if (record.link) text += "(" + Describe(*record.link, rects) + ")";
  bool first = true;
  for (const RECT* rect : record.rects) {
    text += (first ? "" : "+") + std::to_string(rect - rects.data());
    first = false;
  }
  if (!record.children.empty()) {
    text += "{";
    for (size_t i = 0; i < record.children.size(); ++i) {
      EXPECT_EQ(record.children[i]->parent, &record);
      text += (i ? "," : "") + Describe(*record.children[i], rects);
    }
    text += "}";
  }
  return text;
}

std::vector<std::string> Build(BYTE mode, const std::vector<RECT>& rects, double minimumHeight = 5) {
  ChongKongFillParmArray records;
  BuildChongKongFillParms(mode, rects.data(), int(rects.size()), records, minimumHeight);
  std::vector<std::string> trees;
  for (const auto& record : records) trees.push_back(Describe(*record, rects));
  return trees;
}

using Trees = std::vector<std::string>;

TEST(BuildChongKongFillParms, OneRectangleIsOneRecordAndOneRectanglePerBandIsOneColumn) {
  const std::vector<RECT> one{{0, 0, 10, 10}};
  ChongKongFillParmArray records;
  BuildChongKongFillParms(kFlat, one.data(), 1, records, 5);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0]->top, 0);
  EXPECT_EQ(records[0]->bottom, 10);
  EXPECT_EQ(Build(kFlat, {{0, 0, 10, 10}, {2, 10, 12, 20}, {5, 20, 8, 24}}), Trees{"0+1+2"});
}

TEST(BuildChongKongFillParms, TwoLegsBelowBecomeTwoChildrenLeftToRight) {
  const std::vector<RECT> legs{{0, 0, 30, 10}, {0, 10, 10, 20}, {20, 10, 30, 20}, {0, 20, 10, 30}};
  EXPECT_EQ(Build(kFlat, legs), Trees{"0{1+3,2}"});
  EXPECT_EQ(Build(kFlocking, legs), Trees{"0{1+3,2}"});
}

TEST(BuildChongKongFillParms, ArmsOverAStemJoinInFlatModeAndStayApartInFlocking) {
  const std::vector<RECT> arms{{0, 0, 10, 10}, {20, 0, 30, 10}, {0, 10, 30, 20}};
  EXPECT_EQ(Build(kFlat, arms), Trees{"0{(1)2}"});
  EXPECT_EQ(Build(kFlocking, arms), (Trees{"0+2", "1"}));
}

TEST(BuildChongKongFillParms, ArmsTwoBandsHighLeaveTheRightArmInTwoPiecesInFlatMode) {
  const std::vector<RECT> arms{{0, 0, 10, 10},  {20, 0, 30, 10}, {0, 10, 10, 20},
                               {20, 10, 30, 20}, {0, 20, 30, 30}};
  EXPECT_EQ(Build(kFlat, arms), (Trees{"0+2{(3)4}", "1"}));
}

TEST(BuildChongKongFillParms, EveryArmOfManyOverOneStemIsKept) {
  // The second arm's link would have given way to the third; it now leads into the third instead.
  const std::vector<RECT> arms{{0, 0, 10, 10}, {20, 0, 30, 10}, {40, 0, 50, 10}, {0, 10, 50, 20}};
  EXPECT_EQ(Build(kFlat, arms), Trees{"0{((1)2)3}"});
}

TEST(BuildChongKongFillParms, ALoneSliverLowerThanTheMinimumGoesUnlessItIsFirst) {
  const std::vector<RECT> sliverLast{{0, 0, 10, 20}, {40, 30, 50, 33}};
  EXPECT_EQ(Build(kFlat, sliverLast), Trees{"0"});
  const std::vector<RECT> sliverFirst{{40, 0, 50, 3}, {0, 10, 10, 30}};
  EXPECT_EQ(Build(kFlat, sliverFirst), (Trees{"0", "1"}));
}

TEST(BuildChongKongFillParms, RectanglesTouchingOnlyAtAnEndAreConnected) {
  EXPECT_EQ(Build(kFlat, {{0, 0, 10, 10}, {10, 10, 20, 20}}), Trees{"0+1"});
  EXPECT_EQ(Build(kFlat, {{0, 0, 10, 10}, {11, 10, 20, 20}}), (Trees{"0", "1"}));
}

}  // namespace
}  // namespace kuv::regionfill
