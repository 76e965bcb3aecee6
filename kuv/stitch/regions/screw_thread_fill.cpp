#include "kuv/stitch/regions/screw_thread_fill.h"

#include <cmath>

#include "kuv/stitch/regions/screw_coils.h"
#include "kuv/stitch/regions/screw_rings.h"

namespace kuv {

namespace {

// The lengths come from design files: each must be finite, and the loops, the spacing and the ring step must be
// positive, or the fill would offset without shrinking or never finish a coil.
bool HasUsableLengths(const tagScrewStitchParm& p) {
  for (const double v : {p.dRunLength, p.dSpacing, p.dThreadWidth, p.dThreadHeight, p.dOverlap}) {
    if (!std::isfinite(v)) return false;
  }
  return p.dRunLength > 0 && p.dSpacing > 0 && p.dThreadWidth > 0 && p.dThreadHeight > 0 &&
         p.dThreadHeight - p.dOverlap > 0;
}

}  // namespace

void GenerateScrewStitchFill(const DesignPointList& outline, tagScrewStitchParm& params, StitchPointList& stitches) {
  if (!HasUsableLengths(params) || outline.IsEmpty()) return;
  ScrewRingArray rings;
  BuildScrewRings(outline, rings, params.dThreadHeight, params.dOverlap);

  const double height = params.dThreadHeight;
  ScrewScratchLists scratch;
  for (INT_PTR i = 0; i < rings.GetSize(); ++i) {
    // The outline row overlaps the next one less.
    params.dThreadHeight = i == 0 ? height - params.dOverlap : height;
    StitchRingScrew(scratch, rings[i], params, stitches);
  }

  // One pass does what restarting from the head after every removal would.
  POSITION pos = stitches.GetHeadPosition();
  while (pos != nullptr) {
    const tagSTITCH_PT& previous = stitches.GetNext(pos);
    while (pos != nullptr && stitches.GetAt(pos).x == previous.x && stitches.GetAt(pos).y == previous.y) {
      const POSITION repeated = pos;
      stitches.GetNext(pos);
      stitches.RemoveAt(repeated);
    }
  }
}

}  // namespace kuv
