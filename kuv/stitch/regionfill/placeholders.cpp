// Stand-ins for services whose own code is not written yet. Each gives a neutral result; the code that builds the
// service deletes its stand-in here.
// --- motif fill ---
#include "kuv/stitch/regionfill/motif_fill.h"

namespace kuv::regionfill {

// Stand-in: appends nothing.
int FillRegionMotif(DesignPointList&, tagGroupParamBlock&, tagEffectParamBlock&, const tagStitchParamBlock&,
                    StitchPointList&) {
  return 0;
}

}  // namespace kuv::regionfill
