#include "kuv/stitch/columnengine/rail_searches.h"

#include "kuv/stitch/columnengine/column_points.h"
#include "kuv/stitch/columnengine/path_pieces.h"
#include "kuv/stitch/columnengine/rail_roles.h"

namespace kuv::columnengine {

namespace {

POSITION NextBoundary(const DesignPointList& rail, POSITION pos, bool forwards) {
  while (pos != nullptr && !IsSectionBoundary(rail.GetAt(pos).mark)) pos = StepAlong(rail, pos, forwards);
  return pos;
}

POSITION FindRole(const DesignPointList& rail, POSITION from, POSITION limit, bool forwards, BYTE role,
                  tagsu_dPOINT& out) {
  for (POSITION pos = from; pos != nullptr && pos != limit; pos = StepAlong(rail, pos, forwards)) {
    const tagsu_dPOINT& point = rail.GetAt(pos);
    if (point.mark != role) continue;
    out.x = point.x;
    out.y = point.y;
    out.kind = point.kind;
    out.mark = role;
    return pos;
  }
  return nullptr;
}

}  // namespace

POSITION StepAlong(const DesignPointList& rail, POSITION pos, bool forwards) {
  if (pos == nullptr) return nullptr;
  if (forwards) {
    rail.GetNext(pos);
  } else {
    rail.GetPrev(pos);
  }
  return pos;
}

void FindRailSection(const DesignPointList& rail, POSITION cursor, POSITION& start, POSITION& end) {
  start = NextBoundary(rail, cursor, true);
  end = NextBoundary(rail, StepAlong(rail, start, true), true);
  if (end == nullptr) start = nullptr;
}

CornerPieces FindCornerPieces(const DesignPointList& rail, POSITION cursor) {
  CornerPieces pieces;
  if (cursor == nullptr) return pieces;
  const POSITION before = cursor == rail.GetHeadPosition() ? rail.GetTailPosition() : StepAlong(rail, cursor, false);
  pieces.incomingEnd = NextBoundary(rail, before, false);
  pieces.incomingStart = NextBoundary(rail, StepAlong(rail, pieces.incomingEnd, false), false);
  pieces.outgoingStart = NextBoundary(rail, cursor, true);
  pieces.outgoingEnd = NextBoundary(rail, StepAlong(rail, pieces.outgoingStart, true), true);
  return pieces;
}

POSITION FindMarkedPoint(const DesignPointList& rail, POSITION from, POSITION limit, bool forwards, tagsu_dPOINT& out) {
  const POSITION found = FindRole(rail, from, limit, forwards, kRailCapCut, out);
  return found != nullptr ? found : from;
}

POSITION FindRungPoint(const DesignPointList& rail, POSITION from, POSITION limit, bool forwards, tagsu_dPOINT& out) {
  return FindRole(rail, from, limit, forwards, kRailRung, out);
}

POSITION FindPointBeforeMarker(const DesignPointList& rail, POSITION from, bool backwards) {
  for (POSITION pos = from; pos != nullptr;) {
    const POSITION next = StepAlong(rail, pos, !backwards);
    if (next == nullptr || rail.GetAt(next).mark == kRailMitreEnd) return pos;
    pos = next;
  }
  return nullptr;
}

POSITION InsertPointAtRadius(DesignPointList& rail, POSITION from, POSITION limit, bool forwards, double radius) {
  if (from == nullptr) return limit;
  const tagsu_dPOINT centre = rail.GetAt(from);
  tagsu_dPOINT found = PlainPoint(0, 0);
  const POSITION v = WalkRailSegments(rail, from, limit, forwards, [&](POSITION u, POSITION end) {
    return PointOnSegmentAtRadius(centre, rail.GetAt(u), rail.GetAt(end), radius, found);
  });
  if (v == nullptr) return limit;
  return forwards ? rail.InsertBefore(v, found) : rail.InsertAfter(v, found);
}

bool FindRailCrossing(const DesignPointList& rail, POSITION from, POSITION limit, bool forwards,
                      const tagsu_dPOINT& lineStart, const tagsu_dPOINT& lineEnd, POSITION& node,
                      tagsu_dPOINT& crossing) {
  tagsu_dPOINT meeting = PlainPoint(0, 0);
  const POSITION v = WalkRailSegments(rail, from, limit, forwards, [&](POSITION u, POSITION end) {
    return SegmentsCross(rail.GetAt(u), rail.GetAt(end), lineStart, lineEnd, meeting);
  });
  if (v == nullptr) return false;
  node = v;
  crossing = meeting;
  return true;
}

bool FindRailCrossingUpToCut(const DesignPointList& rail, POSITION from, POSITION limit, bool forwards, bool toCut,
                             const tagsu_dPOINT& lineStart, const tagsu_dPOINT& lineEnd, POSITION& node,
                             tagsu_dPOINT& crossing) {
  if (toCut) {
    tagsu_dPOINT cut;
    limit = FindMarkedPoint(rail, from, limit, forwards, cut);
    if (limit == nullptr || rail.GetAt(limit).mark != kRailCapCut) return false;
  }
  return FindRailCrossing(rail, from, limit, forwards, lineStart, lineEnd, node, crossing);
}

}  // namespace kuv::columnengine
