// The polygon's data, storage, copies, parameter setters and the operations the kind dispatchers call.
#include "plintor/objects/curves/polygon.h"

#include "platform/io/archive.h"
#include "plintor/base/matrix.h"
#include "plintor/base/objhead.h"
#include "plintor/base/record_version.h"
#include "plintor/stitch/design_stats.h"

namespace plintor {

PLAT_IMPLEMENT_SERIAL(CPolygon, "CPolygon", CCurve, VERSIONABLE_SCHEMA | 0)

CPolygon::CPolygon() { Init(); }

CPolygon::CPolygon(const CPolygon* pTemplate) {
  Init();
  if (pTemplate) CopyAttributesFrom(pTemplate, FALSE);
}

CPolygon::~CPolygon() = default;

void CPolygon::Init() {
  ResetObjectHead(&m_head);
  m_head.m_nKind = OBJKIND_POLYGON;
  InitObjectAttr(&m_attr);
  m_nSides = 5;
  m_nStarMode = POLYGON_MODE_PLAIN;
  m_nSharpness = 0;
  m_nInnerPoints = 1;
  m_ptPlacedCentre = POINT{0, 0};
  m_dInnerAngle = 0.0;
  m_dInnerRatio = 1.0;
  m_dOuterAngle = 0.0;
  m_dOuterRatio = 1.0;
  m_ptCentre = POINT{0, 0};
  m_nRadius = 0;
  SetIdentityMatrix(m_matrix);
  m_nSelected = 0;
  m_nEditMode = 0;
  m_byClosed = 1;
}

// ---- storage ----

namespace {

void SerializePoint(CArchive& ar, POINT& p) {
  if (ar.IsStoring()) {
    ar << INT(p.x) << INT(p.y);
    return;
  }
  INT x = 0, y = 0;
  ar >> x >> y;
  p = POINT{x, y};
}

void SerializeInt(CArchive& ar, int& value) {
  if (ar.IsStoring()) {
    ar << INT(value);
    return;
  }
  INT v = 0;
  ar >> v;
  value = v;
}

}  // namespace

void CPolygon::Serialize(CArchive& ar) {
  // The polygon block follows whichever layout the curve part had.
  SerializeCurvePart(ar);
  if (ar.IsStoring())
    ar << INT(0);
  else
    ReadRecordVersion(ar, u"CPolygon");
  SerializeInt(ar, m_nSides);
  SerializeInt(ar, m_nStarMode);
  SerializeInt(ar, m_nSharpness);
  SerializeInt(ar, m_nInnerPoints);
  SerializePoint(ar, m_ptPlacedCentre);
  if (ar.IsStoring())
    ar << m_dInnerAngle << m_dInnerRatio << m_dOuterAngle << m_dOuterRatio;
  else
    ar >> m_dInnerAngle >> m_dInnerRatio >> m_dOuterAngle >> m_dOuterRatio;
  SerializePoint(ar, m_ptCentre);
  SerializeInt(ar, m_nRadius);
  SerializeMatrix3(ar, m_matrix);
}

// ---- copies ----

void CPolygon::CopyFrom(const CCurve* src) {
  CCurve::CopyFrom(src);
  const CPolygon* from = DYNAMIC_DOWNCAST(CPolygon, const_cast<CCurve*>(src));
  if (!from) return;
  m_nSides = from->m_nSides;
  m_nStarMode = from->m_nStarMode;
  m_nSharpness = from->m_nSharpness;
  m_nInnerPoints = from->m_nInnerPoints;
  m_ptPlacedCentre = from->m_ptPlacedCentre;
  m_dInnerAngle = from->m_dInnerAngle;
  m_dInnerRatio = from->m_dInnerRatio;
  m_dOuterAngle = from->m_dOuterAngle;
  m_dOuterRatio = from->m_dOuterRatio;
  m_ptCentre = from->m_ptCentre;
  m_nRadius = from->m_nRadius;
  m_matrix = from->m_matrix;
}

CPolygon* CPolygon::Clone() const {
  CPolygon* copy = new CPolygon;
  copy->CopyFrom(this);
  return copy;
}

BOOL CPolygon::CopyAttributesFrom(const CPolygon* pSrc, BOOL bApply) {
  if (!pSrc) return FALSE;
  BOOL changed = CCurve::CopyAttributesFrom(pSrc) ? TRUE : FALSE;
  if (bApply) {
    if (m_nSides != pSrc->m_nSides) {
      SetSides(pSrc->m_nSides);
      changed = TRUE;
    }
    if (m_nStarMode != pSrc->m_nStarMode) {
      ToggleStarMode();
      changed = TRUE;
    }
    if (m_nSharpness != pSrc->m_nSharpness) {
      SetSharpness(pSrc->m_nSharpness);
      changed = TRUE;
    }
    return changed;
  }
  if (m_nSides != pSrc->m_nSides || m_nSharpness != pSrc->m_nSharpness || m_nStarMode != pSrc->m_nStarMode)
    changed = TRUE;
  m_nSides = pSrc->m_nSides;
  m_nSharpness = pSrc->m_nSharpness;
  m_nStarMode = pSrc->m_nStarMode;
  return changed;
}

// ---- parameter setters ----

RECT* CPolygon::RegenerateInPlace() {
  tagMATRIX3 identity;
  SetIdentityMatrix(identity);
  Transform(identity, m_head.m_ptCenter.x, m_head.m_ptCenter.y, FALSE);
  return &m_head.m_rcBound;
}

RECT* CPolygon::SetSides(int n) {
  m_points.RemoveAll();
  m_nSides = n > 2 ? n : 3;
  return RegenerateInPlace();
}

RECT* CPolygon::ToggleStarMode() {
  if (m_nStarMode == POLYGON_MODE_PLAIN)
    m_nStarMode = POLYGON_MODE_STAR;
  else if (m_nStarMode == POLYGON_MODE_STAR)
    m_nStarMode = POLYGON_MODE_PLAIN;
  if (IsStar() && m_nSharpness <= 0) m_nSharpness = 1;
  return RegenerateInPlace();
}

RECT* CPolygon::SetSharpness(int k) {
  if (!IsStar()) return &m_head.m_rcBound;
  m_nSharpness = k;
  return RegenerateInPlace();
}

namespace {

// Erases the outline, runs the change and draws the outline again (XOR).
template <class Change>
RECT* RedrawAround(CPolygon& polygon, tagDRAW_CONTEXT* dc, Change change) {
  polygon.CCurve::DrawOutline(dc, 0);
  RECT* bounds = change();
  polygon.CCurve::DrawOutline(dc, 0);
  return bounds;
}

}  // namespace

RECT* CPolygon::SetSides(tagDRAW_CONTEXT* dc, int n) {
  return RedrawAround(*this, dc, [&] { return SetSides(n); });
}

RECT* CPolygon::ToggleStarMode(tagDRAW_CONTEXT* dc) {
  return RedrawAround(*this, dc, [&] { return ToggleStarMode(); });
}

RECT* CPolygon::SetSharpness(tagDRAW_CONTEXT* dc, int k) {
  return RedrawAround(*this, dc, [&] { return SetSharpness(k); });
}

// ---- per-kind operations ----

void CPolygon::Move(int dx, int dy) {
  if (m_points.IsEmpty()) return;
  m_matrix.m[2][0] += dx;
  m_matrix.m[2][1] += dy;
  for (CCurvePoint& p : m_points) p.Offset(dx, dy);
  m_ptPlacedCentre.x += dx;
  m_ptPlacedCentre.y += dy;
  OffsetObjectHead(&m_head, dx, dy);
}

int CPolygon::DeleteSelectedPoints(tagDRAW_CONTEXT* dc, CObject*) {
  if (!HasSelectedPoints()) return 0;
  DrawNodes(dc);
  DrawOutline(dc, 0);
  return 1;
}

void CPolygon::AddStatistics(tagDESIGN_STATS* stats) const { AddStatisticsAs(stats, STATS_POLYGON); }

int CPolygon::GetEdgeCurves(CCurve**, CCurve**) const { return 0; }

CObject* CPolygon::DoCommand(tagMODIFY_REQ* record, int queryOnly) {
  return RunCommand(
      record, queryOnly,
      [](CCurve& curve, const tagMATRIX3& m) { static_cast<CPolygon&>(curve).Transform(m, 0, 0, FALSE); },
      [](CCurve& curve, CObject* source) {
        if (const CPolygon* from = DYNAMIC_DOWNCAST(CPolygon, source))
          static_cast<CPolygon&>(curve).CopyAttributesFrom(from, TRUE);
      });
}

}  // namespace plintor
