// A path replaced by the closed contour of a band around it: its side lines at two widths, joined end to end.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "platform/base/types.h"

namespace kuv {

// The path is flattened (OutlineToPolylineCoarse, open), loses its repeated points (RemoveRepeatedDoublePoints) and
// gets its side lines by OffsetPolylineSides (`sides` 1 the first at `firstWidth`, 2 the second at `secondWidth`,
// 3 both; widths in parameter units). The path then holds: with both, the first line, the second backwards and
// the first's first point; with the first alone, the first line, the flattened path and the first's first point;
// with the second alone, the flattened path, the second line and the flattened path's first point; with neither,
// nothing.
void OutlineToWidthContour(DesignPointList& path, BYTE sides, double firstWidth, double secondWidth);

}  // namespace kuv
