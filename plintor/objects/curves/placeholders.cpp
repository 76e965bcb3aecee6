// Stand-ins for curve-object services that other code already calls. Each gives the neutral result its callers
// handle; the curve objects replace these bodies when they are built.
#include "plintor/objects/curves/alter_curve.h"
#include "plintor/objects/curves/curve.h"

namespace plintor {

// Stand-in: no marked node pairs, so no cross lines.
int CAlterCurve::CountCrossLines() const { return 0; }

int CAlterCurve::WriteCrossLines(tagKERNEL_DIRLINE*, int&, int) const { return 0; }

// Stand-ins: the curve's copying, closing and transforms change nothing yet, and a copy starts empty.
void CCurve::InitFromInput(const CCurve&) {}

RECT CCurve::CloseCurve() { return RECT{0, 0, 0, 0}; }

void CCurve::TransformByMatrix(const tagMATRIX3&, int, int, int) {}

void CCurve::TransformPointsByMatrix(const tagMATRIX3&) {}

CCurve* CreateCurveFromInput(const CCurve*) { return new CCurve; }

}  // namespace plintor
