// The spiral's data, storage, copies, rectangle and conversion into a Bezier curve.
#include "plintor/objects/curves/spiral.h"

#include "platform/io/archive.h"
#include "plintor/base/drag_constraints.h"
#include "plintor/base/matrix.h"
#include "plintor/base/objhead.h"
#include "plintor/base/record_version.h"
#include "plintor/objects/common/object_progress.h"

namespace plintor {

PLAT_IMPLEMENT_SERIAL(CSpiral, "CSpiral", CTBezier, VERSIONABLE_SCHEMA | 0)

CSpiral::CSpiral() { InitSpiral(); }

CSpiral::CSpiral(const CSpiral* pTemplate) {
  InitSpiral();
  if (pTemplate) CopyAttributesFrom(*pTemplate);
}

CSpiral::~CSpiral() = default;

void CSpiral::InitSpiral() {
  ResetObjectHead(&m_head);
  m_head.m_nKind = OBJKIND_SPIRAL;
  InitObjectAttr(&m_attr);
  SetIdentityMatrix(m_matrix);
  m_nTurns = 4;
  m_nSpiralType = SPIRAL_EQUAL_SPACING;
  m_nGrowth = 1;
  m_nSelected = 0;
  m_nEditMode = 0;
}

// ---- storage ----

void CSpiral::Serialize(CArchive& ar) {
  SerializeCurvePart(ar);
  if (ar.IsStoring()) {
    ar << INT(0) << INT(m_nTurns) << INT(m_nSpiralType) << INT(m_nGrowth);
    ar << INT(m_ptFirst.x) << INT(m_ptFirst.y) << INT(m_ptSecond.x) << INT(m_ptSecond.y);
    SerializeMatrix3(ar, m_matrix);
  } else {
    ReadRecordVersion(ar, u"CSpiral");
    INT v[7] = {};
    for (INT& value : v) ar >> value;
    tagMATRIX3 matrix;
    SerializeMatrix3(ar, matrix);
    m_nTurns = v[0];
    m_nSpiralType = v[1];
    m_nGrowth = v[2];
    m_ptFirst = POINT{v[3], v[4]};
    m_ptSecond = POINT{v[5], v[6]};
    m_matrix = matrix;
  }
  ReportObjectSerialized(ar, m_head.m_nKind);
}

// ---- copies ----

void CSpiral::CopyFrom(const CCurve* src) {
  CopyCurve(*src);
  const CSpiral* from = DYNAMIC_DOWNCAST(CSpiral, const_cast<CCurve*>(src));
  if (!from) return;
  m_nTurns = from->m_nTurns;
  m_nSpiralType = from->m_nSpiralType;
  m_nGrowth = from->m_nGrowth;
  m_ptFirst = from->m_ptFirst;
  m_ptSecond = from->m_ptSecond;
  m_matrix = from->m_matrix;
}

int CSpiral::CopyAttributesFrom(const CSpiral& source, BOOL apply) {
  int changed = CTBezier::CopyAttributesFrom(source, apply);
  const auto take = [&changed](int& mine, int theirs) {
    if (mine == theirs) return;
    mine = theirs;
    changed = 1;
  };
  take(m_nTurns, source.m_nTurns);
  take(m_nSpiralType, source.m_nSpiralType);
  take(m_nGrowth, source.m_nGrowth);
  return changed;
}

// ---- rectangle and conversion ----

void CSpiral::SetRect(int x1, int y1, int x2, int y2, BOOL bSquare) {
  m_ptFirst = POINT{x1, y1};
  m_ptSecond = POINT{x2, y2};
  if (bSquare) ConstrainToSquare(m_ptFirst, m_ptSecond);
  Regenerate();
}

void CSpiral::SetFinalRect(int x1, int y1, int x2, int y2, BOOL bSquare) {
  SetRect(x1, y1, x2, y2, bSquare);
  RecalcBounds(TRUE);
  SetEditMode(0);
}

CTBezier* CSpiral::ConvertToBezier() const {
  CTBezier* bezier = new CTBezier;
  bezier->m_byLinkLine = m_byLinkLine;
  bezier->m_head = m_head;
  bezier->m_head.m_nKind = OBJKIND_BEZIER;
  bezier->m_attr = m_attr;
  bezier->m_byClosed = m_byClosed;
  for (const CCurvePoint& p : m_points) bezier->m_points.AddTail(p);
  bezier->m_nSelected = m_nSelected;
  bezier->m_nEditMode = m_nSelected;
  return bezier;
}

}  // namespace plintor
