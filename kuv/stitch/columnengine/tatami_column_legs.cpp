#include "kuv/stitch/columnengine/tatami_column_legs.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "kuv/geometry/points/design_distances.h"
#include "kuv/stitch/columnengine/flexible_split.h"
#include "kuv/stitch/columnengine/leg_sink.h"
#include "kuv/stitch/columnengine/run_limits.h"
#include "kuv/stitch/columnengine/tatami_offsets.h"
#include "kuv/stitch/columnengine/tatami_steps.h"

namespace kuv::columnengine {

namespace {

constexpr BYTE kTipChisel = 0;
constexpr BYTE kTipSquare = 1;
constexpr BYTE kOffsetParameter = 0;
constexpr BYTE kOffsetDividingLine = 1;
constexpr double kShortestRow = 1;

class TatamiLegWalk {
 public:
  TatamiLegWalk(BYTE tip, double length, double minimum, const TatamiOffsetSequence& sequence,
                TatamiStepSource& steps, double carry, const tagSTITCH_PT& reference, LegSink& sink)
      : m_tip(tip), m_length(length), m_minimum(minimum), m_sequence(sequence), m_steps(steps), m_carry(carry),
        m_reference(reference), m_sink(sink) {}

  void Walk(const std::vector<const tagSTITCH_PT*>& points) {
    if (points.empty()) return;
    if (m_tip != kTipChisel && m_tip != kTipSquare) {
      POSITION start = m_sink.Put(*points[0]);
      for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        std::vector<POSITION> made;
        const bool placed = Place(*points[i], *points[i + 1], made);
        if (!placed) continue;
        const POSITION end = m_sink.Put(*points[i + 1]);
        m_sink.Leg(start, end, m_toggle);
        start = end;
      }
      return;
    }
    std::size_t i = 0;
    // Walked backwards, an odd count puts the part's last point first on its own.
    if (m_backwardsOddFirst && points.size() % 2 == 1) m_sink.Put(*points[i++]);
    for (; i + 1 < points.size(); i += 2) Pair(*points[i], *points[i + 1]);
    if (!m_backwardsOddFirst && i < points.size()) m_sink.Put(*points[i]);
  }

  void SetBackwards() { m_backwardsOddFirst = true; }

 private:
  // A row or return row of the chisel and square tips.
  void Pair(const tagSTITCH_PT& p, const tagSTITCH_PT& q) {
    const bool row = m_toggle;
    const bool square = m_tip == kTipSquare;
    if (square || row) {
      const POSITION start = m_sink.Put(p);
      std::vector<POSITION> made;
      if (!Place(p, q, made)) return;
      const POSITION end = m_sink.Put(q);
      m_sink.Leg(start, end, square ? m_toggle : false);
      return;
    }
    std::vector<POSITION> made;
    Place(p, q, made);
    if (!made.empty()) m_sink.Leg(made.front(), made.back(), true);
  }

  double NextOffset() {
    if (m_sequence.count == 1) return m_sequence.values[0];
    const double value = m_sequence.values[m_index % m_sequence.count];
    m_index = m_index % m_sequence.count + 1;
    return value;
  }

  // The needle points of one segment; false for a segment too short to take any (and no end point).
  bool Place(const tagSTITCH_PT& p, const tagSTITCH_PT& q, std::vector<POSITION>& made) {
    const double w = PointDistance(p, q);
    double shift = 0;
    if (m_tip == kTipSquare && w > 0) {
      shift = ((m_reference.x - p.x) * (q.x - p.x) + (m_reference.y - p.y) * (q.y - p.y)) / w;
    }
    double f = m_toggle ? m_carry + shift - NextOffset() : m_carry + shift + NextOffset();
    m_toggle = !m_toggle;
    f = RaiseIntoStitch(f, m_length);
    if (!(w >= kShortestRow)) {
      m_carry = w - f;
      if (m_tip == kTipSquare) m_reference = q;
      return false;
    }
    const double dx = (q.x - p.x) / w, dy = (q.y - p.y) / w;
    while (f < w) {
      if (m_minimum > w) {
        f += m_length;
        continue;
      }
      double at = f;
      if (f < m_minimum) {
        at = m_minimum;
      } else if (w - f < m_minimum) {
        at = w - m_minimum;
      }
      made.push_back(m_sink.Put(StitchPointAt(p.x + at * dx, p.y + at * dy)));
      f += m_steps.Next();
    }
    m_carry = w - f;
    if (m_tip == kTipSquare) m_reference = q;
    return true;
  }

