// Curve node lists and arrays read as chains of segments (lines, spline runs, arcs, quadratic runs, cubics, by
// the type byte of each node), with the clean-up of a node array before it is walked, copies of a list range into
// scratch arrays, the area centroid, and distance tests against the line and arc segments of an outline.
#pragma once

#include "platform/base/geometry.h"
#include "platform/base/list.h"
#include "plintor/base/curvepoint.h"
#include "plintor/base/drawcontext.h"
#include "plintor/base/workpool.h"

namespace plintor {

using CCurvePointList = CList<CCurvePoint, CCurvePoint>;

// Segment kinds: the node type that starts them, or -1 for no valid segment.
constexpr signed char CURVE_SEGMENT_NONE = -1;

// The segment that starts at nodes[start]: its kind, with the index of its end node in `end`. A spline run must
// end at a corner node; a quadratic run ends at the node after its last control node; a cubic needs two more
// nodes after its first control.
signed char ClassifyCurveSegment(const CCurvePoint* nodes, int count, int start, int& end);
// The list form, more lenient: the run takes every non-corner node up to the first corner node, stops after an
// arc node, or ends with the list; its kind is the type of the last non-corner node met. `count` receives the
// segment's nodes including both ends. -1 for an empty list, a null start or a start at the tail.
// The position before (after) pos in the list; null at the list's end or for a null position.
inline POSITION PositionBefore(const CCurvePointList& list, POSITION pos) {
  if (pos) list.GetPrev(pos);
  return pos;
}
inline POSITION PositionAfter(const CCurvePointList& list, POSITION pos) {
  if (pos) list.GetNext(pos);
  return pos;
}

signed char ClassifyCurveListSegment(const CCurvePointList& list, POSITION start, POSITION& end, int& count);

// Prepares an array for walking: drops trailing and skips leading repeated positions (moving *nodes on), makes
// both ends corner nodes and turns the nodes of every invalid segment into corner nodes.
void NormalizeCurveNodeArray(CCurvePoint** nodes, int* count);

// The positions from start to end inclusive (or to the tail), one record each from the pool's low end, mapped
// through the transform when given (mode nonzero with the scroll origin, else without). With keepLow 0 and at
// least one point the array is moved to the high end. Pool overflow leaves through the pool's exit.
POINT* CopyCurveRangeToPoints(const CCurvePointList& list, POSITION start, POSITION end, CWorkMemPool& pool,
                              int keepLow, const tagVIEW_XFORM* xform, int mode, int& count);
// The same for node records: x, y and the type byte are written, the flag and selected bytes left as found.
CCurvePoint* CopyCurveRangeToNodes(const CCurvePointList& list, POSITION start, POSITION end, CWorkMemPool& pool,
                                   int keepLow, const tagVIEW_XFORM* xform, int mode, int& count);

// The area-weighted centre of the triangles of every three consecutive nodes, mapped like the copies above.
// 0 for an empty list or no area.
int GetCurveCentroid(const CCurvePointList& list, const tagVIEW_XFORM* xform, int mode, POINT& out);

// 1 when (x, y) lies closer than tol to a line or arc segment of the array; other segment kinds are not measured
// and an invalid segment ends the walk.
int IsPointNearNodeArray(const CCurvePoint* nodes, int count, int x, int y, double tol);
// 1 when (x, y) lies closer than tol to the polyline (to its point when it has one).
int IsPointNearPolyline(const POINT* points, int count, int x, int y, double tol);

// Nearest and farthest distances from P over the line and arc segments of the array, as PointToPolylineDistances
// gives them for a polyline (starting from node 0). 0 for no nodes.
int PointToPathDistances(const CCurvePoint* nodes, int count, int px, int py, double& minDist, double& maxDist,
                         POINT& nearest, POINT& farthest);
int PointToPathDistances(const CCurvePoint* nodes, int count, int px, int py, double& minDist, double& maxDist);

}  // namespace plintor
