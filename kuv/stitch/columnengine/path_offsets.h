// A vertex-marked path (role 1 on its vertices, kind 3 on inner Bezier control points) offset sideways into a
// rail, segment by segment, and the turning angles at its vertices that the corners are mended by.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/stitch/columnengine/rail_roles.h"

namespace kuv::columnengine {

// Appends the angle at each vertex: dir(to the point before) - dir(to the point after), in [0, 2 pi) (the opening
// on the left of travel; pi/2 where a vertex repeats a neighbour). The point before the first is the last point of
// a closed path, the first point itself of an open one, whose last vertex has no angle.
void ComputeVertexAngles(const DesignPointList& path, AngleList& angles, BYTE closed);

// Appends the raw offsets: every segment between vertices gives its two ends (role 1) moved by d along the left
// normal of their own segment, and each inner point of the piece (role 0) moved along the normal of the segment
// that leaves it; inner control points give nothing. A closed path adds the segment back to its first point.
void OffsetPathSegments(const DesignPointList& path, BYTE closed, double d, DesignPointList& rail);

// Appends the rail offset by d with its corners mended (JoinOffsetCorners, at the rail angle); a closed rail ends
// on its own first point.
void OffsetPathWithCorners(const DesignPointList& path, const AngleList& angles, BYTE closed, double d,
                           double railAngle, DesignPointList& rail);

}  // namespace kuv::columnengine
