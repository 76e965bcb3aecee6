// A duplicate fill kernel over a caller block, set up as the object's set-up leaves it, and helpers to read slots.
#pragma once

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/base/object.h"
#include "plintor/geometry/dupfill/dupfill_kernel.h"
#include "plintor/stitch/objects/dupfill.h"
#include "plintor/stitch/objects/motif.h"

namespace plintor::dupfilltest {

using XY = std::pair<int, int>;
using XYs = std::vector<XY>;

inline tagCEED_POINT P(int x, int y, int kind = 0) {
  return tagCEED_POINT{x, y, static_cast<BYTE>(static_cast<signed char>(kind)), 0, 0, 0};
}

inline XYs ToXY(const POINT* p, int n) {
  XYs out;
  for (int i = 0; i < n; ++i) out.emplace_back(p[i].x, p[i].y);
  return out;
}

// A member that counts its deletions.
class TrackedMember : public CObject {
 public:
  explicit TrackedMember(int* deleted) : m_pDeleted(deleted) {}
  ~TrackedMember() override { ++*m_pDeleted; }

 private:
  int* m_pDeleted;
};

class DupFillTest : public ::testing::Test {
 protected:
  static constexpr int kBlockSize = 1 << 20;

  DupFillTest() : block_(kBlockSize / 8) {
    Attach(kBlockSize);
    k_.m_nState = DUPFILL_READY;
    k_.m_pMotif = &motif_;
    k_.m_dCopyLen = 100;
    k_.m_dPitch = 300;
    k_.m_ptBaseA = k_.m_ptOrigA = POINT{0, 0};
    k_.m_ptBaseB = k_.m_ptOrigB = POINT{100, 0};
    k_.m_nMethod = 2;
    k_.m_pDupFill = &object_;
    SetOutline({P(0, 0), P(1000, 0)});
  }

  BYTE* Block() { return reinterpret_cast<BYTE*>(block_.data()); }
  void Attach(int size) { k_.AttachBlock(Block(), size); }
  void SetOutline(std::vector<tagCEED_POINT> points, int closed = 0) {
    outline_ = std::move(points);
    k_.m_pOutlinePts = outline_.data();
    k_.m_nOutlinePts = static_cast<int>(outline_.size());
    k_.m_bClosed = closed;
  }
  XYs Slots() const { return ToXY(k_.m_pSlots, k_.m_nSlots); }

  std::vector<double> block_;  // 8-byte aligned
  std::vector<tagCEED_POINT> outline_;
  CDupFill object_;
  CMotif motif_;
  CDupFillKernel k_;
};

}  // namespace plintor::dupfilltest
