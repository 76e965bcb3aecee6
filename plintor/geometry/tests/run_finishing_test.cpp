#include <vector>

#include "plintor/geometry/tests/path_stitcher_fixture.h"

namespace plintor {
namespace {

TEST(RunDivisionRule, FitStepByMode) {
  struct Case {
    double length, step;
    int mode;
    double expected;
  };
  const Case cases[] = {
      {25, 10, 1, 12.5},  {9, 10, 1, 9},       {30, 10, 1, 10},     {0, 0, 1, 0},         {55, 0, 1, 55},
      {30.05, 10, 3, 10}, {30.2, 10, 3, 7.55}, {9, 10, 3, 9 / 1.0}, {123, 10, 2, 10},     {5, 0, 2, 0},
      {-1, 10, 1, -1},    {-1, 10, 2, 10},     {55, 0, 3, 55},      {1e6, 1e-16, 1, 1e6},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(CPathStitcher::FitStep(c.length, c.step, c.mode), c.expected)
        << c.length << " " << c.step << " mode " << c.mode;
}

TEST(RunDivisionRule, PointCountBecomesTheStepAndSectionsNeedAKnownMode) {
  tagPATH_STITCH_PARA block{};
  block.nDivideMode = 7;
  block.dStep = 3;
  block.nPointCount = 5;
  CPathStitcher::ApplyPointCount(block, 100);
  EXPECT_DOUBLE_EQ(block.dStep, 25);
  EXPECT_EQ(block.nDivideMode, 7);  // whole-path division keeps any mode
  block.bPerSection = 1;
  block.nPointCount = 1;
  CPathStitcher::ApplyPointCount(block, 100);
  EXPECT_EQ(block.nDivideMode, 1);
  EXPECT_DOUBLE_EQ(block.dStep, 25);
}

using RunFinishing = PathStitcherTest;

TEST_F(RunFinishing, LockStitchesGoOutAlongTheStitchAndBack) {
  struct Case {
    POINT a, b;
    double length, minLen;
    int count;
    StitchPts expected;
  };
  const Case cases[] = {
      // 30 from B three times (0.95 * 100 / 3 is more), then back.
      {{0, 0}, {100, 0}, 30, 0, 3, {{70, 0}, {40, 0}, {10, 0}, {40, 0}, {70, 0}}},
      // Three steps of 30 do not fit 60: the steps are shortened to 0.95 * 60 / 3 = 19.
      {{0, 0}, {60, 0}, 30, 0, 3, {{41, 0}, {22, 0}, {3, 0}, {22, 0}, {41, 0}}},
      // Raised to the minimum length 40: only one step of it fits.
      {{0, 0}, {100, 0}, 10, 40, 3, {{60, 0}, {20, 0}, {60, 0}}},
      // A stitch of one unit or less: its midpoint.
      {{10, 10}, {11, 10}, 30, 0, 3, {{11, 10}}},
      {{10, 10}, {10, 10}, 30, 0, 3, {{10, 10}}},
  };
  for (const Case& c : cases) {
    s_.SetLockOptions(tagLOCK_STITCH_PARA{1, 1, c.length, c.count, 0});
    s_.AttachBuffer(buffer_.data(), kBufferSize);
    const int n = s_.MakeLockStitches(Block(10, 1, c.minLen), c.a, c.b);
    EXPECT_EQ(PointsOf(reinterpret_cast<const POINT*>(buffer_.data()), n), c.expected) << c.b.x << " " << c.length;
    EXPECT_EQ(s_.GetBottom(), buffer_.data() + n * sizeof(POINT));
  }
  // The raised lock length stays for later runs.
  s_.SetLockOptions(tagLOCK_STITCH_PARA{1, 1, 2, 1, 0});
  s_.AttachBuffer(buffer_.data(), kBufferSize);
  s_.MakeLockStitches(Block(10, 1, 5), POINT{0, 0}, POINT{100, 0});
  EXPECT_DOUBLE_EQ(s_.m_lock.dLength, 5);
}

TEST_F(RunFinishing, LengthLimitsDropShortAndSplitLongStitches) {
  struct Case {
    std::vector<POINT> run;
    double minLen, maxLen;
    StitchPts expected;
  };
  const Case cases[] = {
      // 25 under a maximum of 10: three parts.
      {{{0, 0}, {25, 0}, {35, 0}}, 1, 10, {{0, 0}, {8, 0}, {17, 0}, {25, 0}, {35, 0}}},
      // A run of two points never changes.
      {{{0, 0}, {100, 0}}, 1, 10, {{0, 0}, {100, 0}}},
      {{{0, 0}, {0, 1}}, 5, 10, {{0, 0}, {0, 1}}},
      // Points within the minimum of the last kept one are dropped; the end stays.
      {{{0, 0}, {2, 0}, {10, 0}, {12, 0}, {20, 0}}, 5, 100, {{0, 0}, {10, 0}, {20, 0}}},
      // The points near the end are dropped from the last one far enough from it.
      {{{0, 0}, {10, 0}, {18, 0}, {20, 0}}, 5, 100, {{0, 0}, {10, 0}, {20, 0}}},
      // Every point within the minimum of the end: the first point alone.
      {{{0, 0}, {1, 0}, {2, 0}}, 5, 100, {{0, 0}}},
      // A maximum that is no positive length splits nothing.
      {{{0, 0}, {25, 0}, {35, 0}}, 1, 0, {{0, 0}, {25, 0}, {35, 0}}},
  };
  for (const Case& c : cases) {
    POINT* run = PlaceRun(c.run);
    const int n = s_.LimitStitchLengths(run, static_cast<int>(c.run.size()), c.minLen, c.maxLen);
    EXPECT_EQ(PointsOf(run, n), c.expected) << c.run.size() << " " << c.minLen << " " << c.maxLen;
    EXPECT_EQ(s_.GetBottom(), reinterpret_cast<BYTE*>(run + n));
    EXPECT_EQ(s_.GetFreeSize(), kBufferSize - n * static_cast<int>(sizeof(POINT)));  // nothing left at the top
  }
}

TEST_F(RunFinishing, SplitRecordsKeepTheirEndsAndTypeTheInnerPoints) {
  const std::vector<tagCEED_POINT> run = {PathNode(0, 0), PathNode(30, 0, 7), PathNode(40, 0)};
  for (const int typed : {0, 1}) {
    s_.bTypedInner = typed;
    tagCEED_POINT* at = PlaceRun(run);
    const int n = s_.LimitStitchLengths(at, 3, 1, 15);
    ASSERT_EQ(n, 5);
    EXPECT_EQ(PointsOf(at, n), (StitchPts{{0, 0}, {10, 0}, {20, 0}, {30, 0}, {40, 0}}));
    const std::vector<int> kinds = {at[0].byKind, at[1].byKind, at[2].byKind, at[3].byKind, at[4].byKind};
    EXPECT_EQ(kinds, (std::vector<int>{0, typed, typed, 7, 0}));
  }
}

TEST_F(RunFinishing, RepeatsSewStitchesInPlaceOrTheRunBackAndForth) {
  const std::vector<POINT> three = {{0, 0}, {1, 0}, {2, 0}};
  struct Case {
    int repeat;
    StitchPts expected;
  };
  const Case cases[] = {
      {1, {{0, 0}, {1, 0}, {2, 0}}},
      {2, {{0, 0}, {1, 0}, {2, 0}, {1, 0}, {0, 0}}},
      {4, {{0, 0}, {1, 0}, {2, 0}, {1, 0}, {0, 0}, {1, 0}, {2, 0}, {1, 0}, {0, 0}}},
      {3, {{0, 0}, {1, 0}, {0, 0}, {1, 0}, {2, 0}, {1, 0}, {2, 0}}},
  };
  for (const Case& c : cases) {
    POINT* run = PlaceRun(three);
    const int n = s_.RepeatRun(run, 3, c.repeat);
    EXPECT_EQ(PointsOf(run, n), c.expected) << c.repeat;
    EXPECT_EQ(s_.GetFreeSize(), kBufferSize - n * static_cast<int>(sizeof(POINT)));
  }
  POINT* single = PlaceRun(std::vector<POINT>{{5, 5}});
  EXPECT_EQ(s_.RepeatRun(single, 1, 5), 1);
}

TEST_F(RunFinishing, RecordRepeatsKnowTheAlternateAndBackAndForthForms) {
  const std::vector<tagCEED_POINT> four = {PathNode(0, 0), PathNode(1, 0), PathNode(2, 0), PathNode(3, 0)};
  struct Case {
    int alternate, backAndForth, repeat;
    StitchPts expected;
  };
  const Case cases[] = {
      {1, 0, 2, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},  // two in place is one: nothing repeats
      {1, 0, 3, {{0, 0}, {1, 0}, {0, 0}, {1, 0}, {2, 0}, {3, 0}, {2, 0}, {3, 0}}},
      {1, 1, 3, {{0, 0}, {1, 0}, {0, 0}, {1, 0}, {2, 0}, {3, 0}, {2, 0}, {3, 0}}},  // alternate comes first
      {0, 1, 3, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {2, 0}, {1, 0}, {0, 0}, {1, 0}, {2, 0}, {3, 0}}},
  };
  for (const Case& c : cases) {
    s_.bAlternate = c.alternate;
    s_.bBackAndForth = c.backAndForth;
    tagCEED_POINT* run = PlaceRun(four);
    const int n = s_.RepeatRun(run, 4, c.repeat);
    EXPECT_EQ(PointsOf(run, n), c.expected) << c.alternate << c.backAndForth << c.repeat;
  }
}

TEST_F(RunFinishing, FinishedRunHasLocksAtBothEndsThenLimits) {
  // Start locks out along the first stitch and back before P0, end locks along the last one after the end. The
  // walk ends on the path's end twice: the end locks are taken along the last stitch that has a length.
  tagPATH_STITCH_PARA block = Block(50, 1, 1, 1000);
  block.lock = tagLOCK_STITCH_PARA{1, 1, 10, 2, 0};
  const StitchPts points = Stitch({PathNode(0, 0), PathNode(100, 0)}, block);
  EXPECT_EQ(points, (StitchPts{{10, 0}, {20, 0}, {10, 0}, {0, 0}, {50, 0}, {100, 0}, {90, 0}, {80, 0}, {90, 0}}));
  // A one-point path is its point, without locks.
  EXPECT_EQ(Stitch({PathNode(7, 8)}, block), (StitchPts{{7, 8}}));
  // Records: the same points, type 0.
  const std::vector<tagCEED_POINT> path = {PathNode(0, 0), PathNode(100, 0)};
  s_.SetPathAndBuffer(path.data(), 2, 0, block, buffer_.data(), kBufferSize);
  int count = 0;
  const tagCEED_POINT* records = s_.GetStitchRecords(count);
  ASSERT_NE(records, nullptr);
  EXPECT_EQ(PointsOf(records, count), points);
  for (int i = 0; i < count; ++i) EXPECT_EQ(records[i].byKind, 0) << i;
}

}  // namespace
}  // namespace plintor
