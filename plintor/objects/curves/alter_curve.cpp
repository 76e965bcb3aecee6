// The opposite-edge pair's data, storage, input and pair lines.
#include "plintor/objects/curves/alter_curve.h"

#include "platform/gfx/dc.h"
#include "platform/io/archive.h"
#include "plintor/base/drawcontext.h"
#include "plintor/base/record_version.h"
#include "plintor/base/rect_tests.h"
#include "plintor/base/shape_hit.h"
#include "plintor/base/strings.h"
#include "plintor/base/sysparams.h"
#include "plintor/base/view_xform.h"
#include "plintor/objects/common/object_progress.h"

namespace plintor {

PLAT_IMPLEMENT_SERIAL(CAlterCurve, "CAlterCurve", CObject, VERSIONABLE_SCHEMA | 0)

int& PickEdgeIndex(tagHIT_TARGET& pick) { return pick.m_nExtra[0]; }
int PickEdgeIndex(const tagHIT_TARGET& pick) { return pick.m_nExtra[0]; }

CAlterCurve::CAlterCurve() {
  ResetObjectHead(&m_head);
  m_head.m_nKind = OBJKIND_ALTER_CURVE;
  InitObjectAttr(&m_attr);
}

CAlterCurve::~CAlterCurve() {
  while (!m_editRecs.IsEmpty()) delete m_editRecs.RemoveTail();
}

void CAlterCurve::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << INT(0);
  } else {
    ReadRecordVersion(ar, u"CAlterCurve");
  }
  SerializeObjectHead(ar, m_head);
  SerializeObjectAttr(ar, m_attr);
  m_FirstEdge.Serialize(ar);
  m_SecondEdge.Serialize(ar);
  ReportObjectSerialized(ar, OBJKIND_ALTER_CURVE);
}

CCurve* CAlterCurve::GetCurrentEdge() { return Edge(m_nCurEdge); }

CCurve* CAlterCurve::GetOtherEdge() { return m_nCurEdge < 0 ? nullptr : Edge(1 - m_nCurEdge); }

// ---- pair lines ----

void CAlterCurve::DrawPairLine(tagDRAW_CONTEXT* dc, POSITION first, POSITION second) {
  if (!dc || !dc->m_pDrawDC || g_bLibraryBuild || m_FirstEdge.m_points.IsEmpty() || m_SecondEdge.m_points.IsEmpty() ||
      !first || !second)
    return;
  const CCurvePoint& a = m_FirstEdge.m_points.GetAt(first);
  const CCurvePoint& b = m_SecondEdge.m_points.GetAt(second);
  // Control points face no line.
  if (a.byType > NODE_ARC || b.byType > NODE_ARC) return;
  const POINT pa = MapPointToDevice(a.x, a.y, dc->m_xform);
  const POINT pb = MapPointToDevice(b.x, b.y, dc->m_xform);
  if (pa.x == pb.x && pa.y == pb.y) return;
  CDC& out = *dc->m_pDrawDC;
  const int rop = out.SetROP2(R2_NOT);
  out.MoveTo(pa);
  out.LineTo(pb);
  out.SetROP2(rop);
}

void CAlterCurve::DrawPairLinesWhere(tagDRAW_CONTEXT* dc, bool selectedOnly) {
  ForEachPair([&](POSITION a, POSITION b) {
    if (selectedOnly && !m_FirstEdge.m_points.GetAt(a).bySelected && !m_SecondEdge.m_points.GetAt(b).bySelected)
      return;
    DrawPairLine(dc, a, b);
  });
}

void CAlterCurve::DrawPairLines(tagDRAW_CONTEXT* dc) { DrawPairLinesWhere(dc, false); }

void CAlterCurve::DrawSelectedPairLines(tagDRAW_CONTEXT* dc) { DrawPairLinesWhere(dc, true); }

void CAlterCurve::DrawLastPairLine(tagDRAW_CONTEXT* dc) {
  const INT_PTR a = m_FirstEdge.m_points.GetCount();
  const INT_PTR b = m_SecondEdge.m_points.GetCount();
  if (a == 0 || b == 0) return;
  // A longer first edge is joined at its point facing the second edge's last; a longer second edge at its last.
  const POSITION first = a > b ? m_FirstEdge.m_points.FindIndex(b - 1) : m_FirstEdge.m_points.GetTailPosition();
  const POSITION second = m_SecondEdge.m_points.GetTailPosition();
  DrawPairLine(dc, first, second);
}

