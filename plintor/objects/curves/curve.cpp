// Construction, copying and joining of curves, and the small point-list accessors.
#include "plintor/objects/curves/curve.h"

#include "plintor/stitch/object_dispatch.h"

namespace plintor {

PLAT_IMPLEMENT_SERIAL(CCurve, "CCurve", CObject, VERSIONABLE_SCHEMA | 0)

CCurve::CCurve() { Reset(); }

CCurve::CCurve(const CCurve& style, BYTE closed) {
  Reset();
  CopyAttributesFrom(&style);
  if (closed) m_byClosed = closed;
}

CCurve::CCurve(const CCurvePoint* points, int count, BOOL close, CWorkBuffer* owner) {
  Reset();
  for (int i = 0; i < count; ++i) m_points.AddTail(CCurvePoint(points[i].x, points[i].y, points[i].byType, 0));
  m_pWorkOwner = owner;
  if (close) CloseCurve(nullptr);
  RecalcShape(1);
}

namespace {

// The object's own point list, or that of a flat curve made for it (handed out in `temp` for deletion).
CCurvePointList* JoinPartList(CObject* object, CCurve*& temp) {
  temp = nullptr;
  if (!object) return nullptr;
  if (HasCurvePointList(GetObjectKind(object))) return GetCurvePointList(object);
  temp = CreateFlatCurveByKind(object);
  return temp ? &temp->m_points : nullptr;
}

}  // namespace

CCurve::CCurve(CObject* a, CObject* b, int join, BOOL close, BOOL move) {
  Reset();
  CCurve* tempA = nullptr;
  CCurve* tempB = nullptr;
  CCurvePointList* listA = JoinPartList(a, tempA);
  CCurvePointList* listB = JoinPartList(b, tempB);
  if (listA && listB) {
    const bool bFirst = join == 1 || join == 3;
    CCurvePointList& first = bFirst ? *listB : *listA;
    CCurvePointList& second = bFirst ? *listA : *listB;
    const bool backwards = join == 2 || join == 3;
    for (const CCurvePoint& p : first) m_points.AddTail(p);

    POSITION meet = backwards ? second.GetTailPosition() : second.GetHeadPosition();
    int dx = 0;
    int dy = 0;
    if (!m_points.IsEmpty() && meet) {
      const CCurvePoint last = m_points.GetTail();
      const CCurvePoint m = second.GetAt(meet);
      const bool seam = last.byType == NODE_STRAIGHT && m.byType == NODE_STRAIGHT && last.x == m.x && last.y == m.y;
      if (move || seam) {
        if (move) {
          dx = last.x - m.x;
          dy = last.y - m.y;
        }
        // The meeting point leaves the second object's own list.
        POSITION next = meet;
        backwards ? second.GetPrev(next) : second.GetNext(next);
        second.RemoveAt(meet);
        meet = next;
      }
    }
    AppendMoved(second, meet, backwards, dx, dy);
  }
  delete tempA;
  delete tempB;
  if (!listA || !listB) return;
  RecalcShape(1);
  if (close) CloseCurve(nullptr);
}

CCurve::~CCurve() {
  m_points.RemoveAll();
  while (!m_editRecs.IsEmpty()) delete m_editRecs.RemoveTail();
}

void CCurve::Reset() {
  ResetObjectHead(&m_head);
  m_head.m_nKind = OBJKIND_CURVE;
  InitObjectAttr(&m_attr);
  m_byClosed = 0;
  m_byLinkLine = 0;
  m_nSelected = 0;
  m_nEditMode = 0;
  m_nAutoClose = 0;
}

CCurve* CCurve::Clone(const CCurve* src) {
  CCurve* copy = new CCurve;
  copy->CopyFrom(src);
  return copy;
}

void CCurve::CopyFrom(const CCurve* src) {
  CopyRangeFrom(src, src->m_points.GetHeadPosition(), src->m_points.GetTailPosition(), FALSE);
}

void CCurve::CopyRangeFrom(const CCurve* src, POSITION first, POSITION last, BOOL backwards) {
  m_head = src->m_head;
  m_attr = src->m_attr;
  m_byClosed = src->m_byClosed;
  m_byLinkLine = src->m_byLinkLine;
  m_points.RemoveAll();
  const CCurvePointList& list = src->m_points;
  if (list.IsEmpty() || !first || !last) return;

  const INT_PTR n = list.GetCount();
  INT_PTR copied = 0;
  POSITION pos = first;
  // At most n + 2 points: a walk from a point round to itself copies it twice.
  while (copied < n + 2) {
    const POSITION at = pos;
    m_points.AddTail(backwards ? list.GetPrev(pos) : list.GetNext(pos));
    ++copied;
    if (at == last && !(first == last && n > 1 && copied <= 1)) break;
    if (!pos) pos = backwards ? list.GetTailPosition() : list.GetHeadPosition();
  }
  if (m_byClosed && m_points.GetCount() < n) m_byClosed = 0;
}

int CCurve::CopyAttributesFrom(const CCurve* src) {
  const int linkChanged = m_byLinkLine != src->m_byLinkLine;
  m_byLinkLine = src->m_byLinkLine;
  const int styleChanged = CopyObjectAttrStyle(&m_attr, &src->m_attr);
  return linkChanged || styleChanged;
}

void CCurve::AppendMoved(const CCurvePointList& list, POSITION from, bool backwards, int dx, int dy) {
  while (from) {
    CCurvePoint p = backwards ? list.GetPrev(from) : list.GetNext(from);
    p.Offset(dx, dy);
    m_points.AddTail(p);
  }
}

void CCurve::ReverseDirection() { ReverseCurvePoints(m_points); }

void CCurve::SetLastPointType(BYTE type) {
  if (!m_points.IsEmpty()) m_points.GetTail().byType = type;
}

POINT CCurve::GetLastPoint() const {
  if (m_points.IsEmpty()) return POINT{0, 0};
  const CCurvePoint& p = m_points.GetTail();
  return POINT{p.x, p.y};
}

int CCurve::GetPositionIndex(POSITION pos) const {
  int index = 0;
  for (POSITION p = m_points.GetHeadPosition(); p; ++index) {
    if (p == pos) return index;
    m_points.GetNext(p);
  }
  return -1;
}

}  // namespace plintor
