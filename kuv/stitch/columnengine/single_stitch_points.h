// Needle points of the plain entries: a straight line between two stitches, the tie figures at its ends, a closed
// path stitched segment by segment, and the path point nearest a position.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/stitch_point_list.h"

namespace kuv::columnengine {

// Appends a, then floor(d / step + 0.5) - 1 fresh stitches (role 0) every `step` from a towards b, then b. A step
// that is not positive and finite, or absurdly small against d, gives a and b alone.
void AppendStitchPointFromTemplate(const tagSTITCH_PT& a, StitchPointList& stitches, const tagSTITCH_PT& b,
                                   double step);

// Appends a figure of five fresh stitches (role 2) starting and ending at (x, y), u the unit vector at `angle`
// (radians) and v the one at angle + pi / 2. Straight: a spike out 2e along u in two steps and back. Otherwise:
// two strokes of length d along u, e apart across, joined by a diagonal. Nothing for d or e not positive and finite.
void AppendTieFigure(StitchPointList& stitches, BYTE straight, double x, double y, double angle, double d, double e);

// Stitch the path taken as closed (its first point standing in where a piece needs a point after the last) piece
// by piece, each piece divided into `count` equal steps or at `length`, its needle points carrying `flag`; a piece
// replaces the stitch list's last stitch, which it starts on. A count below 1, a length that is not positive and
// finite, or pieces that would take millions of stitches append nothing.
void StitchPathSegmentsByCount(StitchPointList& stitches, const DesignPointList& path, int count, BYTE flag);
void StitchPathSegmentsByLength(StitchPointList& stitches, const DesignPointList& path, BYTE flag, double length);

// The ordinal of the point nearest to (x, y), the first of equally near ones; 0 for an empty list.
void FindNearestPointIndex(const DesignPointList& points, int& index, double x, double y);

}  // namespace kuv::columnengine
