// Stand-ins for services whose own code is not written yet. Each gives a neutral result; the code that builds the
// service deletes its stand-in here.

// --- sequin tack expansion ---
#include "kuv/stitch/sequins/sequin_tack_expansion.h"

namespace kuv {

// Stand-in: leaves the list as it is.
void PostProcessStitchList(StitchPointList&, const tagEffectParamBlock&) {}

}  // namespace kuv

// --- sequin fill of a closed outline ---
#include "kuv/stitch/sequins/outline_sequin_fill.h"

namespace kuv {

// Stand-in: appends nothing.
void FillOutlineWithSequins(StitchPointList&, tagDocEditState*, const DesignPointList&, tagGroupParamBlock&,
                            tagEffectParamBlock&) {}

}  // namespace kuv
