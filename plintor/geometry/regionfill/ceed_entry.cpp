// The road of one fill: the border, the units and their parts, the underlay passes and the walk, pull
// compensation, the needle points, the closing run, scaling and turning back, the lock stitches and the final
// length pass. Nested engines of the underlay passes take the same road in their sequence modes.
#include <cmath>

#include "plintor/base/sysparams.h"
#include "plintor/base/units.h"
#include "plintor/geometry/regionfill/ceed.h"

namespace plintor {

namespace {

constexpr int kPointBytes = static_cast<int>(sizeof(tagCEED_POINT));
constexpr double kOnCentre = 0.0001;

}  // namespace

tagCEED_POINT* CEED::Run(int& count) {
  count = 0;
  AttachBlock(m_pBlock, m_nBlockSize);
  // A block too small for the fill points ends the fill like any exit of the passes.
  if (RunGuarded([this] { CollectFillPoints(); }) != 0) return nullptr;
  const int n = Generate(m_pFillPts, AllocBottomOf<tagCEED_POINT>(0), m_nFillPts, m_dDensity);
  if (n < 1) return nullptr;
  MoveOutputTo(reinterpret_cast<tagCEED_POINT*>(m_pBlock));
  count = n;
  return reinterpret_cast<tagCEED_POINT*>(m_pBlock);
}

int CEED::Generate(tagCEED_POINT* input, tagCEED_POINT* work, int inputCount, double density) {
  const double working = WorkingLength();
  const int code = RunGuarded([&] {
    if (BuildFillBorder(input, work, inputCount, density)) return;
    if (m_nSeqMode == 2) {
      StitchContourPass(work);
    } else {
      BuildLinkedUnits();
      PlaceEndUnits();
      if (CountUnitGroups() > 1 && IsUnitReachable(m_iStartUnit, m_iEndUnit)) {
        m_iEndUnit = NearestUnitOutside(m_ptEnd.x, m_ptEnd.y, m_iEndB, m_iEndUnit);
        m_ptEndB = POINT{m_pBorder[m_iEndB].x, m_pBorder[m_iEndB].y};
      }
      BuildParts(m_iStartUnit, m_iEndUnit);
      m_nOutTotal = FillParts();
      if (m_comp.bOn) CompensatePull(m_comp.dLen);

      FinishRows(work);
      if (m_bAngle) {
        RotatePoints(m_pOut, m_nOutTotal, -m_dAngle);
        RotateLockPoints();
      }
      if (m_nSeqMode == 0) m_nOutTotal = AddLockStitches();
    }

    // Read after the scaling: the limits are in the output's units.
    const double length2 = m_nSeqMode == 1 || m_nSeqMode == 3 ? working : m_dMaxStep;
    const double split = m_nSeqMode == 0 ? m_dMaxStep : working;
    m_nOutTotal = ApplyLengthLimits(m_pOut, m_nOutTotal, m_dMinStep, length2, split, g_SysParaEmbroider.nMaxStepDivMode,
                                    g_SysParaEmbroider.dMSDRandFactor);
  });
  return code != 0 ? 0 : m_nOutTotal;
}

bool CEED::BuildFillBorder(tagCEED_POINT* input, tagCEED_POINT* work, int inputCount, double density) {
  m_pBorder = work;
  if (m_nBorderMode == 2) {
    AllocBottom(inputCount, kPointBytes);
    m_nBorder = UseBoundary(inputCount);
  } else {
    m_nBorder = BuildBoundary(input, inputCount, density);
  }
  if (m_nBorder < 1) ExitFill(CEED_EXIT_NO_BORDER);
  if (m_nBorderMode != 1) return false;
  m_nOutTotal = m_nBorder;
  return true;
}

void CEED::StitchContourPass(tagCEED_POINT* work) {
  m_pOut = AllocBottomOf<tagCEED_POINT>(0);
  m_nOut = 0;
  m_nOutTotal = StitchContours();
  MoveOutputTo(work);
  m_nOutTotal = MarkAllSkipped(m_pOut, m_nOutTotal);
}

void CEED::BuildLinkedUnits() {
  m_nUnits = BuildUnits();
  if (m_nUnits < 1) ExitFill(CEED_EXIT_NO_UNIT);
  LinkUnits();
}

void CEED::PlaceEndUnits() {
  m_iStartUnit = NearestUnit(m_ptStart.x, m_ptStart.y, m_iStartB);
  m_ptStartB = POINT{m_pBorder[m_iStartB].x, m_pBorder[m_iStartB].y};
  m_iEndUnit = NearestUnit(m_ptEnd.x, m_ptEnd.y, m_iEndB);
  m_ptEndB = POINT{m_pBorder[m_iEndB].x, m_pBorder[m_iEndB].y};
}

void CEED::FinishRows(tagCEED_POINT* work) {
  if (m_nSeqMode == 0) {
    m_nOutTotal = FillRegion(m_pOut, m_nOutTotal);
  } else {
    MoveOutputTo(work);
    m_nOutTotal = MarkAllSkipped(m_pOut, m_nOutTotal);
  }
  CloseToEndPoint();
  const bool scales = m_nMemMode == CEED_MEM_ALL || m_nMemMode == CEED_MEM_POOL;
  if (scales && m_nSeqMode == 0 && m_dOutScale > 1) {
    ScalePoints(m_dOutScale);
    m_dOutScale = 1;
  }
}

void CEED::CompensatePull(double length) {
  for (int i = 0; i < m_nOutTotal - 1;) {
    if (m_pOut[i].byFlag != 0 || m_pOut[i + 1].byFlag != 0) {
      ++i;
      continue;
    }
    LengthenPair(m_pOut[i], m_pOut[i + 1], length);
    i += 2;
  }
}

void CEED::LengthenPair(tagCEED_POINT& p, tagCEED_POINT& q, double length) const {
  const double cx = (static_cast<double>(p.x) + q.x) / 2, cy = (static_cast<double>(p.y) + q.y) / 2;
  // The length is in millimetres; the engine's unit is the internal unit, times the output scale still to come
  // when the caller brought the engine to coarser units.
  const bool scaled = (m_nMemMode == CEED_MEM_ALL || m_nMemMode == CEED_MEM_POOL) && m_dOutScale > 1;
  const double e = length / (g_dInternalUnitMM * (scaled ? m_dOutScale : 1.0));
  tagCEED_POINT moved = p;
  if (PushAway(cx, cy, p, moved, e)) p = moved;
  moved = q;
  if (PushAway(cx, cy, q, moved, e)) q = moved;
}

int CEED::PushAway(double cx, double cy, tagCEED_POINT p, tagCEED_POINT& out, double e) {
  const double dx = p.x - cx, dy = p.y - cy;
  const double d = std::sqrt(dx * dx + dy * dy);
  if (d < kOnCentre) return 0;
  out.x = static_cast<int>(dx * (d + e) / d + cx);
  out.y = static_cast<int>(dy * (d + e) / d + cy);
  return 1;
}

CEED* CEED::ScalePoints(double factor) {
  const auto scale = [factor](int& x, int& y) {
    x = RoundCoord(factor * x);
    y = RoundCoord(factor * y);
  };
  for (int i = 0; i < m_nOutTotal; ++i) scale(m_pOut[i].x, m_pOut[i].y);
  if (m_nStartLockPts != 0)
    for (POINT& p : m_startLockPts) scale(p.x, p.y);
  if (m_bEndLockPts) {
    scale(m_ptEndLock.x, m_ptEndLock.y);
    for (POINT& p : m_endLockPts) scale(p.x, p.y);
  }
  m_dMinStep *= factor;
  m_dMaxStep *= factor;
  return this;
}

}  // namespace plintor
