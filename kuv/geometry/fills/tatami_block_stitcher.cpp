#include "kuv/geometry/fills/tatami_block_stitcher.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "kuv/geometry/paths/outline_polylines.h"
#include "kuv/geometry/points/design_distances.h"
#include "kuv/geometry/points/points_at_distance.h"
#include "kuv/model/parm/parm_set.h"
#include "kuv/stitch/columnengine/tatami_offsets.h"
#include "kuv/stitch/columnengine/tatami_row_skeleton.h"
#include "platform/base/crand.h"

namespace kuv {

namespace {

constexpr double kFlatness = 0.4;
constexpr int kRandomTableSize = 100;
// A needle step never falls below this share of the stitch length, so that every row ends.
constexpr double kSmallestStepShare = 0.01;

using OffsetPattern = columnengine::TatamiOffsetSequence;

tagxypoint XY(const tagSTITCH_PT& p) { return tagxypoint{p.x, p.y}; }

double Distance(const tagxypoint& a, const tagxypoint& b) { return GetDistance(a.x, a.y, b.x, b.y); }

tagSTITCH_PT NeedleAt(const tagxypoint& p) {
  tagSTITCH_PT needle;
  needle.x = p.x;
  needle.y = p.y;
  return needle;
}

// The running state of the rows of one block.
class OutPass {
 public:
  OutPass(const tagTatamiParm& tatami, double length, const OffsetPattern& pattern, StitchPointList& output,
          bool rowLists)
      : m_pattern(pattern),
        m_length(length),
        m_minimum(tatami.m_dMinSpacing * 10),
        m_rowEnd(tatami.m_byTipType == 2 ? 1 : tatami.m_byTipType),
        m_output(output),
        m_useRowLists(rowLists) {
    const double share = tatami.m_dRandom;
    if (share > 0) {
      m_random = true;
      for (double& value : m_table) value = plat::crt_rand() / 32767.0;
      m_randomSpan = std::max(length * share, m_minimum);
      m_randomBase = length - m_randomSpan;
    }
  }

  BYTE RowEndMode() const { return m_rowEnd; }

  void Run(const StitchPointList& skeleton, const CList<double, double>& shifts,
           std::span<const DesignPointList* const> rowPaths) {
    POSITION pos = skeleton.GetHeadPosition();
    POSITION shiftPos = shifts.GetHeadPosition();
    for (std::size_t row = 0; pos != nullptr; ++row) {
      if (m_useRowLists) m_rowLists.emplace_back();
      const tagSTITCH_PT& start = skeleton.GetNext(pos);
      if (pos == nullptr) {
        Emit(start);
        return;
      }
      const tagSTITCH_PT& end = skeleton.GetNext(pos);
      const tagSTITCH_PT* next = pos != nullptr ? &skeleton.GetAt(pos) : nullptr;
      const double shift = shiftPos != nullptr ? shifts.GetNext(shiftPos) : 0.0;
      const DesignPointList* path = row < rowPaths.size() ? rowPaths[row] : nullptr;
      StitchRow(start, end, next, shift, path);
    }
  }

  // Appends the rows' lists to the output, all turned when the first row's tail lies nearer to its last point.
  void AppendRowLists() {
    if (m_rowLists.empty()) return;
    bool reverse = false;
    const StitchPointList& first = m_rowLists.front();
    if (!m_output.IsEmpty() && !first.IsEmpty()) {
      const tagxypoint last = XY(m_output.GetTail());
      reverse = Distance(last, XY(first.GetTail())) < Distance(last, XY(first.GetHead()));
    }
    for (const StitchPointList& list : m_rowLists) {
      if (reverse) {
        for (POSITION pos = list.GetTailPosition(); pos != nullptr;) m_output.AddTail(list.GetPrev(pos));
      } else {
        for (const tagSTITCH_PT& p : list) m_output.AddTail(p);
      }
    }
    m_rowLists.clear();
  }

 private:
  void Emit(const tagSTITCH_PT& point) { (m_useRowLists ? m_rowLists.back() : m_output).AddTail(point); }

  double NextStep() {
    double step = m_length;
    if (m_random) step = m_randomBase + m_randomSpan * m_table[plat::crt_rand() % kRandomTableSize];
    return std::max(step, kSmallestStepShare * m_length);
  }

