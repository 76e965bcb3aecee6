// The motif fill's road: the plain fill's border, units and walk, then motifs in place of the rows, the
// turn back (resolving the motif references when motifs keep their orientation), the locks and the length pass.
#include "plintor/geometry/regionfill/motif_fill.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace plintor {

namespace {

constexpr int kPointBytes = static_cast<int>(sizeof(tagCEED_POINT));
constexpr int kRowBytes = static_cast<int>(sizeof(tagCEED_ROW));
constexpr double kTravelReach = 1.1;     // the working length: this many travel steps at most
constexpr double kSplitReach = 1.2;      // a travel move splits only beyond this many travel steps
constexpr double kRandomFactor = 0.3;

}  // namespace

MotifFill::~MotifFill() {
  if (m_bPoolArrays == 0) {
    // Our block and rotated motif; the base class then sees no block of its own to free.
    delete[] m_pBlock;
    m_pBlock = nullptr;
    if (!m_bMotifInFillFrame) delete[] m_pMotifRot;
    m_pMotifRot = nullptr;
  }
}

int MotifFill::Generate(tagCEED_POINT* input, tagCEED_POINT* work, int inputCount, double density) {
  const double working = std::min(m_dMaxStep, kTravelReach * m_nTravelStep);
  const int code = RunGuarded([&] {
    if (m_motif.nCount < 1 || !m_motif.pPoints) ExitFill(1);
    if (BuildFillBorder(input, work, inputCount, density)) return;
    if (m_nSeqMode == 2) {
      StitchContourPass(work);
    } else {
      BuildLinkedUnits();
      PlaceEndUnits();  // the end unit stays where it is, even in another group of units
      BuildParts(m_iStartUnit, m_iEndUnit);
      m_nOutTotal = FillParts();

      FinishRows(work);
      const bool references = m_nSeqMode == 0 && !m_bMotifInFillFrame;
      // References must be resolved even without a turn: left as they are they would be stitched as positions.
      if (references) m_nOutTotal = ResolveMotifPoints(m_pOut, m_nOutTotal, m_bAngle ? -m_dAngle : 0.0);
      if (m_bAngle) {
        if (!references) RotatePoints(m_pOut, m_nOutTotal, -m_dAngle);
        RotateLockPoints();
      }
      if (m_nSeqMode == 0) m_nOutTotal = AddLockStitches();
    }

    const double length2 = m_nSeqMode == 0 ? m_dMaxStep : working;
    const double split = m_nSeqMode == 0 ? m_dMaxStep : static_cast<double>(m_nTravelStep);
    m_nOutTotal = ApplyLengthLimits(m_pOut, m_nOutTotal, m_dMinStep, length2, split, 0, kRandomFactor);
  });
  return code != 0 ? 0 : m_nOutTotal;
}

CEED* MotifFill::ScalePoints(double factor) {
  const auto scale = [factor](int& x, int& y) {
    x = RoundCoord(factor * x);
    y = RoundCoord(factor * y);
  };
  if (!m_bMotifInFillFrame && m_motif.pPoints)
    for (int i = 0; i < m_motif.nCount; ++i) scale(m_motif.pPoints[i].x, m_motif.pPoints[i].y);
  for (int i = 0; i < m_nOutTotal; ++i)
    if (m_bMotifInFillFrame || m_pOut[i].byKind != MOTIF_KIND_REFERENCE) scale(m_pOut[i].x, m_pOut[i].y);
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

void MotifFill::UnitRegionForePoint(int prev, int prevFilled, int cur, int next, int nextFilled, int unitCount,
                                    tagCEED_ENDS ends) {
  UnitRegionForePointNoLead(prev, prevFilled, cur, next, nextFilled, unitCount, ends);
}

void MotifFill::AddPoint(int x, int y) {
  m_nLastRowDir = m_iLastRowFrom = m_iLastRowTo = -1;
  const int step = m_nTravelStep;
  if (m_nOut > 0 && step > 0) {
    const tagCEED_POINT last = m_pOut[m_nOut - 1];
    const long long dx = static_cast<long long>(x) - last.x, dy = static_cast<long long>(y) - last.y;
    const double d = std::sqrt(static_cast<double>(dx * dx + dy * dy));
    if (kSplitReach * step < d) {
      const long long n = std::max<long long>(2, static_cast<long long>(d / step));
      for (long long i = 1; i < n; ++i)
        AppendOut(static_cast<int>(last.x + i * dx / n), static_cast<int>(last.y + i * dy / n), 1);
    }
  }
  AppendOut(x, y, 1);
}

void MotifFill::AppendMotifRecord(int x, int y, BYTE kind, BYTE flag) {
  AllocBottom(1, kPointBytes);
  m_pOut[m_nOut++] = tagCEED_POINT{x, y, kind, flag, 0, 0};
}

int MotifFill::FillRegion(tagCEED_POINT* points, int count) {
  m_pOut = AllocBottomOf<tagCEED_POINT>(0);
  m_nOut = 0;
  for (int i = 0; i < count; ++i) {
    const tagCEED_POINT& p = points[i];
    if (i + 1 < count && p.byFlag == 0 && points[i + 1].byFlag == 0 && p.y == points[i + 1].y) {
      PlaceRowMotifs(p.x, points[i + 1].x, p.y);
      continue;
    }
    AllocBottom(1, kPointBytes);
    m_pOut[m_nOut] = p;
    m_pOut[m_nOut++].byKind = MOTIF_KIND_PASSED;
  }
  m_nOutTotal = m_nOut;
  MoveOutputTo(points);
  FreeTop(m_nRows * kRowBytes);
  m_pRows = nullptr;
  m_nRows = 0;
  return m_nOutTotal;
}

int MotifFill::ResolveMotifPoints(tagCEED_POINT* points, int count, double angle) {
  const double c = std::cos(angle), s = std::sin(angle);
  const POINT* motif = m_motif.pPoints;
  const int n = motif ? m_motif.nCount : 0;
  double offX = 0, offY = 0;
  int written = 0;
  for (int i = 0; i < count; ++i) {
    tagCEED_POINT p = points[i];
    const double h = p.x * c - p.y * s, l = p.x * s + p.y * c;
    if (p.byKind == MOTIF_KIND_ANCHOR || p.byKind == MOTIF_KIND_ANCHOR_REVERSE) {
      const bool outside = p.byFlag != 0;
      if (n > 0) {
        const POINT& ref = p.byKind == MOTIF_KIND_ANCHOR ? motif[0] : motif[n - 1];
        offX = h - ref.x;
        offY = l - ref.y;
      }
      if (outside) continue;
      p.x = RoundCoord(h);
      p.y = RoundCoord(l);
    } else if (p.byKind == MOTIF_KIND_REFERENCE) {
      if (n < 1) continue;
      const POINT& m = p.x >= 0 && p.x < n ? motif[p.x] : motif[0];
      p.x = RoundCoord(m.x + offX);
      p.y = RoundCoord(m.y + offY);
    } else {
      p.x = RoundCoord(h);
      p.y = RoundCoord(l);
    }
    points[written++] = p;
  }
  if (GetBottom() == reinterpret_cast<BYTE*>(points + count)) SetBottom(reinterpret_cast<BYTE*>(points + written));
  return written;
}

}  // namespace plintor
