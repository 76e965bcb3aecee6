// The classifier's segment list: appending records, the rewrite that every pass follows, the parameters and the
// point marks.
#include <cstring>

#include "plintor/geometry/recognizer/stitch_recognizer.h"

namespace plintor {

void CStitchRecognizer::AppendSegment(tagSTITCH_SEGMENT* list, int& count, const tagSTITCH_SEGMENT& segment) {
  AllocLow(1, static_cast<int>(sizeof(tagSTITCH_SEGMENT)));
  list[count++] = segment;
}

tagSTITCH_SEGMENT CStitchRecognizer::MakeSegment(int type, int first, int last) {
  tagSTITCH_SEGMENT segment{};
  segment.nType = type;
  segment.nFirst = first;
  segment.nLast = last;
  return segment;
}

int CStitchRecognizer::CommitSegmentList(tagSTITCH_SEGMENT* list, int count) {
  const int oldCount = m_nSegments;
  std::memmove(m_pSegments, list, static_cast<std::size_t>(count) * sizeof(tagSTITCH_SEGMENT));
  FreeLow(oldCount * static_cast<int>(sizeof(tagSTITCH_SEGMENT)));
  return count;
}

void CStitchRecognizer::SetClassifierDefaults() {
  m_nSegments = 0;
  m_nGoodScore = 50;
  m_nOpenScore = 60;
  m_nMinRun = 8;
  m_nMinRowRun = 15;
  m_nRowSpan = 16;
  m_nWildTurn = 9999;
  m_nMinCurveRun = 10;
  m_nMinSharpRun = 6;
  m_nMinSpikeRun = 18;
  m_nMinSpikes = 6;
  m_nMinLineRun = 10;
}

void CStitchRecognizer::ClearPointMarks(tagCEED_POINT* points, int count) {
  for (int i = 0; i < count; ++i) points[i].byKind = 0;
}

}  // namespace plintor
