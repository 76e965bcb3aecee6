// Running stitches along curves: straight pieces divided evenly, curved pieces stepped so that no stitch cuts the
// curve by more than a tolerance. Lengths are in design units.
#pragma once

#include "kuv/geometry/points/design_point.h"

namespace kuv::columnengine {

// Appends the needle positions of the control-point path, piece by piece: a straight piece (kind 0) divided evenly
// at `step`, a Bezier run (kinds 1 and 2, up to the next point of kind 0 or 1) and a three-point curve stepped by
// StepCurveAdaptive, a four-point curve flattened at `step` and taken as it is; other kinds start no piece, and a
// curve missing its points ends the walk. A piece's first position is left out when the output already holds
// points. Lengths that are not positive and finite, or steps that would place millions of points, append nothing.
void StepPathAdaptive(const DesignPointList& path, DesignPointList& out, double minimum, double step,
                      double tolerance);

// Appends the list's first point, then n = floor(L / step + 0.6667) (at least 1) points at equal arc-length steps
// of L / n, L measured as GetPathLength measures it (over Bezier control points) while the walk follows every
// point. Appended points carry only x and y. An empty list appends nothing; a length of 0, or a step that is not
// positive, only the first point.
void DividePointListByLength(const DesignPointList& points, DesignPointList& out, double step);

// Appends the needle positions of a control-point curve (flattened as a whole open path), its first point
// included: steps of `step` that shrink where the curve bends, by `tolerance` / sag, never below the minimum
// length (first evened out to divide the length), with any rest shorter than the minimum spread over all steps.
// A curve that yields no step gives its two ends. Appended points carry only x and y. An empty curve, a step,
// minimum or tolerance that is not positive and finite, or a minimum so small that the curve would take millions
// of points, appends nothing.
void StepCurveAdaptive(const DesignPointList& curve, DesignPointList& out, double step, double minimum,
                       double tolerance);

}  // namespace kuv::columnengine
