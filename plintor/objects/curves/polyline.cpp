// The polyline object: construction and copying, storage, the per-kind operations and the polyline tool's input.
#include "plintor/objects/curves/polyline.h"

#include "platform/io/archive.h"
#include "plintor/base/bounds.h"
#include "plintor/base/matrix.h"
#include "plintor/base/record_version.h"
#include "plintor/base/strings.h"
#include "plintor/stitch/design_stats.h"

namespace plintor {

PLAT_IMPLEMENT_SERIAL(CPolyLine, "CPolyLine", CCurve, VERSIONABLE_SCHEMA | 0)

CPolyLine::CPolyLine() { Init(); }

CPolyLine::CPolyLine(const CPolyLine* pTemplate) {
  Init();
  CopyAttributesFrom(pTemplate, FALSE);
}

CPolyLine::CPolyLine(const POINT* pPoints, int nCount) {
  Init();
  if (nCount <= 0) return;
  for (int i = 0; i < nCount; ++i) m_points.AddTail(CCurvePoint(pPoints[i], NODE_STRAIGHT, 0));
  ClearPointFlags(this);
}

void CPolyLine::Init() {
  m_head.m_nKind = OBJKIND_POLYLINE;
  m_cVertexType = POLYLINE_VERTEX_NORMAL;
}

CPolyLine* CPolyLine::Clone() const {
  auto* copy = new CPolyLine;
  copy->CopyFrom(this);
  return copy;
}

void CPolyLine::CopyFrom(const CCurve* src) {
  CCurve::CopyFrom(src);
  if (const auto* polyline = DYNAMIC_DOWNCAST(CPolyLine, src)) m_cVertexType = polyline->m_cVertexType;
}

BOOL CPolyLine::CopyAttributesFrom(const CPolyLine* pSrc, BOOL) {
  const int changed = CCurve::CopyAttributesFrom(pSrc);
  const bool vertexChanged = m_cVertexType != pSrc->m_cVertexType;
  m_cVertexType = pSrc->m_cVertexType;
  return changed || vertexChanged;
}

void CPolyLine::Serialize(CArchive& ar) {
  const int part = SerializeCurvePart(ar);
  if (ar.IsStoring()) {
    ar << INT(0) << m_cVertexType;
    return;
  }
  // The old curve layout carries no polyline block.
  if (part < 1) return;
  ReadRecordVersion(ar, u"CPolyLine", 0);
  ar >> m_cVertexType;
}

int CPolyLine::HitTestOutline(int x, int y) { return PtInPolygon(x, y); }

int CPolyLine::FindSegmentEnds(POSITION pos, POSITION& start, POSITION& end) {
  if (m_points.IsEmpty()) return FALSE;
  start = end = pos;
  POSITION next = pos;
  m_points.GetNext(next);
  POSITION prev = pos;
  m_points.GetPrev(prev);
  if (pos == m_points.GetHeadPosition()) {
    end = next ? next : pos;
  } else if (pos == m_points.GetTailPosition()) {
    start = prev ? prev : pos;
  } else {
    start = prev;
    end = next;
  }
  return TRUE;
}

// ---- per-kind operations ----

void CPolyLine::Transform(const tagMATRIX3& m, int xRef, int yRef, BOOL bSetRef) {
  TransformPointsOnly(m);
  RecalcBounds(FALSE);
  if (bSetRef)
    m_head.m_ptCenter = POINT{xRef, yRef};
  else
    TransformPointByMatrix(m_head.m_ptCenter, m);
}

void CPolyLine::ClearPointSelection(BOOL bEndEdit) {
  if (bEndEdit) m_nEditMode = 0;
  for (CCurvePoint& p : m_points) p.bySelected = 0;
}

void CPolyLine::AddStatistics(tagDESIGN_STATS* stats) const { AddStatisticsAs(stats, STATS_POLYLINE); }

CObject* CPolyLine::DoCommand(tagMODIFY_REQ* record, int queryOnly) {
  return RunCommand(
      record, queryOnly,
      [](CCurve& curve, const tagMATRIX3& m) { static_cast<CPolyLine&>(curve).Transform(m, 0, 0, FALSE); },
      [](CCurve& curve, CObject* source) {
        if (const CPolyLine* from = DYNAMIC_DOWNCAST(CPolyLine, source))
          static_cast<CPolyLine&>(curve).CopyAttributesFrom(from, TRUE);
      });
}

void* CPolyLine::WriteStitchPoints(CWorkMemPool* pool, const tagOUTPUTTAPE_PARA* target, int* blockCount,
                                   int* recordCount, int* fileCounter, int flags) {
  // Stride vertices become the stride function (mode 0), turn-around stride vertices mode 1.
  const int vertexMode = m_cVertexType == POLYLINE_VERTEX_STRIDE        ? 0
                         : m_cVertexType == POLYLINE_VERTEX_TURN_STRIDE ? 1
                                                                        : -1;
  return WriteRecords(pool, target, blockCount, recordCount, fileCounter, flags, vertexMode);
}

namespace {

// The bounds of the points themselves (every node a line node here), with the centre and optional reference.
void RecalcPointBounds(CCurve& curve, BOOL bSetRef) {
  if (curve.m_points.IsEmpty()) return;
  GetCurveListBounds(curve.m_points, nullptr, 0, curve.m_head.m_rcBound);
  SetObjectHeadCenter(&curve.m_head, bSetRef);
}

}  // namespace

void CPolyLine::RecalcBounds(BOOL bSetRef) { RecalcPointBounds(*this, bSetRef); }

void ClearPointFlags(CCurve* pCurve) {
  if (!pCurve || pCurve->m_points.IsEmpty()) return;
  for (CCurvePoint& p : pCurve->m_points) {
    p.byType = NODE_STRAIGHT;
    p.byFlags = 0;
  }
  pCurve->SetEditMode(FALSE);
  RecalcPointBounds(*pCurve, TRUE);
}

// ---- point input ----

void CPolyLine::DrawLastSegment(tagDRAW_CONTEXT* dc, BOOL bWithNode) {
  if (g_bLibraryBuild || m_points.GetCount() < 2) return;
  const POSITION last = m_points.GetTailPosition();
  POSITION before = last;
  m_points.GetPrev(before);
  if (bWithNode) DrawNodesRange(dc, last, last);
  DrawOutlineRange(dc, before, last, 0);
}

void CPolyLine::PreviewAutoClose(tagDRAW_CONTEXT* dc, BOOL bWithNode) {
  if (!m_nAutoClose || m_byClosed || m_points.GetCount() < 3) return;
  const CCurvePoint first = m_points.GetHead();
  const CCurvePoint& last = m_points.GetTail();
  if (first.x == last.x && first.y == last.y) return;
  m_points.AddTail(first);
  m_nAutoClose = 0;
  DrawLastSegment(dc, bWithNode);
  m_points.RemoveTail();
  m_nAutoClose = 1;
}

BOOL CPolyLine::DeleteLastInputPoint(tagDRAW_CONTEXT* dc, int* pArmed) {
  const INT_PTR count = m_points.GetCount();
  if (count <= 1 || (count == 2 && *pArmed)) return TRUE;
  if (!*pArmed) {
    *pArmed = 1;
    return FALSE;
  }
  POSITION fixed = m_points.GetTailPosition();
  m_points.GetPrev(fixed);
  POSITION start = nullptr;
  POSITION end = nullptr;
  if (!FindSegmentEnds(fixed, start, end)) return TRUE;
  // Drawn once more in XOR, the range and its marks disappear before the point goes.
  if (!g_bLibraryBuild) {
    DrawOutlineRange(dc, start, end, 0);
    DrawNodesRange(dc, fixed, m_points.GetTailPosition());
  }
  m_points.RemoveAt(fixed);
  DrawLastSegment(dc, TRUE);
  return FALSE;
}

void CPolyLine::DropLastPoint() {
  if (!m_points.IsEmpty()) m_points.RemoveTail();
}

}  // namespace plintor
