// The insertion stage of the outline fitting (FitOutlineByKeyPoints) without its quadratic cost: the farthest
// chord point of all pieces is made a key, one at a time, until the spline through the keys passes within the
// tolerance of every outline vertex. Each step touches only the pieces near the new key: the pieces wait in a
// queue by their farthest chord point, the spline's tangents are solved again near the new key only, and just the
// outline vertices near the re-flattened spline pieces are tested again.
#pragma once

#include "kuv/cad/int_point_list.h"

namespace kuv {

enum class KeyInsertion {
  kFits,        // the keys are those that first fit
  kFails,       // no piece is left to take a key: the caller takes the whole outline
  kTooFewKeys,  // nothing changed: too few keys for a spline (open below 3, closed below 4)
  kNotHandled,  // nothing changed: the outline repeats a vertex, or the keys are not vertices in outline order
};

// `outline` is cleaned of repeated consecutive points and closed when its last point equals its first; `keys`
// starts and ends with the outline's ends.
KeyInsertion InsertKeyPointsUntilFit(const IntPointList& outline, IntPointList& keys, bool closed,
                                     double splineTolerance, double fitTolerance);

// The largest distance of an inner point of points[first .. last] from the chord between the two (from the first
// point when they coincide), and the index of the first point at that distance; -1 and -1 without inner points.
double FarthestFromChord(const CPoint* points, int first, int last, int& farthest);

}  // namespace kuv
