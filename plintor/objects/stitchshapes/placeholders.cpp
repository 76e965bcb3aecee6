// Stand-ins for stitch-shape services that other code already calls. Each gives the neutral result its callers
// handle; the stitch shapes replace these bodies when they are built.
#include "plintor/objects/stitchshapes/as_bird_shape.h"

namespace plintor {

// Stand-in: no contour.
tagCEED_POINT* CASBirdShape::BuildContour(int* count, int*) {
  if (count) *count = 0;
  return nullptr;
}

}  // namespace plintor
