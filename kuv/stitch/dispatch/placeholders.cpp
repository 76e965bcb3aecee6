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

// --- stitch dispatch ---
#include "kuv/stitch/dispatch/stitch_dispatch.h"

namespace kuv {

// Stand-in: makes no stitches.
INT GenerateObjectStitches(tagEffectParamBlock&, tagStitchParamBlock&, tagDocEditState*, StitchPointList&,
                           DesignPointList*, tagGroupParamBlock&, INT, tagRailDivide*, CList<INT, INT>*, BYTE, void*) {
  return 0;
}

// Stand-in: leaves the list as it is.
INT RegulateStitchLengths(StitchPointList&, double, double) { return 1; }

}  // namespace kuv

// --- connecting stitches ---
#include "kuv/stitch/dispatch/connecting_stitches.h"

namespace kuv {

// Stand-in: makes no stitches.
void GenerateStitchesBetweenPoints(const tagxypoint&, const tagxypoint&, StitchPointList&, tagGroupParamBlock&,
                                   tagStitchParamBlock&) {}

}  // namespace kuv

// --- shaded stitches ---
#include "kuv/stitch/dispatch/shaded_stitch.h"

namespace kuv {

// Stand-in: draws nothing.
void DrawShadedStitch(tagStitchShader&, CDC&, POINT, POINT, const COLORREF*) {}

}  // namespace kuv
