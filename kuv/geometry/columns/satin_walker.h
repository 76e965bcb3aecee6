// The paired stitch points of a whole satin column: the walker that steps along the two rails and the dense
// division that takes over when the walk cannot go on. Point i of out1 and point i of out2 are the ends of the i-th
// stitch, as long as both outputs held the same number of points before the call.
#pragma once

#include "kuv/geometry/columns/column_vectors.h"

namespace kuv::railgeom {

// Densifies both rails in place (gaps of at most 0.02), divides them into n even stretches at the step and lays a
// stitch line at each division line after which the next division points run more than 10 * step from the stitch
// line before it. The rails' points beyond the stretches those lines bound, spread evenly, go to the outputs, then
// each dense rail's last point. With n < 2 or no such line only the last points are appended; nothing when a rail
// is empty or the divisions do not match.
void DivideRailsDense(DesignPointVector& railA, DesignPointVector& railB, double step, DesignPointVector& outA,
                      DesignPointVector& outB);

// Walks the column with stitch lines about `spacing` apart on the longer rail (rail 2 when `dense` is set),
// turning each line towards the column's end line, then lays the advances out again along rail1 and rail2. A
// step that advances a rail by more than factor * spacing or by less than 0.001, or that loses the rail while
// both rails still run on, hands the column to DivideRailsDense(rail1, rail2, spacing / 10), which densifies the
// caller's rails; so does the dense flag. Nothing when rail 2 has fewer than two points, rail 1 has none, or
// the points of the walked rail (the longer one, rail 2 when `dense` is set) all coincide.
void PairRailsForSatin(BYTE dense, double factor, DesignPointVector& rail1, DesignPointVector& rail2, double spacing,
                       DesignPointVector& out1, DesignPointVector& out2);

}  // namespace kuv::railgeom
