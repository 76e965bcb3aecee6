// Trimming of the partial first and last rows of row runs (the travel into a fill, a short first row, a last row
// running off at an angle), so a run starts and ends on a real row.
#include <cmath>
#include <cstdlib>

#include "plintor/geometry/recognizer/stitch_recognizer.h"

namespace plintor {

namespace {

constexpr int kLargeTurn = 900;
constexpr int kBendingTurn = 50;
constexpr int kRowParallel = 10;   // degrees, a straight end row against the next row
constexpr int kStepParallel = 6;   // degrees, a single end step against the next row
constexpr double kRowLengthTolerance = 0.4;
constexpr int kLengthCorners = 6;  // the end row and the two rows after it, by their ends

}  // namespace

int CStitchRecognizer::TrimRowRunEnds() {
  tagSTITCH_SEGMENT* list = OpenSegmentList();
  int count = 0;
  const tagCEED_POINT* points = m_pPoints;
  const int* turn = m_pTurns;
  auto large = [turn](int i) { return std::abs(turn[i]) >= kLargeTurn; };
  auto bends = [turn](int i) { return std::abs(turn[i]) > kBendingTurn; };
  for (int s = 0; s < m_nSegments; ++s) {
    tagSTITCH_SEGMENT segment = m_pSegments[s];
    if (segment.nType != SEG_FILL) {
      AppendSegment(list, count, segment);
      continue;
    }
    int first = segment.nFirst;
    int last = segment.nLast;
    int r0 = 0;
    int r1 = 0;

    int j = first + 1;
    while (j < last && !large(j)) ++j;
    if (j > first + 2 && IsStraightRun(points, first, j)) {
      if (FindNextRow(j, last, r0, r1) && !AreParallel(points, first, j - 1, r0, r1, kRowParallel)) first = j;
    } else {
      // Keep only the straight tail of a bending first row.
      int b = first;
      for (int k = first + 1; k <= j - 1; ++k)
        if (bends(k)) b = k;
      if (b == j - 1) {
        if (FindNextRow(j, last, r0, r1) && !AreParallel(points, b, j, r0, r1, kStepParallel)) b = j;
      } else if (b < j - 1) {
        if (FindNextRow(j, last, r0, r1) && !AreParallel(points, b, j - 1, r0, r1, kRowParallel)) b = j;
      }
      first = b;
    }

    j = last - 1;
    while (j > first && !large(j)) --j;
    if (IsStraightRun(points, j + 1, last)) {
      if (FindNextRow(j, first, r0, r1) && !AreParallel(points, j + 1, last, r0, r1, kRowParallel)) last = j;
    } else {
      // Keep only the straight head of a bending last row; the turn right after the row end is not looked at.
      int d = last;
      for (int k = last - 1; k >= j + 2; --k)
        if (bends(k)) d = k;
      if (d <= j + 2) {
        if (FindNextRow(j, first, r0, r1) && !AreParallel(points, j, d, r0, r1, kStepParallel)) d = j;
      } else {
        if (FindNextRow(j, first, r0, r1) && !AreParallel(points, j + 1, d, r0, r1, kRowParallel)) d = j;
      }
      last = d;
    }
    segment.nFirst = first;
    segment.nLast = last;
    AppendSegment(list, count, segment);
  }
  return CommitSegmentList(list, count);
}

int CStitchRecognizer::TrimRowRunsByLength() {
  tagSTITCH_SEGMENT* list = OpenSegmentList();
  int count = 0;
  const tagCEED_POINT* points = m_pPoints;
  const int* turn = m_pTurns;
  auto distance = [points](int i, int j) { return PointDistance(points, i, j); };
  // Moves the end point `at` toward `corner` one point at a time (by `step`) while that brings the end row's
  // length nearer the one extrapolated from the next two rows, and drops the whole row when it stays far from
  // all three; `toRowEnd` answers the row's far end.
  auto trim = [&](int& at, int step, const int* c, auto toRowEnd) {
    const double row2 = distance(c[2], c[3]);
    const double row3 = distance(c[4], c[5]);
    const double expected = 2 * row2 - row3;
    double cur = distance(c[0], c[1]);
    double f = distance(at + step, c[1]);
    while (std::fabs(cur - expected) > std::fabs(f - expected) && f != 0) {
      cur = f;
      at += step;
      f = distance(at + step, c[1]);
    }
    if (std::fabs(cur - expected) > kRowLengthTolerance * expected &&
        std::fabs(cur - row2) > kRowLengthTolerance * row2 && std::fabs(cur - row3) > kRowLengthTolerance * row3)
      at = toRowEnd(at);
  };
  for (int s = 0; s < m_nSegments; ++s) {
    tagSTITCH_SEGMENT segment = m_pSegments[s];
    if (segment.nType != SEG_FILL) {
      AppendSegment(list, count, segment);
      continue;
    }
    int first = segment.nFirst;
    int last = segment.nLast;
    int c[kLengthCorners];
    int n = 0;
    c[n++] = first;
    for (int j = first + 1; j < last && n < kLengthCorners; ++j)
      if (std::abs(turn[j]) > kLargeTurn) c[n++] = j;
    if (n < kLengthCorners) c[n++] = last;
    if (n < kLengthCorners) continue;
    trim(first, 1, c, [&](int at) {
      int k = at + 1;
      while (k < last && std::abs(turn[k]) < kLargeTurn) ++k;
      return k;
    });

    n = 0;
    c[n++] = last;
    for (int j = last - 1; j > first && n < kLengthCorners; --j)
      if (std::abs(turn[j]) > kLargeTurn) c[n++] = j;
    if (n < kLengthCorners) c[n++] = first;
    if (n < kLengthCorners) continue;
    trim(last, -1, c, [&](int at) {
      int k = at - 1;
      while (k > first && std::abs(turn[k]) < kLargeTurn) --k;
      return k;
    });

    if (last > first + m_nMinRowRun - 1) {
      segment.nFirst = first;
      segment.nLast = last;
      AppendSegment(list, count, segment);
    }
  }
  return CommitSegmentList(list, count);
}

}  // namespace plintor
