// Stand-ins for curve-object services that other code already calls. Each gives the neutral result its callers
// handle; the owners replace these bodies when they are built.
#include "plintor/objects/curves/alter_curve.h"

namespace plintor {

// Stand-in until the column kernels' cross lines are built: no marked node pairs, so no cross lines.
int CAlterCurve::CountCrossLines() const { return 0; }

int CAlterCurve::WriteCrossLines(tagKERNEL_DIRLINE*, int&, int) const { return 0; }

}  // namespace plintor

