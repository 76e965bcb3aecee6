// Arcs through three points (start A, a point M on the arc, end B): their circle, box and Bezier forms.
#pragma once

#include <span>

#include "kuv/geometry/points/planar_primitives.h"

namespace kuv {

// 0 with the centre and radius written; -1 for points in a line (nothing written).
int GetThreePointCircle(double xa, double xm, double xb, double ya, double ym, double yb, double& cx, double& cy,
                        double& radius);

// Flips the radius's sign when B lies to the right of the directed line from A through M (a clockwise turn).
void SetRadiusSignByTurn(double xa, double ya, double xm, double ym, double xb, double yb, double& radius);

// The box of the arc: the box of A and B grown by the circle's axis points that the arc sweeps over.
void GetThreePointArcBox(tagxypoint a, tagxypoint m, tagxypoint b, tagxypoint& min, tagxypoint& max);

// Seven points A, two handles, M, two handles, B: two cubic pieces. 0 for a degenerate arc (handles at the
// midpoints), else 1. A half that sweeps beyond pi moves M to the middle of the arc, in the output and in `middle`.
BYTE ThreePointArcToBeziers(const tagxypoint& start, tagxypoint& middle, const tagxypoint& end,
                            std::span<tagxypoint, 7> out);
// The same, giving only the four handles.
BYTE ThreePointArcToBezierHandles(const tagxypoint& start, tagxypoint& middle, const tagxypoint& end,
                                  std::span<tagxypoint, 4> out);

// Splits the arc at P: `out` receives, in arc order, P moved onto the arc and the new middle of the part without M;
// `half` is 0 for P between A and M, 1 between M and B. 0 when P is not on the arc's sweep (or at M's angle).
BYTE SplitThreePointArcAtPoint(std::span<const tagxypoint, 3> arc, std::span<tagxypoint, 2> out, int& half,
                               const tagxypoint& p);

// 0 off the arc, 1 on it (within the tolerance of the circle, on M's side of the chord; a straight arc by the
// segment test). With a split output: 2 or 3 when split on the first or second half, 0 when it cannot be split.
int IsPointOnThreePointArc(std::span<const tagxypoint, 3> arc, const tagxypoint& p, double tolerance,
                           std::span<tagxypoint, 2>* split = nullptr);

}  // namespace kuv
