// The conversion road: every needle run of a tape is loaded, classified and built into stitch objects, and every
// one of its positions (needle points, jumps, function records) is handed back to the object that covers it. What
// is not recognised stays a tape.
#include <algorithm>
#include <cstring>

#include "plintor/devices/output/tape.h"
#include "plintor/geometry/recognizer/stitch_recognizer.h"
#include "plintor/stitch/needlestitch.h"
#include "plintor/stitch/object_dispatch.h"

namespace plintor {

BOOL CStitchRecognizer::ConvertTape(CTape* tape, CObList& out) {
  if (!tape || tape->m_stitch.m_listNeedle.IsEmpty()) return FALSE;
  CObList converted{10};
  while (!tape->m_stitch.m_listNeedle.IsEmpty()) {
    CNeedleStitch* run = tape->m_stitch.m_listNeedle.RemoveHead();
    LoadNeedlePoints(run);
    if (!ConvertNeedleStitch()) {
      converted.AddTail(new CTape(run, TRUE));
      continue;
    }
    while (!m_objects.IsEmpty()) converted.AddTail(m_objects.RemoveHead());
    m_pSource = nullptr;
    m_pSourcePositions = nullptr;
    delete run;
  }
  TidyConvertedObjects(converted);
  SetConvertedColours(converted);
  ConvertSatinJumps(converted);
  while (!converted.IsEmpty()) out.AddTail(converted.RemoveHead());
  return TRUE;
}

void CStitchRecognizer::LoadNeedlePoints(CNeedleStitch* run) {
  while (!m_objects.IsEmpty()) delete m_objects.RemoveHead();
  m_pSource = run;
  m_pSourcePositions = &run->m_listPos;
  m_nLoaded = 0;
  m_pLoaded = nullptr;
  m_pSourceIndex = nullptr;
  m_nBufferFree = m_nBufferSize;
  m_bNoPoints = 1;
  const int n = static_cast<int>(run->m_listPos.GetCount());
  // The buffer was sized for the largest run the caller knew of; a longer one stays as it is.
  if (n > m_nBufferSize / RECOG_BYTES_PER_POINT) return;

  auto* points = reinterpret_cast<tagCEED_POINT*>(m_pBuffer);
  BYTE* const end = m_pBuffer + m_nBufferSize;
  auto* index = reinterpret_cast<int*>(end) - n;
  int k = 0;
  int i = 0;
  for (const CStitchPos& pos : run->m_listPos) {
    if (pos.byKind == POS_NEEDLE && !(k > 0 && points[k - 1].x == pos.x && points[k - 1].y == pos.y)) {
      points[k] = tagCEED_POINT{pos.x, pos.y, 0, 0, 0, 0};
      index[k] = i;
      ++k;
    }
    ++i;
  }
  m_bNoPoints = k == 0 ? 1 : 0;
  m_pSourceIndex = reinterpret_cast<int*>(end) - k;
  std::memmove(m_pSourceIndex, index, sizeof(int) * k);
  m_pLoaded = reinterpret_cast<tagCEED_POINT*>(reinterpret_cast<BYTE*>(m_pSourceIndex) - sizeof(tagCEED_POINT) * k);
  std::memmove(m_pLoaded, points, sizeof(tagCEED_POINT) * k);
  m_nLoaded = k;
  m_nBufferFree = static_cast<int>(reinterpret_cast<BYTE*>(m_pLoaded) - m_pBuffer);
}

CObList* CStitchRecognizer::ConvertNeedleStitch() {
  if (m_bNoPoints || !m_pSource) return nullptr;
  if (m_dScale > 1) {
    for (int i = 0; i < m_nLoaded; ++i) {
      m_pLoaded[i].x = static_cast<int>(m_pLoaded[i].x / m_dScale);
      m_pLoaded[i].y = static_cast<int>(m_pLoaded[i].y / m_dScale);
    }
  }
  CObList* list = BuildObjects(m_pLoaded, m_nLoaded, m_pBuffer, m_nBufferFree);
  return list ? HandBackPositions(list) : nullptr;
}

CObList* CStitchRecognizer::HandBackPositions(CObList* list) {

  // One forward walk over the source positions: c is the next one not yet handed out.
  CList<CStitchPos, CStitchPos>& source = *m_pSourcePositions;
  const int total = static_cast<int>(source.GetCount());
  POSITION walk = source.GetHeadPosition();
  int& c = m_nCursor;
  c = 0;
  auto take = [&](CNeedleStitch* into) {
    into->m_listPos.AddTail(source.GetNext(walk));
    ++c;
  };
  auto firstRun = [](CObject* object) -> CNeedleStitch* {
    auto* stitch = static_cast<CStitch*>(GetObjectParamChannel(object, PARAM_CHANNEL_STITCH));
    return stitch && !stitch->m_listNeedle.IsEmpty() ? stitch->m_listNeedle.GetHead() : nullptr;
  };
  auto newTape = [&](int upTo) {
    auto* run = new CNeedleStitch(m_pSource->m_nNeedle);
    while (c < upTo) take(run);
    return new CTape(run, TRUE);
  };

  CObject* previous = nullptr;
  for (POSITION at = list->GetHeadPosition(); at;) {
    const POSITION here = at;
    CObject* object = list->GetNext(at);
    CNeedleStitch* run = firstRun(object);
    if (!run || run->m_listPos.IsEmpty()) {
      previous = object;
      continue;
    }
    const CStitchPos head = run->m_listPos.GetHead();
    if (head.byKind == RECOG_MARKER_KIND && head.x >= 0 && head.x <= head.y && head.y < m_nLoaded) {
      run->m_listPos.RemoveAll();
      const int first = m_pSourceIndex[head.x];
      const int last = m_pSourceIndex[head.y];
      const bool isTape = DYNAMIC_DOWNCAST(CTape, object) != nullptr;
      if (c < first && !isTape) {
        // Positions nobody took lie between the previous object and this one.
        if (previous && DYNAMIC_DOWNCAST(CTape, previous)) {
          CNeedleStitch* into = firstRun(previous);
          while (c < first) take(into);
          RecalcBoundsByKind(previous);
        } else {
          list->InsertBefore(here, newTape(first));
        }
      }
      while (c < total && c <= last) take(run);
      // Repeats of the last point belong to it too.
      if (c > 0) {
        const CStitchPos lastPos = run->m_listPos.GetTail();
        while (walk && c < total) {
          const CStitchPos& next = source.GetAt(walk);
          if (next.byKind != POS_NEEDLE || next.x != lastPos.x || next.y != lastPos.y) break;
          take(run);
        }
      }
    }
    RecalcBoundsByKind(object);
    previous = object;
  }
  if (c < total) {
    // The tail goes to the last object when it is a tape, else to a new tape at the end.
    CObject* last = list->IsEmpty() ? nullptr : list->GetTail();
    CNeedleStitch* into = last && DYNAMIC_DOWNCAST(CTape, last) ? firstRun(last) : nullptr;
    if (into) {
      while (c < total) take(into);
      RecalcBoundsByKind(last);
    } else {
      list->AddTail(newTape(total));
    }
  }
  return list;
}

CObList* CStitchRecognizer::BuildObjects(tagCEED_POINT* points, int count, BYTE* block, int size) {
  const int segments = ClassifyPoints(points, count, block, size);
  m_pScratchStart = block + static_cast<std::size_t>(std::max(segments, 0)) * sizeof(tagSTITCH_SEGMENT);
  size -= std::max(segments, 0) * static_cast<int>(sizeof(tagSTITCH_SEGMENT));
  if (segments <= 0) return nullptr;

  m_nExitCode = RunToExit(m_buildExit, [&] {
    AttachScratch(m_pScratchStart, size, &m_buildExit);
    tagSCRATCH_MARK mark;
    SaveScratch(mark);
    MeasureStepRange(points, count, &m_dMinStep, &m_dMaxStep);
    m_nCursor = 0;
    int previousLast = -1;
    int made = 0;
    for (int k = 0; k < segments; ++k) {
      const tagSTITCH_SEGMENT& seg = m_pSegments[k];
      // A segment out of order or out of range is left to the gaps, so every point still has one object.
      if (seg.nFirst <= previousLast || seg.nLast < seg.nFirst || seg.nLast >= count) continue;
      if (seg.nFirst - previousLast - 1 > 0) MakePlainObject(points, previousLast + 1, seg.nFirst - 1, &made);
      previousLast = seg.nLast;
      switch (seg.nType) {
        case SEG_ZIGZAG:
        case SEG_COLUMN:
        case SEG_REGULAR_INSIDE:
        case SEG_BRIDGE:
        case SEG_SHARP:
          BuildColumn(points, seg.nFirst, seg.nLast, &made);
          break;
        case SEG_FILL:
          BuildFill(points, seg.nFirst, seg.nLast, k, &made);
          break;
        case SEG_CURVE:
          BuildRun(1, points, seg.nFirst, seg.nLast, &made);
          break;
        case SEG_TURNING_FILL:
          BuildTurnColumn(points, seg.nFirst, seg.nLast, &made);
          break;
        case SEG_LINE:
          BuildRun(0, points, seg.nFirst, seg.nLast, &made);
          break;
        case SEG_STRAIGHT_FILL:
          BuildRowColumn(points, seg.nFirst, seg.nLast, &made);
          break;
        default:
          MakePlainObject(points, seg.nFirst, seg.nLast, &made);
          break;
      }
      RestoreScratch(mark);
    }
    if (previousLast < count - 1) {
      MakePlainObject(points, previousLast + 1, count - 1, &made);
      RestoreScratch(mark);
    }
  });
  return m_nExitCode ? nullptr : &m_objects;
}

}  // namespace plintor
