#include "kuv/geometry/fills/line_fill_walk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "kuv/geometry/tests/geometry_test_util.h"

namespace kuv {
namespace {

using test::BaseLine;
using test::Closed;

// Sets the fill's shared state for one test and clears it afterwards.
class SharedFillState {
 public:
  SharedFillState(BYTE mode, double spacing) {
    LineFillState& shared = LineFillShared();
    shared.mode = mode;
    shared.lineSpacing = spacing;
    shared.turningPoints = 0;
  }
  ~SharedFillState() { LineFillShared() = LineFillState(); }
};

struct FilledContour {
  FilledContour(DesignPointList outline, double baseY)
      : contour(std::move(outline)), pointers(test::PointersOf(contour)) {
    scan = FindSingleContourLinks(10, BaseLine(baseY), pointers);
  }
  std::vector<tagStitch_Fill> Fill(const tagStitch_Fill* previous = nullptr) {
    PlanFillBlocks(previous, scan.links, records, &passInfo);
    return test::Items(records);
  }
  DesignPointList contour;
  std::vector<const tagsu_dPOINT*> pointers;
  ScanCrossings scan;
  StitchFillList records;
  FillPassInfo passInfo;
};

DesignPointList Square() { return Closed({{0, 0}, {100, 0}, {100, 100}, {0, 100}}); }

// +1 when the segment starting at records[i] runs towards +x, -1 towards -x.
int SegmentDirection(const std::vector<tagStitch_Fill>& records, std::size_t i) {
  EXPECT_EQ(records[i].lineMarker, kLineMarkerStart);
  EXPECT_EQ(records[i + 1].lineMarker, kLineMarkerEnd);
  return records[i + 1].x > records[i].x ? 1 : -1;
}

TEST(LineFillWalk, AConvexRegionInMode0AlternatesAndEndsWithoutRunPoints) {
  SharedFillState state(0, 10);
  FilledContour square(Square(), 55);
  const std::vector<tagStitch_Fill> records = square.Fill();
  ASSERT_EQ(records.size(), 20u);
  for (std::size_t i = 0; i < records.size(); i += 2) {
    EXPECT_EQ(records[i].kind, kFillSegmentEnd);
    EXPECT_EQ(records[i].line, records[i + 1].line);
    EXPECT_EQ(records[i].line, int(i / 2) - 5);  // from the first line up
    EXPECT_EQ(records[i].order, int(i / 2) + 1);
    EXPECT_EQ(records[i].blockSerial, 1);
    EXPECT_EQ(SegmentDirection(records, i), i % 4 == 0 ? 1 : -1);
  }
  EXPECT_EQ(records[0].position, 1);
  EXPECT_EQ(records[1].position, 2);
  EXPECT_EQ(records[0].linkSerial, 1);
  EXPECT_TRUE(square.passInfo.turningPoints.empty());
}

TEST(LineFillWalk, Mode10RunsEverySegmentTheSameWay) {
  SharedFillState state(10, 10);
  FilledContour square(Square(), 55);
  const std::vector<tagStitch_Fill> records = square.Fill();
  ASSERT_EQ(records.size(), 20u);
  for (std::size_t i = 0; i < records.size(); i += 2) EXPECT_EQ(SegmentDirection(records, i), 1);
}

TEST(LineFillWalk, ARunBackwardsThroughOneLinkIsOneTurningPointAtItsMiddle) {
  SharedFillState state(0, 10);
  FilledContour strip(Closed({{0, 0}, {100, 0}, {100, 8}, {0, 8}}), 5);
  ASSERT_EQ(strip.scan.links.size(), 1u);
  BlockPlan plan = BuildFillBlockPlan(nullptr, strip.scan.links, strip.records, &strip.passInfo);
  RunThroughBlock(plan, *plan.top, 1);

  const std::vector<tagStitch_Fill> records = test::Items(strip.records);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].kind, kFillRunPoint);
  EXPECT_DOUBLE_EQ(records[0].x, 50);
  EXPECT_DOUBLE_EQ(records[0].y, 5);
  EXPECT_EQ(records[0].line, 0);
  EXPECT_EQ(records[0].order, 1);  // the first turning point of the pass
  EXPECT_EQ(LineFillShared().turningPoints, 1);
  ASSERT_EQ(strip.passInfo.turningPoints.size(), 1u);
  EXPECT_EQ(strip.passInfo.turningLinks[0], plan.top->links[0]);
}

