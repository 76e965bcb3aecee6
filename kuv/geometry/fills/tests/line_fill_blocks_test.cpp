#include "kuv/geometry/fills/line_fill_blocks.h"

#include <gtest/gtest.h>

#include <vector>

#include "kuv/geometry/tests/geometry_test_util.h"

namespace kuv {
namespace {

using test::BaseLine;
using test::Closed;

std::vector<int> LinesOf(const FillBlock& block) {
  std::vector<int> lines;
  for (const ScanLink* link : block.links) lines.push_back(link->first->line);
  return lines;
}

struct PlannedContour {
  PlannedContour(DesignPointList outline, double baseY, const tagStitch_Fill* previous = nullptr)
      : contour(std::move(outline)), pointers(test::PointersOf(contour)) {
    scan = FindSingleContourLinks(10, BaseLine(baseY), pointers);
    plan = BuildFillBlockPlan(previous, scan.links, records, &passInfo);
  }
  DesignPointList contour;
  std::vector<const tagsu_dPOINT*> pointers;
  ScanCrossings scan;
  StitchFillList records;
  FillPassInfo passInfo;
  BlockPlan plan;
};

TEST(LineFillBlocks, AConvexRegionIsOneTopBlockOfEveryLink) {
  const PlannedContour square(Closed({{0, 0}, {100, 0}, {100, 100}, {0, 100}}), 55);
  const BlockPlan& plan = square.plan;
  ASSERT_TRUE(plan.top);
  EXPECT_EQ(plan.blocks.size(), 1u);
  EXPECT_EQ(LinesOf(*plan.top), (std::vector<int>{-5, -4, -3, -2, -1, 0, 1, 2, 3, 4}));
  EXPECT_EQ(plan.top->serial, 1);
  EXPECT_EQ(plan.top->kind, kTopBlock);
  EXPECT_EQ(plan.top->lowerCount, 0);
  EXPECT_TRUE(plan.top->firstChildren.empty());
  EXPECT_TRUE(plan.top->secondChildren.empty());
  EXPECT_EQ(plan.linkCount, 10);
  for (std::size_t i = 0; i < plan.top->links.size(); ++i) {
    EXPECT_EQ(plan.top->links[i]->linkSerial, int(i) + 1);
    EXPECT_EQ(plan.top->links[i]->blockSerial, 1);
    EXPECT_TRUE(plan.top->links[i]->used);
  }
}

TEST(LineFillBlocks, AUShapeScannedAcrossItsOpeningSplitsIntoTwoChildren) {
  // Lines at y = 45 + 10 k: k = -4 .. -1 lie below the opening, k = 0 .. 5 cross both arms.
  const PlannedContour u(Closed({{0, 0}, {100, 0}, {100, 100}, {70, 100}, {70, 40}, {30, 40}, {30, 100}, {0, 100}}),
                         45);
  const FillBlock& top = *u.plan.top;
  EXPECT_EQ(LinesOf(top), (std::vector<int>{-4, -3, -2, -1}));
  EXPECT_TRUE(top.firstChildren.empty());
  ASSERT_EQ(top.secondChildren.size(), 2u);

  // The boundary walk linked the right arm first, so its link leads the row and its block comes first.
  const FillBlock& right = *top.secondChildren[0];
  const FillBlock& left = *top.secondChildren[1];
  EXPECT_EQ(LinesOf(right), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(LinesOf(left), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_DOUBLE_EQ(right.startLink->first->point.x, 70);
  EXPECT_DOUBLE_EQ(left.startLink->second->point.x, 30);
  EXPECT_EQ(right.kind, kSecondListBlock);
  EXPECT_EQ(left.kind, kSecondListBlock);
  EXPECT_EQ(right.startLink->sibling, 1);
  EXPECT_EQ(left.startLink->sibling, 2);
  ASSERT_TRUE(right.siblings);
  EXPECT_EQ(right.siblings, left.siblings);
  EXPECT_EQ(*right.siblings, std::vector<ScanLink*>{left.startLink});
  EXPECT_TRUE(right.firstChildren.empty() && right.secondChildren.empty());
  EXPECT_EQ(u.plan.blocks.size(), 3u);
  EXPECT_EQ(u.plan.linkCount, 16);
}

TEST(LineFillBlocks, WithAPreviousRecordTheTopBlockIsTheNearestLinkAlone) {
  tagStitch_Fill previous;
  previous.x = -10;
  previous.y = 56;
  const PlannedContour square(Closed({{0, 0}, {100, 0}, {100, 100}, {0, 100}}), 55, &previous);
  const FillBlock& top = *square.plan.top;
  EXPECT_EQ(LinesOf(top), std::vector<int>{0});
  ASSERT_EQ(top.firstChildren.size(), 1u);
  ASSERT_EQ(top.secondChildren.size(), 1u);
  EXPECT_EQ(LinesOf(*top.firstChildren[0]), (std::vector<int>{-5, -4, -3, -2, -1}));
  EXPECT_EQ(top.firstChildren[0]->kind, kFirstListBlock);
  EXPECT_EQ(LinesOf(*top.secondChildren[0]), (std::vector<int>{1, 2, 3, 4}));
}

TEST(LineFillBlocks, ThePreviousRecordIsComparedInTheUnrotatedFrame) {
  // Rotating the crossings back by 180 degrees about (50, 50) swaps the bottom and the top lines.
  tagStitch_Fill previous;
  previous.x = 50;
  previous.y = 94;
  const DesignPointList square = Closed({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
  const auto pointers = test::PointersOf(square);
  ScanCrossings scan = FindSingleContourLinks(10, BaseLine(55), pointers);
  StitchFillList records;
  FillPassInfo rotated;
  rotated.rotated = 1;
  rotated.angle = 180;
  rotated.centreX = rotated.centreY = 50;
  const BlockPlan plan = BuildFillBlockPlan(&previous, scan.links, records, &rotated);
  EXPECT_EQ(LinesOf(*plan.top), std::vector<int>{-5});
}

TEST(LineFillBlocks, NoLinksGiveNoPlan) {
  std::vector<ScanLink*> none;
  StitchFillList records;
  const BlockPlan plan = BuildFillBlockPlan(nullptr, none, records, nullptr);
  EXPECT_FALSE(plan.top);
  PlanFillBlocks(nullptr, none, records, nullptr);
  EXPECT_TRUE(records.IsEmpty());
}

}  // namespace
}  // namespace kuv
