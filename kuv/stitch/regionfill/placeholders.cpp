// Stand-ins for services whose own code is not written yet. Each gives a neutral result; the code that builds the
// service deletes its stand-in here.
#include "kuv/stitch/regionfill/underlay_layers.h"

namespace kuv::regionfill {

// Stand-ins: lay no underlay.
int LayUnderlayForTatami(DesignPointList&, tagGroupParamBlock&, tagEffectParamBlock&, const tagStitchParamBlock&,
                         StitchPointList&) {
  return 0;
}
int LayUnderlayForSatin(tagGroupParamBlock&, const tagStitchParamBlock&, DesignPointList&, tagEffectParamBlock&,
                        StitchPointList&) {
  return 0;
}
int LayUnderlayForOther(const tagStitchParamBlock&, tagGroupParamBlock&, DesignPointList&, tagEffectParamBlock&,
                        StitchPointList&) {
  return 0;
}

}  // namespace kuv::regionfill
