#include "plintor/objects/shapes/rectangle.h"

#include "platform/io/archive.h"
#include "plintor/base/record_version.h"
#include "plintor/objects/common/object_progress.h"
#include "plintor/stitch/design_stats.h"

namespace plintor {

PLAT_IMPLEMENT_SERIAL(CRectangle, "CRectangle", CRectShape, VERSIONABLE_SCHEMA | 0)

namespace {
constexpr int kRectangleKind = 6;
constexpr int kCurrentVersion = 1;
}  // namespace

CRectangle::CRectangle() : CRectShape(kRectangleKind) {}

CRectangle::CRectangle(const CRectangle* pTemplate) : CRectShape(kRectangleKind) {
  if (pTemplate) CopyAttributesFrom(pTemplate, 0);
}

CRectangle::CRectangle(int left, int top, int right, int bottom) : CRectShape(kRectangleKind) {
  InitFromRect(left, top, right, bottom);
}

CRectangle::CRectangle(int left, int top, int right, int bottom, const tagOBJ_ATTR& attr)
    : CRectShape(kRectangleKind) {
  m_attr = attr;
  InitFromRect(left, top, right, bottom);
}

void CRectangle::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << INT(kCurrentVersion);
    SerializeObjectHead(ar, m_head);
    SerializeObjectAttr(ar, m_attr);
    ar << m_rcBase.left << m_rcBase.top << m_rcBase.right << m_rcBase.bottom << INT(m_nRounding);
    SerializeMatrix3(ar, m_matrix);
    ar << m_byLinkLine;
  } else {
    // Reading on past an unknown version would take this and every later object from the wrong bytes.
    const int version = ReadRecordVersion(ar, u"CRectangle", kCurrentVersion);
    SerializeObjectHead(ar, m_head);
    SerializeObjectAttr(ar, m_attr);
    INT rounding = 0;
    ar >> m_rcBase.left >> m_rcBase.top >> m_rcBase.right >> m_rcBase.bottom >> rounding;
    m_nRounding = rounding;
    SerializeMatrix3(ar, m_matrix);
    if (version >= 1) ar >> m_byLinkLine;
    RecalcHandles();
  }
  ReportObjectSerialized(ar, m_head.m_nKind);
}

void CRectangle::CopyFrom(const CObject* source) {
  if (const CRectangle* src = DYNAMIC_DOWNCAST(CRectangle, source)) CopyShapeFrom(*src);
}

CRectangle* CRectangle::Clone() const {
  auto* copy = new CRectangle;
  copy->CopyFrom(this);
  return copy;
}

void CRectangle::AddStatistics(tagDESIGN_STATS* stats) const { AddStatisticsAs(stats, STATS_RECTANGLE); }

}  // namespace plintor