// ---- input ----

int CAlterCurve::StepBack(tagDRAW_CONTEXT* dc, int* pending, BYTE type) {
  if (!HasCurrentEdge()) return 0;
  if (m_FirstEdge.m_points.GetCount() <= 1 && m_SecondEdge.m_points.GetCount() <= 1) return 1;
  if (pending && *pending) {
    CCurve* edge = GetCurrentEdge();
    if (!edge || edge->m_points.IsEmpty()) return 1;
    const CCurvePoint last = edge->m_points.GetTail();
    DrawLastPairLine(dc);
    if (edge->RemoveLastPoint(dc, type) == 1) return 1;
    SwitchEdge();
    if (GetCurrentEdge()->ContinueSegment(dc, last.x, last.y, 0, last.byType) == 0) {
      if (m_nCurEdge == 1) DrawLastPairLine(dc);
      return 0;
    }
    return 1;
  }
  SwitchEdge();
  CCurve* edge = GetCurrentEdge();
  if (edge->m_points.IsEmpty()) return 1;
  POSITION start = nullptr;
  POSITION end = nullptr;
  if (!edge->FindSegmentEnds(edge->m_points.GetTailPosition(), start, end)) return 1;
  const BYTE endType = edge->GetEndType();
  if (edge->IsLastNodeLine() && (endType == NODE_QUADRATIC || endType == NODE_CUBIC))
    edge->DrawControlPolygon(dc, start, end);
  if (pending) *pending = 1;
  return 0;
}

void CAlterCurve::DrawInputControlPolygon(tagDRAW_CONTEXT* dc) {
  CCurve* edge = GetCurrentEdge();
  if (!edge || edge->m_points.IsEmpty()) return;
  POSITION start = nullptr;
  POSITION end = nullptr;
  if (!edge->FindSegmentEnds(edge->m_points.GetTailPosition(), start, end)) return;
  const BYTE endType = edge->GetEndType();
  if (edge->IsLastNodeLine() && (endType == NODE_QUADRATIC || endType == NODE_CUBIC))
    edge->DrawControlPolygon(dc, start, end);
}

void CAlterCurve::EraseEdge(tagDRAW_CONTEXT* dc, CCurve& edge) {
  if (!dc || g_bLibraryBuild) return;
  edge.DrawOutline(dc, 0);
  edge.DrawNodes(dc);
}

void CAlterCurve::TrimEdge(tagDRAW_CONTEXT* dc, CCurve& edge, INT_PTR count) {
  EraseEdge(dc, edge);
  while (edge.m_points.GetCount() > count) edge.m_points.RemoveTail();
  if (dc && !g_bLibraryBuild) edge.DrawNodes(dc);
  edge.NormaliseNodes(nullptr, nullptr);
  if (dc && !g_bLibraryBuild) edge.DrawOutline(dc, 0);
}

void CAlterCurve::FinishInput(tagDRAW_CONTEXT* dc, CWorkBuffer* owner) {
  if (dc) DrawPairLines(dc);
  m_FirstEdge.NormaliseNodes(dc, owner);
  m_SecondEdge.NormaliseNodes(dc, owner);
  const INT_PTR a = m_FirstEdge.m_points.GetCount();
  const INT_PTR b = m_SecondEdge.m_points.GetCount();
  if (a < b)
    TrimEdge(dc, m_SecondEdge, a);
  else if (b < a)
    TrimEdge(dc, m_FirstEdge, b);
  if (m_FirstEdge.m_points.GetCount() != m_SecondEdge.m_points.GetCount() || m_FirstEdge.m_points.IsEmpty() ||
      m_SecondEdge.m_points.IsEmpty()) {
    EraseEdge(dc, m_FirstEdge);
    EraseEdge(dc, m_SecondEdge);
    m_FirstEdge.m_points.RemoveAll();
    m_SecondEdge.m_points.RemoveAll();
    m_FirstEdge.InvalidateBounds(1);
    m_SecondEdge.InvalidateBounds(1);
    SetRectEmpty(&m_head.m_rcBound);
  } else if (dc) {
    DrawPairLines(dc);
  }
  if (HasCurrentEdge()) m_nCurEdge = 1;
  SetEditMode(0);
  RecalcBounds(1);
}

}  // namespace plintor
