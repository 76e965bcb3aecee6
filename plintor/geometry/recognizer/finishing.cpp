// Passes that settle the zigzag and row-run results before the later detectors: straight-row fills are retyped
// with their row ends marked, the intermediate zigzag types resolved and short segments dropped.
#include <cstdlib>

#include "plintor/geometry/recognizer/stitch_recognizer.h"

namespace plintor {

namespace {

constexpr int kLargeTurn = 900;
constexpr int kBendingTurn = 40;
constexpr int kRowsPerBentRow = 8;  // fewer than one bent row in this many leaves the rows straight

}  // namespace

int CStitchRecognizer::MarkStraightRowRuns() {
  const int* turn = m_pTurns;
  auto small = [turn](int i) { return std::abs(turn[i]) < kLargeTurn; };
  for (int s = 0; s < m_nSegments; ++s) {
    tagSTITCH_SEGMENT& segment = m_pSegments[s];
    if (segment.nType != SEG_FILL) continue;
    const int first = segment.nFirst;
    const int last = segment.nLast;
    int rows = 1;
    int bent = 0;
    for (int l = first + 1; l < last;) {
      bool counted = false;
      while (small(l) && l < last) {
        if (std::abs(turn[l]) > kBendingTurn && !counted) {
          ++bent;
          counted = true;
        }
        ++l;
        if (l >= m_nTurns) break;
      }
      ++rows;
      ++l;  // past the large turn that ends the row
    }
    if (kRowsPerBentRow * bent >= rows) continue;
    segment.nType = SEG_STRAIGHT_FILL;
    m_pPoints[first].byKind = RECOG_MARK_ROW_RAIL;
    for (int j = first + 1; j < last; ++j)
      if (!small(j)) m_pPoints[j].byKind = RECOG_MARK_ROW_RAIL;
    m_pPoints[last].byKind = RECOG_MARK_ROW_RAIL;
  }
  return m_nSegments;
}

int CStitchRecognizer::FinishZigzagTypes() {
  if (m_nSegments <= 0) return 0;
  tagSTITCH_SEGMENT* list = OpenSegmentList();
  int count = 0;
  for (int s = 0; s < m_nSegments; ++s) {
    tagSTITCH_SEGMENT segment = m_pSegments[s];
    if (segment.nType == SEG_IRREGULAR) continue;
    if (segment.nType == SEG_REGULAR_INSIDE) segment.nType = SEG_ZIGZAG;
    AppendSegment(list, count, segment);
  }
  return CommitSegmentList(list, count);
}

int CStitchRecognizer::FinishSegments() {
  if (m_nSegments <= 0) return 0;
  tagSTITCH_SEGMENT* list = OpenSegmentList();
  int count = 0;
  for (int s = 0; s < m_nSegments; ++s) {
    const tagSTITCH_SEGMENT& segment = m_pSegments[s];
    if (segment.nLast >= segment.nFirst + m_nMinRun - 1) AppendSegment(list, count, segment);
  }
  m_nSegments = CommitSegmentList(list, count);
  return m_nSegments;
}

int CStitchRecognizer::SegmentsInOrder() const {
  for (int s = 0; s < m_nSegments; ++s) {
    const tagSTITCH_SEGMENT& segment = m_pSegments[s];
    if (segment.nLast <= segment.nFirst) return 0;
    if (s > 0 && segment.nFirst < m_pSegments[s - 1].nLast) return 0;
  }
  return 1;
}

}  // namespace plintor
