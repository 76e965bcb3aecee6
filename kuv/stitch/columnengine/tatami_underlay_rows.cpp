#include "kuv/stitch/columnengine/tatami_underlay_rows.h"

#include <cmath>
#include <vector>

#include "kuv/geometry/points/design_distances.h"
#include "kuv/stitch/columnengine/run_limits.h"
#include "kuv/stitch/columnengine/stitch_list_copies.h"
#include "kuv/stitch/columnengine/tatami_offsets.h"
#include "kuv/stitch/columnengine/tatami_steps.h"

namespace kuv::columnengine {

namespace {

constexpr BYTE kTipChisel = 0;
constexpr BYTE kTipSquare = 1;
constexpr BYTE kTipPointed = 2;
constexpr BYTE kOffsetDividingLine = 1;
// A segment shorter than this (0.1 mm) takes no needles and leaves out its end.
constexpr double kShortestRow = 1.0;

using Points = std::vector<const tagSTITCH_PT*>;

// The running state shared by the forward and the backward rows.
class RowWalk {
 public:
  RowWalk(BYTE tip, double length, double minimum, const TatamiOffsetSequence& sequence, TatamiStepSource& steps)
      : m_tip(tip), m_length(length), m_minimum(minimum), m_sequence(sequence), m_steps(steps) {}

  // Walks the points in the given order into `sink`.
  void Walk(const Points& points, bool oddFirst, std::vector<tagSTITCH_PT>& sink) {
    m_sink = &sink;
    if (points.empty()) return;
    if (!m_haveReference) {
      m_reference = *points[0];
      m_haveReference = true;
    }
    if (m_tip == kTipPointed) {
      Emit(*points[0]);
      for (std::size_t i = 0; i + 1 < points.size(); ++i) Segment(*points[i], *points[i + 1], kDiagonal);
      return;
    }
    std::size_t i = 0;
    const bool odd = points.size() % 2 != 0;
    if (odd && oddFirst) {
      Emit(*points[0]);
      i = 1;
    }
    for (; i + 1 < points.size(); i += 2) {
      const bool row = m_tip == kTipSquare || m_forwardPhase;
      Segment(*points[i], *points[i + 1], row ? kRow : kReturnRow);
    }
    if (odd && !oddFirst) Emit(*points.back());
  }

 private:
  void Emit(const tagSTITCH_PT& s) { m_sink->push_back(s); }

  double NextValue() {
    if (m_sequence.count == 1) return m_sequence.values[0];
    const double value = m_sequence.values[m_index];
    m_index = (m_index + 1) % m_sequence.count;
    return value;
  }

  enum SegmentKind { kRow, kReturnRow, kDiagonal };

  // A row outputs its ends, a diagonal of the pointed tip its end; a chisel return row only its needles, without
  // the minimum-length rules.
  void Segment(const tagSTITCH_PT& p, const tagSTITCH_PT& q, SegmentKind kind) {
    const bool row = kind == kRow;
    const bool clamped = kind != kReturnRow;
    const double e = PointDistance(p, q);
    double base = m_offset;
    if (m_tip == kTipSquare) {
      // The row's shift: where the previous row's end falls on this row's line.
      double foot = 0;
      if (e > 0) foot = ((m_reference.x - p.x) * (q.x - p.x) + (m_reference.y - p.y) * (q.y - p.y)) / e;
      base = e - std::fabs(e - foot) + m_offset;
    }
    double f;
    const double value = NextValue();
    if (m_forwardPhase) {
      f = m_firstSegment ? m_length : base - value;
      m_forwardPhase = false;
    } else {
      f = base + value;
      m_forwardPhase = true;
    }
    m_firstSegment = false;
    f = RaiseIntoStitch(f, m_length);

    if (row) Emit(p);
    if (e < kShortestRow) {
      m_offset = e - f;
      if (m_tip == kTipSquare) m_reference = q;
      return;
    }
    const double dx = (q.x - p.x) / e;
    const double dy = (q.y - p.y) / e;
    const tagSTITCH_PT& fields = m_tip == kTipSquare ? m_reference : m_template;
    while (f < e) {
      double x = f;
      if (clamped) {
        if (m_minimum > e) {
          f += m_length;
          continue;
        }
        if (f < m_minimum) {
          x = m_minimum;
        } else if (f > e - m_minimum) {
          x = e - m_minimum;
          if (m_tip == kTipSquare) f = x;
        }
      }
      tagSTITCH_PT needle = fields;
      needle.x = p.x + x * dx;
      needle.y = p.y + x * dy;
      Emit(needle);
      f += m_steps.Next();
    }
    if (kind != kReturnRow) Emit(q);
    m_offset = e - f;
    if (m_tip == kTipSquare) m_reference = q;
  }

