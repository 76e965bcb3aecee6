// Stand-ins for services whose own code is not written yet. Each gives a neutral result; the code that builds the
// service deletes its stand-in here.

// --- decorated running lines ---
#include "kuv/stitch/columnengine/decorated_runs.h"

namespace kuv::columnengine {

// Stand-ins: append nothing.
void GenerateMotifRun(DesignPointList&, const DesignPointList&, const tagStitchParamBlock&) {}
void GenerateCrossStitchRun(DesignPointList&, const DesignPointList&, BYTE, const tagStitchParamBlock&) {}
void GenerateSequinRun(tagGroupParamBlock&, const tagStitchParamBlock&, const DesignPointList&, tagEffectParamBlock&,
                       StitchPointList&, BYTE) {}
void GenerateRhinestoneRun(const tagStitchParamBlock&, const DesignPointList&, tagGroupParamBlock&,
                           tagEffectParamBlock&, StitchPointList&) {}

}  // namespace kuv::columnengine

// --- branched paths ---
#include "kuv/stitch/columnengine/branch_paths.h"

namespace kuv::columnengine {

// Stand-in: appends nothing.
void GenerateStitchesKind10(tagGroupParamBlock&, StitchPointList&, const DesignPointList&, const tagStitchParamBlock&) {
}

}  // namespace kuv::columnengine
