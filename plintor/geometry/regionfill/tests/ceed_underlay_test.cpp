#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "plintor/geometry/regionfill/tests/ceed_fill_setup.h"

namespace plintor {
namespace {

// Notes the walked path, the outline records of every part and, at every unit the outer walk fills, the output
// count and the end lock kind in force.
class WatchedCeed : public CEED {
 public:
  struct UnitFill {
    int out;
    int endKind;
  };
  void UnitRegionForePoint(int prev, int prevFilled, int cur, int next, int nextFilled, int unitCount,
                           tagCEED_ENDS ends) override {
    fills.push_back({m_nOut, m_lock.nEndKind});
    CEED::UnitRegionForePoint(prev, prevFilled, cur, next, nextFilled, unitCount, ends);
  }
  int FillRegion(tagCEED_POINT* path, int count) override {
    walked.assign(path, path + count);
    BYTE* const bottom = GetBottom();
    for (int p = 0; p < m_nParts; ++p) {
      int n = 0;
      const tagCEED_OUTLINE* records = PartOutlines(m_pParts[p], n);
      std::vector<int> kinds;
      for (int i = 0; i < n; ++i) {
        kinds.push_back(records[i].nKind);
        EXPECT_EQ(records[i].nPoints, m_pContourStart[i + 1] - m_pContourStart[i]);
      }
      partKinds.push_back(kinds);
    }
    for (int c = 0; c < m_nContours; ++c) contourX.push_back(m_pBorder[m_pContourStart[c]].x);
    SetBottom(bottom);
    return CEED::FillRegion(path, count);
  }
  std::vector<UnitFill> fills;
  std::vector<tagCEED_POINT> walked;
  std::vector<std::vector<int>> partKinds;
  std::vector<int> contourX;
};

class CeedUnderlay : public CeedFillSetup {
 protected:
  CeedUnderlay() {
    params_ = Params(8, 3, 70);
    params_.nTravelStep = 30;
    params_.dUnderlayDensity = 30;
    params_.nUnderlayStep = 30;
    params_.nUnderlayEdge = 5;
  }
  // Two squares apart: two parts, from the first to the second.
  void TwoParts() {
    AddBox(0, 0, 400, 300);
    AddBox(600, 0, 1000, 300);
    params_.ptStart = POINT{0, 0};
    params_.ptEnd = POINT{1000, 300};
  }
  void OnePart() {
    AddBox(0, 0, 400, 300);
    params_.ptStart = POINT{0, 150};
    params_.ptEnd = POINT{400, 300};
  }
  static tagLOCK_STITCH_PARA Lock(int startKind, int endKind) {
    tagLOCK_STITCH_PARA lock{};
    lock.nStartKind = startKind;
    lock.nEndKind = endKind;
    lock.dLength = 5;
    lock.nCount = 1;
    return lock;
  }
};

TEST_F(CeedUnderlay, KindsWithoutPassesWalkThePartsDirectly) {
  TwoParts();
  std::vector<std::vector<tagCEED_POINT>> outs;
  for (const int kind : {0, 6, 1}) {
    params_.nUnderlay = kind;
    WatchedCeed e;
    Init(e);
    outs.push_back(RunFill(e));
    ASSERT_FALSE(outs.back().empty()) << kind;
    if (kind != 1) {
      for (const tagCEED_POINT& p : e.walked) EXPECT_NE(p.byKind, CEED_KIND_TRAVEL) << kind;
    }
  }
  ASSERT_EQ(outs[0].size(), outs[1].size());
  for (size_t i = 0; i < outs[0].size(); ++i) {
    EXPECT_EQ(outs[0][i].x, outs[1][i].x);
    EXPECT_EQ(outs[0][i].y, outs[1][i].y);
  }
  EXPECT_GT(outs[2].size(), outs[0].size());
}

TEST_F(CeedUnderlay, WithoutUnderlayTheTieInStaysAtTheFirstPartAndTheEndLockAtTheLast) {
  TwoParts();
  params_.lock = Lock(1, 1);
  WatchedCeed e;
  Init(e);
  const std::vector<tagCEED_POINT> out = RunFill(e);
  ASSERT_FALSE(out.empty());
  ASSERT_EQ(e.m_nStartLockPts, 1);
  EXPECT_EQ(e.m_startLockPts[0].x, 0);
  EXPECT_EQ(e.m_startLockPts[0].y, 0);
  EXPECT_EQ(out[0].x, 0);
  EXPECT_EQ(out[0].y, 0);
  EXPECT_EQ(e.m_lock.nStartKind, 1);
  ASSERT_EQ(e.m_bEndLockPts, 1);
  EXPECT_GE(e.m_endLockPts[0].x, 600);
  EXPECT_EQ(out.back().x, 1000);
  EXPECT_EQ(out.back().y, 300);
  // Only the last walk fills with the end lock in force.
  int withEndLock = 0;
  for (const auto& fill : e.fills) withEndLock += fill.endKind;
  EXPECT_GT(withEndLock, 0);
  EXPECT_LT(withEndLock, static_cast<int>(e.fills.size()));
}

// +1 for a diagonal stitch rising to the right (y down), -1 for one falling, 0 for anything else.
int Diagonal(const tagCEED_POINT& a, const tagCEED_POINT& b) {
  const int dx = b.x - a.x, dy = b.y - a.y;
  if (std::abs(dx) < 10 || std::abs(std::abs(dx) - std::abs(dy)) > std::abs(dx) / 5) return 0;
  return (dx > 0) == (dy < 0) ? 1 : -1;
}

TEST_F(CeedUnderlay, GridPassesComeBeforeEachPartsWalkAndTheEndLockAfterTheLast) {
  TwoParts();
  params_.nUnderlay = 1;
  params_.lock = Lock(0, 1);
  WatchedCeed e;
  Init(e);
  ASSERT_FALSE(RunFill(e).empty());
  const std::vector<tagCEED_POINT>& path = e.walked;

  // Runs of pass points (kind 255) and walk points: passes, walk, passes, walk.
  std::vector<std::pair<size_t, size_t>> runs;
  for (size_t i = 0; i < path.size(); ++i) {
    const bool pass = path[i].byKind == CEED_KIND_TRAVEL;
    if (runs.empty() || (path[runs.back().first].byKind == CEED_KIND_TRAVEL) != pass) runs.emplace_back(i, i);
    runs.back().second = i + 1;
  }
  ASSERT_EQ(runs.size(), 4u);
  ASSERT_EQ(path[0].byKind, CEED_KIND_TRAVEL);
  for (size_t r = 0; r < 4; ++r) {
    const bool first = r < 2;
    for (size_t i = runs[r].first; i < runs[r].second; ++i) {
      if (first) {
        EXPECT_LE(path[i].x, 400) << r << ": " << i;
      } else {
        EXPECT_GE(path[i].x, 600) << r << ": " << i;
      }
    }
  }
  // Within each part's passes the rising rows of pass A all come before the falling rows of pass B.
  for (const size_t r : {0u, 2u}) {
    int rising = 0, falling = 0, risingAfterFalling = 0;
    for (size_t i = runs[r].first + 1; i < runs[r].second; ++i) {
      const int d = Diagonal(path[i - 1], path[i]);
      rising += d > 0;
      falling += d < 0;
      if (d > 0 && falling > 0) ++risingAfterFalling;
    }
    EXPECT_GT(rising, 5) << r;
    EXPECT_GT(falling, 5) << r;
    EXPECT_EQ(risingAfterFalling, 0) << r;
  }
  // The end lock is in force for the last part's walk only.
  ASSERT_FALSE(e.fills.empty());
  for (const auto& fill : e.fills) {
    const bool secondWalk = fill.out >= static_cast<int>(runs[3].first);
    EXPECT_EQ(fill.endKind, secondWalk ? 1 : 0) << fill.out;
  }
  EXPECT_EQ(e.m_bEndLockPts, 1);
  EXPECT_GE(e.m_ptEndLock.x, 600);
}

TEST_F(CeedUnderlay, UntouchedContoursAreLeftOutOfAPartsPasses) {
  TwoParts();
  params_.nUnderlay = 1;
  WatchedCeed e;
  Init(e);
  ASSERT_FALSE(RunFill(e).empty());
  ASSERT_EQ(e.partKinds.size(), 2u);
  ASSERT_EQ(e.contourX.size(), 2u);
  for (size_t p = 0; p < 2; ++p)
    for (size_t c = 0; c < 2; ++c) {
      const bool own = (e.contourX[c] < 500) == (p == 0);
      EXPECT_EQ(e.partKinds[p][c], own ? CEED_OUTLINE_REGION : CEED_OUTLINE_UNTOUCHED) << p << ", " << c;
    }
}

TEST_F(CeedUnderlay, WrapPassMakesTheTieIn) {
  OnePart();
  params_.nUnderlay = 3;
  params_.lock = Lock(1, 0);
  WatchedCeed e;
  Init(e);
  const std::vector<tagCEED_POINT> out = RunFill(e);
  ASSERT_FALSE(out.empty());
  EXPECT_EQ(e.m_lock.nStartKind, 1);
  ASSERT_EQ(e.m_nStartLockPts, 1);
  // The recorded row is one of the wrap pass's upright rows, not one of the fill's level ones.
  const POINT near = e.m_startLockPts[1], far = e.m_startLockPts[2];
  EXPECT_LE(std::abs(near.x - far.x), 1);
  EXPECT_GT(std::abs(near.y - far.y), 100);
  // The cross leads the output from the start point.
  EXPECT_EQ(out[0].x, e.m_startLockPts[0].x);
  EXPECT_EQ(out[0].y, e.m_startLockPts[0].y);
  EXPECT_EQ(out[0].byKind, CEED_KIND_TRAVEL);
}

TEST_F(CeedUnderlay, PassWithoutPointsGivesUpTheTieIn) {
  // A pass whose engine runs out of the free space it is lent ends alone: the fill goes on without it. Blocks
  // shrink until the pass fails while the fill itself still fits.
  OnePart();
  params_.nUnderlay = 3;
  params_.lock = Lock(1, 0);
  bool found = false;
  for (double size = 1 << 20; size > 1000 && !found; size *= 0.95) {
    WatchedCeed e;
    e.Init(points_.data(), outlines_.data(), 1, &params_, block_.data(), static_cast<int>(size));
    const std::vector<tagCEED_POINT> out = RunFill(e);
    if (out.empty()) break;
    if (std::any_of(e.walked.begin(), e.walked.end(), [](const auto& p) { return p.byKind == CEED_KIND_TRAVEL; }))
      continue;
    found = true;
    EXPECT_EQ(e.m_lock.nStartKind, 0);
    EXPECT_EQ(e.m_nStartLockPts, 0);
    // The walk leads in from the start point itself.
    EXPECT_EQ(out[0].x, 0);
    EXPECT_EQ(out[0].y, 150);
  }
  EXPECT_TRUE(found);
}

}  // namespace
}  // namespace plintor
