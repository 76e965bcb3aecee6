// The bird contour handed to the stitch builders, with each point's mark where they read it.
#include "plintor/geometry/column/contour_marks.h"
#include "plintor/objects/stitchshapes/as_bird_shape.h"

namespace plintor {

tagCEED_POINT* CASBirdShape::GeneratePointsForStitching(int* count) {
  if (!count) return nullptr;
  tagCEED_POINT* points = BuildContour(count, nullptr);
  if (!points) return nullptr;
  MoveContourMarks(points, *count);
  return points;
}

}  // namespace plintor
