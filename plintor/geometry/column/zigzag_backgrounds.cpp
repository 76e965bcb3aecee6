// The zigzag and cross backgrounds: a run along an inner line to the column's far end, then a zigzag between the
// two inset edge lines, upright for the zigzag and slanted across the column for the cross.
#include "plintor/geometry/column/background_kit.h"

namespace plintor {

void CRegionKernel::BuildZigzagBackground(tagCOLUMN_ROUTE& plan, const tagKERNEL_RUN_PARA& background) {
  if (!BeginBackground(*this, plan)) return;
  BackgroundBuilder b(*this, plan, background);
  const ColumnShape& s = b.Shape();
  const double inset = b.Inset();
  const tagPOINT sib = s.StartInsetB(inset);

  b.StartLead(0.25, 0.25, s.Start(0.25), BackgroundBuilder::RungMove::kOnWhenForward);
  b.InnerRun(0.25, s.End(0.25));
  b.UprightFill(inset, s.EndInsetB(inset), sib, s.EndInsetA(inset), s.StartInsetA(inset));
  b.Finish(b.NearDist() < PointDistance(sib, s.B(0)));
}

void CRegionKernel::BuildCrossBackground(tagCOLUMN_ROUTE& plan, const tagKERNEL_RUN_PARA& background) {
  if (!BeginBackground(*this, plan)) return;
  BackgroundBuilder b(*this, plan, background);
  const ColumnShape& s = b.Shape();
  const tagPOINT sm = s.Start(0.5);

  b.StartLead(0.25, 0.75, s.Start(0.75), BackgroundBuilder::RungMove::kOnWhenForward);
  // A travelling tie-in arrives on the quarter line and ends the run there.
  const double t = b.Travelled() ? 0.25 : 0.75;
  b.InnerRun(t, s.End(t));
  b.Append(s.End(0.5));
  b.SlantedFill(b.Inset(), false);
  b.Append(b.Travelled() && !b.Split() ? Lerp(b.P1(), b.P2(), 0.25) : sm);
  b.Finish(b.NearDist() < PointDistance(sm, s.B(0)));
}

}  // namespace plintor
