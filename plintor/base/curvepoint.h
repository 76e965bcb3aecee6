// Typed curve points: integer positions that carry a few bytes saying how a curve goes on or how a needle point
// was made. The stitch engines read and write them as arrays packed without padding.
#pragma once

#include "platform/base/types.h"

namespace plintor {

// Input node, border point and output point of the stitch engines (the region kernel and the fill engine).
struct tagCEED_POINT {
  int x;
  int y;
  // Input nodes: how the curve comes to this node from the one before (0 straight, 1 spline, 2 arc through
  // this node and the next, 3 quadratic control, 4 cubic control). Output points: the point's mark.
  BYTE byKind;
  // 1 marks a point reached by a travel move in the fill engine; the kernel's row-set walks write contact marks.
  BYTE byFlag;
  BYTE byFlag3;
  // Fill engine: point type of a flattened outline point, turn mark of a border point.
  BYTE byType;
};
static_assert(sizeof(tagCEED_POINT) == 12, "engines pack these points in 12 bytes");

}  // namespace plintor
