// Design paths turned into polylines and needle points for the stitch dispatch: path flattening piece by piece,
// even division of a closed path, points on the ellipse in a box, and running stitches with a growing step.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/stitch_point_list.h"

namespace kuv {

// Appends the polyline of the path, piece by piece, to `polyline` (not emptied): a straight piece gives both of its
// ends (so an inner vertex appears twice in a row), a Bezier run (kinds 1 and 2, up to the next point of kind 0,
// 1 or 4) its curve at 0.04, an arc (kind 4) its points, and an ellipse (kind 8) its curve, after which the walk
// ends. Other kinds are passed over. The three-argument form of path_flattening.h is the kernel's flattening,
// which joins pieces without repeats.
void FlattenPathToPolyline(const DesignPointList& path, DesignPointList& polyline);

// Appends the path taken as closed (the head follows the tail), each piece divided evenly at about `step` with
// DividePolylineByLength; a piece's first point replaces the last point of `out`. The walk ends at a point of a
// kind that starts no piece.
void DivideClosedPathByStep(const DesignPointList& path, DesignPointList& out, double step);

// Empties `out` and fills it with about `count` (at least 3) evenly spaced points of the ellipse inscribed in the
// box with corners A and B, the first on the middle of the box's side through A.x.
void EllipsePointsInBox(double ax, double ay, DesignPointList& out, double bx, double by, int count);

// Appends running stitches along the polyline: its first point as a plain needle point, then points at steps
// firstStep, firstStep + increment, ... (kind 7, carrying `code`), the last one on the polyline's end. A step that
// runs longer than maxLength on its last segment is split every maxLength there (split points are marked as
// moves unless machine stitch data is being imported). The walk stops once a step is not positive; a maxLength
// that is not positive splits nothing. Answers true; a first step or maxLength so small against the polyline's
// length that the run could take more than kMaxRunStitches points is refused: false, and nothing is appended.
inline constexpr double kMaxRunStitches = 4'000'000;
bool RunStitchesAlongPolyline(StitchPointList& out, const DesignPointList& polyline, signed char code,
                              double maxLength, double firstStep, double increment);

}  // namespace kuv
