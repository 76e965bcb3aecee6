// Row measures of fills from their corner marks: the row spacing, the direction of the longest row, and the ends
// of the first and last row when those rows belong to the row pattern.
#include <cstdlib>

#include "plintor/geometry/recognizer/stitch_recognizer.h"

namespace plintor {

namespace {

constexpr int kRowEndTurn = 300;     // a left turn this sharp just before a corner ends the row a point early
constexpr int kRoundedCorner = 200;  // a turn beside a corner above this belongs to the corner
constexpr int kParallelDegrees = 6;

}  // namespace

int CStitchRecognizer::MeasureFillSpacing() {
  tagSTITCH_SEGMENT* list = OpenSegmentList();
  int count = 0;
  const tagCEED_POINT* points = m_pPoints;
  auto corner = [points](int i) { return points[i].byKind == RECOG_MARK_FILL_CORNER; };
  for (int s = 0; s < m_nSegments; ++s) {
    tagSTITCH_SEGMENT segment = m_pSegments[s];
    if (segment.nType != SEG_FILL) {
      segment.dSpacing = 0.0;
      AppendSegment(list, count, segment);
      continue;
    }
    const int first = segment.nFirst;
    const int last = segment.nLast;
    int c1 = first + 1;
    while (c1 < last && !corner(c1)) ++c1;
    const tagCEED_POINT q2 = c1 == first + 1 || m_pTurns[c1 - 1] < kRowEndTurn ? points[c1] : points[c1 - 1];
    int c2 = last - 1;
    while (c2 > first && !corner(c2)) --c2;
    const tagCEED_POINT q3 = c2 == last - 1 || m_pTurns[c2 + 1] < kRowEndTurn ? points[c2] : points[c2 + 1];
    const double height = BandHeight(points[first], q2, q3, points[last]);
    // Adjacent corner points are one rounded corner.
    int rows = 2;
    for (int j = c1 + 1, prev = c1; j <= c2; ++j) {
      if (!corner(j)) continue;
      if (j > prev + 1) ++rows;
      prev = j;
    }
    segment.dSpacing = height / rows * 2;
    AppendSegment(list, count, segment);
  }
  return CommitSegmentList(list, count);
}

int CStitchRecognizer::FindFillDirection() {
  tagSTITCH_SEGMENT* list = OpenSegmentList();
  int count = 0;
  const tagCEED_POINT* points = m_pPoints;
  auto corner = [points](int i) { return points[i].byKind == RECOG_MARK_FILL_CORNER; };
  for (int s = 0; s < m_nSegments; ++s) {
    tagSTITCH_SEGMENT segment = m_pSegments[s];
    if (segment.nType != SEG_FILL) {
      segment.nAngle = -1;
      AppendSegment(list, count, segment);
      continue;
    }
    const int first = segment.nFirst;
    const int last = segment.nLast;
    int l = first + 1;
    while (l < last && !corner(l)) ++l;
    // The longest row wins, the earlier of equal ones; the row that ends the fill is not a candidate.
    int j = first;
    int b = l;
    for (int k = l + 1; k < last; ++k) {
      if (!corner(k)) continue;
      if (k - l > b - j) {
        j = l;
        b = k;
      }
      l = k;
    }
    if (j + 1 < b) {
      if (std::abs(m_pTurns[j + 1]) > kRoundedCorner) ++j;
      if (j + 1 < b && std::abs(m_pTurns[b - 1]) > kRoundedCorner) --b;
    }
    segment.nAngle = LineOrientation(points[j], points[b]);
    if (segment.nAngle == m_nWildTurn) {
      segment.nEntryPoint = -1;
      segment.nExitPoint = -1;
    } else {
      segment.nEntryPoint = j;
      segment.nExitPoint = b;
    }
    AppendSegment(list, count, segment);
  }
  return CommitSegmentList(list, count);
}

int CStitchRecognizer::FindFillEntryExit() {
  tagSTITCH_SEGMENT* list = OpenSegmentList();
  int count = 0;
  const tagCEED_POINT* points = m_pPoints;
  const int* turn = m_pTurns;
  auto corner = [points](int i) { return points[i].byKind == RECOG_MARK_FILL_CORNER; };
  for (int s = 0; s < m_nSegments; ++s) {
    tagSTITCH_SEGMENT segment = m_pSegments[s];
    if (segment.nType != SEG_FILL || segment.nEntryPoint < 0 || segment.nExitPoint < 0) {
      segment.nAngle = -1;
      AppendSegment(list, count, segment);
      continue;
    }
    const int first = segment.nFirst;
    const int last = segment.nLast;
    const int rj = segment.nEntryPoint;
    const int rb = segment.nExitPoint;
    // Row ends move only over a left turn.
    int d = first + 1;
    while (d < last && !corner(d)) ++d;
    int start = first;
    if (d == first + 2) {
      if (turn[d - 1] > kRoundedCorner) --d;
    } else if (d > first + 2) {
      if (turn[first + 1] > kRoundedCorner) start = first + 1;
      if (turn[d - 1] > kRoundedCorner) --d;
    }
    if (!AreParallel(points, start, d, rj, rb, kParallelDegrees)) d = -1;
    int k = last - 1;
    while (k > first && !corner(k)) --k;
    int end = last;
    if (last == k + 2) {
      if (turn[k + 1] > kRoundedCorner) ++k;
    } else if (last > k + 2) {
      if (turn[k + 1] > kRoundedCorner) ++k;
      if (turn[last - 1] > kRoundedCorner) end = last - 1;
    }
    if (!AreParallel(points, k, end, rj, rb, kParallelDegrees)) k = -1;
    segment.nEntryPoint = d;
    segment.nExitPoint = k;
    AppendSegment(list, count, segment);
  }
  return CommitSegmentList(list, count);
}

}  // namespace plintor
