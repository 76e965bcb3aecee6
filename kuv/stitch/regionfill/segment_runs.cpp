#include "kuv/stitch/regionfill/segment_runs.h"

#include <cmath>
#include <vector>

#include "kuv/geometry/points/points_at_distance.h"
#include "kuv/model/stitch_codes.h"
#include "kuv/stitch/regionfill/work_limits.h"

namespace kuv::regionfill {

namespace {

constexpr double kTravelStep = 100;
constexpr int kLongTravelSubKind = 1;
constexpr int kLargestSize = 8191;

struct Ends {
  double sx, sy, ex, ey;
  double length;
};

template <class Segment>
Ends EndsOf(const Segment& segment) {
  Ends ends{segment.x1 / 10.0, segment.y1 / 10.0, segment.x2 / 10.0, segment.y2 / 10.0, 0};
  ends.length = std::hypot(ends.ex - ends.sx, ends.ey - ends.sy);
  return ends;
}

// Whole steps in a length, truncated.
int WholeSteps(double length, double step) {
  const double count = std::trunc(length / step);
  CheckAddedCount(count);
  return int(count);
}

// Points along the straight travel from the last point before a run to its first point, every 100 units.
void InsertTravelPoints(StitchPointList& out, POSITION previous) {
  POSITION first = previous;
  out.GetNext(first);
  if (!first) return;
  const tagSTITCH_PT& from = out.GetAt(previous);
  const tagSTITCH_PT& to = out.GetAt(first);
  const double travel = std::trunc(std::hypot(to.x - from.x, to.y - from.y) / kTravelStep);
  CheckAddedCount(travel);
  tagsu_dPOINT anchor;
  anchor.x = from.x;
  anchor.y = from.y;
  for (int i = 1; i <= int(travel); ++i) {
    tagsu_dPOINT moved;
    moved.x = to.x;
    moved.y = to.y;
    PlaceDPointAtDistance(anchor, moved, float(kTravelStep * i));
    tagSTITCH_PT point = NeedlePointAt(moved.x, moved.y);
    SetStitchSubCode(&point, kLongTravelSubKind);
    out.InsertBefore(first, point);
  }
}

}  // namespace

WORD SequinSizeCycle::Next() {
  if (m_sizes.IsEmpty()) return m_last = 1;
  if (!m_next) m_next = m_sizes.GetTailPosition();
  const tagSEQUIN_SCHEME* entry = m_sizes.GetPrev(m_next);
  m_last = entry && entry->iType >= 1 && entry->iType <= kLargestSize ? WORD(entry->iType) : 1;
  return m_last;
}

void StitchRunSegment(StitchPointList& out, const tagTowelDuan& segment, BYTE flag, double step) {
  if (!(step > 0)) return;
  const POSITION previous = out.GetTailPosition();
  const Ends ends = EndsOf(segment);
  const int m = WholeSteps(ends.length, step);
  const double sx = flag ? ends.sx : ends.ex, sy = flag ? ends.sy : ends.ey;
  const double fx = flag ? ends.ex : ends.sx, fy = flag ? ends.ey : ends.sy;
  out.AddTail(NeedlePointAt(sx, sy));
  if (m != 0) {
    const double stride = ends.length / m;
    const double ux = (fx - sx) / ends.length, uy = (fy - sy) / ends.length;
    for (int i = 1; i < m; ++i) {
      if (i * stride > ends.length) break;
      out.AddTail(NeedlePointAt(sx + i * stride * ux, sy + i * stride * uy));
    }
    out.AddTail(NeedlePointAt(fx, fy));
  }
  if (previous) InsertTravelPoints(out, previous);
}

void StitchRunRowBlock(BYTE flag, const TowelDuanRows& rows, StitchPointList& out, size_t first, size_t last,
                       double step) {
  SweepRowBlock(rows, first, last, [&](size_t row, INT_PTR index) {
    StitchRunSegment(out, rows[row][index], flag, step);
    flag = !flag;
  });
}

void StitchSequinSegment(const tagSequinFillDuan& segment, StitchPointList& out, const SequinSchemeList& sizes,
                         BYTE flag, double step) {
  if (!(step > 0)) return;
  SequinSizeCycle size(sizes);
  const Ends ends = EndsOf(segment);
  const int m = WholeSteps(ends.length, step);
  if (m == 0) {
    const double x = std::fmin(ends.sx, ends.ex) + std::fabs(ends.ex - ends.sx) / 2;
    const double y = std::fmin(ends.sy, ends.ey) + std::fabs(ends.ey - ends.sy) / 2;
    out.AddTail(SequinDropAt(x, y, size.Next()));
    return;
  }
  const double ux = (ends.ex - ends.sx) / ends.length, uy = (ends.ey - ends.sy) / ends.length;
  if (m == 1 && ends.length > 1.5 * step) {
    const WORD first = size.Next();
    const double nearS = (ends.length - step) / 2, nearE = (ends.length + step) / 2;
    for (double along : flag ? std::vector<double>{nearE, nearS} : std::vector<double>{nearS, nearE})
      out.AddTail(SequinDropAt(ends.sx + along * ux, ends.sy + along * uy, first));
    return;
  }
  const double stride = ends.length / m;
  const double sign = flag ? -1 : 1;  // from the start end towards the far end
  const double sx = flag ? ends.ex : ends.sx, sy = flag ? ends.ey : ends.sy;
  const double fx = flag ? ends.sx : ends.ex, fy = flag ? ends.sy : ends.ey;
  std::vector<tagSTITCH_PT> run;
  run.reserve(size_t(m));
  for (int i = 0; i < m; ++i) run.push_back(NeedlePointAt(sx + sign * i * stride * ux, sy + sign * i * stride * uy));
  for (const tagSTITCH_PT& point : run) out.AddTail(point);
  out.AddTail(SequinDropAt(fx, fy, size.Next()));
  for (size_t i = run.size(); i-- > 1;) out.AddTail(SequinDropAt(run[i].x, run[i].y, size.Next()));
  out.AddTail(SequinDropAt(sx, sy, size.Last()));
}

void StitchSequinRowBlock(const SequinSchemeList& sizes, const SequinFillDuanRows& rows, StitchPointList& out,
                          size_t first, size_t last, BYTE flag, double step) {
  for (INT_PTR i = 0;; ++i) {
    bool found = false;
    for (size_t k = first; k <= last; ++k) {
      const INT_PTR count = rows[k].GetSize();
      if (count <= i) continue;
      StitchSequinSegment(rows[k][flag ? i : count - 1 - i], out, sizes, flag, step);
      found = true;
    }
    if (!found) return;
  }
}

}  // namespace kuv::regionfill
