// How close a point lies to segments, box outlines, cubic Beziers, arcs through three points and whole
// control-point paths, and which of their points is the nearest: hit tests and snapping in the design view and the
// end tests of the crossing routines. Parameters t are as for path pieces: the fraction of a segment's length, the
// Bezier parameter, the fraction of an arc's sweep. Output points are written only when a routine reports success.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "platform/base/types.h"

namespace kuv {

// Distance from p to the segment a-b; nearest receives a, b, p itself (on the segment) or the foot of the
// perpendicular (bytes 0).
double PointToSegmentDistance(const tagsu_dPOINT& p, const tagsu_dPOINT& a, const tagsu_dPOINT& b,
                              tagsu_dPOINT& nearest);

// Distance from p to the nearest of the box's four edges (also from inside the box) and that edge's nearest point.
double PointToBoxOutlineDistance(const tagsu_dBOX& box, const tagsu_dPOINT& p, tagsu_dPOINT& nearest);

// True when p lies closer than the tolerance to the segment from a to b; t is then |a nearest| / |a b| (0 when a
// and b coincide). Not the fixed-slack test of the same name in segment_proximity.h.
bool IsPointNearSegment(const tagsu_dPOINT& p, const tagsu_dPOINT& b, const tagsu_dPOINT& a, tagsu_dPOINT& nearest,
                        double tolerance, double& t);

// True when p lies near the Bezier piece (a list of exactly four points), searched by halving. t comes in as the
// parameter span of the piece (1 for a whole piece) and goes out as the parameter of the nearest point found.
bool IsPointNearBezier(const DesignPointList& piece, const tagsu_dPOINT& p, double tolerance, double& t,
                       tagsu_dPOINT& nearest);

// True when p lies within the tolerance of the arc (a list of exactly three points: start, middle, end) and within
// its sweep; points in a line are taken as the segment from start to end.
bool IsPointNearArc(const tagsu_dPOINT& p, double& t, const DesignPointList& piece, double tolerance,
                    tagsu_dPOINT& nearest);

// True at the first piece of the path that p lies near: position receives the piece's first point, with t and the
// nearest point. Segments (kinds 0, 12, 16), Beziers (1, 2) and arcs (4) are tested; a closed path ends at its head.
// An incomplete piece ends the walk with false.
bool IsPointNearPath(double tolerance, POSITION& position, const DesignPointList& path, BYTE closed,
                     const tagsu_dPOINT& p, double& t, tagsu_dPOINT& nearest);

// Distance from p to the path's segments (kinds 0, 12, 16) and Beziers (1, 2), starting from the head point, and the
// nearest point. The path must not be empty.
double NearestPathPoint(const DesignPointList& path, tagsu_dPOINT& nearest, BYTE closed, const tagsu_dPOINT& p);

// Distance from p to a chain of cubic Bezier pieces (start, two control points, end, two control points, end ...;
// the head stands in for a missing last end) and the nearest point, found by halving the pieces. The path must not
// be empty.
double NearestPathPointBySubdivision(const DesignPointList& path, const tagsu_dPOINT& p, tagsu_dPOINT& nearest);

}  // namespace kuv
