// Snapping to outlines: the nearest node of an outline, the nearest point on an outline, and where the outlines of
// two objects come closest. Distances are in design units.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "platform/base/list.h"
#include "platform/base/types.h"

namespace kuv {

class CDrawObject;

// One outline piece during a nearest-point search.
struct SNAP_OBJECT {
  tagsu_dPOINT points[4];  // straight: start, end; arc: start, point on the arc, end; Bezier: start, controls, end
  INT pieceType = 0;       // 0 straight, 1 Bezier, 2 three-point arc
  tagsu_dPOINT nearest;    // the piece's point nearest to the query
  double distance = 0;     // from the query to that point
};
using SnapObjectList = CList<SNAP_OBJECT, SNAP_OBJECT>;

inline constexpr INT kSnapStraight = 0;
inline constexpr INT kSnapBezier = 1;
inline constexpr INT kSnapArc = 2;

// The closest pair of points between the outlines the two objects contribute (combined objects their parts' runs,
// the two-list classes the runs of their second list, manual lines nothing, others their input list); the search
// ends once a pair lies closer than 1. False, with both points unwritten, when either contributes nothing.
bool NearestPointsBetweenObjects(CDrawObject& a, CDrawObject& b, tagsu_dPOINT& onA, tagsu_dPOINT& onB);

// The point of the object's outline nearest to the query. `distance` is 30000 (and `nearest` unwritten) when the
// object offers no outline.
void NearestOutlinePointOfObject(CDrawObject& object, const tagsu_dPOINT& query, tagsu_dPOINT& nearest,
                                 double& distance);

// The nearest point on an outline whose curved pieces are cubic Beziers (NearestPointOnOutline) or three-point
// arcs (NearestPointOnArcOutline); an open outline has no piece from its last point back to its head. `nearest`
// gets x and y with zero bytes; when no piece lies within 2000 it becomes the query point.
void NearestPointOnOutline(tagsu_dPOINT& nearest, const DesignPointList& outline, BYTE closed,
                           const tagsu_dPOINT& query);
void NearestPointOnArcOutline(tagsu_dPOINT& nearest, const DesignPointList& outline, BYTE closed,
                              const tagsu_dPOINT& query);

// The distance from the query to the piece and the piece's nearest point.
double PieceDistance(tagsu_dPOINT& nearest, const tagsu_dPOINT& query, const SNAP_OBJECT& piece);

// The distance to the nearest node that is neither selected nor a Bezier control point, which `nearest` receives;
// 70000 with `nearest` zero when there is none.
double NearestOutlineNode(const DesignPointList& outline, const tagsu_dPOINT& query, tagsu_dPOINT& nearest);
// The same by horizontal distance only; `nearestX` is that node's x (0 when there is none).
double NearestOutlineNodeX(const DesignPointList& outline, double& nearestX, const tagsu_dPOINT& query);

}  // namespace kuv