  BYTE m_tip;
  double m_length;
  double m_minimum;
  const TatamiOffsetSequence& m_sequence;
  TatamiStepSource& m_steps;
  double m_carry;
  tagSTITCH_PT m_reference;
  LegSink& m_sink;
  bool m_toggle = true;
  int m_index = 0;
  bool m_backwardsOddFirst = false;
};

std::vector<const tagSTITCH_PT*> InOrder(const StitchPointList& list, bool forwards) {
  std::vector<const tagSTITCH_PT*> items;
  items.reserve(std::size_t(list.GetCount()));
  for (const tagSTITCH_PT& s : list) items.push_back(&s);
  if (!forwards) std::reverse(items.begin(), items.end());
  return items;
}

}  // namespace

void FillTatamiColumnLegs(const StitchPointList& part2, GroupIndexList& legs, const StitchPointList& part1,
                          const StitchPointList& secondTravelRun, const tagStitchParamBlock& param,
                          StitchPointList& out) {
  const tagTatamiParm& tatami = param.m_Tatami;
  const double length = tatami.m_dLength * 10;
  const double minimum = tatami.m_dMinSpacing * 10;
  const double spacing = tatami.m_dSpacing * 10;
  if (!IsUsableLength(length) || !std::isfinite(minimum)) return;
  const BYTE tip = tatami.m_byTipType;
  TatamiOffsetSequence sequence;
  if (tatami.m_byOffsetType == kOffsetDividingLine) {
    sequence.count = 1;
    sequence.values[0] = std::cos(tatami.m_dSplitAngle * std::numbers::pi / 180) * length;
    if (!std::isfinite(sequence.values[0])) return;
  } else if (!BuildTatamiOffsetSequence(tatami, length, spacing, sequence)) {
    return;
  }
  if (tatami.m_byOffsetType == kOffsetParameter && tip != kTipChisel && tip != kTipSquare) sequence.count = 1;

  const tagSTITCH_PT *p0, *p1;
  if (part1.GetCount() >= 2) {
    p0 = &part1.GetHead();
    p1 = &part1.GetAt(part1.FindIndex(1));
  } else if (part2.GetCount() >= 2) {
    p0 = &part2.GetAt(part2.FindIndex(part2.GetCount() - 2));
    p1 = &part2.GetTail();
  } else {
    return;
  }
  double carry = PointDistance(*p0, *p1) / 2 - sequence.values[0];
  if (carry > 0) carry -= length * std::ceil(carry / length);
  while (carry > 0) carry -= length;

  TatamiStepSource steps(length, minimum, tatami.m_dRandom);
  LegSink sink(out, legs);
  const tagSTITCH_PT reference = part1.IsEmpty() ? tagSTITCH_PT{} : part1.GetHead();
  TatamiLegWalk walk(tip, length, minimum, sequence, steps, carry, reference, sink);
  walk.Walk(InOrder(part1, true));
  for (const tagSTITCH_PT& travel : secondTravelRun) out.AddTail(travel);
  sink.StartBackwards();
  walk.SetBackwards();
  walk.Walk(InOrder(part2, false));
}

void TrimLegEnds(const GroupIndexList& legs, StitchPointList& list, double minLength) {
  for (const tagGROUP_INFO& leg : legs) {
    const tagSTITCH_PT first = list.GetAt(leg.first);
    const tagSTITCH_PT last = list.GetAt(leg.last);
    POSITION pos = leg.first;
    list.GetNext(pos);
    while (pos != nullptr && pos != leg.last && PointDistance(list.GetAt(pos), first) <= minLength) {
      const POSITION gone = pos;
      list.GetNext(pos);
      list.RemoveAt(gone);
    }
    pos = leg.last;
    list.GetPrev(pos);
    while (pos != nullptr && pos != leg.first && PointDistance(list.GetAt(pos), last) <= minLength) {
      const POSITION gone = pos;
      list.GetPrev(pos);
      list.RemoveAt(gone);
    }
  }
}

}  // namespace kuv::columnengine
