#include "kuv/stitch/columnengine/tatami_rail_needles.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "kuv/geometry/points/design_distances.h"
#include "kuv/stitch/columnengine/run_limits.h"
#include "kuv/stitch/columnengine/tatami_offsets.h"
#include "kuv/stitch/columnengine/tatami_row_skeleton.h"
#include "kuv/stitch/columnengine/tatami_steps.h"

namespace kuv::columnengine {

namespace {

constexpr BYTE kTipChisel = 0;
constexpr BYTE kTipSquare = 1;
constexpr BYTE kOffsetDividingLine = 1;
constexpr double kShortestSegment = 1e-6;

using PhaseList = CList<double, double>;

// f brought into (0, length]: less whole lengths while above it, more while not positive.
double IntoStitch(double f, double length) {
  double r = std::fmod(f, length);
  if (r <= 0) r += length;
  return r;
}

// The running state of the walk over both runs of rows.
class NeedleWalk {
 public:
  NeedleWalk(BYTE tip, double length, double minimum, const TatamiOffsetSequence& sequence, TatamiStepSource& steps)
      : m_tip(tip), m_length(length), m_minimum(minimum), m_sequence(sequence), m_steps(steps) {}

  // Walks the skeleton points in the given order with their phases; output goes to `sink` in sewing order of the
  // walk. The first run keeps a last point without its partner, the second drops it.
  void Walk(const std::vector<const tagSTITCH_PT*>& points, const std::vector<double>& phases, bool firstRun,
            std::vector<tagSTITCH_PT>& sink) {
    m_sink = &sink;
    std::size_t phase = 0;
    const auto nextPhase = [&] { return phase < phases.size() ? phases[phase++] : 0.0; };
    const auto at = [&](std::size_t i) { return i < points.size() ? points[i] : nullptr; };
    if (points.empty()) return;
    if (m_tip != kTipChisel && m_tip != kTipSquare) {
      Emit(*points[0]);
      for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const double t = m_row ? 0.0 : nextPhase();
        Segment(*points[i], *points[i + 1], at(i + 2), t);
      }
      return;
    }
    std::size_t i = 0;
    if (!firstRun && !m_row) {
      // The run starts at the end of the row the first run finished with.
      Emit(*points[0]);
      m_kept = *points[0];
      nextPhase();
      i = 1;
    }
    for (; i < points.size(); i += 2) {
      if (i + 1 == points.size()) {
        if (firstRun) Emit(*points[i]);
        break;
      }
      Segment(*points[i], *points[i + 1], at(i + 2), nextPhase());
    }
  }

 private:
  bool Far(const tagSTITCH_PT& a, const tagSTITCH_PT& b) const { return PointDistance(a, b) >= m_minimum; }
  void Emit(const tagSTITCH_PT& s) { m_sink->push_back(s); }

  void Segment(const tagSTITCH_PT& p, const tagSTITCH_PT& q, const tagSTITCH_PT* next, double t) {
    const double r = PointDistance(p, q);
    double dx = 0, dy = 0;
    if (r > kShortestSegment) {
      dx = (q.x - p.x) / r;
      dy = (q.y - p.y) / r;
    }
    const bool pointed = m_tip != kTipChisel && m_tip != kTipSquare;
    const bool square = m_tip == kTipSquare;
    double f;
    if (pointed) {
      if (m_row) {
        m_row = false;
        f = -m_offset;
      } else {
        m_offset += t;
        m_row = true;
        f = r + m_offset;
      }
    } else {
      m_offset += t;
      f = m_row ? -m_offset : r + m_offset;
    }
    f = IntoStitch(f, m_length);

    const bool row = !pointed && m_row;
    const bool returnRow = !pointed && !m_row;
    if (row) Emit(p);
    if (returnRow && square && Far(p, m_kept)) {
      Emit(p);
      m_kept = p;
    }

    while (f < r) {
      tagSTITCH_PT x = p;
      x.x = p.x + f * dx;
      x.y = p.y + f * dy;
      bool skip;
      if (!returnRow) {
        skip = f < m_minimum || r - f < m_minimum;
      } else {
        skip = false;
        if (f < m_minimum && !Far(x, m_kept)) skip = true;
        if (r - f < m_minimum) {
          if (next != nullptr) m_kept = *next;
          if (!Far(x, m_kept)) skip = true;
        }
        if (square && next != nullptr && Far(q, *next)) skip = true;
      }
      if (skip) {
        f += m_length;
      } else {
        Emit(x);
        f += m_steps.Next();
      }
    }

    if (pointed) {
      Emit(q);
    } else if (row) {
      Emit(q);
      m_kept = q;
      m_row = false;
    } else {
      if (square && next != nullptr) {
        m_kept = *next;
        if (Far(q, *next)) Emit(q);
      }
      m_row = true;
    }

    m_index = (m_index + 1) % m_sequence.count;
    m_offset += m_sequence.values[m_index];
    if (m_offset > m_length) m_offset -= m_length;
  }

