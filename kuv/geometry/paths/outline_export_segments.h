// An outline cut into the pieces a vector drawing writer expresses by entities of their own: polylines, smooth
// curves, arcs, circles and Bezier curves. Each piece comes as a kind code, its defining points and, where the
// writer needs them, its flattened points, all as integer points.
#pragma once

#include "kuv/cad/int_point_list.h"
#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/owned_ptr_array.h"
#include "platform/base/array.h"
#include "platform/base/types.h"

namespace kuv {

// The kind codes of the pieces.
enum ExportPieceCode : BYTE {
  kExportPolyline = 1,  // a run of straight points (an ellipse that is not a circle: its flattened points)
  kExportSpline = 2,    // the start and a run of curve points (kind 12 or 16)
  kExportArc = 3,       // start, arc point, end; flattened points beside
  kExportCircle = 4,    // the three points of the ellipse; flattened points beside
  kExportBezier = 5,    // a cubic Bezier group of four points; flattened points beside
  kExportSegment = 6,   // the flattened points of a four-point Bezier segment (kind 13)
};

// Integer point lists owned by their array; a null entry stands for "none".
using OwnedIntPointListArray = OwnedPtrArray<IntPointList>;

// Appends one entry per piece to each of the four parallel arrays: the flattened points (null where the code has
// none), the kind code, the defining points and `tag`. Defining points are truncated toward zero (an ellipse's
// flattened points standing in for them are rounded); flattened points are rounded half away from zero. With
// `wholePath` set the whole path is one polyline. Otherwise the path is walked piece by piece; a piece that needs a
// point past the tail takes the head when `closed` is set and is not built (ending the walk) otherwise.
void SplitOutlineForExport(OwnedIntPointListArray& flattened, CArray<BYTE, BYTE>& codes, const DesignPointList& path,
                           OwnedIntPointListArray& controls, CArray<INT, INT>& tags, BYTE closed, BYTE wholePath,
                           INT tag);

}  // namespace kuv
