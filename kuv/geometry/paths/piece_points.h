// Curve pieces of outlines expanded into points, and the nearest point of a polyline: the working steps of the
// nearest-point searches of outline snapping.
#pragma once

#include <span>

#include "kuv/geometry/points/design_point.h"
#include "platform/base/types.h"

namespace kuv {

// Empties out and fills it with points of the cubic Bezier piece (start, two controls, end) from its start to its
// end, at equal parameter steps chosen so that neighbours lie no farther apart than `step`. Points have bytes 0.
void PieceToPoints(DesignPointList& out, std::span<const tagsu_dPOINT, 4> piece, double step);

// Empties out and fills it with points along the circle from start through middle to end, close enough that the
// polyline departs from the arc by at most 0.05; points in a line give start and end. Points have bytes 0.
void ArcPieceToPoints(const tagsu_dPOINT& start, const tagsu_dPOINT& middle, const tagsu_dPOINT& end,
                      DesignPointList& out);

// The smallest distance from the query to the polyline's segments (the closing one too when `closed` is set; a
// single point counts as a point) and the nearest point, bytes 0. An empty polyline gives +infinity and leaves
// `nearest` alone.
double NearestPointOnPolyline(tagsu_dPOINT& nearest, const DesignPointList& polyline, BYTE closed,
                              const tagsu_dPOINT& query);

}  // namespace kuv