  BYTE m_tip;
  double m_length;
  double m_minimum;
  const TatamiOffsetSequence& m_sequence;
  TatamiStepSource& m_steps;
  std::vector<tagSTITCH_PT>* m_sink = nullptr;
  double m_offset = 0;  // the running offset
  int m_index = 0;      // in the offset sequence
  bool m_row = true;    // the next segment is a row (false: a return row)
  tagSTITCH_PT m_kept;  // the last needle point kept at a return row's ends
};

template <class T>
std::vector<const T*> InOrder(const CList<T, T>& list, bool forwards) {
  std::vector<const T*> items;
  items.reserve(std::size_t(list.GetCount()));
  for (const T& item : list) items.push_back(&item);
  if (!forwards) std::reverse(items.begin(), items.end());
  return items;
}

std::vector<double> PhasesInOrder(const PhaseList& list, bool forwards) {
  std::vector<double> phases(list.begin(), list.end());
  if (!forwards) std::reverse(phases.begin(), phases.end());
  return phases;
}

}  // namespace

void FillTatamiTwoRailColumn(const DesignPointList& firstRail, const DesignPointList& secondRail,
                             const DesignPointList& outerFirst, const DesignPointList& outerSecond,
                             const StitchPointList& secondTravelRun, const tagStitchParamBlock& param,
                             const RailEntryExit& entryExit, StitchPointList& out) {
  if (firstRail.IsEmpty() || firstRail.GetCount() != secondRail.GetCount()) return;
  const tagTatamiParm& tatami = param.m_Tatami;
  const double length = tatami.m_dLength * 10;
  const double minimum = tatami.m_dMinSpacing * 10;
  const double spacing = tatami.m_dSpacing * 10;
  if (!IsUsableLength(length)) return;
  if (tatami.m_byOffsetType == kOffsetDividingLine && !IsUsableLength(spacing)) return;
  TatamiOffsetSequence sequence;
  if (!BuildTatamiOffsetSequence(tatami, length, spacing, sequence)) return;
  const BYTE tip = tatami.m_byTipType;
  if (tatami.m_byOffsetType == 0 && tip != kTipChisel && tip != kTipSquare) sequence.count = 1;

  TatamiStepSource steps(length, minimum, tatami.m_dRandom);
  StitchPointList run1, run2;
  PhaseList phases1, phases2;
  BuildTatamiRowSkeleton(firstRail, secondRail, outerFirst, outerSecond, param.m_byStitchType, &tatami, entryExit, run1,
                         phases1, run2, phases2, 0);

  NeedleWalk walk(tip, length, minimum, sequence, steps);
  std::vector<tagSTITCH_PT> needles;
  walk.Walk(InOrder(run1, true), PhasesInOrder(phases1, true), true, needles);
  for (const tagSTITCH_PT& needle : needles) out.AddTail(needle);
  for (const tagSTITCH_PT& travel : secondTravelRun) out.AddTail(travel);
  if (out.IsEmpty()) return;

  needles.clear();
  walk.Walk(InOrder(run2, false), PhasesInOrder(phases2, false), false, needles);
  for (auto it = needles.rbegin(); it != needles.rend(); ++it) out.AddTail(*it);
}

}  // namespace kuv::columnengine
