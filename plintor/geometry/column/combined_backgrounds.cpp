// The combined and mesh backgrounds: an inner run, the double-edge loop at the inset and one or two zigzag fills
// at a deeper inset D, so that the fills keep clear of the edge runs. The mesh crosses two slanted fills.
#include <algorithm>

#include "plintor/geometry/column/background_kit.h"

namespace plintor {

namespace {

// D: an eighth of the last rung, at most twice the near distance, beyond the edge runs' inset.
double DeepInset(const BackgroundBuilder& b) {
  const ColumnShape& s = b.Shape();
  const int n = s.N();
  return std::min(CRegionKernel::PointDistance(s.A(n - 1), s.B(n - 1)) / 8, 2 * b.NearDist()) + b.Inset();
}

// Back along rail B's inset line, the pointed turn at the start, out along rail A's.
void EdgeLoopFromEnd(CRegionKernel& k, BackgroundBuilder& b) {
  const ColumnShape& s = b.Shape();
  const int n = s.N();
  const double inset = b.Inset();
  const tagPOINT sia = s.StartInsetA(inset), sib = s.StartInsetB(inset);
  {
    TopLine run = b.Line();
    run.Add(s.EndInsetB(inset));
    if (n > 2) run.AddInsets(n - 2, 1, inset, 1);
    run.Add(sib);
    b.Stitch(run);
  }
  b.Append(CRegionKernel::TurnApexPoint(sia, sib, k.TurnApexAngle(0)));
  TopLine run = b.Line();
  run.Add(sia);
  if (n > 2) run.AddInsets(1, n - 2, inset, 0);
  run.Add(s.EndInsetA(inset));
  b.Stitch(run);
}

}  // namespace

void CRegionKernel::BuildZigzagDoubleEdgeBackground(tagCOLUMN_ROUTE& plan, const tagKERNEL_RUN_PARA& background) {
  if (!BeginBackground(*this, plan)) return;
  const int n = plan.nRungs;
  BackgroundBuilder b(*this, plan, background);
  const ColumnShape& s = b.Shape();
  const double deep = DeepInset(b);
  const tagPOINT dbs = ColumnShape::Inset(s.B(0), s.A(0), deep);

  b.StartLead(0.75, 0.25, s.Start(0.75), BackgroundBuilder::RungMove::kOnWhenForward);
  b.InnerRun(0.75, s.End(0.75));
  EdgeLoopFromEnd(*this, b);
  b.UprightFill(deep, ColumnShape::Inset(s.B(n - 1), s.A(n - 1), deep), dbs,
                ColumnShape::Inset(s.A(n - 1), s.B(n - 1), deep), ColumnShape::Inset(s.A(0), s.B(0), deep));
  b.Finish(b.NearDist() < PointDistance(dbs, s.B(0)));
}

void CRegionKernel::BuildCrossDoubleEdgeBackground(tagCOLUMN_ROUTE& plan, const tagKERNEL_RUN_PARA& background) {
  if (!BeginBackground(*this, plan)) return;
  BackgroundBuilder b(*this, plan, background);
  const ColumnShape& s = b.Shape();
  const double deep = DeepInset(b);
  const tagPOINT sm = s.Start(0.5);

  b.StartLead(0.75, 0.25, s.Start(0.25), BackgroundBuilder::RungMove::kOnWhenForward);
  // A travelling tie-in arrives on the three-quarter line and needs no turn at the end.
  const double t = b.Travelled() ? 0.75 : 0.25;
  const tagPOINT runEnd = s.End(t);
  b.InnerRun(t, runEnd);
  if (!b.Travelled()) b.Append(TurnApexPoint(runEnd, s.EndInsetB(deep), TurnApexAngle(1)));
  EdgeLoopFromEnd(*this, b);
  b.Append(s.End(0.5));
  b.SlantedFill(deep, false);
  b.Append(sm);
  b.Finish(b.NearDist() > PointDistance(sm, s.A(0)));
}

void CRegionKernel::BuildMeshBackground(tagCOLUMN_ROUTE& plan, const tagKERNEL_RUN_PARA& background) {
  if (!BeginBackground(*this, plan)) return;
  const int n = plan.nRungs;
  BackgroundBuilder b(*this, plan, background);
  const ColumnShape& s = b.Shape();
  const double deep = DeepInset(b);
  const tagPOINT s3 = s.Start(0.75), e3 = s.End(0.75), em = s.End(0.5);

  b.StartLead(0.75, 0.25, s3, BackgroundBuilder::RungMove::kOnWhenForward);
  b.InnerRun(0.75, e3);
  b.Append(em);
  b.SlantedFill(deep, false);
  b.Append(s.Start(0.5));
  b.SlantedFill(b.Inset(), true);
  b.Append(em);
  {
    TopLine run = b.Line();
    run.Add(e3);
    if (n - 2 > 0) run.AddFractions(n - 2, 1, 0.75);
    run.Add(s3);
    b.Stitch(run);
  }
  b.Finish(b.NearDist() > PointDistance(s3, s.A(0)));
}

}  // namespace plintor
