#include "kuv/stitch/columnengine/flexible_split.h"

#include <cmath>
#include <numbers>

#include "kuv/geometry/points/design_distances.h"
#include "kuv/geometry/points/planar_primitives.h"
#include "kuv/geometry/points/segment_tests.h"
#include "kuv/stitch/columnengine/flexible_split_tiling.h"
#include "kuv/stitch/columnengine/stitch_roles.h"

namespace kuv::columnengine {

namespace {

constexpr double kSmallest = 1e-6;
constexpr double kPi = std::numbers::pi;
constexpr WORD kOddGroup = 0x100;

bool SamePoint(const tagsu_dPOINT& a, const tagsu_dPOINT& b) {
  return std::abs(a.x - b.x) <= kSmallest && std::abs(a.y - b.y) <= kSmallest;
}

bool OnSegment(const tagsu_dPOINT& s, const tagsu_dPOINT& e, const tagsu_dPOINT& p) {
  return IsPointOnSegment(s.x, s.y, e.x, e.y, p.x, p.y) != 0;
}

tagsu_dPOINT ColumnPoint(double u, double v) {
  tagsu_dPOINT p;
  p.x = u;
  p.y = v;
  return p;
}

// Where the leg A-B crosses the centre line: u there and the crossing; false when it does not.
bool CrossCentre(const DesignPointList& centre, const tagsu_dPOINT& a, const tagsu_dPOINT& b, double& u,
                 tagsu_dPOINT& at) {
  const LineEquation leg = GetLineCoefficients(a.x, a.y, b.x, b.y);
  double walked = 0;
  POSITION pos = centre.GetHeadPosition();
  if (pos == nullptr) return false;
  const tagsu_dPOINT* c = &centre.GetNext(pos);
  while (pos != nullptr) {
    const tagsu_dPOINT* d = &centre.GetNext(pos);
    const LineEquation piece = GetLineCoefficients(c->x, c->y, d->x, d->y);
    tagxypoint meet;
    if (SolveLineIntersection(leg, piece, meet) == 1) {
      const tagsu_dPOINT i = ColumnPoint(meet.x, meet.y);
      if (OnSegment(a, b, i) && OnSegment(*c, *d, i)) {
        u = walked + PointDistance(*c, i);
        at = i;
        return true;
      }
    }
    walked += PointDistance(*c, *d);
    c = d;
  }
  return false;
}

}  // namespace

void CollectColumnLegs(const StitchPointList& stitches, GroupIndexList& legs, BYTE phase) {
  POSITION pos = stitches.GetHeadPosition();
  if (!legs.IsEmpty()) {
    pos = legs.GetTail().last;
    if (pos != nullptr) stitches.GetNext(pos);
  }
  if (pos == nullptr) return;
  BYTE odd = 0;
  POSITION p = pos;
  stitches.GetNext(pos);
  for (POSITION q = pos; q != nullptr; p = q, stitches.GetNext(q)) {
    if (!IsLegStitch(stitches.GetAt(p)) || !IsLegStitch(stitches.GetAt(q))) continue;
    tagGROUP_INFO leg;
    leg.first = p;
    leg.last = q;
    leg.flags = LegFlags(phase, odd);
    legs.AddTail(leg);
    odd ^= 1;
  }
}

void BuildRailCentreLine(const DesignPointList& firstRail, const DesignPointList& secondRail, DesignPointList& centre) {
  POSITION b = secondRail.GetHeadPosition();
  for (const tagsu_dPOINT& p : firstRail) {
    if (b == nullptr) return;
    const tagsu_dPOINT& q = secondRail.GetNext(b);
    centre.AddTail(ColumnPoint((p.x + q.x) / 2, (p.y + q.y) / 2));
  }
}

void MapPointByLegFrame(const LegFrame& frame, ColumnFrame& column) {
  const tagsu_dPOINT& a = frame.a;
  const double r = PointDistance(a, frame.p);
  const double turn = column.qb.y > column.qa.y ? kPi / 2 : 3 * kPi / 2;
  const double d = GetSegmentAngle(a.x, a.y, frame.p.x, frame.p.y) + turn - GetSegmentAngle(a.x, a.y, frame.b.x, frame.b.y);
  column.qp = ColumnPoint(column.qa.x + r * std::cos(d), column.qa.y + r * std::sin(d));
}

void MapLegsToColumnSpace(const DesignPointList& centre, GroupIndexList& columnGroups, DesignPointList& columnPoints,
                          const GroupIndexList& legs, const StitchPointList& stitches) {
  if (legs.IsEmpty() || centre.IsEmpty()) return;
  bool flag;
  {
    const tagGROUP_INFO& leg = legs.GetHead();
    const tagsu_dPOINT a = StitchPlace(stitches.GetAt(leg.first));
    const tagsu_dPOINT b = StitchPlace(stitches.GetAt(leg.last));
    const tagsu_dPOINT& c0 = centre.GetHead();
    double a1 = GetSegmentAngle(a.x, a.y, c0.x, c0.y);
    double a2 = GetSegmentAngle(a.x, a.y, b.x, b.y);
    if (a1 - a2 > kPi) {
      a1 = 2 * kPi - a1;
    } else if (a2 - a1 > kPi) {
      a2 = 2 * kPi - a2;
    }
    flag = a1 >= a2;
  }

  LegFrame frame;
  ColumnFrame column;
  // An odd leg whose last stitch starts the next leg is closed by that leg's first column point.
  bool pendingOpen = false;
  tagGROUP_INFO pending;
  for (POSITION legPos = legs.GetHeadPosition(); legPos != nullptr;) {
    const tagGROUP_INFO& leg = legs.GetNext(legPos);
    const tagGROUP_INFO* next = legPos != nullptr ? &legs.GetAt(legPos) : nullptr;
    const tagsu_dPOINT a = StitchPlace(stitches.GetAt(leg.first));
    const tagsu_dPOINT b = StitchPlace(stitches.GetAt(leg.last));
    if (LegOdd(leg) == 0) {
      double u;
      tagsu_dPOINT crossing;
      if (!CrossCentre(centre, a, b, u, crossing)) {
        pendingOpen = false;
        continue;
      }
      const tagsu_dPOINT mid = ColumnPoint((a.x + b.x) / 2, (a.y + b.y) / 2);
      const bool side = flag != (LegPhase(leg) == 1);
      tagGROUP_INFO group;
      for (POSITION s = leg.first; s != nullptr;) {
        const POSITION here = s;
        const tagsu_dPOINT p = StitchPlace(stitches.GetNext(s));
        const double v = PointDistance(p, crossing);
        const POSITION made = columnPoints.AddTail(ColumnPoint(u, OnSegment(a, mid, p) == side ? v : -v));
        if (group.first == nullptr) group.first = made;
        group.last = made;
        if (here == leg.last) break;
      }
      if (pendingOpen) {
        pending.last = group.first;
        columnGroups.AddTail(pending);
        pendingOpen = false;
      }
      columnGroups.AddTail(group);
      frame.a = a;
      frame.b = b;
      column.qa = columnPoints.GetAt(group.first);
      column.qb = columnPoints.GetAt(group.last);
      continue;
    }

    tagGROUP_INFO group;
    group.flags = kOddGroup;
    const bool leaveLast = next != nullptr && SamePoint(b, StitchPlace(stitches.GetAt(next->first)));
    for (POSITION s = leg.first; s != nullptr;) {
      const POSITION here = s;
      const tagsu_dPOINT p = StitchPlace(stitches.GetNext(s));
      if (here == leg.first && SamePoint(p, frame.b) && !columnPoints.IsEmpty()) {
        group.first = columnPoints.GetTailPosition();
      } else if (!(here == leg.last && leaveLast)) {
        frame.p = p;
        MapPointByLegFrame(frame, column);
        const POSITION made = columnPoints.AddTail(column.qp);
        if (group.first == nullptr) group.first = made;
        group.last = made;
      }
      if (here == leg.last) break;
    }
    if (leaveLast) {
      pending = group;
      pendingOpen = true;
    } else if (group.first != nullptr) {
      if (group.last == nullptr) group.last = group.first;
      columnGroups.AddTail(group);
    }
  }
}

void ApplyFlexibleSplit(const GroupIndexList& legs, const DesignPointList& firstRail,
                        const DesignPointList& secondRail, const tagEffectParamBlock& effects,
                        StitchPointList& stitches) {
  if (legs.IsEmpty() || firstRail.GetCount() != secondRail.GetCount()) return;
  DesignPointList centre, columnPoints;
  GroupIndexList columnGroups;
  BuildRailCentreLine(firstRail, secondRail, centre);
  MapLegsToColumnSpace(centre, columnGroups, columnPoints, legs, stitches);
  if (columnGroups.GetCount() != legs.GetCount()) return;
  TileSplitShapeOverLegs(effects, columnPoints, columnGroups);
  InsertLegCutStitches(legs, columnGroups, columnPoints, stitches);
}

}  // namespace kuv::columnengine
