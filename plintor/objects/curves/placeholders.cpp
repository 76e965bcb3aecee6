// Stand-ins for curve-object services that other code already calls. Each gives the neutral result its callers
// handle; the curve objects replace these bodies when they are built.
#include "plintor/objects/curves/alter_curve.h"

namespace plintor {

// Stand-in: no marked node pairs, so no cross lines.
int CAlterCurve::CountCrossLines() const { return 0; }

int CAlterCurve::WriteCrossLines(tagKERNEL_DIRLINE*, int&, int) const { return 0; }

}  // namespace plintor