TEST(LineFillWalk, TheTopBlocksFirstChildListIsWrittenBeforeItsOwnSegments) {
  SharedFillState state(0, 10);
  tagStitch_Fill previous;
  previous.x = -10;
  previous.y = 56;
  FilledContour square(Square(), 55);
  const std::vector<tagStitch_Fill> records = square.Fill(&previous);

  // Serials: 1 the top block (line 0), 2 its first child (lines -5 .. -1), 3 its second child (lines 1 .. 4).
  const auto firstOf = [&](int serial) {
    return std::find_if(records.begin(), records.end(),
                        [&](const tagStitch_Fill& r) { return r.blockSerial == serial; });
  };
  const auto lastOf = [&](int serial) {
    return std::find_if(records.rbegin(), records.rend(),
                        [&](const tagStitch_Fill& r) { return r.blockSerial == serial; });
  };
  ASSERT_NE(firstOf(1), records.end());
  EXPECT_EQ(records.front().blockSerial, 2);
  EXPECT_LE(lastOf(2).base(), firstOf(1));
  EXPECT_LE(lastOf(1).base(), firstOf(3));

  // The child is written from its last line down, then run back up through its links' middles.
  EXPECT_EQ(records[0].line, -1);
  EXPECT_EQ(records[8].line, -5);
  const auto runPoints =
      std::count_if(records.begin(), records.end(), [](const tagStitch_Fill& r) { return r.kind == kFillRunPoint; });
  EXPECT_EQ(runPoints, 5);
  EXPECT_EQ(records[10].kind, kFillRunPoint);
  EXPECT_EQ(records[10].line, -5);
  EXPECT_EQ(records[14].line, -1);
  EXPECT_EQ(firstOf(1)->line, 0);
}

TEST(LineFillWalk, TheUShapesArmsAreReachedByARunBackThroughTheFirstArm) {
  SharedFillState state(0, 10);
  FilledContour u(Closed({{0, 0}, {100, 0}, {100, 100}, {70, 100}, {70, 40}, {30, 40}, {30, 100}, {0, 100}}), 45);
  const std::vector<tagStitch_Fill> records = u.Fill();
  std::vector<int> serials;
  for (const tagStitch_Fill& r : records) {
    if (serials.empty() || serials.back() != r.blockSerial) serials.push_back(r.blockSerial);
  }
  EXPECT_EQ(serials, (std::vector<int>{1, 2, 3}));
  const auto runPoints =
      std::count_if(records.begin(), records.end(), [](const tagStitch_Fill& r) { return r.kind == kFillRunPoint; });
  EXPECT_EQ(runPoints, 6);  // back down the first arm
}

// Two links on lines 0 and 1 whose second is wider than the link of the last turning point.
class RunEndAdjustment : public ::testing::Test {
 protected:
  void SetUp() override {
    const double xs[3][2] = {{-150, 150}, {-200, 200}, {-101, -99}};
    for (int i = 0; i < 3; ++i) {
      for (int end = 0; end < 2; ++end) {
        ScanNode& node = nodes[i][end];
        node.point.x = xs[i][end];
        node.point.y = i == 2 ? 0 : 10 * i;
        node.line = i == 2 ? -1 : i;
      }
      links[i].first = &nodes[i][0];
      links[i].second = &nodes[i][1];
    }
    block.links = {&links[0], &links[1]};
    block.startLink = &links[0];
    plan.records = &records;
    plan.passInfo = &passInfo;

    tagStitch_Fill last;
    last.x = -100;
    last.y = 0;
    records.AddTail(last);
    tagsu_dPOINT turn;
    turn.x = -100;
    turn.y = 0;
    passInfo.turningPoints.push_back(turn);
    passInfo.turningLinks.push_back(&links[2]);
  }

  ScanNode nodes[3][2];
  ScanLink links[3];
  FillBlock block;
  StitchFillList records;
  FillPassInfo passInfo;
  BlockPlan plan;
};

