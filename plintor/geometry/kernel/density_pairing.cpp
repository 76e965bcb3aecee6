// Stitch pairs whose spacing follows a density law: the two rails are walked together and every pair takes one
// existing point of each rail, never an interpolated one. The law gives the spacing from the rung width or from
// the position along the column.
#include <algorithm>
#include <cmath>
#include <utility>

#include "plintor/base/angles.h"
#include "plintor/geometry/kernel/region_kernel.h"
#include "plintor/geometry/kernel/section_join.h"

namespace plintor {

namespace {

constexpr double kLeast = 0.01;  // a smaller spacing ends the run

bool IsClosed(const tagPOINT* chain, int n) { return chain[0].x == chain[n - 1].x && chain[0].y == chain[n - 1].y; }

// What a walk measures along its rails, how a spacing becomes a step, and where the other rail is aimed next.
struct LengthSpan {
  double lenLead, lenOther;
  int half;
  double Segment(const tagPOINT* c, int k) const { return CRegionKernel::PointDistance(c[k - 1], c[k]); }
  double Step(double spacing, tagPOINT, tagPOINT) const { return spacing; }
  double Target(double totLead, double totOther, double step) const {
    const double target = totLead * lenOther / lenLead - totOther;
    return half ? target - lenOther * step / lenLead / 2 : target;
  }
};

struct AngleSpan {
  double cx, cy;
  int turning;
  int half;
  double Segment(const tagPOINT* c, int k) const { return CRegionKernel::AngleStep(c[k - 1], c[k], cx, cy, turning); }
  // The spacing as an angle seen from the centre at the rung's middle.
  double Step(double spacing, tagPOINT lead, tagPOINT other) const {
    const int mx = static_cast<int>((static_cast<long long>(lead.x) + other.x) / 2);
    const int my = static_cast<int>((static_cast<long long>(lead.y) + other.y) / 2);
    return spacing / std::hypot(mx - cx, my - cy);
  }
  double Target(double totLead, double totOther, double step) const {
    return half ? totLead - totOther - step / 2 : totLead - totOther;
  }
};

struct ProjectionSpan {
  double ux, uy;
  int half;
  double Segment(const tagPOINT* c, int k) const { return CRegionKernel::ProjectedLength(c[k - 1], c[k], ux, uy); }
  double Step(double spacing, tagPOINT, tagPOINT) const { return spacing; }
  double Target(double totLead, double totOther, double step) const {
    return half ? totLead - totOther - step / 2 : totLead - totOther;
  }
};

// One span: the index pairs grow at the arena bottom, then the points are made from them.
template <class M>
tagPOINT* Walk(CRegionKernel& k, const M& m, const tagPOINT* lead, int nLead, const tagPOINT* other, int nOther,
               int& count, int& resumeLead, int& resumeOther, int& status) {
  status = -1;
  count = 0;
  if (!lead || !other || nLead <= 0 || nOther <= 0) return nullptr;
  const int carryCheck = k.m_bCarryCheck;
  const double tolerance = k.m_dCarryTol, tail = k.m_dEndFraction;

  int* list = reinterpret_cast<int*>(k.AllocBottom(0, sizeof(int)));
  int pairs = 0;
  auto append = [&](int iLead, int iOther) {
    int* pair = reinterpret_cast<int*>(k.AllocBottom(2, sizeof(int)));
    pair[0] = iLead;
    pair[1] = iOther;
    ++pairs;
  };
  auto spacing = [&](int iLead, int iOther, double position) {
    const double width = CRegionKernel::PointDistance(lead[iLead], other[iOther]);
    return m.Step(k.SpacingAt(width, position), lead[iLead], other[iOther]);
  };

  append(0, 0);
  int iL = 1, iO = 1;
  double carry = 0, totL = 0, totO = 0;
  double position = 0;  // polyline length of the lead rail up to its last pick
  double step = spacing(0, 0, 0);
  while (iL < nLead) {
    double walked = carry, run = 0, seg = 0, segLength = 0;
    int j = iL;
    bool passed = false;
    for (; j < nLead; ++j) {
      seg = m.Segment(lead, j);
      segLength = CRegionKernel::PointDistance(lead[j - 1], lead[j]);
      totL += seg;
      position += segLength;
      walked += seg;
      run += seg;
      if (walked > step) {
        passed = true;
        break;
      }
    }
    if (!passed) {
      // The rail ran out within one step: end on the rail ends, moving the last pair there when little is left.
      int* lastPair = list + 2 * (pairs - 1);
      if (lastPair[0] != nLead - 1) {
        if (walked > tail * step || pairs == 1) {
          append(nLead - 1, nOther - 1);
        } else {
          lastPair[0] = nLead - 1;
          lastPair[1] = nOther - 1;
        }
      }
      break;
    }

    const double over = walked - step;
    int pickL;
    if (std::fabs(over) <= std::fabs(over - seg)) {
      pickL = j;
      if (!carryCheck || std::fabs(run - step) > tolerance * step) carry = over;
      iL = j;
    } else {
      pickL = j - 1;
      if (!carryCheck || std::fabs(run - seg - step) > tolerance * step) carry = over - seg;
      iL = j - 1;
      totL -= seg;
      position -= segLength;
    }

    int pickO = nOther - 1;
    if (iO < nOther) {
      const double target = m.Target(totL, totO, step);
      double walkedO = 0, segO = 0;
      int i = iO;
      bool reached = false;
      for (; i < nOther; ++i) {
        segO = m.Segment(other, i);
        totO += segO;
        walkedO += segO;
        if (walkedO > target) {
          reached = true;
          break;
        }
      }
      if (!reached) {
        iO = nOther - 1;  // used up: every later pair ends on its last point
      } else if (std::fabs(walkedO - target) <= std::fabs(walkedO - target - segO)) {
        pickO = i;
        iO = i;
      } else {
        pickO = i - 1;
        iO = i - 1;
        totO -= segO;
      }
    }
    append(pickL, pickO);
    step = spacing(pickL, pickO, position);
    ++iL;
    ++iO;
  }

  if (pairs < 2) {
    k.SetBottom(reinterpret_cast<BYTE*>(list));
    return nullptr;
  }
  resumeLead = list[2 * (pairs - 2)];
  resumeOther = list[2 * (pairs - 2) + 1];
  const int bytes = 2 * pairs * static_cast<int>(sizeof(int));
  const int* parked = reinterpret_cast<const int*>(k.MoveBottomToTop(reinterpret_cast<BYTE*>(list), bytes));
  tagPOINT* points = reinterpret_cast<tagPOINT*>(k.AllocBottom(2 * pairs, sizeof(tagPOINT)));
  for (int i = 0; i < pairs; ++i) points[i] = lead[parked[2 * i]];
  // With the half shift the other rail's points sit half a step later: each pair takes the next pair's point.
  for (int i = 0; i < pairs; ++i) {
    const int index = !k.m_bHalfShift ? parked[2 * i + 1] : i < pairs - 1 ? parked[2 * (i + 1) + 1] : nOther - 1;
    points[pairs + i] = other[index];
  }
  k.FreeTop(bytes);
  count = pairs;
  status = 1;
  return points;
}

double LengthOf(const tagPOINT* chain, int n, double given) {
  return given < 0 ? CRegionKernel::ChainLength(chain, n) : given;
}

}  // namespace

double CRegionKernel::SpacingAt(double width, double position) {
  const double t = position + m_dLenDone, T = m_dLenTotal;
  const double lo = m_dMinSpacing, hi = m_dMaxSpacing, mean = (lo + hi) / 2;
  const double f = T > 0 ? t / T : 0;
  const bool before = t < 0, after = t > T;
  double spacing = m_dSpacing;
  switch (m_nDensityKind) {
    case 0: {
      const double range = m_dMaxWidth - m_dMinWidth;
      if (range < 0.001) {
        spacing = mean;
      } else {
        const double v = (width - m_dMinWidth) * (lo - hi) / range + hi;
        spacing = v > lo ? v : lo;
      }
      break;
    }
    case 1:
    case 2:
    case 3: {
      const tagDENSITY_STEP* rows = m_pDensityTable;
      const int n = m_nDensityCount;
      if (!rows || n <= 0) break;
      if (width <= rows[0].dWidth) {
        spacing = rows[0].dSpacing;
      } else if (width >= rows[n - 1].dWidth) {
        spacing = rows[n - 1].dSpacing;
      } else {
        int j = 1;
        while (j < n - 1 && width > rows[j].dWidth) ++j;
        const tagDENSITY_STEP& a = rows[j - 1];
        const tagDENSITY_STEP& b = rows[j];
        spacing = b.dWidth - a.dWidth >= 0.001
                      ? (width - a.dWidth) * (b.dSpacing - a.dSpacing) / (b.dWidth - a.dWidth) + a.dSpacing
                      : (a.dSpacing + b.dSpacing) / 2;
      }
      break;
    }
    case 11: spacing = before ? lo : after ? hi : lo + (hi - lo) * f; break;
    case 12: spacing = before ? hi : after ? lo : hi + (lo - hi) * f; break;
    case 13: spacing = before || after ? lo : hi - (2 * f - 1) * (2 * f - 1) * (hi - lo); break;
    case 14: spacing = before || after ? hi : lo + (2 * f - 1) * (2 * f - 1) * (hi - lo); break;
    case 15: spacing = before ? lo : after ? hi : std::pow(hi - lo + 1, f) + lo - 1; break;
    case 16: spacing = before ? hi : after ? lo : std::pow(hi - lo + 1, 1 - f) + lo - 1; break;
    case 17: spacing = before || after ? mean : mean + std::sin(g_TwoPi * f) * (hi - lo) / 2; break;
    case 18: spacing = before || after ? mean : mean - std::sin(g_TwoPi * f) * (hi - lo) / 2; break;
    case 19: spacing = before || after ? hi : mean + std::cos(g_TwoPi * f) * (hi - lo) / 2; break;
    default: break;
  }
  if (!(spacing >= kLeast)) ExitRun(KERNEL_EXIT_SPACING);
  return spacing;
}

void CRegionKernel::MeasureWidthRange(const tagPOINT* a, const tagPOINT* b, int count) {
  m_dMinWidth = 1e10;
  m_dMaxWidth = -1e10;
  for (int i = 0; i < count; ++i) {
    const double width = PointDistance(a[i], b[i]);
    m_dMinWidth = std::min(m_dMinWidth, width);
    m_dMaxWidth = std::max(m_dMaxWidth, width);
  }
}

tagPOINT* CRegionKernel::WalkByLength(const tagPOINT* lead, int nLead, double lenLead, const tagPOINT* other,
                                      int nOther, double lenOther, int& count, int& resumeLead, int& resumeOther,
                                      int& status) {
  const LengthSpan m{LengthOf(lead, nLead, lenLead), LengthOf(other, nOther, lenOther), m_bHalfShift};
  return Walk(*this, m, lead, nLead, other, nOther, count, resumeLead, resumeOther, status);
}

tagPOINT* CRegionKernel::WalkByAngle(const tagPOINT* lead, int nLead, double /*lenLead*/, const tagPOINT* other,
                                     int nOther, double /*lenOther*/, int& count, int& resumeLead, int& resumeOther,
                                     int& status, double cx, double cy) {
  status = -1;
  count = 0;
  if (!lead || nLead <= 0) return nullptr;
  // The column's sense of rotation: the sweep from the first lead point to the last passes the middle one.
  auto angle = [&](const tagPOINT& p) { return AngleOf(p.x - cx, cy - p.y); };
  const int turning = IsAngleInArc(angle(lead[0]), angle(lead[nLead / 2]), angle(lead[nLead - 1])) == 1 ? 1 : 0;
  const AngleSpan m{cx, cy, turning, m_bHalfShift};
  return Walk(*this, m, lead, nLead, other, nOther, count, resumeLead, resumeOther, status);
}

tagPOINT* CRegionKernel::WalkByProjection(const tagPOINT* lead, int nLead, double /*lenLead*/, const tagPOINT* other,
                                          int nOther, double /*lenOther*/, int& count, int& resumeLead,
                                          int& resumeOther, int& status, double ux, double uy) {
  const ProjectionSpan m{ux, uy, m_bHalfShift};
  return Walk(*this, m, lead, nLead, other, nOther, count, resumeLead, resumeOther, status);
}

tagPOINT* CRegionKernel::PairRailSpan(const tagPOINT* lead, int nLead, double lenLead, const tagPOINT* other,
                                      int nOther, double lenOther, int& count, int& resumeLead, int& resumeOther,
                                      int& status) {
  status = -1;
  count = 0;
  if (!lead || !other || nLead <= 0 || nOther <= 0) return nullptr;
  if (m_nPairMode == 1)
    return WalkByLength(lead, nLead, lenLead, other, nOther, lenOther, count, resumeLead, resumeOther, status);
  if (m_nPairMode != 2) return nullptr;
  double u = 0, v = 0;
  int ok = 1;
  if (LinesMeet(lead[0], other[0], lead[nLead - 1], other[nOther - 1], u, v, ok) == 1)
    return WalkByAngle(lead, nLead, lenLead, other, nOther, lenOther, count, resumeLead, resumeOther, status,
                       RoundCoord(u), RoundCoord(v));
  if (IsClosed(lead, nLead) && IsClosed(other, nOther))
    return WalkByLength(lead, nLead, lenLead, other, nOther, lenOther, count, resumeLead, resumeOther, status);
  return WalkByProjection(lead, nLead, lenLead, other, nOther, lenOther, count, resumeLead, resumeOther, status, u, v);
}

namespace {

int DensityWholeColumn(CRegionKernel& k, int* count) {
  k.m_dLenA = CRegionKernel::ChainLength(k.m_pRailA, k.m_nRailA);
  k.m_dLenB = CRegionKernel::ChainLength(k.m_pRailB, k.m_nRailB);
  if (k.m_dLenA < 1.0 && k.m_dLenB < 1.0) {
    tagPOINT* pair = reinterpret_cast<tagPOINT*>(k.AllocBottom(2, sizeof(tagPOINT)));
    pair[0] = k.m_pRailA[0];
    pair[1] = k.m_pRailB[0];
    k.m_pStitchA = pair;
    k.m_pStitchB = pair + 1;
    *count = 1;
    return 1;
  }
  bool bLeads;
  if (k.m_bHalfShift || k.m_bEChar) {
    bLeads = k.m_dLenA < 1.0;
    if (bLeads) k.m_bHalfShift = 0;
  } else {
    bLeads = k.m_dLenB > k.m_dLenA;
  }
  k.m_dLenDone = 0;
  k.m_dLenTotal = bLeads ? k.m_dLenB : k.m_dLenA;
  int n = 0, resumeA = 0, resumeB = 0, status = -1;
  tagPOINT* result = bLeads ? k.PairRailSpan(k.m_pRailB, k.m_nRailB, k.m_dLenB, k.m_pRailA, k.m_nRailA, k.m_dLenA,
                                             n, resumeB, resumeA, status)
                            : k.PairRailSpan(k.m_pRailA, k.m_nRailA, k.m_dLenA, k.m_pRailB, k.m_nRailB, k.m_dLenB,
                                             n, resumeA, resumeB, status);
  if (!result || status < 0) return -1;
  if (bLeads) {
    const int bytes = n * static_cast<int>(sizeof(tagPOINT));
    k.SwapAdjacentBlocks(reinterpret_cast<BYTE*>(result), bytes, bytes);
  }
  if (k.m_bSplitPts == 1) {
    k.StoreSplitRun(k.m_pRailA, k.m_nRailA, resumeA, 0);
    k.StoreSplitRun(k.m_pRailB, k.m_nRailB, resumeB, 1);
  }
  k.m_pStitchA = result;
  k.m_pStitchB = result + n;
  *count = n;
  return status;
}

int DensitySections(CRegionKernel& k, int* count) {
  const int sections = k.m_nBreaks - 1;
  const int* breaksA = k.m_pBreaksA;
  const int* breaksB = k.m_pBreaksB;
  const bool flags = k.m_bHalfShift || k.m_bEChar;
  k.m_pSectionPairs = reinterpret_cast<int*>(k.AllocTop(static_cast<UINT>(sections), sizeof(int)));
  BYTE* const lengthsTop = k.m_pHigh;
  double* lenA = k.AllocTopOf<double>(static_cast<UINT>(sections));
  double* lenB = k.AllocTopOf<double>(static_cast<UINT>(sections));
  k.m_dLenA = k.m_dLenB = 0;
  double longer = 0;
  for (int s = 0; s < sections; ++s) {
    lenA[s] = CRegionKernel::ChainLength(k.m_pRailA + breaksA[s], breaksA[s + 1] - breaksA[s] + 1);
    lenB[s] = CRegionKernel::ChainLength(k.m_pRailB + breaksB[s], breaksB[s + 1] - breaksB[s] + 1);
    k.m_dLenA += lenA[s];
    k.m_dLenB += lenB[s];
    longer += std::max(lenA[s], lenB[s]);
  }
  k.m_dLenTotal = flags ? k.m_dLenA : longer;
  k.m_dLenDone = 0;

  tagPOINT* first = nullptr;
  int startA = breaksA[0], startB = breaksB[0];
  double carryA = 0, carryB = 0;
  int status = 1;
  for (int sec = 0; sec < sections; ++sec) {
    const int endA = breaksA[sec + 1], endB = breaksB[sec + 1];
    const double la = carryA + lenA[sec], lb = carryB + lenB[sec];
    const bool bLeads = !flags && lb > la;
    const int nA = endA - startA + 1, nB = endB - startB + 1;
    int n = 0, resumeA = 0, resumeB = 0;
    tagPOINT* result = bLeads ? k.PairRailSpan(k.m_pRailB + startB, nB, lb, k.m_pRailA + startA, nA, la, n,
                                               resumeB, resumeA, status)
                              : k.PairRailSpan(k.m_pRailA + startA, nA, la, k.m_pRailB + startB, nB, lb, n,
                                               resumeA, resumeB, status);
    if (!result || status < 0) {
      status = -1;
      break;
    }
    if (bLeads) {
      const int bytes = n * static_cast<int>(sizeof(tagPOINT));
      k.SwapAdjacentBlocks(reinterpret_cast<BYTE*>(result), bytes, bytes);
    }
    if (!first) first = result;
    k.m_pSectionPairs[sec] = n;
    AdvanceSectionStart(k, endA, endB, resumeA, resumeB, startA, startB, carryA, carryB);
    k.m_dLenDone += flags ? la - carryA : std::max(lenA[sec], lenB[sec]);
  }
  k.SetTop(lengthsTop);
  if (status < 0) return -1;
  if (k.m_bSplitPts == 1) {
    k.StoreSplitRun(k.m_pRailA, k.m_nRailA, breaksA[sections], 0);
    k.StoreSplitRun(k.m_pRailB, k.m_nRailB, breaksB[sections], 1);
  }
  *count = JoinSectionPairs(k, first, sections, k.m_bHalfShift ? 1 : 2, nullptr, nullptr);
  return status;
}

}  // namespace

int CRegionKernel::PairRailsByDensity(int* count) {
  // The walk keeps no pick indices; none of an earlier pairing may be taken for these pairs.
  m_pRungIdxA = nullptr;
  m_pRungIdxB = nullptr;
  m_nRungPairs = 0;
  if (!count || !m_pRailA || !m_pRailB || m_nRailA <= 0 || m_nRailB <= 0) return -1;
  return m_nBreaks <= 2 ? DensityWholeColumn(*this, count) : DensitySections(*this, count);
}

}  // namespace plintor
