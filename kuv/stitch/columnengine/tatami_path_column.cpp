#include "kuv/stitch/columnengine/tatami_path_column.h"

#include <cmath>

#include "kuv/geometry/points/design_distances.h"
#include "kuv/stitch/columnengine/run_limits.h"
#include "kuv/stitch/columnengine/satin_zigzag.h"
#include "kuv/stitch/columnengine/stitch_roles.h"
#include "kuv/stitch/columnengine/tatami_offsets.h"
#include "kuv/stitch/columnengine/tatami_steps.h"

namespace kuv::columnengine {

namespace {

constexpr BYTE kStitchTatami = 4;
constexpr BYTE kStitchTexture = 11;
constexpr BYTE kTipChisel = 0;
constexpr BYTE kTipSquare = 1;
constexpr BYTE kTipPointed = 2;
constexpr BYTE kOffsetParameter = 0;
constexpr BYTE kOffsetDividingLine = 1;
// A segment of this length (0.1 mm) or less takes no needles.
constexpr double kShortestRow = 1.0;

tagSTITCH_PT Midpoint(const tagSTITCH_PT& a, const tagSTITCH_PT& b) {
  tagSTITCH_PT m = StitchPointAt((a.x + b.x) / 2, (a.y + b.y) / 2);
  m.role = kLegStitch;
  return m;
}

// The phase and needle placement carried from segment to segment.
class RowFill {
 public:
  RowFill(StitchPointList& list, double length, double minimum, const TatamiOffsetSequence& sequence,
          TatamiStepSource& steps)
      : m_list(list), m_length(length), m_minimum(minimum), m_sequence(sequence), m_steps(steps) {}

  // The phase of the next segment (from `shift`, the square tip's row start), toggling rows and return rows.
  double Phase(double shift) {
    const int n = m_sequence.count;
    const double value = n == 1 ? m_sequence.values[0] : m_sequence.values[m_index % n];
    if (n != 1) m_index = (m_index % n) + 1;
    double f;
    if (m_row) {
      f = m_first ? m_length : m_carry + shift - value;
    } else {
      f = m_carry + shift + value;
    }
    m_first = false;
    m_row = !m_row;
    return RaiseIntoStitch(f, m_length);
  }

  // Needle points from P towards Q (at `q`) inserted before Q, from phase f; the carry into the next segment.
  void Place(const tagSTITCH_PT& p, POSITION q, double f) {
    const tagSTITCH_PT end = m_list.GetAt(q);
    const double w = PointDistance(p, end);
    if (w > kShortestRow && f < w) {
      const double dx = (end.x - p.x) / w;
      const double dy = (end.y - p.y) / w;
      while (f < w) {
        if (m_minimum > w) {
          f += m_length;
          continue;
        }
        double x = f;
        if (f < m_minimum) {
          x = m_minimum;
        } else if (w - f < m_minimum) {
          x = w - m_minimum;
        }
        m_list.InsertBefore(q, StitchPointAt(p.x + x * dx, p.y + x * dy));
        f += m_steps.Next();
      }
    }
    m_carry = w - f;
  }

  bool NextIsRow() const { return m_row; }

