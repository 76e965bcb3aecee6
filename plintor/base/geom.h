// Plain geometry records of the library: double points and the 3x3 transform matrix.
#pragma once

#include "platform/base/geometry.h"

namespace plintor {

struct tagDPOINT {
  double x;
  double y;
};

// Nine doubles row by row. Points are row vectors: x' = x*m00 + y*m10 + m20, y' = x*m01 + y*m11 + m21, so the
// third row is the translation and M*N applies M first.
struct tagMATRIX3 {
  double m[3][3];
};

}  // namespace plintor
