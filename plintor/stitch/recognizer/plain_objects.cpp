// The recognizer's plain maker: ranges of points it cannot build are kept as machine stitches (tapes), tied to
// their points by a marker position that the conversion later replaces with the real positions.
#include "plintor/devices/output/tape.h"
#include "plintor/geometry/recognizer/stitch_recognizer.h"
#include "plintor/stitch/needlestitch.h"

namespace plintor {

namespace {

// The first position of the object's runs, searched from the head; null when it has none.
CStitchPos* FirstPosition(CStitch& stitch) {
  for (POSITION run = stitch.m_listNeedle.GetHeadPosition(); run;) {
    CNeedleStitch* needle = stitch.m_listNeedle.GetNext(run);
    if (needle && !needle->m_listPos.IsEmpty()) return &needle->m_listPos.GetHead();
  }
  return nullptr;
}

}  // namespace

int CStitchRecognizer::MakePlainObject(const tagCEED_POINT* points, int first, int last, int* made) {
  const int span = last - first;
  // Two unrecognised stretches in a row make one tape.
  CTape* tape = m_objects.IsEmpty() ? nullptr : DYNAMIC_DOWNCAST(CTape, m_objects.GetTail());
  CStitchPos* marker = tape ? FirstPosition(tape->m_stitch) : nullptr;
  if (marker && marker->byKind == RECOG_MARKER_KIND) {
    marker->y = m_nCursor + span;
  } else {
    auto* needle = new CNeedleStitch(m_pSource ? m_pSource->m_nNeedle : 0);
    needle->m_listPos.AddTail(CStitchPos(RECOG_MARKER_KIND, POINT{m_nCursor, m_nCursor + span}));
    m_objects.AddTail(new CTape(needle, FALSE));
    ++*made;
  }
  m_nCursor += span + 1;
  return 0;
}

}  // namespace plintor
