// Even division of a rail chain into stitch positions, by length, by angle about a centre or by projection on a
// direction: a picking pass with error carrying, tail repair, a second try with an adjusted step, the fit to a
// wanted count and a final balancing of neighbouring intervals. Index lists grow at the arena bottom.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/base/exceptions.h"
#include "plintor/base/angles.h"
#include "plintor/base/numeric.h"
#include "plintor/geometry/kernel/region_kernel.h"

namespace plintor {

namespace {

constexpr int kBalanceRounds = 20;

// Segment j runs from chain point j-1 to point j. Span measures a pick interval for balancing, Candidate a
// trial position.
struct LengthMeasure {
  const tagPOINT* c;
  static constexpr double kCandidateBound = 1000;
  double Segment(int j) const { return CRegionKernel::PointDistance(c[j - 1], c[j]); }
  double Span(int a, int b) const { return CRegionKernel::PointDistance(c[a], c[b]); }
  double Candidate(int a, int b) const { return Span(a, b); }
};

struct AngleMeasure {
  const tagPOINT* c;
  double cx, cy;
  int turning;
  static constexpr double kCandidateBound = 7;
  double Segment(int j) const { return CRegionKernel::AngleStep(c[j - 1], c[j], cx, cy, turning); }
  double Span(int a, int b) const { return CRegionKernel::SweptAngle(c[a], c[b], cx, cy, turning); }
  double Candidate(int a, int b) const { return CRegionKernel::AngleStep(c[a], c[b], cx, cy, turning); }
};

struct ProjectionMeasure {
  const tagPOINT* c;
  double ux, uy;
  static constexpr double kCandidateBound = 1000;
  double Segment(int j) const { return CRegionKernel::ProjectedLength(c[j - 1], c[j], ux, uy); }
  double Span(int a, int b) const { return CRegionKernel::ProjectedLength(c[a], c[b], ux, uy); }
  double Candidate(int a, int b) const { return Span(a, b); }
};

// The list being built is the last thing at the bottom, so each index just extends it.
void AddIndex(CRegionKernel& k, int& count, int index) {
  *reinterpret_cast<int*>(k.AllocBottom(1, sizeof(int))) = index;
  ++count;
}

// The picking pass; with `tail` also its own end rule.
template <class M>
void Pick(CRegionKernel& k, const M& m, int n, int halfStep, int tolerance, double factor, double tail, double s,
          bool withTail, int*& list, int& count, double& remainder) {
  list = reinterpret_cast<int*>(k.AllocBottom(0, sizeof(int)));
  count = 0;
  double carry = 0;
  if (halfStep)
    carry = s / 2;
  else
    AddIndex(k, count, 0);
  const double tol = factor * s;

  remainder = carry;
  for (int i = 1;;) {
    double acc = carry, own = 0, last = 0;
    int j = i;
    for (; j < n; ++j) {
      last = m.Segment(j);
      acc += last;
      own += last;
      if (acc > s) break;
    }
    if (j >= n) {
      remainder = acc;
      break;
    }
    const double over = acc - s;     // too long if the interval ends at point j
    const double under = over - last;  // too short if it ends at point j-1
    if (std::fabs(over) <= std::fabs(under)) {
      AddIndex(k, count, j);
      if (!tolerance || std::fabs(own - s) > tol) carry = over;
      i = j + 1;
    } else {
      AddIndex(k, count, j - 1);
      // A single segment longer than the step ends here again and again; its carry must shrink or the pass
      // would never leave it.
      if (!tolerance || std::fabs(own - last - s) > tol || j == i) carry = under;
      i = j;
    }
  }
  if (!withTail) return;
  if (count > 0 && list[count - 1] == n - 1) {
    remainder = 0;
  } else if (count < 2) {
    AddIndex(k, count, n - 1);
  } else if (remainder <= tail * s) {
    list[count - 1] = n - 1;
  } else {
    AddIndex(k, count, n - 1);
  }
}

template <class M>
int Balance(const M& m, int* idx, int first, int bound, double tol) {
  int moved = 0;
  for (int p = first; p < bound - 1; p += 2) {
    const int prev = idx[p - 1], cur = idx[p], next = idx[p + 1];
    const double d = std::fabs(m.Span(prev, cur) - m.Span(cur, next));
    if (d <= tol) continue;
    double best = M::kCandidateBound;
    int choice = -1;
    for (const int c : {cur - 1, cur + 1}) {
      if (c < prev || c > next) continue;
      const double e = std::fabs(m.Candidate(prev, c) - m.Candidate(c, next));
      if (e < best) {
        best = e;
        choice = c;
      }
    }
    if (choice >= 0 && best < d) {
      idx[p] = choice;
      ++moved;
    }
  }
  return moved;
}

// Every pick on the first point of a chain too short to divide.
tagPOINT* ShortChain(CRegionKernel& k, const tagPOINT* chain, int n, int& N, int& lastButOne, int& status,
                     int** kept) {
  const int count = N <= 1 ? 1 : N;
  tagPOINT* result = reinterpret_cast<tagPOINT*>(k.AllocBottom(count, sizeof(tagPOINT)));
  for (int i = 0; i < count; ++i) result[i] = chain[0];
  if (kept) {
    int* idx = reinterpret_cast<int*>(k.AllocTop(static_cast<UINT>(count), sizeof(int)));
    std::fill(idx, idx + count, 0);
    *kept = idx;
  }
  N = count;
  lastButOne = n - 1;
  status = 1;
  return result;
}

// The divider after the step is known: N > 1 is the wanted count unless byStep.
template <class M>
tagPOINT* DivideWithStep(CRegionKernel& k, const M& m, const tagPOINT* chain, int n, int& N, double s, bool byStep,
                         int halfStep, int tolerance, double factor, double tail, double balanceAbove,
                         double balanceTol, int& lastButOne, int& status, int** kept) {
  // A step that never advances would fill the arena with picks of one point.
  if (!(s > 0)) return nullptr;
  const int wanted = N;
  int* list = nullptr;
  int count = 0;
  double rem = 0;
  Pick(k, m, n, halfStep, tolerance, factor, tail, s, false, list, count, rem);

  // Tail repair.
  if (count == 0 || list[count - 1] != n - 1) {
    if (count < 2) {
      AddIndex(k, count, n - 1);
    } else if (halfStep && rem > 0.4 * s) {
      AddIndex(k, count, n - 1);
    } else if (rem <= 0.05 * s) {
      list[count - 1] = n - 1;
    } else if (rem < 0.95 * s) {
      double s2 = s;
      int tolerance2 = tolerance;
      if (!byStep && count < wanted)
        s2 = s - (s - rem) / count;
      else if (tolerance)
        tolerance2 = 0;
      else
        s2 = s + rem / count;
      int* list2 = nullptr;
      int count2 = 0;
      double rem2 = 0;
      Pick(k, m, n, halfStep, tolerance2, factor, tail, s2, true, list2, count2, rem2);
      const double e2 = std::min(std::fabs(s2 - rem2), rem2);
      const double e1 = std::min(std::fabs(s - rem), rem);
      bool adopt;
      if (byStep) {
        adopt = e2 < e1;
      } else {
        const int d2 = std::abs(count2 - wanted), d1 = std::abs(count - wanted);
        adopt = d2 < d1 || (d2 == d1 && e2 < e1);
      }
      if (adopt) {
        std::memmove(list, list2, sizeof(int) * static_cast<std::size_t>(count2));
        k.SetBottom(reinterpret_cast<BYTE*>(list + count2));
        s = s2;
        rem = rem2;
        count = count2;
      } else {
        k.FreeBottom(count2 * static_cast<int>(sizeof(int)));
        AddIndex(k, count, n - 1);
      }
    } else {
      AddIndex(k, count, n - 1);
    }
  } else {
    rem = 0;
  }

  // Exactly the wanted count.
  if (!byStep) {
    if (count != wanted && count > 2 && wanted > 2) {
      const double s3 = s * (count - 1) / (wanted - 1);
      int* list3 = nullptr;
      int count3 = 0;
      double rem3 = 0;
      Pick(k, m, n, halfStep, tolerance, factor, tail, s3, true, list3, count3, rem3);
      const int d3 = std::abs(count3 - wanted), d1 = std::abs(count - wanted);
      if (d3 < d1 || (d3 == d1 && rem > rem3)) {
        std::memmove(list, list3, sizeof(int) * static_cast<std::size_t>(count3));
        k.SetBottom(reinterpret_cast<BYTE*>(list + count3));
        s = s3;
        rem = rem3;
        count = count3;
      } else {
        k.FreeBottom(count3 * static_cast<int>(sizeof(int)));
      }
    }
    while (count < wanted) AddIndex(k, count, n - 1);
    if (count > wanted) {
      k.FreeBottom((count - wanted) * static_cast<int>(sizeof(int)));
      count = wanted;
      list[count - 1] = n - 1;
    }
  }

  if (s > balanceAbove && count > 2) {
    for (int round = 0; round < kBalanceRounds; ++round) {
      Balance(m, list, 1, count - 2, balanceTol);
      Balance(m, list, 2, count - 2, balanceTol);
    }
  }

  const int bytes = count * static_cast<int>(sizeof(int));
  int* parked = reinterpret_cast<int*>(k.MoveBottomToTop(reinterpret_cast<BYTE*>(list), bytes));
  lastButOne = parked[count >= 2 ? count - 2 : 0];
  tagPOINT* result = reinterpret_cast<tagPOINT*>(k.AllocBottom(count, sizeof(tagPOINT)));
  for (int i = 0; i < count; ++i) result[i] = chain[parked[i]];
  if (kept)
    *kept = parked;
  else
    k.FreeTop(bytes);
  N = count;
  status = 1;
  return result;
}

// N for the angle and projection dividers in by-step mode: one point per step of chain length.
int CountForStep(double length, double step, int n) {
  const int steps = TruncToInt(length / step);
  const int count = steps < 2147483647 ? steps + 1 : steps;
  return count == 1 && n > 1 ? 2 : count;
}

// The passes cannot advance without a positive step.
void RequirePositiveStep(double step) {
  if (!(step > 0)) throw CInvalidArgException();
}

}  // namespace

int CRegionKernel::PickByLength(const tagPOINT* chain, int n, int halfStep, int tolerance, double factor,
                                double tail, double step, int*& indices, int& count, double& remainder) {
  RequirePositiveStep(step);
  Pick(*this, LengthMeasure{chain}, n, halfStep, tolerance, factor, tail, step, true, indices, count, remainder);
  return 1;
}

int CRegionKernel::PickByAngle(const tagPOINT* chain, int n, int halfStep, int tolerance, double factor,
                               double tail, double step, double cx, double cy, int turning, int*& indices, int& count,
                               double& remainder) {
  RequirePositiveStep(step);
  Pick(*this, AngleMeasure{chain, cx, cy, turning}, n, halfStep, tolerance, factor, tail, step, true, indices, count,
       remainder);
  return 1;
}

int CRegionKernel::PickByProjection(const tagPOINT* chain, int n, int halfStep, int tolerance, double factor,
                                    double tail, double step, double ux, double uy, int*& indices, int& count,
                                    double& remainder) {
  RequirePositiveStep(step);
  Pick(*this, ProjectionMeasure{chain, ux, uy}, n, halfStep, tolerance, factor, tail, step, true, indices, count,
       remainder);
  return 1;
}

int CRegionKernel::BalanceByLength(const tagPOINT* chain, int* indices, int first, int bound, double tol) {
  return Balance(LengthMeasure{chain}, indices, first, bound, tol);
}

int CRegionKernel::BalanceByAngle(const tagPOINT* chain, int* indices, int first, int bound, double tol, double cx,
                                  double cy, int turning) {
  return Balance(AngleMeasure{chain, cx, cy, turning}, indices, first, bound, tol);
}

int CRegionKernel::BalanceByProjection(const tagPOINT* chain, int* indices, int first, int bound, double tol,
                                       double ux, double uy) {
  return Balance(ProjectionMeasure{chain, ux, uy}, indices, first, bound, tol);
}

tagPOINT* CRegionKernel::DivideByLength(const tagPOINT* chain, int n, double length, int& N, double step,
                                        int halfStep, int tolerance, double factor, double tail, int& lastButOne,
                                        int& status, int** keptIndices) {
  status = -1;
  if (!chain || n <= 0 || N < 0) return nullptr;
  if (length < 0) length = ChainLength(chain, n);
  if (length < 1.0) return ShortChain(*this, chain, n, N, lastButOne, status, keptIndices);
  if (N == 1) return nullptr;
  double s = step;
  const bool byStep = N == 0;
  if (byStep) {
    int fitted = 0;
    if (m_bHalfShift) s = FitStepToLength(length, s, fitted);
  } else {
    s = length / (N - 1);
    tolerance = 0;
  }
  return DivideWithStep(*this, LengthMeasure{chain}, chain, n, N, s, byStep, halfStep, tolerance, factor, tail, 1.0,
                        1.0, lastButOne, status, keptIndices);
}

tagPOINT* CRegionKernel::DivideByAngle(const tagPOINT* chain, int n, double length, int& N, double step, double cx,
                                       double cy, int halfStep, int tolerance, double factor, double tail,
                                       int& lastButOne, int& status, int** keptIndices) {
  status = -1;
  if (!chain || n <= 0 || N < 0) return nullptr;
  if (length < 0) length = ChainLength(chain, n);
  if (length < 1.0) return ShortChain(*this, chain, n, N, lastButOne, status, keptIndices);
  const bool askedByStep = N == 0;
  int wanted = N;
  if (askedByStep) {
    if (step <= 0) return nullptr;
    wanted = CountForStep(length, step, n);
  }
  if (wanted == 1) return nullptr;
  // The turning sense in which the sweep from the first point to the last passes the middle point.
  auto angle = [&](const tagPOINT& p) { return VectorAngleInModeD(p.x - cx, cy - p.y, AXIS_Y_UP); };
  const int turning = IsAngleInArc(angle(chain[0]), angle(chain[n / 2]), angle(chain[n - 1])) == 1 ? 1 : 0;
  const double s = SweptAngle(chain[0], chain[n - 1], cx, cy, turning) / (wanted - 1);
  if (askedByStep) {
    if (tolerance) wanted = 0;
  } else {
    tolerance = 0;
  }
  N = wanted;
  return DivideWithStep(*this, AngleMeasure{chain, cx, cy, turning}, chain, n, N, s, wanted == 0, halfStep,
                        tolerance, factor, tail, 1e-10, 1e-10, lastButOne, status, keptIndices);
}

tagPOINT* CRegionKernel::DivideByProjection(const tagPOINT* chain, int n, double length, int& N, double step,
                                            double ux, double uy, int halfStep, int tolerance, double factor,
                                            double tail, int& lastButOne, int& status, int** keptIndices) {
  status = -1;
  if (!chain || n <= 0 || N < 0) return nullptr;
  if (length < 0) length = ChainLength(chain, n);
  if (length < 1.0) return ShortChain(*this, chain, n, N, lastButOne, status, keptIndices);
  const bool askedByStep = N == 0;
  int wanted = N;
  if (askedByStep) {
    if (step <= 0) return nullptr;
    wanted = CountForStep(length, step, n);
  }
  if (wanted == 1) return nullptr;
  const double s = ProjectedLength(chain[0], chain[n - 1], ux, uy) / (wanted - 1);
  if (askedByStep) {
    if (tolerance) wanted = 0;
  } else {
    tolerance = 0;
  }
  N = wanted;
  return DivideWithStep(*this, ProjectionMeasure{chain, ux, uy}, chain, n, N, s, wanted == 0, halfStep, tolerance,
                        factor, tail, 1.0, 1.0, lastButOne, status, keptIndices);
}

}  // namespace plintor
