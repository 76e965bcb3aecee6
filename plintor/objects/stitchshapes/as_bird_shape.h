// The bird shape's contour: diagonal legs laid between two rails, the stitch generator of the bird stitch object.
//
// Only the smallest shape that the stitch generation's calls need is declared so far; the contour itself comes with
// its own build and the body in placeholders.cpp stands in until then.
#pragma once

#include "plintor/base/curvepoint.h"

namespace plintor {

class CASBirdShape {
 public:
  // The contour as 12-byte records whose second flag byte holds each point's mark; null with *count 0 when there
  // is none. The records belong to the contour object.
  tagCEED_POINT* BuildContour(int* count, int* error);
  // The same records with the mark moved into the first flag byte, where the stitch builders read it.
  tagCEED_POINT* GeneratePointsForStitching(int* count);
};

}  // namespace plintor
