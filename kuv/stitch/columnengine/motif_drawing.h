// The small vector drawings sewn along a line (motifs and cross stitch patterns): scaled to their box and
// flattened into the polyline the needle follows.
#pragma once

#include <span>

#include "kuv/geometry/points/design_point.h"

namespace kuv::columnengine {

// Appends each point of src moved so that src's first point lies on the origin, x scaled by width / (box width)
// and y by height / (box height), the box being that of src's flattened outline; a box side of 0 scales by 0.
// Other fields are kept. An empty src appends nothing.
void ScalePathToSize(DesignPointList& dst, const DesignPointList& src, double width, double height);

// Appends the flattened drawing of the control-point list: line points as they stand, Bezier pieces (kinds 1, 2)
// and three-point arcs (kind 4) flattened at the tolerance; other kinds add nothing. A piece missing its points
// ends the walk.
void FlattenMotifPath(DesignPointList& dst, const DesignPointList& src, double tolerance);

// Halves the pieces of a cubic chain in place until each is flat within the tolerance, then appends the piece ends
// (every third point). A chain whose pieces do not come out whole (a trailing point or two) appends nothing.
void FlattenBezierChain(DesignPointList& chain, DesignPointList& dst, double tolerance);

// How far the curve point at t = 0.5 lies from the chord's midpoint; 1e100 for an S-shaped piece (its inner points
// on opposite sides of the chord), so that such a piece is always halved.
double BezierFlatness(const tagsu_dPOINT& p0, const tagsu_dPOINT& p1, const tagsu_dPOINT& p2, const tagsu_dPOINT& p3);

}  // namespace kuv::columnengine
