// A region kernel over a lent block, as a job sets it up, with helpers to grow chains and read them back.
#pragma once

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "plintor/geometry/kernel/region_kernel.h"

namespace plintor {

using Pts = std::vector<std::pair<int, int>>;

inline Pts ToPts(const tagPOINT* p, int n) {
  Pts out;
  for (int i = 0; i < n; ++i) out.emplace_back(p[i].x, p[i].y);
  return out;
}

inline std::vector<tagPOINT> ToPoints(const Pts& pts) {
  std::vector<tagPOINT> out;
  for (const auto& [x, y] : pts) out.push_back(tagPOINT{x, y});
  return out;
}

// A straight chain of unit steps along x from (x0, y) to (x1, y).
inline std::vector<tagPOINT> RowChain(int x0, int x1, int y = 0) {
  std::vector<tagPOINT> out;
  for (int x = x0; x <= x1; ++x) out.push_back(tagPOINT{x, y});
  return out;
}

inline tagCEED_POINT Node(int x, int y, BYTE kind = NODE_STRAIGHT) { return tagCEED_POINT{x, y, kind, 0, 0, 0}; }

// True when every point is an 8-neighbour of the one before (and differs from it).
inline bool HasUnitSteps(const tagPOINT* p, int n) {
  for (int i = 1; i < n; ++i) {
    const int dx = p[i].x - p[i - 1].x, dy = p[i].y - p[i - 1].y;
    if (dx < -1 || dx > 1 || dy < -1 || dy > 1 || (dx == 0 && dy == 0)) return false;
  }
  return true;
}

class KernelTest : public ::testing::Test {
 protected:
  static constexpr int kBlockSize = 1 << 20;

  KernelTest() : block_(kBlockSize) { k_.InitArena(Start(), kBlockSize); }

  BYTE* Start() { return block_.data(); }
  BYTE* End() { return block_.data() + kBlockSize; }

  // A new chain at the arena bottom, as the rail builder starts one.
  tagPOINT* BeginChain() {
    k_.m_nChainCount = 0;
    return reinterpret_cast<tagPOINT*>(k_.AllocBottom(0, sizeof(tagPOINT)));
  }
  Pts ChainPts(const tagPOINT* chain) const { return ToPts(chain, k_.m_nChainCount); }

  std::vector<BYTE> block_;
  CRegionKernel k_;
};

}  // namespace plintor
