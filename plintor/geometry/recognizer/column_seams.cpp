// Column seams: columns often meet another segment on a shared point, stop a few points before their zigzag ends
// or run on across a place where the back-and-forth pattern breaks. These passes settle who owns a shared point,
// join and extend columns along their zigzag, and cut them where the left-right alternation breaks.
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "plintor/base/angles.h"
#include "plintor/base/progress.h"
#include "plintor/geometry/recognizer/stitch_recognizer.h"

namespace plintor {

namespace {

constexpr int kFlatTurn = 50;
constexpr int kReversalTurn = 1795;
constexpr double kReversalShare = 0.7;
constexpr double kNoTurn = 0.0001;

bool IsColumn(int type) {
  return type == SEG_ZIGZAG || type == SEG_COLUMN || type == SEG_REGULAR_INSIDE || type == SEG_BRIDGE ||
         type == SEG_SHARP;
}

// A column for the shared-point test: the zigzag code and every code from 11 to 19.
bool IsColumnOrSharp(int type) { return type == SEG_ZIGZAG || (type >= SEG_COLUMN && type <= SEG_SHARP); }

int Sign(int v) { return (v > 0) - (v < 0); }

// Two lengths match: within a share of each other when both are long, within an absolute slack when short.
bool LengthsMatch(double a, double b, double share, double slack) {
  if (a > 3 && b > 3) return std::fabs(a / b - 1) <= share;
  return std::fabs(a - b) <= slack;
}

}  // namespace

int CStitchRecognizer::ResolveSharedPoints() {
  const int n = m_nSegments;
  if (n < 2) return n;
  const tagSTITCH_SEGMENT* old = m_pSegments;
  tagSTITCH_SEGMENT* list = OpenSegmentList();
  int count = 0;
  const int* t = m_pTurns;
  for (int i = 0; i + 1 < n; ++i) {
    tagSTITCH_SEGMENT segment = old[i];
    const tagSTITCH_SEGMENT& next = old[i + 1];
    if (segment.nLast == next.nFirst && IsColumnOrSharp(segment.nType) && IsColumnOrSharp(next.nType)) {
      const int x = segment.nLast;
      if (segment.nType == SEG_STRAIGHT_FILL || next.nType == SEG_STRAIGHT_FILL) {
        --segment.nLast;
      } else {
        const int a = Sign(t[x - 1]);
        const int b = Sign(t[x]);
        const int c = Sign(x + 1 <= m_nTurns ? t[x + 1] : 0);
        // The first column keeps the point only when the turns alternate through it.
        const bool gives = (a * c < 0) || (b != 0 && (b == a || b == c));
        if (gives) segment.nLast = x - 1;
      }
    }
    AppendSegment(list, count, segment);
  }
  AppendSegment(list, count, old[n - 1]);
  return CommitSegmentList(list, count);
}

int CStitchRecognizer::ContinuesZigzag(int x) const {
  if (x < 3 || x + 1 >= m_nPoints) return 0;
  const int a = m_pTurns[x - 2];
  const int b = m_pTurns[x];
  if (std::abs(b) <= kFlatTurn) return 0;
  if ((b > 0 && a <= 0) || (b < 0 && a >= 0)) return 0;
  if (std::fabs(static_cast<double>(b) / a - 1) > 0.2 && std::abs(b - a) > 100) return 0;
  const tagCEED_POINT* p = m_pPoints;
  if (!LengthsMatch(PointDistance(p, x - 1, x), PointDistance(p, x, x + 1), 0.5, 3)) return 0;
  const double h = PointDistance(p, x - 3, x - 1);
  const double l = PointDistance(p, x - 2, x);
  const double m = PointDistance(p, x - 1, x + 1);
  if (l <= h) {
    if (!(m > 0 && h >= 1)) return 0;
    return LengthsMatch(m, h, 0.35, 2) ? 1 : 0;
  }
  if (l < 1) return 0;
  if (l > 2) return m / l <= 1.2 ? 1 : 0;
  return m - l <= 1 ? 1 : 0;
}

int CStitchRecognizer::CanJoinAtVertex(int a, int v, int b) const {
  if (v < 2 || v + 2 > m_nTurns - 1) return 0;
  const int d = m_pTurns[v];
  const int p = m_pTurns[v - 2];
  const int n = m_pTurns[v + 2];
  if (std::abs(d) <= kFlatTurn) return 0;
  if (d > 0 && !(p > 0 && n > 0)) return 0;
  if (d < 0 && !(p < 0 && n < 0)) return 0;
  auto apart = [](int x, int y) { return std::fabs(static_cast<double>(x) / y - 1) > 0.3 && std::abs(x - y) > 200; };
  if (apart(d, p) || apart(d, n) || apart(n, p)) return 0;
  const tagCEED_POINT* pt = m_pPoints;
  if (!LengthsMatch(PointDistance(pt, v - 1, v), PointDistance(pt, v, v + 1), 0.5, 3)) return 0;
  // The chords of the two edges of the zigzag before and after v.
  const double m = MeanSideChord(a, v, v - 1);
  const double o = PointDistance(pt, v - 1, v + 1);
  const double r = MeanSideChord(v, b, v + 1);
  const double s = MeanSideChord(a, v, v);
  const double u = MeanSideChord(v, b, v);
  bool firstPair;
  if (s + u + 2 < m + r) firstPair = true;
  else if (s + u > m + r + 2) firstPair = false;
  else firstPair = std::fabs(s - u) > std::fabs(m - r);
  if (firstPair) {
    if (o > 4) {
      if (!(m >= 3 && r >= 3)) return 0;
      if (std::fabs(o / m - 1) > 0.3 || std::fabs(o / r - 1) > 0.3 || std::fabs(r / m - 1) > 0.3) return 0;
    } else if (std::fabs(m - r) > 2 || std::fabs(o - m) > 2 || std::fabs(o - r) > 2) {
      return 0;
    }
  } else if (s > 4 && u > 4) {
    if (std::fabs(u / s - 1) > 0.3) return 0;
  } else if (std::fabs(s - u) > 2) {
    return 0;
  }
  return 1;
}

int CStitchRecognizer::JoinColumns() {
  const int n = m_nSegments;
  if (n <= 0) return 0;
  const tagSTITCH_SEGMENT* old = m_pSegments;
  tagSTITCH_SEGMENT* list = OpenSegmentList();
  int count = 0;
  int prevEnd = -1;
  int prevFirst = 0;
  bool prevColumn = false;
  for (int i = 0; i < n; ++i) {
    tagSTITCH_SEGMENT segment = old[i];
    const int f = segment.nFirst;
    const int l = segment.nLast;
    const bool column = IsColumn(segment.nType);
    if (f <= prevEnd) {
      if (prevColumn && column && CanJoinAtVertex(prevFirst, prevEnd, l)) {
        list[count - 1].nLast = l;
      } else if (segment.nType == SEG_FILL || segment.nType == SEG_TURNING_FILL) {
        --list[count - 1].nLast;  // a fill keeps the shared point
        AppendSegment(list, count, segment);
      } else {
        segment.nFirst = prevEnd + 1;
        AppendSegment(list, count, segment);
      }
    } else if (prevColumn && column) {
      int x = prevEnd;
      while (x < f && ContinuesZigzag(x)) ++x;
      if (x != f) {
        list[count - 1].nLast = x;
        AppendSegment(list, count, segment);
      } else if (CanJoinAtVertex(prevFirst, x, l)) {
        list[count - 1].nLast = l;
      } else {
        list[count - 1].nLast = x;
        segment.nFirst = x + 1;
        AppendSegment(list, count, segment);
      }
    } else {
      AppendSegment(list, count, segment);
    }
    prevFirst = f;
    prevEnd = l;
    prevColumn = column;
  }
  if (prevColumn) {
    int x = prevEnd;
    while (x < m_nPoints - 1 && ContinuesZigzag(x)) ++x;
    list[count - 1].nLast = x;
  }
  return CommitSegmentList(list, count);
}

int CStitchRecognizer::FindAlternationBreak(int s, int e) const {
  const tagCEED_POINT* p = m_pPoints;
  auto direction = [p](int j) { return GetDirectionAngle(p[j].x - p[j - 1].x, p[j - 1].y - p[j].y); };
  constexpr double kPi = std::numbers::pi;
  double prev = direction(s + 1);
  int lastSide = -1;
  for (int i = s + 2; i <= e; ++i) {
    SetProgressFraction(static_cast<std::uint64_t>(i - s - 2), static_cast<std::uint64_t>(e - s - 1));
    const double cur = direction(i);
    double d = cur - prev;
    if (d < 0) d += 2 * kPi;
    if (d < kNoTurn || std::fabs(d - kPi) < kNoTurn) return i - 2;  // no turn, or a full reversal
    const int side = d >= kPi ? 1 : 0;
    if (lastSide >= 0 && side == lastSide) return i - 2;  // two turns the same way
    lastSide = side;
    prev = cur;
  }
  return -1;
}

int CStitchRecognizer::SplitColumns() {
  const int n = m_nSegments;
  const tagSTITCH_SEGMENT* old = m_pSegments;
  tagSTITCH_SEGMENT* list = OpenSegmentList();
  int count = 0;
  const int minRun = m_nMinRun;
  auto piece = [&](const tagSTITCH_SEGMENT& from, int first, int last) {
    tagSTITCH_SEGMENT cut = from;
    cut.nFirst = first;
    cut.nLast = last;
    AppendSegment(list, count, cut);
  };
  for (int i = 0; i < n; ++i) {
    const tagSTITCH_SEGMENT& segment = old[i];
    if (!IsColumn(segment.nType)) {
      AppendSegment(list, count, segment);
      continue;
    }
    const int first = segment.nFirst;
    const int last = segment.nLast;
    int reversals = 0;
    for (int k = first + 1; k < last; ++k)
      if (std::abs(m_pTurns[k]) >= kReversalTurn) ++reversals;
    if (reversals > kReversalShare * (last - first - 2)) {
      tagSTITCH_SEGMENT reversal = segment;
      reversal.nType = SEG_REVERSAL;
      AppendSegment(list, count, reversal);
      continue;
    }
    int f = FindAlternationBreak(first, last);
    int b = first;
    while (last >= b + minRun) {
      if (f < 0 || f + minRun >= last) {
        piece(segment, b, last);
        break;
      }
      if (f - b < minRun) {  // a break too close to the start is passed over
        f = FindAlternationBreak(f + 1, last);
        continue;
      }
      const int r = FindAlternationBreak(f + 1, last);
      if (r < 0) {
        piece(segment, b, f);
        piece(segment, f + 1, last);
        break;
      }
      if (r - f > minRun) {
        piece(segment, b, f);
        b = f + 1;
        f = r;
      } else if (r - f == 2) {
        piece(segment, b, f + 1);
        b = f + 2;
        f = r;
      } else {
        piece(segment, b, last);
        break;
      }
    }
  }
  return CommitSegmentList(list, count);
}

}  // namespace plintor
