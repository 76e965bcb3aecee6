// Searches along a rail (a list of design points whose role bytes say what each point is, rail_roles.h): its
// sections, the pieces either side of a corner, marked points, rung points and crossings with a line. A search
// runs from a start node towards a limit node of the same list, forwards along the next links or backwards along
// the previous ones; a limit that is never met lets it run to the list's end.
#pragma once

#include "kuv/geometry/points/design_point.h"

namespace kuv::columnengine {

// The node next to `pos` in the walking direction; null at the list's end (and for a null `pos`).
POSITION StepAlong(const DesignPointList& rail, POSITION pos, bool forwards);

// Hands each segment (u, v) in walking order from `from` to `limit` (included) to visit(u, v), which answers true to
// stop there; answers the v it stopped at, or null when it went through.
template <class Visit>
POSITION WalkRailSegments(const DesignPointList& rail, POSITION from, POSITION limit, bool forwards, Visit&& visit) {
  for (POSITION u = from; u != nullptr && u != limit;) {
    const POSITION v = StepAlong(rail, u, forwards);
    if (v == nullptr) break;
    if (visit(u, v)) return v;
    u = v;
  }
  return nullptr;
}

// From the cursor (included), the first boundary point becomes the section's start and the next one its end; both
// null when there are not two.
void FindRailSection(const DesignPointList& rail, POSITION cursor, POSITION& start, POSITION& end);

// The pieces either side of the corner at the cursor: walking backwards from the cursor's predecessor (from the
// last point when the cursor is the first), the first boundary is the end of the incoming piece and the next the
// start of the incoming piece; walking forwards from the cursor itself, the first boundary is the start of the
// outgoing piece and the next its end. Those not found are null.
struct CornerPieces {
  POSITION incomingStart = nullptr;
  POSITION incomingEnd = nullptr;    // the corner point A of the incoming piece
  POSITION outgoingStart = nullptr;  // the corner point B of the outgoing piece
  POSITION outgoingEnd = nullptr;
};
CornerPieces FindCornerPieces(const DesignPointList& rail, POSITION cursor);

// The first node from `from` (included) towards `limit` (excluded) with role 6 (a cap cut point), its x, y and
// kind copied to `out` with role 6; `from` itself when there is none.
POSITION FindMarkedPoint(const DesignPointList& rail, POSITION from, POSITION limit, bool forwards, tagsu_dPOINT& out);
// The same for role 10 (a rung point); null when there is none.
POSITION FindRungPoint(const DesignPointList& rail, POSITION from, POSITION limit, bool forwards, tagsu_dPOINT& out);

// Walking from `from`, the node next to the first role-9 point (a mitre end) on the walking side: `from` itself
// when its neighbour is that point, the list's last node in the walking direction when there is none; null for a
// null `from`.
POSITION FindPointBeforeMarker(const DesignPointList& rail, POSITION from, bool backwards);

// Walking from `from` towards `limit`, inserts into the rail the first point on a segment at the straight distance
// `radius` from the point at `from` (role and kind 0): before the segment's far end walking forwards, after it
// walking backwards. Answers the new node, or `limit` when no segment reaches that distance.
POSITION InsertPointAtRadius(DesignPointList& rail, POSITION from, POSITION limit, bool forwards, double radius);

// Walking from `from` to `limit` (included), the first segment that the line segment lineStart-lineEnd crosses:
// true, with the node that ends that segment in walking order and the crossing point (bytes 0).
bool FindRailCrossing(const DesignPointList& rail, POSITION from, POSITION limit, bool forwards,
                      const tagsu_dPOINT& lineStart, const tagsu_dPOINT& lineEnd, POSITION& node,
                      tagsu_dPOINT& crossing);

// FindRailCrossing; with `toCut` the search ends at the first cap cut point (role 6) from `from` towards `limit`,
// and finds nothing when there is none (the crossings of a corner stay on the corner's side of a cap).
bool FindRailCrossingUpToCut(const DesignPointList& rail, POSITION from, POSITION limit, bool forwards, bool toCut,
                             const tagsu_dPOINT& lineStart, const tagsu_dPOINT& lineEnd, POSITION& node,
                             tagsu_dPOINT& crossing);

}  // namespace kuv::columnengine
