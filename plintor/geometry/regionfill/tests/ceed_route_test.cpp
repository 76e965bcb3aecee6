#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "plintor/base/workpool.h"
#include "plintor/geometry/regionfill/ceed.h"
#include "plintor/objects/stitchshapes/ceed.h"

namespace plintor {
namespace {

std::pair<int, int> XY(POINT p) { return {p.x, p.y}; }

class CeedRoute : public ::testing::Test {
 protected:
  CeedRoute() : buffer_(1 << 16), pool_(buffer_.data(), static_cast<int>(buffer_.size()), &exit_) {
    object_.m_CeedPara.dMaxStep = 12.1;
    object_.m_CeedPara.dMinStep = 0.3;
    object_.m_CeedPara.dDensity = 0.6;
    object_.m_CeedPara.dUnderlayStep = 0.6;
    object_.m_CeedPara.dUnderlayInset = 0.3;
    object_.m_CeedPara.ptRef = CPoint(7, 55);
    object_.m_CeedPara.nBorderType = 2;
    object_.m_CeedPara.underlay = tagUNDERLAY_PARA{4, 0.2, 1.0, 3.0};
    object_.m_CeedPara.compensation = tagCOMPENSATION_PARA{1, 0.15};
  }

  std::vector<BYTE> buffer_;
  tagENGINE_EXIT exit_;
  CWorkMemPool pool_;
  CCeed object_;
};

TEST_F(CeedRoute, ObjectValuesReachTheEngineInTenthsOfAMillimetre) {
  BYTE* const low = pool_.GetLowPtr();
  CEED e(object_, pool_, -1);
  EXPECT_EQ(e.m_nMemMode, CEED_MEM_POOL);
  EXPECT_EQ(e.m_pOwner, &object_);
  EXPECT_EQ(e.m_nInitCount, 0);
  // The engine's block is the pool's free space; the pool itself does not move.
  EXPECT_EQ(e.m_pBlock, pool_.GetLowPtr());
  EXPECT_EQ(e.m_nBlockSize, static_cast<int>(pool_.GetFreeSize()));
  EXPECT_EQ(pool_.GetLowPtr(), low + sizeof(tagCEED_PARAMS));
  // Before the precision: millimetres, the whole ones rounded.
  EXPECT_DOUBLE_EQ(e.m_dMaxStep, 12.1);
  EXPECT_EQ(e.m_nTravelStep, 1);
  EXPECT_EQ(e.m_nRefY, 55);
  EXPECT_EQ(e.m_nBorderType, 2);
  EXPECT_EQ(e.m_nUnderlay, 4);
  EXPECT_EQ(e.m_comp, (tagCOMPENSATION_PARA{1, 0.15}));
  // An empty outline list: no outlines, no points, start and end at the origin.
  EXPECT_EQ(e.m_nOutlines, 0);
  EXPECT_EQ(e.m_nInPts, 0);
  EXPECT_EQ(XY(e.m_ptStart), XY(POINT{0, 0}));
  EXPECT_EQ(XY(e.m_ptEnd), XY(POINT{0, 0}));
  EXPECT_FALSE(e.HasAngle());
  // The lock options come clamped from the engine's own (none).
  EXPECT_EQ(e.m_lock.nStartKind, 0);
  EXPECT_DOUBLE_EQ(e.m_lock.dLength, 0.1);
  EXPECT_EQ(e.m_lock.nCount, 1);

  e.SetPrecision(1, 10.0);
  EXPECT_DOUBLE_EQ(e.m_dMaxStep, 121);
  EXPECT_DOUBLE_EQ(e.m_dMinStep, 3);
  EXPECT_DOUBLE_EQ(e.m_dDensity, 6);
  EXPECT_EQ(e.m_nTravelStep, 6);
  EXPECT_EQ(e.m_nTravelInset, 3);
  EXPECT_EQ(e.m_nUnderlayStep, 10);
  EXPECT_EQ(e.m_nUnderlayEdge, 2);
  EXPECT_DOUBLE_EQ(e.m_dUnderlayDensity, 30);
  EXPECT_DOUBLE_EQ(e.m_dOutScale, 10);
  EXPECT_DOUBLE_EQ(e.m_dPrecision, 10);
  EXPECT_EQ(e.m_nRefY, 55);
  EXPECT_EQ(e.m_nInitCount, 0);
}

TEST_F(CeedRoute, PointsAreDividedByTheScaleAndTheOutputMultiplied) {
  CEED e(object_, pool_, -1);
  tagCEED_POINT input[] = {CEED::MakeCeedPoint(23456, -789, 0)};
  e.m_pInPts = input;
  e.m_nInPts = 1;
  e.SetStartEnd(-15, 29, 1000, 1009);
  e.SetPrecision(1, 10.0);
  EXPECT_EQ(input[0].x, 2345);
  EXPECT_EQ(input[0].y, -78);
  EXPECT_EQ(XY(e.m_ptStart), XY(POINT{-1, 2}));
  EXPECT_EQ(XY(e.m_ptEnd), XY(POINT{100, 100}));

  tagCEED_POINT out[] = {CEED::MakeCeedPoint(2345, -78, 0)};
  e.m_pOut = out;
  e.m_nOutTotal = 1;
  e.ScalePoints(e.m_dOutScale);
  EXPECT_EQ(out[0].x, 23450);
  EXPECT_EQ(out[0].y, -780);
}

TEST_F(CeedRoute, WholeFillSlantTextureAndLockLengthFollowThePrecision) {
  CEED e(object_, pool_, -1);
  e.m_nPatKind = CEED_PATTERN_SLANT;
  e.m_slant = tagCEED_SLANT{3, 2.5, 0.2, 0.3, 1, 1, 1, 0, 0};
  tagLOCK_STITCH_PARA lock{};
  lock.nStartKind = 1;
  lock.dLength = 0.5;
  lock.nCount = 2;
  e.SetLockOptions(lock);
  e.SetPrecision(1, 10.0);
  EXPECT_DOUBLE_EQ(e.m_slant.dLength, 25);
  EXPECT_EQ(e.m_slant.nPeriod, 25);
  EXPECT_EQ(e.m_slant.nPhase, 5);
  EXPECT_EQ(e.m_slant.nSpan, 8);
  EXPECT_DOUBLE_EQ(e.m_lock.dLength, 5);
}

TEST_F(CeedRoute, ObjectWithoutRegionOutlinesMakesNoPoints) {
  CEED e(object_, pool_, -1);
  e.SetPrecision(1, 10.0);
  int n = -1;
  EXPECT_EQ(e.Run(n), nullptr);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(e.m_nExitCode, CEED_EXIT_NO_BORDER);
}

TEST(CeedPrecision, ChangesNothingOnAPlainEngine) {
  CEED e;
  e.SetStepLimits(0.3, 12.1);
  tagCEED_POINT input[] = {CEED::MakeCeedPoint(23456, -789, 0)};
  e.m_pInPts = input;
  e.m_nInPts = 1;
  e.SetPrecision(1, 10.0);
  EXPECT_DOUBLE_EQ(e.m_dMaxStep, 12.1);
  EXPECT_DOUBLE_EQ(e.m_dOutScale, 1);
  EXPECT_DOUBLE_EQ(e.m_dPrecision, 1);
  EXPECT_EQ(input[0].x, 23456);
}

// Flattened points at the pool's low end with their marks in the point-type byte.
class CeedSplitRuns : public CeedRoute {
 protected:
  tagCEED_POINT* Lay(const std::vector<BYTE>& marks) {
    auto* p = reinterpret_cast<tagCEED_POINT*>(pool_.AllocLow(static_cast<int>(marks.size()), 12));
    for (size_t i = 0; i < marks.size(); ++i)
      p[i] = tagCEED_POINT{static_cast<int>(i) * 10, 0, marks[i], 0, 0, 0};
    return p;
  }
  // The records in list order.
  std::vector<tagCEED_OUTLINE> Records() const {
    return std::vector<tagCEED_OUTLINE>(std::make_reverse_iterator(outlines_ + nOutlines_),
                                        std::make_reverse_iterator(outlines_));
  }
  tagCEED_OUTLINE* outlines_ = nullptr;
  int nPoints_ = 0;
  int nOutlines_ = 0;
};

TEST_F(CeedSplitRuns, MarksCloseRunsAndAreCleared) {
  std::vector<BYTE> marks(10, 0);
  marks[4] = 0x80;
  marks[9] = 255;
  tagCEED_POINT* p = Lay(marks);
  CEED::SplitRuns(pool_, p, 10, outlines_, nPoints_, nOutlines_, 1);
  ASSERT_EQ(nOutlines_, 2);
  EXPECT_EQ(nPoints_, 10);
  const auto r = Records();
  EXPECT_EQ(r[0].nPoints, 5);
  EXPECT_EQ(r[0].bClosed, 1);
  EXPECT_EQ(r[1].nPoints, 5);
  EXPECT_EQ(r[1].bClosed, 0);
  EXPECT_EQ(r[1].nKind, 1);
  EXPECT_EQ(p[4].byKind, 0);
  EXPECT_EQ(p[9].byKind, 0);
  EXPECT_EQ(pool_.GetLowPtr(), reinterpret_cast<BYTE*>(p + 10));
}

TEST_F(CeedSplitRuns, PointsOfNoRunAreDropped) {
  struct Case {
    std::vector<BYTE> marks;
    int records;
    int kept;
    int closed;
  };
  for (const Case& c : {Case{{0}, 1, 1, 0}, Case{{0x80}, 0, 0, 0}, Case{{0, 0, 0x80, 0}, 1, 3, 1}}) {
    outlines_ = nullptr;
    nPoints_ = nOutlines_ = 0;
    BYTE* const low = pool_.GetLowPtr();
    tagCEED_POINT* p = Lay(c.marks);
    CEED::SplitRuns(pool_, p, static_cast<int>(c.marks.size()), outlines_, nPoints_, nOutlines_, 17);
    EXPECT_EQ(nOutlines_, c.records);
    EXPECT_EQ(nPoints_, c.kept);
    EXPECT_EQ(pool_.GetLowPtr(), low + 12 * c.kept);
    if (c.records == 1) {
      EXPECT_EQ(outlines_[0].nKind, 17);
      EXPECT_EQ(outlines_[0].nPoints, c.kept);
      EXPECT_EQ(outlines_[0].bClosed, c.closed);
    }
  }
}

}  // namespace
}  // namespace plintor
