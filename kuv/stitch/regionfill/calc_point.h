// The working point of the region fill engine. Every stage allocates its points one by one and keeps them in
// calculation lists; a new point always starts from the defaults below.
#pragma once

#include <type_traits>

#include "platform/base/types.h"

namespace kuv::regionfill {

struct su_CalcNode;

struct su_CalcPoint {
  double x = 0;
  double y = 0;
  BYTE pointFlag = 0;  // first attribute byte of the design point it came from; stages write their marks here
  BYTE pointKind = 0;  // second attribute byte: the segment kind
  INT workA = 0;
  INT contourIndex = -1;  // 0 the outer contour, 1 ... n the holes
  INT edgeIndex = -1;     // contour vertex that begins the edge a crossing lies on
  INT workB = 0;
  INT lineIndex = -1;           // scan line of a crossing
  INT position = -1;            // position in a list, an anchor for span replacement
  su_CalcNode* link = nullptr;  // the node of its counterpart in another list
  BYTE workC = 0;
  BYTE workD = 0;
  INT workE = 0;
  BYTE workF = 255;
  INT crossIndex = -1;  // number along its contour given by the crossing numbering
  INT stitchType = 0;   // needle point type 1 ... 6, else 0
  INT funcCode = -1;    // internal function code
  INT kindCode = -1;    // internal stitch kind code
  INT subKind = 0;      // 0, 1, 6 or 7
  INT stitchValue = 0;  // the needle point's signed 16-bit value
};
static_assert(std::is_trivially_copyable_v<su_CalcPoint>);

// Sets every field to its default.
inline void InitCalcPoint(su_CalcPoint& point) { point = su_CalcPoint{}; }
// Copies every field, the link and the work values included.
inline void CopyCalcPoint(su_CalcPoint& destination, const su_CalcPoint& source) { destination = source; }

// A point with the defaults at (x, y).
inline su_CalcPoint CalcPointAt(double x, double y) {
  su_CalcPoint point;
  point.x = x;
  point.y = y;
  return point;
}

// A bounding box: the minimum corner, the maximum corner and the centre.
struct su_CalcBox {
  su_CalcPoint min;
  su_CalcPoint max;
  su_CalcPoint centre;
};

inline void InitCalcBox(su_CalcBox& box) { box = su_CalcBox{}; }

}  // namespace kuv::regionfill
