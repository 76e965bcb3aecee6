// One fireworks pattern: a small drawing stitched repeatedly along an adjust line, either from its own outline
// points or from the design objects it was made of.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "platform/base/array.h"
#include "platform/base/cstring.h"
#include "platform/base/types.h"

namespace kuv {

class CDrawObject;

struct tagFirework {
  CString strName;
  double dSizeX = 5.0;  // mm, used while bOriginalSize is 0
  double dSizeY = 5.0;
  double dRefX = 0;  // start of the base line, design units
  double dRefY = 0;
  double dAngle = 0;    // of the base line, degrees counter-clockwise
  double dSpacing = 5.0;  // mm between repeats
  double dMinX = 0;  // bounding box of the geometry, design units
  double dMinY = 0;
  double dMaxX = 0;
  double dMaxY = 0;
  DesignPointList listPoints;              // the pattern's own outline points
  CArray<INT, INT> arrSegEnd;              // per segment: index of its last point in listPoints
  BYTE bHasObjects = 0;                    // 1: the pattern is the objects of arrObjects
  CArray<CDrawObject*, CDrawObject*> arrObjects;  // owned; freed by whoever frees the pattern
  BYTE bOriginalSize = 0;
  BYTE bSegmentLine = 1;
};

}  // namespace kuv
