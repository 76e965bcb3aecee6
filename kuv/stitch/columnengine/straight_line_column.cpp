#include "kuv/stitch/columnengine/straight_line_column.h"

#include <cmath>
#include <deque>
#include <vector>

#include "kuv/geometry/paths/stitch_length_division.h"
#include "kuv/geometry/points/design_distances.h"
#include "kuv/model/parm/generation_blocks.h"
#include "kuv/stitch/columnengine/run_limits.h"
#include "kuv/stitch/columnengine/stitch_roles.h"

namespace kuv::columnengine {

namespace {

std::vector<tagsu_dPOINT> ToVector(const DesignPointList& list) { return {list.begin(), list.end()}; }

void Refill(DesignPointList& list, const std::vector<tagsu_dPOINT>& points) {
  list.RemoveAll();
  for (const tagsu_dPOINT& p : points) list.AddTail(p);
}

// Index and distance of the point nearest to `target`; the first of equally near points wins.
struct Nearest {
  int index = 0;
  double distance = 0;
};
Nearest NearestIn(const std::vector<tagsu_dPOINT>& rail, const tagsu_dPOINT& target) {
  Nearest best{0, rail.empty() ? 0 : PointDistance(rail[0], target)};
  for (size_t i = 1; i < rail.size(); ++i) {
    const double d = PointDistance(rail[i], target);
    if (d < best.distance) best = {int(i), d};
  }
  return best;
}

tagsu_dPOINT Centre(const tagsu_dPOINT& a, const tagsu_dPOINT& b) {
  tagsu_dPOINT c;
  c.x = (a.x + b.x) / 2;
  c.y = (a.y + b.y) / 2;
  return c;
}

// Divides the run polyline at the stitch length and appends what is left after dropping its ends as travel
// stitches.
void AppendTravelRun(const DesignPointList& polyline, double x, bool dropFirst, bool dropLast, StitchPointList& out) {
  double length = 0;
  for (POSITION pos = polyline.GetHeadPosition(); pos != nullptr;) {
    const tagsu_dPOINT& p = polyline.GetNext(pos);
    if (pos != nullptr) length += PointDistance(p, polyline.GetAt(pos));
  }
  if (!(length / x <= kMaxRunStitches)) return;
  DesignPointList points;
  DividePolylineByLength(polyline, points, x);
  if (dropFirst && !points.IsEmpty()) points.RemoveHead();
  if (dropLast && !points.IsEmpty()) points.RemoveTail();
  for (const tagsu_dPOINT& p : points) {
    tagSTITCH_PT stitch = StitchPointAt(p.x, p.y);
    MarkAsTravel(stitch);
    out.AddTail(stitch);
  }
}

// Sews the meander's lines, each of length R in floor(R / x) + 1 equal stitches.
void SewMeander(const std::deque<tagsu_dPOINT>& meander, double x, StitchPointList& out) {
  if (meander.empty()) return;
  out.AddTail(StitchPointAt(meander.front().x, meander.front().y));
  RunBudget budget;
  for (size_t i = 1; i < meander.size(); ++i) {
    const tagsu_dPOINT& from = meander[i - 1];
    const tagsu_dPOINT& to = meander[i];
    const double length = PointDistance(from, to);
    if (!(length > kPlanarEpsilon)) continue;
    if (!budget.TakeSteps(length, x)) return;
    const int n = int(std::floor(length / x)) + 1;
    for (int k = 1; k <= n; ++k)
      out.AddTail(StitchPointAt(from.x + (to.x - from.x) * k / n, from.y + (to.y - from.y) * k / n));
  }
}

}  // namespace

void RotateClosedRails(DesignPointList& railB, DesignPointList& railA, const tagGroupParamBlock& geometry) {
  if (!geometry.m_byFlags[kGeometryClosedFlag] || railB.GetCount() <= 1) return;
  const tagsu_dPOINT& start = geometry.m_Points[kGeometryStartPointSlot];
  const tagsu_dPOINT& end = geometry.m_Points[kGeometryEndPointSlot];
  const std::vector<tagsu_dPOINT> pointsB = ToVector(railB);
  const std::vector<tagsu_dPOINT> pointsA = ToVector(railA);
  Nearest s = NearestIn(pointsB, start);
  Nearest e = NearestIn(pointsB, end);
  if (!pointsA.empty()) {
    const Nearest sA = NearestIn(pointsA, start);
    const Nearest eA = NearestIn(pointsA, end);
    if (sA.distance < s.distance) s = sA;
    if (eA.distance < e.distance) e = eA;
  }
  const int b = int(pointsB.size());
  const int forward = s.index < e.index ? e.index - s.index : e.index - s.index + b;
  const int backward = s.index >= e.index ? s.index - e.index : s.index - e.index + b;
  const bool rotate = backward < forward || (backward == forward && s.index < e.index);
  for (auto [rail, points] : {std::pair{&railB, &pointsB}, std::pair{&railA, &pointsA}}) {
    const int count = int(points->size());
    if (s.index >= count) continue;
    std::vector<tagsu_dPOINT> turned;
    turned.reserve(points->size());
    if (rotate) {
      if (s.index == 0) continue;
      // s, s+1 ... count-1, then 1 ... s-1 (the repeated first point dropped), and s again to close.
      for (int i = s.index; i < count; ++i) turned.push_back((*points)[i]);
      for (int i = 1; i < s.index; ++i) turned.push_back((*points)[i]);
      turned.push_back((*points)[s.index]);
    } else {
      // s, s-1 ... 0, then count-2 ... s.
      for (int i = s.index; i >= 0; --i) turned.push_back((*points)[i]);
      for (int i = count - 2; i >= s.index && i > 0; --i) turned.push_back((*points)[i]);
    }
    Refill(*rail, turned);
  }
}

void BuildStraightLineRuns(StitchPointList& firstRun, const DesignPointList& railA, const DesignPointList& railB,
                           const tagGroupParamBlock& geometry, StitchPointList& secondRun, StraightLineEnds& ends,
                           double x) {
  const INT_PTR count = railA.GetCount();
  if (count == 0 || railB.GetCount() != count || !IsUsableLength(x)) return;
  const int m = int(count);
  const std::vector<tagsu_dPOINT> a = ToVector(railA);
  const std::vector<tagsu_dPOINT> b = ToVector(railB);
  const tagsu_dPOINT& startPoint = geometry.m_Points[kGeometryStartPointSlot];
  const tagsu_dPOINT& endPoint = geometry.m_Points[kGeometryEndPointSlot];
  const Nearest sb = NearestIn(b, startPoint), eb = NearestIn(b, endPoint);
  const Nearest sa = NearestIn(a, startPoint), ea = NearestIn(a, endPoint);
  int endOnB = eb.index, endOnA = ea.index;
  if (geometry.m_byFlags[kGeometryClosedFlag] && sb.index == 0 && eb.index == 0 && sa.index == 0 && ea.index == 0)
    endOnB = endOnA = m - 1;
  ends = StraightLineEnds{};
  if (sa.distance <= sb.distance) {
    ends.startA = sa.index;
  } else {
    ends.startB = sb.index;
  }
  if (ea.distance <= eb.distance) {
    ends.endA = endOnA;
  } else {
    ends.endB = endOnB;
  }
  const int s = ends.StartRung(), e = ends.EndRung();
  const std::vector<tagsu_dPOINT>& startRail = ends.StartsOnB() ? b : a;
  const std::vector<tagsu_dPOINT>& endRail = ends.EndsOnB() ? b : a;
  const bool farOnB = (m % 2 == 0) == ends.StartsOnB();
  const auto centre = [&](int i) { return Centre(a[size_t(i)], b[size_t(i)]); };

  DesignPointList first, second;
  if (e >= s) {
    const tagsu_dPOINT& far = (farOnB ? b : a)[size_t(m - 1)];
    first.AddTail(startRail[0]);
    if (s >= 2) {
      first.RemoveAll();
      first.AddTail(startRail[size_t(s)]);
      for (int i = s - 1; i >= 1; --i) first.AddTail(centre(i));
      first.AddTail(startRail[0]);
    }
    if (e < m - 2) {
      second.AddTail(endRail[size_t(e)]);
      for (int i = e + 1; i <= m - 2; ++i) second.AddTail(centre(i));
    } else {
      second.AddTail(endRail[size_t(m - 1)]);
    }
    second.AddTail(far);
  } else {
    const tagsu_dPOINT& far = (farOnB ? b : a)[0];
    first.AddTail(startRail[size_t(m - 1)]);
    if (s < m - 2) {
      first.RemoveAll();
      first.AddTail(startRail[size_t(s)]);
      for (int i = s + 1; i <= m - 2; ++i) first.AddTail(centre(i));
      first.AddTail(startRail[size_t(m - 1)]);
    }
    if (e >= 2) {
      second.AddTail(endRail[size_t(e)]);
      for (int i = e - 1; i >= 1; --i) second.AddTail(centre(i));
    } else {
      second.AddTail(endRail[0]);
    }
    second.AddTail(far);
  }
  AppendTravelRun(first, x, false, true, firstRun);
  AppendTravelRun(second, x, true, true, secondRun);
}

void BuildStraightLineMeanders(const DesignPointList& railA, const DesignPointList& railB, const StraightLineEnds& ends,
                               StitchPointList& firstMeander, StitchPointList& secondMeander, double x) {
  const INT_PTR count = railA.GetCount();
  if (count == 0 || railB.GetCount() != count || !IsUsableLength(x)) return;
  const int m = int(count);
  const int s = ends.StartRung(), e = ends.EndRung();
  if (s < 0 || e < 0 || s >= m || e >= m) return;
  const std::vector<tagsu_dPOINT> a = ToVector(railA);
  const std::vector<tagsu_dPOINT> b = ToVector(railB);
  const bool forward = e >= s;
  const int direction = forward ? 1 : -1;
  bool bFirst = ends.StartsOnB();

  std::deque<tagsu_dPOINT> first;
  for (int i = forward ? 0 : m - 1; i != e + direction; i += direction) {
    first.push_back(bFirst ? b[size_t(i)] : a[size_t(i)]);
    first.push_back(bFirst ? a[size_t(i)] : b[size_t(i)]);
    bFirst = !bFirst;
  }
  // The first meander must end on the end rail: its last point moves to the end of the second.
  std::deque<tagsu_dPOINT> second;
  const tagsu_dPOINT y = first.back();
  if ((!bFirst && ends.EndsOnB()) || (bFirst && !ends.EndsOnB())) {
    first.pop_back();
    second.push_back(y);
    second.push_back(first.back());
  } else {
    second.push_back(y);
  }
  for (int i = e + direction; i >= 0 && i < m; i += direction) {
    second.push_front(bFirst ? b[size_t(i)] : a[size_t(i)]);
    second.push_front(bFirst ? a[size_t(i)] : b[size_t(i)]);
    bFirst = !bFirst;
  }
  SewMeander(first, x, firstMeander);
  if (second.size() >= 2) SewMeander(second, x, secondMeander);
}

}  // namespace kuv::columnengine
