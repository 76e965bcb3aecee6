// Stand-ins for services whose own code is not written yet. Each gives a neutral result; the code that builds the
// service deletes its stand-in here.

// --- column entries ---
#include "kuv/stitch/dispatch/column_entries.h"

namespace kuv {

// Stand-in: makes no stitches.
bool GenerateStitchesKind4(tagStitchParamBlock&, tagEffectParamBlock&, DesignPointList&, tagDocEditState*,
                           tagGroupParamBlock&, StitchPointList&) {
  return false;
}

}  // namespace kuv
