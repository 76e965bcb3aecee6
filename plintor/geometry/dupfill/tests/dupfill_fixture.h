// A duplicate fill kernel over a caller block, set up as the object's set-up leaves it, and helpers to read slots.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "platform/base/object.h"
#include "plintor/geometry/dupfill/dupfill_kernel.h"
#include "plintor/geometry/tests/curve_kernel_fixture.h"
#include "plintor/stitch/objects/dupfill.h"
#include "plintor/stitch/objects/motif.h"

namespace plintor::dupfilltest {

using curvetest::P;
using curvetest::ToXY;
using curvetest::XY;
using curvetest::XYs;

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
    SetOutline({P(0, 0), P(1000, 0)});
    MakeReady(k_);
  }

  // As the object's set-up leaves a record: the whole block, this fixture's motif, object and outline, copies of
  // 100 every 300 with the base line (0, 0)-(100, 0), path placement.
  void MakeReady(CDupFillKernel& k) {
    k.AttachBlock(Block(), kBlockSize);
    k.m_nState = DUPFILL_READY;
    k.m_pMotif = &motif_;
    k.m_pDupFill = &object_;
    k.m_pOutlinePts = outline_.data();
    k.m_nOutlinePts = static_cast<int>(outline_.size());
    k.m_dCopyLen = 100;
    k.m_dPitch = 300;
    k.m_ptBaseA = k.m_ptOrigA = POINT{0, 0};
    k.m_ptBaseB = k.m_ptOrigB = POINT{100, 0};
    k.m_nMethod = 2;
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
  // The slots of the outline by the record's placement method.
  XYs Place(double copyLen, double pitch) {
    copyLen_ = copyLen;
    pitch_ = pitch;
    const int n = static_cast<int>(outline_.size());
    if (k_.m_nMethod == DUPFILL_METHOD_CHAIN)
      k_.PlaceAlongChain(outline_.data(), n, 0, copyLen_, pitch_);
    else
      k_.PlaceAlongPath(outline_.data(), n, 0, copyLen_, pitch_);
    return Slots();
  }

  std::vector<double> block_;  // 8-byte aligned
  std::vector<tagCEED_POINT> outline_;
  CDupFill object_;
  CMotif motif_;
  double copyLen_ = 0;
  double pitch_ = 0;
  CDupFillKernel k_;
};

}  // namespace plintor::dupfilltest
