#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "plintor/geometry/regionfill/tests/ceed_fixture.h"

namespace plintor {
namespace {

bool Same(POINT a, POINT b) { return a.x == b.x && a.y == b.y; }
POINT XY(const tagCEED_POINT& p) { return POINT{p.x, p.y}; }

class CeedLock : public CeedWithBlock {
 protected:
  // An output of two travel points ending at the bottom of the block.
  void LayOutput() {
    e_.m_pOut = reinterpret_cast<tagCEED_POINT*>(e_.GetBottom());
    e_.m_nOut = 0;
    e_.AppendOut(1, 1, 1);
    e_.AppendOut(2, 2, 1);
    e_.m_nOutTotal = e_.m_nOut;
  }
  void StartRow(POINT s, POINT n, POINT f) {
    e_.m_nStartLockPts = 1;
    e_.m_startLockPts[0] = s;
    e_.m_startLockPts[1] = n;
    e_.m_startLockPts[2] = f;
  }
  void EndRows(POINT p, POINT a, POINT b, POINT d, POINT end) {
    e_.m_bEndLockPts = 1;
    e_.m_ptEndLock = end;
    e_.m_endLockPts[0] = p;
    e_.m_endLockPts[1] = a;
    e_.m_endLockPts[2] = b;
    e_.m_endLockPts[3] = d;
  }
  void Lock(int startKind, int endKind, double length, int count) {
    e_.m_lock.nStartKind = startKind;
    e_.m_lock.nEndKind = endKind;
    e_.m_lock.dLength = length;
    e_.m_lock.nCount = count;
  }
  std::vector<POINT> Out() const {
    std::vector<POINT> out;
    for (int i = 0; i < e_.m_nOutTotal; ++i) out.push_back(XY(e_.m_pOut[i]));
    return out;
  }
  int Add() {
    int n = 0;
    Run([&] { n = e_.AddLockStitches(); });
    EXPECT_EQ(e_.GetBottom(), reinterpret_cast<BYTE*>(e_.m_pOut + n));
    return n;
  }
};

TEST_F(CeedLock, CrossStartsTheOutputWithSixPoints) {
  LayOutput();
  StartRow({-4, 6}, {0, 0}, {100, 0});
  Lock(1, 0, 10, 1);
  e_.SetTravelInset(3);
  ASSERT_EQ(Add(), 8);
  const std::vector<POINT> expected = {{-4, 6}, {13, 0}, {13, -10}, {13, 10}, {23, 0}, {3, 0}, {1, 1}, {2, 2}};
  const std::vector<POINT> out = Out();
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_TRUE(Same(out[i], expected[i])) << i;
  EXPECT_EQ(e_.m_pOut[0].byKind, 255);
  EXPECT_EQ(e_.m_pOut[5].byKind, 255);
  EXPECT_EQ(e_.m_pOut[6].byKind, 0);
  EXPECT_EQ(e_.m_pOut[6].byFlag, 1);
}

TEST_F(CeedLock, LengthBelowTheMinimumStepIsRaisedAndKept) {
  LayOutput();
  StartRow({0, 0}, {0, 0}, {100, 0});
  Lock(1, 0, 1, 1);
  e_.SetStepLimits(4, 100);
  e_.SetTravelInset(0);
  ASSERT_EQ(Add(), 8);
  EXPECT_EQ(e_.m_lock.dLength, 4);
  EXPECT_TRUE(Same(XY(e_.m_pOut[1]), {4, 0}));
  EXPECT_TRUE(Same(XY(e_.m_pOut[2]), {4, -4}));
}

TEST_F(CeedLock, RunAlongTheStartRow) {
  // A short row: the start point and the row's middle.
  LayOutput();
  StartRow({-3, 0}, {0, 0}, {1, 0});
  Lock(2, 0, 10, 3);
  ASSERT_EQ(Add(), 4);
  EXPECT_TRUE(Same(XY(e_.m_pOut[1]), CEED::Midpoint(0, 0, 1, 0)));

  // A long row: three steps of the lock length out and three back, off the border by the travel inset.
  Reset();
  LayOutput();
  StartRow({-3, 0}, {0, 0}, {200, 0});
  Lock(2, 0, 10, 3);
  e_.SetTravelInset(3);
  ASSERT_EQ(Add(), 2 * 3 + 2 + 2);
  const int xs[] = {-3, 3, 13, 23, 33, 23, 13, 3};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(e_.m_pOut[i].x, xs[i]) << i;
  EXPECT_EQ(e_.m_pOut[8].x, 1);
}

TEST_F(CeedLock, CornerEndLockTurnsInsideTheSmallerAngle) {
  LayOutput();
  // The end row runs east from P, the adjacent row lies below (y grows downwards).
  EndRows({0, 0}, {100, 0}, {0, 10}, {100, 10}, {-5, 0});
  Lock(0, 1, 8, 1);
  ASSERT_EQ(Add(), 6);
  const std::vector<POINT> out = Out();
  EXPECT_TRUE(Same(out[2], {0, 0}));
  EXPECT_TRUE(Same(out[4], {0, 0}));
  EXPECT_TRUE(Same(out[5], {-5, 0}));
  const POINT q = out[3];
  EXPECT_GT(q.x, 0);
  EXPECT_GT(q.y, 0);
  EXPECT_NEAR(std::hypot(q.x, q.y), 8, 1);
}

TEST_F(CeedLock, EndLockKinds) {
  // Run on a row of length 1: its middle, P and the end point.
  LayOutput();
  EndRows({0, 0}, {1, 0}, {0, 10}, {1, 10}, {-5, 0});
  Lock(0, 2, 8, 3);
  ASSERT_EQ(Add(), 5);
  EXPECT_TRUE(Same(Out()[2], CEED::Midpoint(0, 0, 1, 0)));
  EXPECT_TRUE(Same(Out()[3], {0, 0}));
  EXPECT_TRUE(Same(Out()[4], {-5, 0}));

  // Across with count 2 on a long row: four zigzag points between the rows, then the end point.
  Reset();
  LayOutput();
  EndRows({0, 0}, {200, 0}, {0, 10}, {200, 10}, {-5, 0});
  Lock(0, 3, 10, 2);
  ASSERT_EQ(Add(), 7);
  const std::vector<POINT> zig = Out();
  EXPECT_TRUE(Same(zig[2], {13, 8}));  // a quarter of the way from the adjacent row, 1.5 lengths from P
  EXPECT_EQ(zig[3].y, 5);              // the turn halfway between the rows
  EXPECT_GT(zig[3].x, zig[2].x);
  EXPECT_TRUE(Same(zig[4], {13, 3}));  // back three quarters of the way
  EXPECT_TRUE(Same(zig[5], {0, 5}));
  EXPECT_TRUE(Same(zig[6], {-5, 0}));

  // Across with count 1: r, the crossing X and the end point.
  Reset();
  LayOutput();
  EndRows({0, 0}, {200, 0}, {0, 10}, {200, 10}, {-5, 0});
  Lock(0, 3, 8, 1);
  ASSERT_EQ(Add(), 5);
  const std::vector<POINT> across = Out();
  EXPECT_NEAR(std::hypot(across[2].x, across[2].y), 8, 1);
  EXPECT_EQ(across[3].x, 0);  // where the row's direction from r meets the line P-B
  EXPECT_TRUE(Same(across[4], {-5, 0}));
}

TEST_F(CeedLock, ZigzagOfOddCountTurnsTwiceAtTheFarEnd) {
  EndRows({0, 0}, {200, 0}, {0, 10}, {200, 10}, {-5, 0});
  int n = 0;
  BYTE* bottom = e_.GetBottom();
  Run([&] { n = e_.EndLockZigzag({0, 0}, {200, 0}, {0, 10}, {200, 10}, 10, 3); });
  ASSERT_EQ(n, 5);
  const auto* z = reinterpret_cast<const tagCEED_POINT*>(bottom);
  EXPECT_EQ(z[1].x, z[2].x);
  EXPECT_NE(z[1].y, z[2].y);
  EXPECT_EQ(z[4].x, 0);
}

class CeedLockRecord : public CeedLock {
 protected:
  // One unit of three rows (y 0, 4, 8) between x 0 and 20: left chain 0..2, right chain 5..3.
  void LayUnit() {
    LayBorder({Pt(0, 0), Pt(0, 4), Pt(0, 8), Pt(20, 8), Pt(20, 4), Pt(20, 0)});
    e_.m_pUnits = e_.AllocBottomOf<tagCEED_UNIT>(1);
    e_.m_pUnits[0] = tagCEED_UNIT{0, 0, 5, 2, 3, 0, nullptr, nullptr};
    e_.m_nUnits = 1;
  }
  static tagCEED_ENDS Ends(POINT start, int startB, POINT end, int endB) {
    tagCEED_ENDS ends{};
    ends.ptStart = start;
    ends.iStartB = startB;
    ends.ptEnd = end;
    ends.iEndB = endB;
    return ends;
  }
};

TEST_F(CeedLockRecord, RecordsTakeTheAdjacentRowByTheirFlag) {
  LayUnit();
  e_.RecordStartLock(0, Ends({-3, 4}, 1, {}, 0), 0);
  EXPECT_EQ(e_.m_nStartLockPts, 1);
  const std::vector<POINT> start(e_.m_startLockPts, e_.m_startLockPts + 5);
  const std::vector<POINT> expected = {{-3, 4}, {0, 4}, {20, 4}, {0, 8}, {20, 8}};
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(Same(start[i], expected[i])) << i;
  // A second record changes nothing.
  e_.RecordStartLock(0, Ends({-9, 0}, 0, {}, 0), 1);
  EXPECT_TRUE(Same(e_.m_startLockPts[0], {-3, 4}));
  const tagCEED_START_LOCK block = e_.GetLockBlock();
  EXPECT_EQ(block.nRecorded, 1);
  EXPECT_TRUE(Same(block.pts[4], {20, 8}));

  // The end on the right chain: the right point is the near one; flag 1 looks towards row B, flag 0 towards A.
  e_.RecordEndLock(0, Ends({}, 0, {25, 4}, 4), 0);
  EXPECT_TRUE(Same(e_.m_endLockPts[0], {20, 4}));
  EXPECT_TRUE(Same(e_.m_endLockPts[1], {0, 4}));
  EXPECT_TRUE(Same(e_.m_endLockPts[2], {20, 0}));
  EXPECT_TRUE(Same(e_.m_endLockPts[3], {0, 0}));
  e_.RecordEndLock(0, Ends({}, 0, {25, 8}, 3), 1);
  EXPECT_TRUE(Same(e_.m_ptEndLock, {25, 4}));

  e_.m_bEndLockPts = 0;
  e_.RecordEndLock(0, Ends({}, 0, {25, 8}, 3), 0);  // row B: towards row A whatever the flag
  EXPECT_TRUE(Same(e_.m_endLockPts[2], {20, 4}));

  e_.SetAngle(std::acos(-1.0) / 2);
  e_.RotateLockPoints();
  EXPECT_TRUE(Same(e_.m_startLockPts[0], {4, 3}));
  EXPECT_TRUE(Same(e_.m_ptEndLock, {8, -25}));
  EXPECT_TRUE(Same(e_.m_endLockPts[0], {8, -20}));
}

TEST_F(CeedLockRecord, UnitOfOneRowKeepsTheAdjacentPointsInsideTheBorder) {
  LayBorder({Pt(0, 0), Pt(20, 0)});
  e_.m_pUnits = e_.AllocBottomOf<tagCEED_UNIT>(1);
  e_.m_pUnits[0] = tagCEED_UNIT{0, 0, 1, 0, 1, 0, nullptr, nullptr};
  // Stepping from index 0 against the chains would leave the array: the points stay on the row.
  e_.RecordEndLock(0, Ends({}, 0, {-2, 0}, 0), 0);
  EXPECT_EQ(e_.m_bEndLockPts, 1);
  EXPECT_TRUE(Same(e_.m_endLockPts[2], {0, 0}));
  EXPECT_TRUE(Same(e_.m_endLockPts[3], {0, 0}));
}

}  // namespace
}  // namespace plintor
