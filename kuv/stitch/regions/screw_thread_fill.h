// The screw-thread fill (stitch type 16, the outline spiral): rows of thread loops along the region's outline and
// along rings offset inward from it.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/stitch_point_list.h"
#include "platform/base/types.h"

namespace kuv {

// The fill's lengths in design units, built by the caller from the outline-spiral record.
struct tagScrewStitchParm {
  INT nReserved1 = 0;  // carried from the parameter block, not read
  INT nReserved2 = 0;
  double dRunLength = 0;     // longest single stitch of the loops and joins
  double dSpacing = 0;       // between the starts of consecutive coils along an edge
  double dThreadWidth = 0;   // loop width along the edge
  double dThreadHeight = 0;  // loop height across the edge
  double dOverlap = 0;       // how much neighbouring rows of loops overlap
};

// Appends the fill of the outline (x and y of its points) to `stitches`; `params` may be changed while it runs.
void GenerateScrewStitchFill(const DesignPointList& outline, tagScrewStitchParm& params, StitchPointList& stitches);

}  // namespace kuv