  BYTE m_tip;
  double m_length;
  double m_minimum;
  const TatamiOffsetSequence& m_sequence;
  TatamiStepSource& m_steps;
  std::vector<tagSTITCH_PT>* m_sink = nullptr;
  const tagSTITCH_PT m_template;  // needle points of the chisel and pointed tips: every field default
  tagSTITCH_PT m_reference;       // square tip: the previous row's end, whose fields the needles carry
  bool m_haveReference = false;
  double m_offset = 0;         // how far the last needle went past the previous segment's end, negated
  int m_index = 0;             // in the offset sequence
  bool m_forwardPhase = true;  // the next phase subtracts the sequence value
  bool m_firstSegment = true;
};

Points Forwards(const StitchPointList& list) {
  Points points;
  points.reserve(std::size_t(list.GetCount()));
  for (const tagSTITCH_PT& s : list) points.push_back(&s);
  return points;
}

Points Backwards(const StitchPointList& list) {
  Points points;
  points.reserve(std::size_t(list.GetCount()));
  for (POSITION at = list.GetTailPosition(); at != nullptr;) points.push_back(&list.GetPrev(at));
  return points;
}

}  // namespace

void StitchTatamiRows(StitchPointList& first, const tagStitchParamBlock& param, const StitchPointList& forwardRows,
                      const StitchPointList& backwardRows, StitchPointList& result) {
  if (forwardRows.IsEmpty() && backwardRows.IsEmpty()) return;
  const tagTatamiParm& tatami = param.m_Tatami;
  const BYTE tip = tatami.m_byTipType;
  if (tip > kTipPointed || tatami.m_byOffsetType > 2) return;
  const double length = tatami.m_dLength * 10;
  const double minimum = tatami.m_dMinSpacing * 10;
  const double spacing = tatami.m_dSpacing * 10;
  if (!IsUsableLength(length) || !std::isfinite(minimum)) return;
  if (tatami.m_byOffsetType == kOffsetDividingLine && !IsUsableLength(spacing)) return;
  TatamiOffsetSequence sequence;
  if (!BuildTatamiOffsetSequence(tatami, length, spacing, sequence)) return;

  TatamiStepSource steps(length, minimum, tatami.m_dRandom);
  RowWalk walk(tip, length, minimum, sequence, steps);
  std::vector<tagSTITCH_PT> placed;
  walk.Walk(Forwards(forwardRows), false, placed);
  for (const tagSTITCH_PT& s : placed) result.AddTail(s);
  AppendStitchPtList(result, first);

  placed.clear();
  walk.Walk(Backwards(backwardRows), true, placed);
  // Each output goes directly after the point that was last before the walk, so the walk reads backwards in
  // `result` and the rows read forwards.
  const POSITION tailBefore = result.GetTailPosition();
  for (const tagSTITCH_PT& s : placed) {
    if (tailBefore == nullptr) {
      result.AddHead(s);
    } else {
      result.InsertAfter(tailBefore, s);
    }
  }
}

}  // namespace kuv::columnengine
