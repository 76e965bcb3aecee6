// Uniform stitch pairs on the two rails: one point on rail A and one on rail B for every stitch across the
// column, over the whole column or section by section between direction-line breaks, with the chain index of
// every pick kept for the code that works along the rails afterwards.
#include <algorithm>
#include <cstring>
#include <utility>

#include "plintor/base/numeric.h"
#include "plintor/base/units.h"
#include "plintor/geometry/kernel/region_kernel.h"
#include "plintor/geometry/kernel/section_join.h"

namespace plintor {

namespace {

enum class Measure { kLength, kAngle, kProjection };

bool ValidStep(double step) { return step >= 0.01; }

int PairMultiple(const CRegionKernel& k) { return k.m_nPairMultiple > 1 ? k.m_nPairMultiple : 1; }

// Fewer intervals so that they make whole groups.
int Grouped(int count, int multiple) { return count - (count - 1) % multiple; }

bool IsClosed(const tagPOINT* chain, int n) { return chain[0].x == chain[n - 1].x && chain[0].y == chain[n - 1].y; }

struct Division {
  Measure measure;
  double cx, cy;  // centre of the angle measure
  double ux, uy;  // direction of the projection
};

tagPOINT* Divide(CRegionKernel& k, const Division& d, const tagPOINT* chain, int n, double length, int& N,
                 double step, int halfStep, int tolerance, int& last, int& status, int** kept) {
  switch (d.measure) {
    case Measure::kAngle:
      return k.DivideByAngle(chain, n, length, N, step, d.cx, d.cy, halfStep, tolerance, k.m_dCarryTol,
                             k.m_dEndFraction, last, status, kept);
    case Measure::kProjection:
      return k.DivideByProjection(chain, n, length, N, step, d.ux, d.uy, halfStep, tolerance, k.m_dCarryTol,
                                  k.m_dEndFraction, last, status, kept);
    default:
      return k.DivideByLength(chain, n, length, N, step, halfStep, tolerance, k.m_dCarryTol, k.m_dEndFraction, last,
                              status, kept);
  }
}

// Rail A's index list into the higher of a division's two lists, so that every section stacks them alike;
// both become rail indices.
void StackKeptLists(int* keptA, int* keptB, int n, int startA, int startB) {
  int* higher = std::max(keptA, keptB);
  int* lower = std::min(keptA, keptB);
  if (keptA != higher) std::swap_ranges(higher, higher + n, lower);
  for (int i = 0; i < n; ++i) {
    higher[i] += startA;
    lower[i] += startB;
  }
}

int PlaceWholeColumn(CRegionKernel& k, int* count, double step) {
  k.m_dLenA = CRegionKernel::ChainLength(k.m_pRailA, k.m_nRailA);
  k.m_dLenB = CRegionKernel::ChainLength(k.m_pRailB, k.m_nRailB);
  bool bFirst = false;
  if (k.m_bEChar) {
    if (*count == 0) {
      if (!ValidStep(step)) return -1;
      CRegionKernel::FitStepToLength(k.m_dLenA, step, *count);
    }
    *count = *count < 2 ? 2 : Grouped(*count, PairMultiple(k));
    k.m_bCarryCheck = 0;
  } else if (*count != 0) {
    k.m_bCarryCheck = 0;
  } else {
    bFirst = !k.m_bHalfShift && k.m_dLenB > k.m_dLenA;
    if (!ValidStep(step)) return -1;
    int fitted = 0;
    step = CRegionKernel::FitStepToLength(bFirst ? k.m_dLenB : k.m_dLenA, step, fitted);
    *count = 0;
  }

  int usedP = 0, usedS = 0, status = -1;
  int* keptP = nullptr;
  int* keptS = nullptr;
  tagPOINT* result =
      bFirst ? k.DivideRailPair(k.m_pRailB, k.m_nRailB, k.m_dLenB, k.m_pRailA, k.m_nRailA, k.m_dLenA, count, step,
                                &usedP, &usedS, &status, &keptP, &keptS)
             : k.DivideRailPair(k.m_pRailA, k.m_nRailA, k.m_dLenA, k.m_pRailB, k.m_nRailB, k.m_dLenB, count, step,
                                &usedP, &usedS, &status, &keptP, &keptS);
  if (result && status >= 0 && bFirst) {
    const int bytes = *count * static_cast<int>(sizeof(tagPOINT));
    k.SwapAdjacentBlocks(reinterpret_cast<BYTE*>(result), bytes, bytes);
    std::swap(usedP, usedS);
    std::swap(keptP, keptS);
  }
  k.m_pStitchA = result;
  k.m_pStitchB = result ? result + *count : nullptr;
  if (status < 0) return -1;
  k.m_pRungIdxA = keptP;
  k.m_pRungIdxB = keptS;
  k.m_nRungPairs = *count;
  if (k.m_bSplitPts == 1) {
    k.StoreSplitRun(k.m_pRailA, k.m_nRailA, usedP, 0);
    k.StoreSplitRun(k.m_pRailB, k.m_nRailB, usedS, 1);
  }
  return status;
}

int PlaceSections(CRegionKernel& k, int* count, double step) {
  const int sections = k.m_nBreaks - 1;
  const int* breaksA = k.m_pBreaksA;
  const int* breaksB = k.m_pBreaksB;
  const int wanted = *count > 0 ? *count : 0;
  if (wanted == 0 && !ValidStep(step)) return -1;

  k.m_pSectionPairs = reinterpret_cast<int*>(k.AllocTop(static_cast<UINT>(sections), sizeof(int)));
  BYTE* const releaseTo = k.m_pHigh;
  double* lenA = k.AllocTopOf<double>(static_cast<UINT>(sections));
  double* lenB = k.AllocTopOf<double>(static_cast<UINT>(sections));
  BYTE* const keptTop = k.m_pHigh;

  k.m_dLenA = k.m_dLenB = 0;
  double column = 0;
  for (int s = 0; s < sections; ++s) {
    lenA[s] = CRegionKernel::ChainLength(k.m_pRailA + breaksA[s], breaksA[s + 1] - breaksA[s] + 1);
    lenB[s] = CRegionKernel::ChainLength(k.m_pRailB + breaksB[s], breaksB[s + 1] - breaksB[s] + 1);
    k.m_dLenA += lenA[s];
    k.m_dLenB += lenB[s];
    column += std::max(lenA[s], lenB[s]);
  }

  double s = step;
  int fitted = 0;
  if (k.m_bEChar) {
    const double given = *count > 1 ? k.m_dLenA / (*count - 1) : step;
    s = CRegionKernel::FitStepToLength(k.m_dLenA, given, fitted);
    if (fitted >= 2) {
      fitted = Grouped(fitted, PairMultiple(k));
      s = k.m_dLenA / (fitted - 1);
    }
    k.m_bCarryCheck = 0;
  } else if (wanted > 0) {
    s = CRegionKernel::FitStepToLength(column, wanted > 1 ? column / (wanted - 1) : column, fitted);
    k.m_bCarryCheck = 0;
    k.m_bHalfShift = 0;
  } else {
    s = CRegionKernel::FitStepToLength(k.m_bHalfShift ? k.m_dLenA : column, step, fitted);
  }

  tagPOINT* first = nullptr;
  int startA = breaksA[0], startB = breaksB[0];
  double carryA = 0, carryB = 0;
  int status = 1;
  for (int sec = 0; sec < sections; ++sec) {
    const int endA = breaksA[sec + 1], endB = breaksB[sec + 1];
    const double la = carryA + lenA[sec], lb = carryB + lenB[sec];
    const bool bFirst = !k.m_bHalfShift && !k.m_bEChar && lb > la;
    const int nA = endA - startA + 1, nB = endB - startB + 1;
    int n = 0, usedP = 0, usedS = 0;
    int* keptP = nullptr;
    int* keptS = nullptr;
    tagPOINT* result =
        bFirst ? k.DivideRailPair(k.m_pRailB + startB, nB, lb, k.m_pRailA + startA, nA, la, &n, s, &usedP, &usedS,
                                  &status, &keptP, &keptS)
               : k.DivideRailPair(k.m_pRailA + startA, nA, la, k.m_pRailB + startB, nB, lb, &n, s, &usedP, &usedS,
                                  &status, &keptP, &keptS);
    if (!result || status < 0) {
      status = -1;
      break;
    }
    if (bFirst) {
      const int bytes = n * static_cast<int>(sizeof(tagPOINT));
      k.SwapAdjacentBlocks(reinterpret_cast<BYTE*>(result), bytes, bytes);
      std::swap(usedP, usedS);
      std::swap(keptP, keptS);
    }
    StackKeptLists(keptP, keptS, n, startA, startB);
    if (!first) first = result;
    k.m_pSectionPairs[sec] = n;
    AdvanceSectionStart(k, endA, endB, usedP, usedS, startA, startB, carryA, carryB);
  }
  if (status < 0) {
    k.SetTop(releaseTo);
    return -1;
  }

  if (k.m_bSplitPts == 1) {
    k.StoreSplitRun(k.m_pRailA, k.m_nRailA, breaksA[sections], 0);
    k.StoreSplitRun(k.m_pRailB, k.m_nRailB, breaksB[sections], 1);
  }
  *count = JoinSectionPairs(k, first, sections, k.m_bHalfShift ? 1 : 2, keptTop, releaseTo);
  return status;
}

}  // namespace

int CRegionKernel::PlaceStitchPairs(int* count, double step) {
  m_pRungIdxA = nullptr;
  m_pRungIdxB = nullptr;
  m_nRungPairs = 0;
  if (!count) return -1;
  return m_nBreaks <= 2 ? PlaceWholeColumn(*this, count, step) : PlaceSections(*this, count, step);
}

tagPOINT* CRegionKernel::DivideRailPair(const tagPOINT* primary, int nPrimary, double lenPrimary,
                                        const tagPOINT* secondary, int nSecondary, double lenSecondary, int* count,
                                        double step, int* usedPrimary, int* usedSecondary, int* status,
                                        int** keptPrimary, int** keptSecondary) {
  *status = -1;
  if (keptPrimary) *keptPrimary = nullptr;
  if (keptSecondary) *keptSecondary = nullptr;
  if (m_nPairMode != 1 && m_nPairMode != 2) return nullptr;
  if (!primary || !secondary || nPrimary <= 0 || nSecondary <= 0) return nullptr;

  Division d{Measure::kLength, 0, 0, 0, 0};
  int ok = 1;
  if (m_nPairMode == 2) {
    double u = 0, v = 0;
    const int code = LinesMeet(primary[0], secondary[0], primary[nPrimary - 1], secondary[nSecondary - 1], u, v, ok);
    if (code == 1) {
      d = Division{Measure::kAngle, static_cast<double>(RoundCoord(u)), static_cast<double>(RoundCoord(v)), 0, 0};
    } else if (!(IsClosed(primary, nPrimary) && IsClosed(secondary, nSecondary))) {
      d = Division{Measure::kProjection, 0, 0, u, v};
    }
  }

  int n = *count, last = 0;
  tagPOINT* picks = Divide(*this, d, primary, nPrimary, lenPrimary, n, step, 0, m_bCarryCheck, last, *status,
                           keptPrimary);
  if (!picks || *status < 0) {
    *status = -1;
    return nullptr;
  }
  *count = n;
  *usedPrimary = last;

  // The second rail takes the first one's count, with the half shift and, by length or angle, no carry check.
  int m = n;
  const int tolerance = d.measure == Measure::kProjection && ok ? m_bCarryCheck : 0;
  tagPOINT* others = Divide(*this, d, secondary, nSecondary, lenSecondary, m, step, m_bHalfShift, tolerance, last,
                            *status, keptSecondary);
  if (!others || *status < 0) {
    *status = -1;
    if (keptPrimary && *keptPrimary) {
      FreeTop(n * static_cast<int>(sizeof(int)));
      *keptPrimary = nullptr;
    }
    return picks;
  }
  *usedSecondary = last;
  if (n > 0 && others != picks + n) {
    std::memmove(picks + n, others, sizeof(tagPOINT) * static_cast<std::size_t>(m));
    SetBottom(reinterpret_cast<BYTE*>(picks + n + m));
  }
  return picks;
}

void CRegionKernel::FreeRungIndices() {
  if (m_pRungIdxA && m_nRungPairs > 0) FreeTop(2 * m_nRungPairs * static_cast<int>(sizeof(int)));
  m_pRungIdxA = nullptr;
  m_pRungIdxB = nullptr;
  m_nRungPairs = 0;
}

int CRegionKernel::PushFromCentre(tagPOINT centre, tagPOINT point, tagPOINT* out, double amount) {
  const double d = PointDistance(centre, point);
  if (d < 0.0001) return 0;
  const double scale = (d + amount) / d;
  out->x = TruncToInt(centre.x + (static_cast<double>(point.x) - centre.x) * scale);
  out->y = TruncToInt(centre.y + (static_cast<double>(point.y) - centre.y) * scale);
  return 1;
}

void CRegionKernel::WidenPair(tagPOINT* a, tagPOINT* b, double amount) {
  const double push = amount / g_dResolution;
  const tagPOINT centre{TruncToInt((static_cast<double>(a->x) + b->x) * 0.5),
                        TruncToInt((static_cast<double>(a->y) + b->y) * 0.5)};
  PushFromCentre(centre, *a, a, push);
  PushFromCentre(centre, *b, b, push);
}

double CRegionKernel::GetLongestStitch() const {
  const tagPOINT* points = m_dLenB <= m_dLenA ? m_pStitchA : m_pStitchB;
  double longest = 0;
  for (int i = 1; i < m_nStitchPairs; ++i) longest = std::max(longest, PointDistance(points[i - 1], points[i]));
  return longest;
}

}  // namespace plintor
