// How the kind drivers finish a column's needle sequence: the stereo and jump-satin marks of sewn points, the
// thinning and even splitting of the jump-satin and E-character stitches, and the prongs of the E-character.
#include <cmath>

#include "plintor/geometry/kernel/bottom_list.h"
#include "plintor/geometry/kernel/region_kernel.h"

namespace plintor {

namespace {

double Distance(const tagCEED_POINT& a, const tagCEED_POINT& b) { return CRegionKernel::PointDistance(a, b); }

// Stroke ends and travel points are sewn (0); everything the finishing put in between is not (1).
void MarkSewnPoints(tagCEED_POINT* points, int count) {
  for (int i = 0; i < count; ++i) {
    const BYTE mark = points[i].byKind;
    points[i].byKind = mark == NEEDLE_MARK_STROKE_END || mark == NEEDLE_MARK_TRAVEL ? 0 : 1;
  }
}

}  // namespace

int CRegionKernel::FinishStereoPoints(int count, double minLen, double maxLen) {
  count = BreakLongStitches(count, minLen, maxLen, 0, 0.3);
  MarkSewnPoints(m_pOutPoints, count);
  return count;
}

int CRegionKernel::FinishJumpPoints(int count, double minLen, double maxLen, double maxStitch) {
  count = ThinAndSplitStitches(count, minLen, maxLen, maxStitch);
  MarkSewnPoints(m_pOutPoints, count);
  return count;
}

int CRegionKernel::ThinAndSplitStitches(int count, double minLen, double maxLen, double maxStitch) {
  if (count <= 2) return count;
  tagCEED_POINT* const seq = m_pOutPoints;

  // Thinning. An inner point also keeps clear of the next stroke end unless it is a stroke end or a travel
  // point itself; the stroke end ahead is looked up again once the walk has reached it.
  BottomList thinned(*this, seq + count);
  thinned.Append(seq[0]);
  const tagCEED_POINT* lastKept = &seq[0];
  int ahead = 0;
  for (int j = 1; j < count - 1; ++j) {
    if (ahead >= 0 && j >= ahead) ahead = NextBoundary(seq, count, j);
    if (Distance(*lastKept, seq[j]) < minLen) continue;
    const BYTE mark = seq[j].byKind;
    if (mark != NEEDLE_MARK_STROKE_END && mark != NEEDLE_MARK_TRAVEL && ahead >= 0 &&
        Distance(seq[j], seq[ahead]) < minLen)
      continue;
    thinned.Append(seq[j]);
    lastKept = &seq[j];
  }
  thinned.Append(seq[count - 1]);
  const int kept = thinned.CopyOver(seq);

  // Splitting into equal pieces no longer than maxStitch. Without a positive maxStitch no number of pieces
  // would do, so the stitches stay whole.
  const double longestWhole = std::fmin(maxStitch, maxLen);
  BottomList split(*this, seq + kept);
  split.Append(seq[0]);
  for (int j = 1; j < kept; ++j) {
    const tagCEED_POINT& end = seq[j];
    const double u = Distance(seq[j - 1], end);
    if (u <= longestWhole || !(maxStitch > 0)) {
      split.Append(end);
      continue;
    }
    const double whole = std::floor(u / maxStitch);
    // More pieces than the arena can hold end the run through its overflow exit.
    if (whole >= 2147483646.0) AllocBottom(INT32_MAX, sizeof(tagCEED_POINT));
    const int pieces = static_cast<int>(whole) + 1;
    tagPOINT* points = reinterpret_cast<tagPOINT*>(AllocTop(static_cast<UINT>(pieces) + 1u, sizeof(tagPOINT)));
    SplitSegmentEvenly(tagPOINT{seq[j - 1].x, seq[j - 1].y}, tagPOINT{end.x, end.y}, pieces, points);
    for (int i = 1; i < pieces; ++i) split.Append(tagCEED_POINT{points[i].x, points[i].y, NEEDLE_MARK_INNER, 0, 0, 0});
    split.Append(tagCEED_POINT{end.x, end.y, end.byKind, 0, 0, 0});
    FreeTop((pieces + 1) * static_cast<int>(sizeof(tagPOINT)));
  }
  return split.CopyOver(seq);
}

int CRegionKernel::BuildEProngs(int count, int prongEvery) {
  if (count <= 2) return count;
  // The walk along the spine must pass at least one stroke end to move on.
  if (prongEvery < 1) prongEvery = 1;
  const int passesPerProng = 2 * prongEvery - 1;
  tagCEED_POINT* const seq = m_pOutPoints;
  const int last = count - 1;

  BottomList out(*this, seq + count);
  out.Append(seq[0]);
  int base = 0;
  for (;;) {
    // The prong: out along the stroke to its marked end and back to its base.
    const int tip = NextBoundary(seq, count, base);
    if (tip < 0) break;
    out.AppendRange(seq, base + 1, tip - 1);
    for (int i = tip; i >= base; --i) out.Append(seq[i]);
    if (tip == last) break;

    // The spine: every second stroke end until the next prong's base.
    int at = tip, passed = 0;
    bool nextProng = false;
    for (;;) {
      at = NextBoundary(seq, count, at);
      if (at < 0) break;
      if (at == last) {
        // A last prong back from the final stroke end to the stroke end before it.
        const int from = PrevBoundary(seq, count, last);
        out.AppendRange(seq, from + 1, last - 1);
        for (int i = last; i >= from; --i) out.Append(seq[i]);
        break;
      }
      ++passed;
      if (passed % 2 == 1) out.Append(seq[at]);
      if (passed == passesPerProng) {
        base = at;
        nextProng = true;
        break;
      }
    }
    if (!nextProng) break;
  }
  return out.CopyOver(seq);
}

}  // namespace plintor