 private:
  StitchPointList& m_list;
  double m_length;
  double m_minimum;
  const TatamiOffsetSequence& m_sequence;
  TatamiStepSource& m_steps;
  double m_carry = 0;  // the overshoot past the previous segment's end, negated
  int m_index = 0;
  bool m_row = true;
  bool m_first = true;
};

// Chisel and square: disjoint pairs starting at a row end; a point of another role is passed over.
void FillRowPairs(StitchPointList& list, BYTE tip, RowFill& fill) {
  POSITION at = list.GetHeadPosition();
  if (at == nullptr) return;
  tagSTITCH_PT reference = list.GetHead();
  while (at != nullptr) {
    const POSITION pAt = at;
    const tagSTITCH_PT p = list.GetNext(at);
    if (p.role != kLegStitch) continue;
    if (at == nullptr) break;
    const POSITION qAt = at;
    const tagSTITCH_PT q = list.GetNext(at);
    const double w = PointDistance(p, q);
    double shift = 0;
    if (tip == kTipSquare && w > 0) {
      // Where the previous row's end falls on this row's line, measured from P.
      const double foot = ((reference.x - p.x) * (q.x - p.x) + (reference.y - p.y) * (q.y - p.y)) / w;
      shift = w - std::fabs(w - foot);
    }
    const bool row = fill.NextIsRow();
    fill.Place(p, qAt, fill.Phase(shift));
    if (!row) {
      if (tip == kTipChisel) {
        list.RemoveAt(pAt);
        list.RemoveAt(qAt);
      } else {
        if (PointDistance(reference, p) < shift) {
          list.RemoveAt(pAt);
        } else {
          list.GetAt(pAt).role = 0;
        }
        if (at != nullptr && PointDistance(list.GetAt(at), q) < shift) {
          list.RemoveAt(qAt);
        } else if (list.GetAt(qAt).role == kLegStitch) {
          list.GetAt(qAt).role = 0;
        }
      }
    }
    reference = q;
  }
}

// Pointed: every consecutive segment that starts or ends at a row end.
void FillDiagonals(StitchPointList& list, RowFill& fill) {
  POSITION at = list.GetHeadPosition();
  while (at != nullptr) {
    const tagSTITCH_PT p = list.GetNext(at);
    if (at == nullptr) break;
    const tagSTITCH_PT& q = list.GetAt(at);
    if (p.role != kLegStitch && q.role != kLegStitch) continue;
    fill.Place(p, at, fill.Phase(0));
  }
}

}  // namespace

void InsertTatamiTipPoints(const tagStitchParamBlock& param, StitchPointList& list) {
  const bool tatami = param.m_byStitchType == kStitchTatami &&
                      (param.m_Tatami.m_byTipType == kTipChisel || param.m_Tatami.m_byTipType == kTipSquare);
  if (!tatami && param.m_byStitchType != kStitchTexture) return;
  POSITION at = list.GetHeadPosition();
  while (at != nullptr) {
    const tagSTITCH_PT& s1 = list.GetNext(at);
    if (s1.role != kLegStitch || at == nullptr) continue;
    const tagSTITCH_PT& s2 = list.GetNext(at);
    if (s2.role != kLegStitch || at == nullptr) continue;
    const POSITION s3At = at;
    const tagSTITCH_PT& s3 = list.GetNext(at);
    if (s3.role != kLegStitch) continue;
    if (at == nullptr) break;
    const tagSTITCH_PT& s4 = list.GetAt(at);
    list.InsertBefore(s3At, Midpoint(s2, s4));
    list.InsertBefore(s3At, Midpoint(s1, s3));
    at = s3At;
  }
}

void FillTatamiPathColumn(const tagStitchParamBlock& param, StitchPointList& list, const DesignPointList& firstRail,
                          const DesignPointList& secondRail, const tagEffectParamBlock& effects) {
  const tagTatamiParm& tatami = param.m_Tatami;
  const double length = tatami.m_dLength * 10;
  const double minimum = tatami.m_dMinSpacing * 10;
  const double spacing = tatami.m_dSpacing * 10;
  if (!IsUsableLength(length) || !std::isfinite(minimum) || !IsUsableLength(spacing)) return;
  TatamiOffsetSequence sequence;
  if (!BuildTatamiOffsetSequence(tatami, length, spacing, sequence)) return;
  const BYTE tip = tatami.m_byTipType;
  if (tip > kTipPointed) return;
  if (tip == kTipPointed && tatami.m_byOffsetType == kOffsetParameter) sequence.count = 1;
  (void)kOffsetDividingLine;

  const double rowSpacing = effects.m_Degrade.m_bOn ? 1.0 : spacing;
  ZigzagColumnSections(firstRail, secondRail, effects, rowSpacing, spacing, kTatamiSectionRules, list);
  InsertTatamiTipPoints(param, list);

  TatamiStepSource steps(length, minimum, tatami.m_dRandom);
  RowFill fill(list, length, minimum, sequence, steps);
  if (tip == kTipPointed) {
    FillDiagonals(list, fill);
  } else {
    FillRowPairs(list, tip, fill);
  }
}

}  // namespace kuv::columnengine
