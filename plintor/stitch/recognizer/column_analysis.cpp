// Column analysis: the short stitches, the special stitches at the ends and the direction lines of a recognised
// satin column, worked out on its two rails before the column becomes an object.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "plintor/base/angles.h"
#include "plintor/base/numeric.h"
#include "plintor/geometry/recognizer/stitch_recognizer.h"

namespace plintor {

namespace {

constexpr double kShortRatio[4] = {1.1, 1.2, 1.3, 1.4};
constexpr double kShortTolerance[4] = {0.15, 0.2, 0.25, 0.3};
constexpr double kLastHalfRatio = 1.35;
constexpr double kTrimRatio = 1.25;
constexpr double kTrimEndRatio = 1.4;
constexpr double kMinWidth = 1.0;
constexpr int kLineGap = 5;
constexpr int kLineGapMax = 15;

// Result of one walk over the stitch pairs: the kept pairs in the new rails.
struct tagPAIR_WALK {
  int nA = 0;  // new counts
  int nB = 0;
  int nShort = 0;
  double dRatioSum = 0.0;
  int bLastHalf = 0;
  int bLastReplaced = 0;
};

// Copies the pairs of rails A and B into a and b, leaving out the short ones: a pair narrower than 1, or narrower
// than both neighbours by more than `ratio`; the pair after a short one is always kept. The last pair of a column
// with an extra rail A point uses `lastRatio`.
tagPAIR_WALK WalkPairs(const tagCEED_POINT* A, int nA, const tagCEED_POINT* B, int nB, const double* w, double ratio,
                       double lastRatio, tagCEED_POINT* a, tagCEED_POINT* b) {
  tagPAIR_WALK r;
  const int m = std::min(nA, nB);
  a[0] = A[0];
  b[0] = B[0];
  int j = 1;
  int i = 1;
  while (i < m - 1) {
    bool isShort = false;
    if (w[i] < kMinWidth) {
      isShort = true;
    } else if (w[i - 1] / w[i] > ratio && w[i + 1] / w[i] > ratio) {
      isShort = true;
      r.dRatioSum += (w[i - 1] / w[i] + w[i + 1] / w[i]) * 0.5;
    }
    if (isShort) {
      ++r.nShort;
      ++i;
    }
    a[j] = A[i];
    b[j] = B[i];
    ++j;
    ++i;
  }
  if (i == m - 1) {
    if (nA == nB) {
      a[j] = A[m - 1];
      b[j] = B[m - 1];
      ++j;
    } else {
      const double last = CStitchRecognizer::Distance(A[nA - 1], B[nB - 1]);
      if (w[m - 1] == 0 || (m >= 2 && w[m - 2] / w[m - 1] > lastRatio && last / w[m - 1] > lastRatio)) {
        ++r.nShort;
        a[j] = A[m];
        b[j] = B[m - 1];
        ++j;
        r.bLastReplaced = 1;
      } else {
        a[j] = A[m - 1];
        b[j] = B[m - 1];
        ++j;
        if (last == 0 || w[m - 1] / last > kLastHalfRatio) r.bLastHalf = 1;
      }
    }
  }
  r.nA = r.nB = j;
  if (nA > nB && !r.bLastReplaced) a[r.nA++] = A[nA - 1];
  return r;
}

bool EndShort(const double* w, int m, double ratio) { return w[m - 1] < kMinWidth || w[m - 2] / w[m - 1] > ratio; }
bool StartShort(const double* w, double ratio) { return w[0] < kMinWidth || w[1] / w[0] > ratio; }

}  // namespace

double CStitchRecognizer::PolylineLength(const tagCEED_POINT* points, int count) {
  double length = 0.0;
  for (int i = 1; i < count; ++i) length += Distance(points[i - 1], points[i]);
  return length;
}

int CStitchRecognizer::FindPoint(const tagCEED_POINT* points, int from, int to, int x, int y) {
  const int step = from <= to ? 1 : -1;
  for (int i = from;; i += step) {
    if (points[i].x == x && points[i].y == y) return i;
    if (i == to) return -1;
  }
}

int CStitchRecognizer::IsSpacingSteady(double prevA, double prevB, double curA, double curB) {
  // The inner rail has the shorter steps.
  const bool innerA = prevB + curB > prevA + curA;
  const double p = innerA ? prevA : prevB;
  const double c = innerA ? curA : curB;
  if (p > 4) {
    if (c < 3) return 0;
    return std::fabs(c / p - 1) <= 0.3 ? 1 : 0;
  }
  return std::fabs(c - p) <= 2 ? 1 : 0;
}

double CStitchRecognizer::PairDirection(tagCEED_POINT a, tagCEED_POINT b) {
  return GetDirectionAngle(b.x - a.x, a.y - b.y);
}

POINT* CStitchRecognizer::RemoveEndStitches(tagCEED_POINT* rails, int* nA, int* nB, int startShort, int endShort,
                                            int lastHalfShort, int lastReplaced, int* s, int* e, int* endCode) {
  int headA = 0, headB = 0, tailA = 0, tailB = 0;
  *s = *e = 0;
  if (lastReplaced) {
    *endCode = 1;  // nothing to take off unless the start is short
    if (startShort) {
      *endCode = 5;
      headA = headB = 1;
    }
  } else if (!startShort && !endShort) {
    *endCode = lastHalfShort ? 6 : 1;
    tailA = lastHalfShort ? 1 : 0;
  } else {
    *endCode = startShort && endShort ? 4 : startShort ? 2 : 3;
    if (startShort) headA = headB = 1;
    if (endShort) {
      tailA = *nA == *nB ? 1 : 2;
      tailB = 1;
    }
  }
  // Never more than a rail holds.
  tailA = std::min(tailA, std::max(0, *nA - headA));
  tailB = std::min(tailB, std::max(0, *nB - headB));
  headA = std::min(headA, *nA);
  headB = std::min(headB, *nB);
  *s = headA + headB;
  *e = tailA + tailB;
  if (*s + *e == 0) return nullptr;

  tagCEED_POINT* A = rails;
  tagCEED_POINT* B = rails + *nA;
  POINT taken[8];
  int k = 0;
  for (int i = 0; i < headA; ++i) taken[k++] = POINT{A[i].x, A[i].y};
  for (int i = 0; i < headB; ++i) taken[k++] = POINT{B[i].x, B[i].y};
  for (int i = *nA - tailA; i < *nA; ++i) taken[k++] = POINT{A[i].x, A[i].y};
  for (int i = *nB - tailB; i < *nB; ++i) taken[k++] = POINT{B[i].x, B[i].y};

  const int newA = *nA - headA - tailA;
  const int newB = *nB - headB - tailB;
  std::memmove(rails, A + headA, sizeof(tagCEED_POINT) * newA);
  std::memmove(rails + newA, B + headB, sizeof(tagCEED_POINT) * newB);
  FreeLow(static_cast<int>(sizeof(tagCEED_POINT)) * (*nA + *nB - newA - newB));
  *nA = newA;
  *nB = newB;
  auto* removed = AllocLowOf<POINT>(k);
  std::copy(taken, taken + k, removed);
  return removed;
}

int CStitchRecognizer::FindShortStitches(tagCEED_POINT* rails, int* nA, int* nB, const double* widths,
                                         tagRECOG_COLUMN_ENDS& result, POINT** removed, int* s, int* e) {
  *removed = nullptr;
  *s = *e = 0;
  const int NA = *nA;
  const int NB = *nB;
  const int m = std::min(NA, NB);
  if (m < 3) return 0;
  const tagCEED_POINT* A = rails;
  const tagCEED_POINT* B = rails + NA;
  BYTE* const high = GetHighPtr();
  tagCEED_POINT* a = AllocHighOf<tagCEED_POINT>(NA + NB);
  tagCEED_POINT* b = a + NA;
  const tagPAIR_WALK walk = WalkPairs(A, NA, B, NB, widths, kShortRatio[0], kShortRatio[1], a, b);

  const int k = walk.nShort;
  const double r = k > 0 ? walk.dRatioSum / k : 0.0;
  bool found = false;
  if (k >= 3) {
    if (m > 8 && m - 2 * k <= 3) {
      found = true;
    } else {
      int t = 0;
      for (int i = 1; i <= 3; ++i)
        if (kShortRatio[i] <= r) t = i;
      found = std::fabs(m / (2.0 * k) - 1) < kShortTolerance[t];
    }
  }
  if (!found) {
    SetHighPtr(high);
    return 0;
  }

  // The short side bends more sharply at the first short pair in a regular wave of widths.
  int side = 0;  // 1 rail A, 2 rail B
  for (int i = 1; i <= m - 4; ++i) {
    const double* w = widths;
    if (w[i - 1] > w[i] && w[i] < w[i + 1] && w[i + 1] > w[i + 2] && w[i + 2] < w[i + 3]) {
      const double devA = std::fabs(VertexSweepAngleInt(POINT{A[i - 1].x, A[i - 1].y}, POINT{A[i].x, A[i].y},
                                                        POINT{A[i + 1].x, A[i + 1].y}) - g_Pi);
      const double devB = std::fabs(VertexSweepAngleInt(POINT{B[i - 1].x, B[i - 1].y}, POINT{B[i].x, B[i].y},
                                                        POINT{B[i + 1].x, B[i + 1].y}) - g_Pi);
      if (devB > devA) side = 2;
      if (devB < devA) side = 1;
      break;
    }
  }
  if (side == 0) side = PolylineLength(B, NB) > PolylineLength(A, NA) ? 1 : 2;

  std::memmove(rails, a, sizeof(tagCEED_POINT) * walk.nA);
  std::memmove(rails + walk.nA, b, sizeof(tagCEED_POINT) * walk.nB);
  FreeLow(static_cast<int>(sizeof(tagCEED_POINT)) * (NA + NB - walk.nA - walk.nB));
  *nA = walk.nA;
  *nB = walk.nB;
  SetHighPtr(high);

  int endCode = 0;
  *removed = RemoveEndStitches(rails, nA, nB, StartShort(widths, kShortRatio[1]) ? 1 : 0,
                               EndShort(widths, m, kShortRatio[1]) ? 1 : 0, walk.bLastHalf, walk.bLastReplaced, s, e,
                               &endCode);

  result = tagRECOG_COLUMN_ENDS{};
  double* value = AllocLowOf<double>(1);
  // Without a measured ratio (every short pair narrower than 1) there is no shortening to give.
  *value = r > 0 ? 1 - 1 / r : 0.0;
  if (side == 1) {
    result.bShortSideA = 1;
    result.nShortCountA = 1;
    result.pShortA = value;
  } else {
    result.bShortSideB = 1;
    result.nShortCountB = 1;
    result.pShortB = value;
  }
  return endCode;
}

int CStitchRecognizer::TrimColumnEnds(tagCEED_POINT* rails, int* nA, int* nB, const double* widths, POINT** removed,
                                      int* s, int* e) {
  *removed = nullptr;
  *s = *e = 0;
  const int NA = *nA;
  const int NB = *nB;
  const int m = std::min(NA, NB);
  if (m < 2) return 0;
  BYTE* const high = GetHighPtr();
  tagCEED_POINT* a = AllocHighOf<tagCEED_POINT>(NA + NB);
  tagCEED_POINT* b = a + NA;
  const tagPAIR_WALK walk = WalkPairs(rails, NA, rails + NA, NB, widths, kTrimRatio, kTrimRatio, a, b);
  if (walk.nShort > 0) {
    std::memmove(rails, a, sizeof(tagCEED_POINT) * walk.nA);
    std::memmove(rails + walk.nA, b, sizeof(tagCEED_POINT) * walk.nB);
    FreeLow(static_cast<int>(sizeof(tagCEED_POINT)) * (NA + NB - walk.nA - walk.nB));
    *nA = walk.nA;
    *nB = walk.nB;
  }
  SetHighPtr(high);
  int endCode = 0;
  *removed = RemoveEndStitches(rails, nA, nB, StartShort(widths, kTrimEndRatio) ? 1 : 0,
                               EndShort(widths, m, kTrimEndRatio) ? 1 : 0, walk.bLastHalf, walk.bLastReplaced, s, e,
                               &endCode);
  return walk.nShort;
}

int CStitchRecognizer::FindDirectionLines(const tagCEED_POINT* rails, int nA, int nB, tagRECOG_COLUMN_PARA& para) {
  para.lines = nullptr;
  para.nLines = 0;
  const int m = std::min(nA, nB);
  if (m < 2) return 0;
  const tagCEED_POINT* A = rails;
  const tagCEED_POINT* B = rails + nA;
  BYTE* const high = GetHighPtr();
  tagRECOG_DIRLINE* found = AllocHighOf<tagRECOG_DIRLINE>(m);
  int count = 0;
  double prevA = Distance(A[0], A[1]);
  double prevB = Distance(B[0], B[1]);
  double reference = PairDirection(A[0], B[0]);
  int lastLine = 0;
  for (int i = 1; i < m - 1; ++i) {
    const double curA = Distance(A[i], A[i + 1]);
    const double curB = Distance(B[i], B[i + 1]);
    const int steady = IsSpacingSteady(prevA, prevB, curA, curB);
    double turn = PairDirection(A[i], B[i]) - reference;
    if (turn < 0) turn += 2 * g_Pi;
    const bool small = turn < g_Pi / 4;
    if (((!steady || !small) && i - lastLine > kLineGap) || i - lastLine > kLineGapMax) {
      found[count++] = tagRECOG_DIRLINE{A[i].x, A[i].y, B[i].x, B[i].y, i, i, i, i};
      reference = PairDirection(A[i], B[i]);
      lastLine = i;
    }
    prevA = curA;
    prevB = curB;
  }
  if (count > 0) {
    // The lines live until the object is made; the temporary room goes back first.
    tagRECOG_DIRLINE* lines = AllocLowOf<tagRECOG_DIRLINE>(count);
    std::memmove(lines, found, sizeof(tagRECOG_DIRLINE) * count);
    para.lines = lines;
    para.nLines = count;
  }
  SetHighPtr(high);
  return count;
}

}  // namespace plintor
