// Stand-ins for curve-object services that other code already calls. Each gives the neutral result its callers
// handle; the curve objects replace these bodies when they are built.
#include "plintor/objects/curves/alter_curve.h"
#include "plintor/objects/curves/curve.h"

namespace plintor {

// Stand-in: no marked node pairs, so no cross lines.
int CAlterCurve::CountCrossLines() const { return 0; }

int CAlterCurve::WriteCrossLines(tagKERNEL_DIRLINE*, int&, int) const { return 0; }

// Stand-ins for the curve's point editing: nothing is selected, picked, moved or edited.
int CCurve::SelectPointsIn(tagDRAW_CONTEXT*, const RECT&, int) { return 0; }
int CCurve::CanEditPoints(const tagHIT_TARGET*) { return 0; }
int CCurve::BeginEditPoints(POINT, tagHIT_TARGET*, int, int) { return 0; }
int CCurve::EndEditPoints(tagDRAW_CONTEXT*, tagHIT_TARGET*, int, int) { return 0; }
int CCurve::MovePoints(tagDRAW_CONTEXT*, tagHIT_TARGET*, int, int, int, int) { return 0; }
int CCurve::SetPointSelected(tagDRAW_CONTEXT*, tagHIT_TARGET*, int) { return 0; }
CCurve* CCurve::GetSelectedPoint(tagHIT_TARGET*, int) { return nullptr; }
CCurve* CCurve::EditPoints(tagHIT_TARGET*, void*) { return nullptr; }
int CCurve::SetNodeSelected(tagDRAW_CONTEXT*, CCurvePoint& point, int) { return point.bySelected; }
void CCurve::SetPointSelectDraw(tagDRAW_CONTEXT*, const tagHIT_TARGET*, int) {}
int CCurve::SetPointSelect(const tagHIT_TARGET*, int) { return 0; }

// Stand-ins for the curve's point input: no input step does anything.
void CCurve::AppendAutoPoint(int, int, int, int) {}
int CCurve::ContinueSegment(tagDRAW_CONTEXT*, int, int, DWORD, BYTE) { return 1; }
void CCurve::SetLastPoint(int, int, BYTE, BYTE, int) {}
BYTE CCurve::ChoosePointType(int, int, int) { return NODE_STRAIGHT; }
void CCurve::DropUnfinishedSegment(tagDRAW_CONTEXT*) {}
int CCurve::DeleteLastPoint(tagDRAW_CONTEXT*, int*, BYTE) { return 1; }
int CCurve::RemoveLastPoint(tagDRAW_CONTEXT*, BYTE) { return 1; }
int CCurve::FixEndType() { return 0; }
BYTE CCurve::GetEndType() { return NODE_STRAIGHT; }
void CCurve::GetInputState(int* complete, int* open) {
  if (complete) *complete = 1;
  if (open) *open = 0;
}
int CCurve::FinishSegment(tagDRAW_CONTEXT*, int, int, int) { return 0; }
int CCurve::AutoClose(tagDRAW_CONTEXT*, int, int, int) { return 0; }
int CCurve::IsLastNodeLine() { return 0; }
int CCurve::CountOpenSegmentPoints() { return 0; }
int CCurve::SnapLastPoint(POINT*) { return 0; }
int CCurve::SnapPoint45(POINT*) { return 0; }
int CCurve::ComputeTangentArcPoint(const POINT*, int, int, int, POINT*) { return 0; }
int CCurve::InsertTangentArcPoint(tagDRAW_CONTEXT*, int) { return 0; }
int CCurve::UpdateTangentArcPoint(tagDRAW_CONTEXT*, int) { return 0; }
int CCurve::SetTangentFlag(int) { return 0; }
int CCurve::GetTangentFlag() { return 0; }

}  // namespace plintor
