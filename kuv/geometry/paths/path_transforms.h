// Whole-path transformations of control-point paths: arcs and ellipses turned into Bezier points, scaling about
// the box's minimum corner, growing away from the box centre, and reversing one piece in place.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/group_info.h"

namespace kuv {

// Appends to out a copy of the path in which every three-point arc (kind 4), elliptical arc (kind 4 followed by
// kind 8: six points) and ellipse (kind 8: three points) is replaced by cubic Bezier points. A piece that runs
// past the tail borrows the head and ends the copy with a kind-0 point; an arc or ellipse without a next point
// is copied as a kind-0 point and ends the copy.
void ArcsToBezierPath(DesignPointList& out, const DesignPointList& path);

// Every point becomes min + (point - min) * factor, min the minimum corner of the path's box. A factor of exactly
// 1 changes nothing.
void ScalePathAboutBoxMin(DesignPointList& path, double factor);

// Moves every point `distance` further out on the ray from the centre of the path's box through it; a point at
// the centre stays.
void GrowPathFromBoxCentre(DesignPointList& path, double distance);

// Reverses the points of the piece in place (its nodes stay), with the kinds rewritten so that the reversed
// pieces start with the right kinds. A path that is a single three-point arc stays an arc.
void ReversePathPiece(DesignPointList& path, const tagGROUP_INFO& piece);

}  // namespace kuv
