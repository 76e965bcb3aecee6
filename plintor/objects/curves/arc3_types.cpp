// Finishing an arc after input, and the one-shot arc types: the arc sampled at even steps and rebuilt as an
// S-line, a wave line, or (on a two-point arc) a single arch.
#include <cmath>

#include "plintor/base/angles.h"
#include "plintor/base/arcs.h"
#include "plintor/base/distances.h"
#include "plintor/base/geom.h"
#include "plintor/base/units.h"
#include "plintor/objects/curves/arc3.h"
#include "plintor/stitch/objects/run.h"

namespace plintor {

namespace {

constexpr double kMinLength = 0.1;

void ClampPara(tagARC_LINE_PARA& para, double maxRatio) {
  if (para.dLength < kMinLength) para.dLength = kMinLength;
  if (para.dRatio < 0) para.dRatio = 0;
  if (para.dRatio > maxRatio) para.dRatio = maxRatio;
}

double Distance(const CCurvePoint& a, const CCurvePoint& b) { return IntPointDistanceXY(a.x, a.y, b.x, b.y); }

POINT MovedAtAngle(POINT q, double w, double a) {
  return POINT{RoundToInt(q.x + w * std::cos(a)), RoundToInt(q.y - w * std::sin(a))};
}

}  // namespace

void CArc3::FinishArc() {
  if (m_points.IsEmpty()) return;
  const INT_PTR count = m_points.GetCount();
  // An even count means a pending middle point only when the last piece is not a finished arc already: a chain
  // with straight pieces (a divided piece, a join) may be even and complete, and turning its last end point into
  // a middle point would leave two middle points in a row.
  if (count > 2 && count % 2 == 0 && !IsLastNodeLine()) {
    const CCurvePoint last = m_points.GetTail();
    m_points.GetTail().byType = NODE_ARC;
    m_points.AddTail(CCurvePoint(last.x, last.y, last.byType, last.byFlags));
  }
  ClearTangentFlag();
  switch (m_nArcType) {
    case ARC_S_LINE: ApplySLine(); break;
    case ARC_WAVE: ApplyWave(); break;
    case ARC_ARCH: ApplyArch(); break;
    default: break;
  }
  m_nArcType = ARC_PLAIN;
  SetEditMode(0);
  RecalcBounds(1);
}

void CArc3::ApplySLine() {
  ClampPara(m_SLinePara, 0.25);
  CCurvePointList samples(10);
  SampleArc(samples, m_SLinePara.dLength);
  if (samples.GetCount() < 2) return;
  const int forward = m_SLinePara.nForward;
  m_points.RemoveAll();
  POSITION pos = samples.GetHeadPosition();
  CCurvePoint d = samples.GetNext(pos);
  m_points.AddTail(CCurvePoint(d.x, d.y, NODE_STRAIGHT, 0));
  while (pos) {
    const CCurvePoint e = samples.GetNext(pos);
    const double a = VectorAngleInMode(e.x - d.x, e.y - d.y, 2);
    const double a1 = forward ? a + g_Pi / 2 : a - g_Pi / 2;
    const double a2 = forward ? a - g_Pi / 2 : a + g_Pi / 2;
    const double w = Distance(d, e) * m_SLinePara.dRatio;
    m_points.AddTail(CCurvePoint(MovedAtAngle(InterpolatePoint(d.x, d.y, e.x, e.y, 0.25), w, a1), NODE_ARC, 0));
    m_points.AddTail(CCurvePoint(InterpolatePoint(d.x, d.y, e.x, e.y, 0.5), NODE_STRAIGHT, 0));
    m_points.AddTail(CCurvePoint(MovedAtAngle(InterpolatePoint(d.x, d.y, e.x, e.y, 0.75), w, a2), NODE_ARC, 0));
    m_points.AddTail(CCurvePoint(e.x, e.y, NODE_STRAIGHT, 0));
    d = e;
  }
}

void CArc3::ApplyWave() {
  ClampPara(m_WavePara, 0.5);
  CCurvePointList samples(10);
  SampleArc(samples, m_WavePara.dLength);
  if (samples.GetCount() < 2) return;
  m_points.RemoveAll();
  POSITION pos = samples.GetHeadPosition();
  CCurvePoint d = samples.GetNext(pos);
  m_points.AddTail(CCurvePoint(d.x, d.y, NODE_STRAIGHT, 0));
  while (pos) {
    const CCurvePoint e = samples.GetNext(pos);
    const POINT apex = SegmentBulgePoint(d.x, d.y, e.x, e.y, Distance(d, e) * m_WavePara.dRatio, m_WavePara.nForward);
    m_points.AddTail(CCurvePoint(apex, NODE_ARC, 0));
    m_points.AddTail(CCurvePoint(e.x, e.y, NODE_STRAIGHT, 0));
    d = e;
  }
}

void CArc3::ApplyArch() {
  ClampPara(m_ArchPara, 0.5);
  if (m_points.GetCount() != 2) return;
  CCurvePoint& first = m_points.GetHead();
  CCurvePoint& last = m_points.GetTail();
  first.byType = NODE_STRAIGHT;
  last.byType = NODE_STRAIGHT;
  const POINT apex =
      SegmentBulgePoint(first.x, first.y, last.x, last.y, Distance(first, last) * m_ArchPara.dRatio, m_ArchPara.nForward);
  m_points.InsertAfter(m_points.GetHeadPosition(), CCurvePoint(apex, NODE_ARC, 0));
}

void CArc3::SampleArc(CCurvePointList& out, double step) {
  out.RemoveAll();
  if (m_points.GetCount() < 2) return;
  auto* curve = new CCurve;
  curve->m_pWorkOwner = m_pWorkOwner;
  for (const CCurvePoint& p : m_points) curve->m_points.AddTail(CCurvePoint(p.x, p.y, p.byType, p.byFlags));
  curve->NormaliseNodes(nullptr, nullptr);

  CRun run;
  run.AddOutline(curve, 1);
  run.m_RunPara.dStep = step;
  run.m_RunPara.dMaxStep = 2 * step;
  run.m_RunPara.dMinStep = 0.1;
  if (!run.GenerateStitches(nullptr)) return;

  for (const CNeedleStitch* needle : run.m_stitch.m_listNeedle) {
    for (const CStitchPos& pos : needle->m_listPos) {
      if (pos.IsFlag3() || !pos.IsPlainStitch()) continue;
      out.AddTail(CCurvePoint(pos.x, pos.y, NODE_STRAIGHT, 0));
    }
  }
  if (out.GetCount() < 2) {
    out.RemoveAll();
    return;
  }
  const CCurvePoint first = out.GetHead();
  POSITION pos = out.GetHeadPosition();
  out.GetNext(pos);
  while (pos) {
    const POSITION here = pos;
    const CCurvePoint& p = out.GetNext(pos);
    if (p.x == first.x && p.y == first.y) out.RemoveAt(here);
  }
  if (out.GetCount() < 2) out.RemoveAll();
}

}  // namespace plintor
