// Stand-ins for services whose own code is not written yet. Each gives a neutral result; the code that builds the
// service deletes its stand-in here.

// --- running walk on calculation points ---
#include "kuv/stitch/columnengine/running_walk.h"

namespace kuv::columnengine {

// Stand-in: appends nothing.
void StepPathToCalPoints(CalPointList&, CDrawObject*, const DesignPointList&, BYTE, const CList<INT, INT>*, double) {}

}  // namespace kuv::columnengine
