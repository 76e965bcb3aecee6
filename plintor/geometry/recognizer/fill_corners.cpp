// Fill corners and turning fills: the corner points of every fill are marked on the points, rows found between
// them, and a fill whose rows change direction along it becomes a turning fill with the partners of its corners
// marked.
#include <algorithm>
#include <cstdlib>

#include "plintor/geometry/recognizer/stitch_recognizer.h"

namespace plintor {

namespace {

constexpr int kLargeTurn = 900;
constexpr int kRoundedCorner = 200;  // a turn beside a corner above this belongs to the corner
constexpr int kTurningFill = 120;    // row direction change that makes a turning fill
constexpr int kLongFill = 60;        // points below which only the end rows judge a fill
constexpr int kFarRows = 30;
constexpr double kNearLine = 10.0;

// The next row between two corners from `from` toward `to`; corners closer than three steps are one rounded
// corner. The ends move inward off a rounded corner.
template <class IsCorner>
int FindRow(const int* turns, int from, int to, int& p, int& q, IsCorner isCorner) {
  if (from < to) {
    p = from;
    while (!isCorner(p) && p < to) ++p;
    if (!isCorner(p)) return 0;
    for (;;) {
      if (p >= to - 2) return 0;
      q = p + 1;
      while (!isCorner(q) && q < to) ++q;
      if (!isCorner(q)) return 0;
      if (q > p + 2) break;
      p = q;
    }
    if (std::abs(turns[p + 1]) > kRoundedCorner) ++p;
    if (std::abs(turns[q - 1]) > kRoundedCorner) --q;
    return 1;
  }
  if (from == to) return 0;
  p = from;
  while (!isCorner(p) && p > to) --p;
  if (!isCorner(p)) return 0;
  for (;;) {
    if (p <= to + 2) return 0;
    q = p - 1;
    while (!isCorner(q) && q > to) --q;
    if (!isCorner(q)) return 0;
    if (p > q + 2) break;
    p = q;
  }
  if (std::abs(turns[q + 1]) > kRoundedCorner) ++q;
  if (std::abs(turns[p - 1]) > kRoundedCorner) --p;
  return 1;
}

}  // namespace

int CStitchRecognizer::FindMarkedRow(int from, int to, int& p, int& q) const {
  const tagCEED_POINT* points = m_pPoints;
  return FindRow(m_pTurns, from, to, p, q, [points](int i) { return points[i].byKind == RECOG_MARK_FILL_CORNER; });
}

int CStitchRecognizer::FindNextRow(int from, int to, int& p, int& q) const {
  const int* turns = m_pTurns;
  return FindRow(turns, from, to, p, q, [turns](int i) { return std::abs(turns[i]) >= kLargeTurn; });
}

void CStitchRecognizer::MarkFillCorners() {
  for (int s = 0; s < m_nSegments; ++s) {
    const tagSTITCH_SEGMENT& fill = m_pSegments[s];
    if (fill.nType != SEG_FILL) continue;
    m_pPoints[fill.nFirst].byKind = RECOG_MARK_FILL_CORNER;
    m_pPoints[fill.nLast].byKind = RECOG_MARK_FILL_CORNER;
    for (int j = fill.nFirst + 1; j < fill.nLast; ++j)
      if (std::abs(m_pTurns[j]) >= kLargeTurn) m_pPoints[j].byKind = RECOG_MARK_FILL_CORNER;
  }
}

void CStitchRecognizer::MarkCornerPartners(int first, int last) {
  tagCEED_POINT* points = m_pPoints;
  for (int i = first + 1; i <= last - 2; ++i) {
    if (points[i].byKind != RECOG_MARK_FILL_CORNER) continue;
    if (std::abs(m_pTurns[i - 1]) > std::abs(m_pTurns[i + 1]) || points[i + 1].byKind == RECOG_MARK_FILL_CORNER) {
      if (points[i - 1].byKind != RECOG_MARK_FILL_CORNER) points[i - 1].byKind = RECOG_MARK_ROW_RAIL;
    } else {
      points[i + 1].byKind = RECOG_MARK_ROW_RAIL;
    }
  }
}

void CStitchRecognizer::CheckFillEnds(tagSTITCH_SEGMENT* list, const tagSTITCH_SEGMENT& segment, int& count) {
  const int first = segment.nFirst;
  const int last = segment.nLast;
  const tagCEED_POINT* points = m_pPoints;
  auto appendTurning = [&] {
    tagSTITCH_SEGMENT turning = segment;
    turning.nType = SEG_TURNING_FILL;
    AppendSegment(list, count, turning);
    MarkCornerPartners(first, last);
  };

  int a1 = 0;
  int a2 = 0;
  const bool r1 = FindMarkedRow(first, last, a1, a2) != 0;
  int b1 = 0;
  int b2 = 0;
  bool r2 = FindMarkedRow(last, first, b1, b2) != 0;
  // The two rows count only when they lie apart.
  if (r2) {
    const int quarter = (last - first) / 4;
    r2 = (b2 - a1 > quarter || b2 - a1 > kFarRows) && (b1 - a2 > quarter || b1 - a2 > kFarRows);
  }
  // A missing row is stood for by the end step.
  const int o1 = r1 ? LineOrientation(points[a1], points[a2]) : LineOrientation(points[first], points[first + 1]);
  const int o2 = r2 ? LineOrientation(points[b2], points[b1]) : LineOrientation(points[last - 1], points[last]);
  if (OrientationDifference(o1, o2) >= kTurningFill) {
    appendTurning();
    return;
  }
  if (r1 || r2) {
    AppendSegment(list, count, segment);
    return;
  }
  // No row at all: a fill that comes back to the line of its first step, or bulges away from it, turns.
  const tagCEED_POINT a = points[first];
  const tagCEED_POINT b = points[first + 1];
  const double d1 = PointLineDistance(points[last - 1], a, b);
  const double d2 = PointLineDistance(points[last], a, b);
  if (std::min(d1, d2) < kNearLine) {
    appendTurning();
    return;
  }
  double maxd = 0;
  for (int i = first + 2; i <= last - 2; ++i) maxd = std::max(maxd, PointLineDistance(points[i], a, b));
  if (0.8 * maxd > (d1 + d2) / 2 && maxd != d1 && maxd != d2) {
    appendTurning();
    return;
  }
  AppendSegment(list, count, segment);
}

int CStitchRecognizer::FindTurningFills() {
  tagSTITCH_SEGMENT* list = OpenSegmentList();
  int count = 0;
  for (int s = 0; s < m_nSegments; ++s) {
    const tagSTITCH_SEGMENT segment = m_pSegments[s];
    if (segment.nType != SEG_FILL) {
      AppendSegment(list, count, segment);
      continue;
    }
    const int b = segment.nFirst;
    const int a = segment.nLast;
    if (a - b < kLongFill) {
      CheckFillEnds(list, segment, count);
      continue;
    }
    const int q1 = b + (a - b) / 4;
    const int q3 = a - (a - b) / 4;
    const int mid = (a + b) / 2;
    // Rows near the first quarter, the middle and the third quarter.
    int found = 0;
    int orientation[3] = {};
    int p = 0;
    int q = 0;
    if (FindMarkedRow(q1, q3, p, q)) orientation[found++] = LineOrientation(m_pPoints[p], m_pPoints[q]);
    if (FindMarkedRow(mid, q3, p, q)) orientation[found++] = LineOrientation(m_pPoints[p], m_pPoints[q]);
    if (found == 0) {
      CheckFillEnds(list, segment, count);
      continue;
    }
    if (FindMarkedRow(q3, mid, p, q)) orientation[found++] = LineOrientation(m_pPoints[p], m_pPoints[q]);
    if (found < 2) {
      CheckFillEnds(list, segment, count);
      continue;
    }
    bool turning = false;
    for (int i = 0; i < found; ++i)
      for (int k = i + 1; k < found; ++k)
        if (OrientationDifference(orientation[i], orientation[k]) >= kTurningFill) turning = true;
    if (!turning) {
      AppendSegment(list, count, segment);
      continue;
    }
    tagSTITCH_SEGMENT turned = segment;
    turned.nType = SEG_TURNING_FILL;
    AppendSegment(list, count, turned);
    MarkCornerPartners(b, a);
  }
  return CommitSegmentList(list, count);
}

}  // namespace plintor