TEST_F(RunEndAdjustment, AnOutputXOfMinus100IsApplied) {
  SharedFillState state(0, 10);
  const std::optional<double> x = AdjustRunEnd(1, plan, block);
  ASSERT_TRUE(x.has_value());
  EXPECT_EQ(*x, -100);

  RunThroughBlock(plan, block, 0);
  const std::vector<tagStitch_Fill> written = test::Items(records);
  ASSERT_EQ(written.size(), 3u);
  EXPECT_EQ(written[1].x, 0);     // the middle of link 0
  EXPECT_EQ(written[2].x, -100);  // the adjusted run point of link 1
  EXPECT_EQ(written[2].order, 1);
}

TEST_F(RunEndAdjustment, ALinkInsideTheTurningLinkMovesTheLastRecordInstead) {
  nodes[2][0].point.x = -300;
  nodes[2][1].point.x = 300;
  EXPECT_FALSE(AdjustRunEnd(1, plan, block).has_value());
  EXPECT_EQ(records.GetTail().x, 0);  // onto the middle of link 1
}

TEST_F(RunEndAdjustment, NothingHappensAwayFromTheLastTurningPointOrBeyondTheLinks) {
  EXPECT_FALSE(AdjustRunEnd(2, plan, block).has_value());
  records.GetTail().y = 0.02;
  EXPECT_FALSE(AdjustRunEnd(1, plan, block).has_value());
  EXPECT_EQ(records.GetTail().x, -100);
}

}  // namespace
}  // namespace kuv

namespace kuv {
namespace {

TEST(LineFillWalk, ARegionWithAHoleIsWalkedRoundTheHole) {
  SharedFillState state(0, 10);
  const DesignPointList outer = Closed({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
  const DesignPointList hole = Closed({{40, 40}, {60, 40}, {60, 60}, {40, 60}});
  const std::vector<const DesignPointList*> contours{&outer, &hole};
  ScanCrossings scan = FindContourSetLinks(10, BaseLine(55), contours);
  StitchFillList list;
  FillPassInfo passInfo;
  BlockPlan plan = BuildFillBlockPlan(nullptr, scan.links, list, &passInfo);

  // Before the hole (1); its smaller-x side (2, second list); beyond it (3, second list of 2); its larger-x side
  // (4, first list of 3, grown towards smaller lines).
  const FillBlock& top = *plan.top;
  ASSERT_EQ(top.secondChildren.size(), 1u);
  const FillBlock& left = *top.secondChildren[0];
  ASSERT_EQ(left.secondChildren.size(), 1u);
  const FillBlock& beyond = *left.secondChildren[0];
  ASSERT_EQ(beyond.firstChildren.size(), 1u);
  const FillBlock& right = *beyond.firstChildren[0];
  EXPECT_EQ(top.links.size(), 4u);
  EXPECT_DOUBLE_EQ(left.links[0]->second->point.x, 40);
  EXPECT_EQ(beyond.links.size(), 4u);
  EXPECT_DOUBLE_EQ(right.links[0]->first->point.x, 60);
  EXPECT_EQ(right.startLink, right.links.back());

  VisitFillBlock(plan, *plan.top, 2, 0, nullptr);
  const std::vector<tagStitch_Fill> records = test::Items(list);
  std::vector<std::pair<int, int>> order;  // (block serial, record kind) runs
  for (const tagStitch_Fill& r : records) {
    if (order.empty() || order.back() != std::make_pair(r.blockSerial, int(r.kind))) {
      order.emplace_back(r.blockSerial, r.kind);
    }
  }
  const std::vector<std::pair<int, int>> expected{{1, kFillSegmentEnd}, {2, kFillSegmentEnd}, {4, kFillLinkThrough},
                                                  {4, kFillSegmentEnd}, {4, kFillRunPoint},   {3, kFillSegmentEnd}};
  EXPECT_EQ(order, expected);
  // The larger-x side from its last line back to its first.
  const auto firstOfRight = std::find_if(records.begin(), records.end(), [](const tagStitch_Fill& r) {
    return r.blockSerial == 4 && r.kind == kFillSegmentEnd;
  });
  EXPECT_EQ(firstOfRight->line, 0);
  EXPECT_EQ((firstOfRight + 2)->line, -1);
}

}  // namespace
}  // namespace kuv