  void StitchRow(const tagSTITCH_PT& start, const tagSTITCH_PT& end, const tagSTITCH_PT* next, double shift,
                 const DesignPointList* path) {
    m_phase += shift;
    DesignPointList flat;
    double rowLength = 0;
    if (path != nullptr) {
      OutlineToPolyline(*path, flat, kFlatness, 0);
      rowLength = PolylineLength(flat);
    } else {
      rowLength = PointDistance(start, end);
    }

    double z = 0;
    if (m_forward) {
      Emit(start);
      z = -m_phase;
    } else {
      z = rowLength + m_phase;
      if (m_rowEnd == 1 && Distance(XY(start), m_reference) >= m_minimum) {
        Emit(start);
        m_reference = XY(start);
      }
    }
    z = std::fmod(z, m_length);
    if (z <= 0) z += m_length;

    while (z < rowLength) {
      tagxypoint p = XY(start);
      if (path != nullptr) {
        PointAlongPointList(flat, m_forward ? 1 : 0, z, p);
      } else {
        p.x = start.x + z / rowLength * (end.x - start.x);
        p.y = start.y + z / rowLength * (end.y - start.y);
      }
      bool skip = false;
      if (z < m_minimum) {
        skip = m_forward || Distance(p, m_reference) < m_minimum;
      } else if (rowLength - z < m_minimum) {
        if (m_forward) {
          skip = true;
        } else if (next == nullptr) {
          break;
        } else {
          m_reference = XY(*next);
          if (m_rowEnd == 1 && path == nullptr && Distance(XY(end), m_reference) >= m_minimum) skip = true;
          if (Distance(p, m_reference) < m_minimum) skip = true;
        }
      }
      if (skip) {
        z += m_length;
      } else {
        Emit(NeedleAt(p));
        z += NextStep();
      }
    }

    if (m_forward) {
      Emit(end);
      m_reference = XY(end);
    } else if (m_rowEnd == 1 && next != nullptr) {
      m_reference = XY(*next);
      if (Distance(XY(end), m_reference) >= m_minimum) Emit(end);
    }
    m_forward = !m_forward;

    m_patternIndex = (m_patternIndex + 1) % m_pattern.count;
    m_phase += m_pattern.values[m_patternIndex];
    if (m_phase > m_length) m_phase -= m_length;
  }

  const OffsetPattern& m_pattern;
  double m_length;
  double m_minimum;
  BYTE m_rowEnd;
  StitchPointList& m_output;
  bool m_useRowLists;
  std::vector<StitchPointList> m_rowLists;
  bool m_random = false;
  double m_table[kRandomTableSize] = {};
  double m_randomSpan = 0;
  double m_randomBase = 0;
  double m_phase = 0;
  int m_patternIndex = 0;
  bool m_forward = true;
  tagxypoint m_reference{0, 0};
};

}  // namespace

void PointAlongPointList(const DesignPointList& points, BYTE fromHead, double distance, tagxypoint& out) {
  if (points.GetCount() < 2) return;
  POSITION pos = fromHead ? points.GetHeadPosition() : points.GetTailPosition();
  const auto step = [&](POSITION& at) -> const tagsu_dPOINT& {
    return fromHead ? points.GetNext(at) : points.GetPrev(at);
  };
  const tagsu_dPOINT* a = &step(pos);
  double remaining = distance;
  while (pos != nullptr) {
    const tagsu_dPOINT* b = &step(pos);
    const double segment = PointDistance(*a, *b);
    if (remaining <= segment) {
      const tagxypoint anchor{a->x, a->y};
      tagxypoint placed{b->x, b->y};
      PlacePointAtDistance(anchor, placed, float(remaining));
      out = placed;
      return;
    }
    remaining -= segment;
    a = b;
  }
}

void StitchTatamiBlock(const DesignPointList& allStarts, const DesignPointList& allEnds,
                       const DesignPointList& forwardStarts, const DesignPointList& forwardEnds,
                       std::span<const DesignPointList* const> rowPaths, const tagStitchParmSet& parameters,
                       const columnengine::RailEntryExit& rowRange, StitchPointList& output) {
  if (forwardStarts.IsEmpty() || forwardStarts.GetCount() != forwardEnds.GetCount()) return;
  const tagTatamiParm* tatami = columnengine::TatamiRecordFor(parameters);
  if (tatami == nullptr) return;
  const double length = tatami->m_dLength * 10;
  const double spacing = tatami->m_dSpacing * 10;
  if (!(length > 0)) return;
  OffsetPattern pattern;
  if (!columnengine::BuildTatamiOffsetSequence(*tatami, length, spacing, pattern)) return;

  const bool joinOutput = !output.IsEmpty();
  OutPass pass(*tatami, length, pattern, output, joinOutput);

  StitchPointList skeleton, returnSkeleton;
  CList<double, double> shifts, returnShifts;
  columnengine::BuildTatamiRowSkeleton(forwardStarts, forwardEnds, allStarts, allEnds, parameters, rowRange, skeleton,
                                       shifts, returnSkeleton, returnShifts, 1);
  if (pass.RowEndMode() >= 3) return;

  const POSITION lastBefore = output.GetTailPosition();
  pass.Run(skeleton, shifts, rowPaths);
  pass.AppendRowLists();

  if (!joinOutput) return;
  POSITION firstAdded = lastBefore;
  output.GetNext(firstAdded);
  if (firstAdded == nullptr) return;
  const tagxypoint from = XY(output.GetAt(lastBefore));
  for (const tagSTITCH_PT& stitch : TatamiTravelRun(from, XY(output.GetAt(firstAdded)))) {
    output.InsertBefore(firstAdded, stitch);
  }
}

}  // namespace kuv
