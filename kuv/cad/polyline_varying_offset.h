// The polyline beside an integer polyline at a distance that grows linearly along it.
#pragma once

#include "kuv/cad/int_point_list.h"

namespace kuv {

// Replaces `output` with the polyline at distance startOffset at the start of `input`, changing linearly with the
// length to endOffset at its end (only the magnitudes count), on side 0 (the left of the direction of travel in a
// y-up frame) or the other side. Neighbouring offset segments meet at the crossing of their lines, or at the
// midpoint of their ends when those lie within 5 units or the corner is a hairpin below 5 degrees; an input whose
// ends lie within `closingDistance` is closed and joined at its ends too. With `removeLoops` the loops of the
// result are cut out. Repeated points of `input` are removed in place; fewer than 2 points are copied as they are.
void OffsetPolylineVarying(IntPointList& input, int side, IntPointList& output, int removeLoops, double startOffset,
                           double endOffset, double closingDistance);

}  // namespace kuv
