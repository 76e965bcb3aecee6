// The edge backgrounds: the single edge runs out along the inner quarter line and back along rail A at the inset;
// the double edge is a loop at the inset along both rails, with pointed turns at the column's ends.
#include <algorithm>

#include "plintor/geometry/column/background_kit.h"

namespace plintor {

void CRegionKernel::BuildSingleEdgeBackground(tagCOLUMN_ROUTE& plan, const tagKERNEL_RUN_PARA& background) {
  if (!BeginBackground(*this, plan)) return;
  const int n = plan.nRungs;
  BackgroundBuilder b(*this, plan, background);
  const ColumnShape& s = b.Shape();
  const double inset = b.Inset();
  const tagPOINT e1 = s.End(0.25);
  const tagPOINT e2 = s.EndInsetA(inset);
  const tagPOINT s2 = s.StartInsetA(inset);

  b.StartLead(0.25, 0.25, s.Start(0.25), BackgroundBuilder::RungMove::kOnWhenForward);
  b.InnerRun(0.25, e1);
  {
    TopLine run = b.Line();
    run.Add(e2);
    if (n > 2) run.AddInsets(n - 2, 1, inset, 0);
    run.Add(s2);
    b.Stitch(run);
  }
  b.Finish(b.NearDist() > PointDistance(s2, plan.ptEntry));
}

void CRegionKernel::BuildDoubleEdgeBackground(tagCOLUMN_ROUTE& plan, const tagKERNEL_RUN_PARA& background) {
  if (!BeginBackground(*this, plan)) return;
  const int n = plan.nRungs;
  BackgroundBuilder b(*this, plan, background);
  const ColumnShape& s = b.Shape();
  const double inset = b.Inset();
  const tagPOINT s1 = Lerp(s.SA(0.5), s.SB(0.5), 0.25);
  const tagPOINT sia = s.StartInsetA(inset), sib = s.StartInsetB(inset);
  const tagPOINT eia = s.EndInsetA(inset), eib = s.EndInsetB(inset);
  const double startApex = TurnApexAngle(0), endApex = TurnApexAngle(1);

  // Run 1 back toward the start along the quarter line; the loop then goes out along A and back along B.
  const auto runToStart = [&] {
    TopLine run = b.Line();
    run.Add(b.F());
    if (b.H() > 1) run.AddFractions(b.H() - 1, 1, 0.25);
    run.Add(s1);
    b.Stitch(run);
  };
  const auto loop = [&] {
    {
      TopLine run = b.Line();
      run.Add(sia);
      if (n > 2) run.AddInsets(1, n - 2, inset, 0);
      run.Add(eia);
      b.Stitch(run);
    }
    b.Append(TurnApexPoint(eia, eib, endApex));
    TopLine run = b.Line();
    run.Add(eib);
    if (n > 2) run.AddInsets(n - 2, 1, inset, 1);
    run.Add(sib);
    b.Stitch(run);
  };

  if (plan.bSplit) {
    b.StartLead(0.25, 0.25, s1, BackgroundBuilder::RungMove::kBackWhenBackward);
    runToStart();
    const bool closeStart = b.NearDist() > PointDistance(s1, sia);
    if (closeStart) b.Append(TurnApexPoint(sia, sib, startApex));
    const int w = b.Lead().Count();
    loop();
    // Run 1 ended next to the loop's start: the loop is travelled the other way round, ending at the start apex.
    tagPOINT end = sib;
    const int count = b.Lead().Count();
    if (closeStart && w > 0 && w < count) {
      std::reverse(b.Lead().Points() + w - 1, b.Lead().Points() + count);
      end = sia;
    }
    b.Finish(b.NearDist() < PointDistance(end, s.B(0)));
    return;
  }

  if (m_capPara.nStartKind == 1) {
    b.StartLead(0.25, 0.25, s1, BackgroundBuilder::RungMove::kBackWhenBackward);
    runToStart();
    if (b.NearDist() > PointDistance(s1, sia)) b.Append(Lerp(b.P1(), b.P2(), 0.25));
  } else {
    b.StartPlainLead();
    if (b.NearDist() >= PointDistance(sia, s.A(0))) {
      const tagPOINT mid = Midpoint(s.A(0), s.B(0));
      b.Append(mid);
      b.Append(TurnApexPoint(sia, mid, startApex));
    }
  }
  loop();
  b.Finish(b.NearDist() < PointDistance(sib, s.B(0)));
}

}  // namespace plintor
