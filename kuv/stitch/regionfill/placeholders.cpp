// Stand-ins for services whose own code is not written yet. Each gives a neutral result; the code that builds the
// service deletes its stand-in here.
// --- motif and inlay fills ---
#include "kuv/stitch/regionfill/inlay_fill.h"
#include "kuv/stitch/regionfill/motif_fill.h"

namespace kuv::regionfill {

// Stand-ins: append nothing.
int FillRegionMotif(DesignPointList&, tagGroupParamBlock&, tagEffectParamBlock&, const tagStitchParamBlock&,
                    StitchPointList&) {
  return 0;
}
int FillRegionInlay(DesignPointList&, tagGroupParamBlock&, tagEffectParamBlock&, const tagStitchParamBlock&,
                    StitchPointList&) {
  return 0;
}

}  // namespace kuv::regionfill
