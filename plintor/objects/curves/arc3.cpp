// The arc's data, storage, copies and input: point types by position, segment ends by arc structure and the
// tangent continuation of a chain of arcs.
#include "plintor/objects/curves/arc3.h"

#include "platform/io/archive.h"
#include "plintor/base/bounds.h"
#include "plintor/base/matrix.h"
#include "plintor/base/record_version.h"
#include "plintor/base/rect_tests.h"
#include "plintor/stitch/design_stats.h"

namespace plintor {

PLAT_IMPLEMENT_SERIAL(CArc3, "CArc3", CCurve, VERSIONABLE_SCHEMA | 0)

CArc3::CArc3() { InitArcDefaults(); }

CArc3::CArc3(const CArc3& style) : CCurve() {
  InitArcDefaults();
  CopyAttributesFrom(&style);
}

CArc3::~CArc3() = default;

void CArc3::InitArcDefaults() {
  m_head.m_nKind = OBJKIND_ARC;
  m_nArcType = ARC_PLAIN;
  m_SLinePara = tagARC_LINE_PARA{10.0, 0.2, 1};
  m_WavePara = tagARC_LINE_PARA{5.0, 0.33, 1};
  m_ArchPara = tagARC_LINE_PARA{10.0, 0.33, 1};
}

// ---- storage ----

namespace {

void SerializeLinePara(CArchive& ar, tagARC_LINE_PARA& para) {
  if (ar.IsStoring()) {
    ar << para.dLength << para.dRatio << INT(para.nForward);
    return;
  }
  INT forward = 0;
  ar >> para.dLength >> para.dRatio >> forward;
  para.nForward = forward;
}

}  // namespace

void CArc3::Serialize(CArchive& ar) {
  // A curve part of the old layout carries no arc block.
  if (!SerializeCurvePart(ar)) return;
  if (ar.IsStoring()) {
    ar << INT(0) << INT(m_nArcType);
  } else {
    ReadRecordVersion(ar, u"CArc3");
    INT type = 0;
    ar >> type;
    m_nArcType = type;
  }
  SerializeLinePara(ar, m_SLinePara);
  SerializeLinePara(ar, m_WavePara);
  SerializeLinePara(ar, m_ArchPara);
}

// ---- copies ----

void CArc3::CopyFrom(const CCurve* src) {
  CCurve::CopyFrom(src);
  if (const CArc3* arc = DYNAMIC_DOWNCAST(CArc3, const_cast<CCurve*>(src))) {
    m_nArcType = arc->m_nArcType;
    m_SLinePara = arc->m_SLinePara;
    m_WavePara = arc->m_WavePara;
    m_ArchPara = arc->m_ArchPara;
  }
}

CArc3* CArc3::Clone() const {
  CArc3* copy = new CArc3;
  copy->CopyFrom(this);
  return copy;
}

int CArc3::CopyAttributesFrom(const CArc3* src, int) {
  if (!src) return 0;
  int changed = CCurve::CopyAttributesFrom(src) ? 1 : 0;
  if (m_nArcType != src->m_nArcType) {
    m_nArcType = src->m_nArcType;
    m_SLinePara = src->m_SLinePara;
    m_WavePara = src->m_WavePara;
    m_ArchPara = src->m_ArchPara;
    return 1;
  }
  tagARC_LINE_PARA* mine = const_cast<tagARC_LINE_PARA*>(TypePara());
  const tagARC_LINE_PARA* theirs = src->TypePara();
  if (!mine || !theirs) return changed;
  if (mine->dLength != theirs->dLength) mine->dLength = theirs->dLength, changed = 1;
  if (mine->dRatio != theirs->dRatio) mine->dRatio = theirs->dRatio, changed = 1;
  if (mine->nForward != theirs->nForward) mine->nForward = theirs->nForward, changed = 1;
  return changed;
}

const tagARC_LINE_PARA* CArc3::TypePara() const {
  switch (m_nArcType) {
    case ARC_S_LINE: return &m_SLinePara;
    case ARC_WAVE: return &m_WavePara;
    case ARC_ARCH: return &m_ArchPara;
    default: return nullptr;
  }
}

double CArc3::GetTypeLength() const { return TypePara() ? TypePara()->dLength : 0.0; }
double CArc3::GetTypeRatio() const { return TypePara() ? TypePara()->dRatio : 0.0; }
int CArc3::GetTypeForward() const { return TypePara() ? TypePara()->nForward : 0; }

// ---- shape ----

void CArc3::RecalcBounds(int withRef) {
  GetCurveListBounds(m_points, nullptr, 0, m_head.m_rcBound);
  tagDPOINT centre{};
  GetRectCenterD(centre, m_head.m_rcBound);
  m_head.m_dCenterX = centre.x;
  m_head.m_dCenterY = centre.y;
  if (withRef) m_head.m_ptCenter = CRect(m_head.m_rcBound).CenterPoint();
}

void CArc3::Transform(const tagMATRIX3& matrix, int refX, int refY, int setRef) {
  for (CCurvePoint& p : m_points) p.Transform(matrix);
  RecalcBounds(0);
  if (setRef)
    m_head.m_ptCenter = POINT{refX, refY};
  else
    TransformPointByMatrix(m_head.m_ptCenter, matrix);
}

void CArc3::AddStatistics(tagDESIGN_STATS* stats) const { AddStatisticsAs(stats, STATS_ARC); }

// ---- input ----

void CArc3::AddPoint(int x, int y, BYTE, BYTE) {
  const INT_PTR count = m_points.GetCount() + 1;
  const BYTE type = count > 1 && count % 2 == 0 ? NODE_ARC : NODE_STRAIGHT;
  m_points.AddTail(CCurvePoint(x, y, type, 0));
}

void CArc3::ReplaceLastPoint(int x, int y, BYTE, BYTE) {
  if (m_points.IsEmpty()) return;
  CCurvePoint& last = m_points.GetTail();
  last.x = x;
  last.y = y;
}

int CArc3::IsLastNodeLine() {
  if (m_points.GetCount() <= 2) return 0;
  POSITION pos = m_points.GetTailPosition();
  m_points.GetPrev(pos);
  return m_points.GetAt(pos).byType == NODE_ARC ? 1 : 0;
}

void CArc3::DropLastPoint() {
  if (!m_points.IsEmpty()) m_points.RemoveTail();
}

int CArc3::FindSegmentEnds(POSITION pos, POSITION& start, POSITION& end) {
  if (m_points.IsEmpty()) return 0;
  if (m_points.GetCount() <= 1 || !pos) {
    start = m_points.GetHeadPosition();
    end = m_points.GetTailPosition();
    return 1;
  }
  POSITION before = pos;
  m_points.GetPrev(before);
  POSITION after = pos;
  m_points.GetNext(after);
  if (m_points.GetAt(pos).byType != NODE_STRAIGHT) {
    start = before ? before : pos;
    end = after ? after : pos;
    return 1;
  }
  start = pos;
  if (before) {
    start = before;
    if (m_points.GetAt(before).byType == NODE_ARC) {
      POSITION further = before;
      m_points.GetPrev(further);
      start = further ? further : before;
    }
  }
  end = pos;
  if (after) {
    end = after;
    if (m_points.GetAt(after).byType == NODE_ARC) {
      POSITION further = after;
      m_points.GetNext(further);
      if (further) end = further;
    }
  }
  return 1;
}

int CArc3::NextSegmentType(POSITION pos, POSITION& end) const {
  end = nullptr;
  if (m_points.IsEmpty() || !pos || pos == m_points.GetTailPosition()) return -1;
  POSITION next = pos;
  m_points.GetNext(next);
  if (next == m_points.GetTailPosition() || m_points.GetAt(next).byType == NODE_STRAIGHT) {
    end = next;
    return 0;
  }
  const int type = m_points.GetAt(next).byType;
  POSITION walk = next;
  while (walk) {
    end = walk;
    if (m_points.GetNext(walk).byType == NODE_STRAIGHT) break;
  }
  return type;
}

// ---- tangent continuation ----

namespace {

constexpr BYTE kTangentJoint = 0x01;

}  // namespace

int CArc3::InsertTangentArcPoint(tagDRAW_CONTEXT* dc, int mode) {
  const INT_PTR count = m_points.GetCount();
  if (count < 4 || count % 2 != 0) return 0;
  POSITION lastPos = m_points.GetTailPosition();
  POSITION walk = lastPos;
  const CCurvePoint last = m_points.GetPrev(walk);
  const POSITION endPos = walk;
  const CCurvePoint end = m_points.GetPrev(walk);
  const CCurvePoint middle = m_points.GetPrev(walk);
  const CCurvePoint start = m_points.GetAt(walk);
  if (last.byType != NODE_ARC || end.byType != NODE_STRAIGHT || (end.x == last.x && end.y == last.y) ||
      middle.byType != NODE_ARC || start.byType != NODE_STRAIGHT)
    return 0;
  const POINT three[3] = {{start.x, start.y}, {middle.x, middle.y}, {end.x, end.y}};
  POINT arc{};
  if (!ComputeTangentArcPoint(three, last.x, last.y, mode, &arc)) return 0;
  if (dc) DrawLastSegment(dc, 1);
  const POSITION inserted = m_points.InsertBefore(lastPos, CCurvePoint(arc, NODE_ARC, 0));
  m_points.GetAt(lastPos).byType = NODE_STRAIGHT;
  if (dc) {
    DrawNodesRange(dc, inserted, inserted);
    DrawLastSegment(dc, 1);
  }
  m_points.GetAt(endPos).byFlags |= kTangentJoint;
  return 1;
}

int CArc3::UpdateTangentArcPoint(tagDRAW_CONTEXT* dc, int mode) {
  if (m_points.GetCount() <= 4) return 0;
  POSITION walk = m_points.GetTailPosition();
  const CCurvePoint last = m_points.GetPrev(walk);
  const POSITION arcPos = walk;
  const CCurvePoint arcPoint = m_points.GetPrev(walk);
  const CCurvePoint end = m_points.GetPrev(walk);
  const CCurvePoint middle = m_points.GetPrev(walk);
  const CCurvePoint start = m_points.GetAt(walk);
  if (last.byType != NODE_STRAIGHT || arcPoint.byType != NODE_ARC || end.byType != NODE_STRAIGHT ||
      !(end.byFlags & kTangentJoint) || (end.x == last.x && end.y == last.y) || middle.byType != NODE_ARC ||
      start.byType != NODE_STRAIGHT)
    return 0;
  const POINT three[3] = {{start.x, start.y}, {middle.x, middle.y}, {end.x, end.y}};
  POINT arc{};
  if (!ComputeTangentArcPoint(three, last.x, last.y, mode, &arc)) return 0;
  if (dc) DrawNodesRange(dc, arcPos, arcPos);
  m_points.GetAt(arcPos) = CCurvePoint(arc, NODE_ARC, 0);
  if (dc) DrawNodesRange(dc, arcPos, arcPos);
  return 1;
}

}  // namespace plintor
