// Where a column is entered and left: the rungs nearest to the entry and exit points, the feet of those points
// on the rails, the rung where a travelling start turns, and the exit segment. The entry is always brought onto
// rail A by exchanging the rails.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <utility>

#include "plintor/geometry/kernel/region_kernel.h"

namespace plintor {

namespace {

bool Same(tagPOINT a, tagPOINT b) { return a.x == b.x && a.y == b.y; }

double SquaredDistance(int x, int y, tagPOINT p) {
  const double dx = static_cast<double>(p.x) - x, dy = static_cast<double>(p.y) - y;
  return dx * dx + dy * dy;
}

// The rung next to i whose segment with i holds the foot of p: the only neighbour at the column's ends, else
// the nearer of i - 1 and i + 1 to p (i + 1 on a tie). n >= 2.
int FootNeighbour(const tagPOINT* rail, int n, int i, tagPOINT p) {
  if (i <= 0) return 1;
  if (i >= n - 1) return n - 2;
  return SquaredDistance(p.x, p.y, rail[i - 1]) < SquaredDistance(p.x, p.y, rail[i + 1]) ? i - 1 : i + 1;
}

tagPOINT FootOn(tagPOINT p, tagPOINT s0, tagPOINT s1) {
  tagPOINT foot{};
  CRegionKernel::ProjectToSegment(p.x, p.y, s0.x, s0.y, s1.x, s1.y, foot.x, foot.y);
  return foot;
}

// Nearest rail and rung of p: rail A only when it is strictly nearer than rail B.
void NearestRung(tagPOINT p, const tagPOINT* a, const tagPOINT* b, int n, int& rail, int& rung) {
  double da = 0, db = 0;
  const int ia = CRegionKernel::NearestRailPoint(p.x, p.y, a, n, da);
  const int ib = CRegionKernel::NearestRailPoint(p.x, p.y, b, n, db);
  if (db > da) {
    rail = 0;
    rung = ia;
  } else {
    rail = 1;
    rung = ib;
  }
}

// A column without rungs: not split, and nothing that would point at a rung.
void EmptyPlan(tagCOLUMN_ROUTE& plan) {
  plan.bSplit = 0;
  plan.nEntryRail = 0;
  plan.nEntryRung = 0;
  plan.nExitRail = 1;
  plan.nExitRung = 0;
  plan.nEntryFootAt = 0;
  plan.ptEntryFootA = plan.ptEntryFootB = plan.ptEntry;
  plan.nTurnDir = -1;
  plan.nTurnRung = 0;
  plan.ptExitFootOwn = plan.ptExitFootOther = plan.ptExit;
  plan.nExitFirst = plan.nExitSecond = 0;
  plan.bForward = plan.bBackward = -1;
}

}  // namespace

int CRegionKernel::NearestRailPoint(int x, int y, const tagPOINT* rail, int count, double& distance) {
  if (!rail || count < 1) {
    distance = DBL_MAX;
    return -1;
  }
  int best = 0;
  double bestSq = SquaredDistance(x, y, rail[0]);
  for (int i = 1; i < count && bestSq > 0; ++i) {
    const double sq = SquaredDistance(x, y, rail[i]);
    if (sq < bestSq) {
      bestSq = sq;
      best = i;
    }
  }
  distance = std::sqrt(bestSq);
  return best;
}

double CRegionKernel::ProjectToSegment(int px, int py, int x1, int y1, int x2, int y2, int& fx, int& fy) {
  const int xmin = std::min(x1, x2), xmax = std::max(x1, x2);
  if (y1 != y2 && x1 != x2) {
    const double d = (static_cast<double>(y2) - y1) / (static_cast<double>(x2) - x1);
    const double e = -1.0 / d;
    const double f = y1 - d * x1;
    fx = RoundCoord(((py - px * e) - f) / (d - e));
    fy = RoundCoord(f + d * fx);
    // Beyond an end: that end, chosen by x.
    const bool firstIsLeft = x1 < x2;
    if (fx < xmin) {
      fx = xmin;
      fy = firstIsLeft ? y1 : y2;
    } else if (fx > xmax) {
      fx = xmax;
      fy = firstIsLeft ? y2 : y1;
    }
  } else if (y1 == y2) {
    fx = std::clamp(px, xmin, xmax);
    fy = y1;
  } else {
    fx = x1;
    fy = std::clamp(py, std::min(y1, y2), std::max(y1, y2));
  }
  return PointDistance(px, py, fx, fy);
}

void CRegionKernel::SwapRails() {
  std::swap(m_pStitchA, m_pStitchB);
  std::swap(m_dLenA, m_dLenB);
  // The ratio rule varies whichever rail is shorter with rail A's settings: those belong to no side.
  if (m_bKeepSideSettings || m_extraPara.bByRatio) return;
  std::swap(m_extraPara.nModeA, m_extraPara.nModeB);
  std::swap(m_extraPara.nGroupA, m_extraPara.nGroupB);
  std::swap(m_extraPara.pFracA, m_extraPara.pFracB);
}

void CRegionKernel::PlanColumnEntry(tagCOLUMN_ROUTE& plan) {
  const int n = m_nStitchPairs;
  plan.nRungs = n;
  if (n < 1 || !m_pStitchA || !m_pStitchB) {
    EmptyPlan(plan);
    return;
  }
  const bool travelStart = m_capPara.nStartKind == 1;

  // Entered at A[0] and left at B[n-1]: the column is stitched in one go.
  const auto plain = [&] {
    const tagPOINT* a = m_pStitchA;
    const tagPOINT* b = m_pStitchB;
    plan.bSplit = 0;
    plan.nEntryRail = 0;
    plan.nEntryRung = 0;
    plan.nExitRail = 1;
    plan.nExitRung = n - 1;
    plan.nEntryFootAt = 1;
    plan.ptEntryFootA = a[0];
    plan.ptEntryFootB = b[0];
    if (travelStart) {
      plan.nTurnDir = 0;
      plan.nTurnRung = std::min(n - 1, 1);
    } else {
      plan.nTurnDir = -1;
      plan.nTurnRung = n < 2 ? 0 : std::min(n - 2, 1);
    }
    plan.ptExitFootOwn = b[n - 1];
    plan.ptExitFootOther = a[n - 1];
    plan.nExitFirst = plan.nExitSecond = n - 1;
    plan.bForward = plan.bBackward = -1;
  };

  if (Same(plan.ptEntry, m_pStitchA[0]) && Same(plan.ptExit, m_pStitchB[n - 1])) {
    plain();
    return;
  }
  plan.bSplit = 1;
  NearestRung(plan.ptEntry, m_pStitchA, m_pStitchB, n, plan.nEntryRail, plan.nEntryRung);
  NearestRung(plan.ptExit, m_pStitchA, m_pStitchB, n, plan.nExitRail, plan.nExitRung);
  if (plan.nEntryRail == 0 && plan.nEntryRung == 0 && plan.nExitRail == 1 && plan.nExitRung == n - 1) {
    plain();
    return;
  }
  if (plan.nEntryRail == 1) {
    plan.nEntryRail = 0;
    plan.nExitRail = 1 - plan.nExitRail;
    SwapRails();
  }
  const tagPOINT* a = m_pStitchA;
  const tagPOINT* b = m_pStitchB;

  const bool forward = plan.nExitRung >= plan.nEntryRung;
  plan.bForward = forward ? 1 : 0;
  plan.bBackward = forward ? 0 : 1;

  const int e = plan.nEntryRung;
  if (travelStart) {
    if (m_bLengthTurn) {
      // Measured along rail A's chain up to the entry index, against the rest of the rail.
      const int points = m_pRailA ? std::min(e + 1, m_nRailA) : 0;
      const double l = ChainLength(m_pRailA, points);
      plan.nTurnDir = l >= m_dLenA - l ? 1 : 0;
    } else {
      plan.nTurnDir = e >= n / 2 ? 1 : 0;
    }
    plan.nTurnRung = plan.nTurnDir == 1 ? std::max(e - 1, 0) : std::min(e + 1, n - 1);
  } else {
    plan.nTurnDir = -1;
    if (n < 2)
      plan.nTurnRung = 0;
    else
      plan.nTurnRung = forward ? std::max(e - 1, 1) : std::min(e + 1, n - 2);
  }

  if (n != 1 && !Same(plan.ptEntry, a[0])) {
    const int f = FootNeighbour(a, n, e, plan.ptEntry);
    plan.ptEntryFootA = FootOn(plan.ptEntry, a[e], a[f]);
    plan.ptEntryFootB = FootOn(plan.ptEntry, b[e], b[f]);
  } else {
    plan.ptEntryFootA = a[0];
    plan.ptEntryFootB = b[0];
  }
  if (Same(plan.ptEntryFootA, a[0]) && Same(plan.ptEntryFootB, b[0]))
    plan.nEntryFootAt = 1;
  else if (Same(plan.ptEntryFootA, a[n - 1]) && Same(plan.ptEntryFootB, b[n - 1]))
    plan.nEntryFootAt = 2;
  else
    plan.nEntryFootAt = 0;

  if (n == 1) {
    plan.ptExitFootOwn = b[0];
    plan.ptExitFootOther = a[0];
    plan.nExitFirst = plan.nExitSecond = 0;
  } else if (Same(plan.ptExit, b[n - 1])) {
    plan.ptExitFootOwn = b[n - 1];
    plan.ptExitFootOther = a[n - 1];
    plan.nExitFirst = plan.nExitSecond = n - 1;
  } else {
    const tagPOINT* own = plan.nExitRail == 0 ? a : b;
    const tagPOINT* other = plan.nExitRail == 0 ? b : a;
    const int x = plan.nExitRung;
    const int f = FootNeighbour(own, n, x, plan.ptExit);
    plan.ptExitFootOwn = FootOn(plan.ptExit, own[x], own[f]);
    plan.ptExitFootOther = FootOn(plan.ptExit, other[x], other[f]);
    plan.nExitFirst = forward ? std::min(x, f) : std::max(x, f);
    plan.nExitSecond = forward ? std::max(x, f) : std::min(x, f);
  }
}

}  // namespace plintor
