#include "plintor/objects/shapes/vector_pattern.h"

#include "platform/io/archive.h"
#include "plintor/base/matrix.h"
#include "plintor/base/record_version.h"
#include "plintor/base/rect_tests.h"
#include "plintor/objects/common/object_lists.h"
#include "plintor/objects/common/object_progress.h"
#include "plintor/stitch/object_dispatch.h"

namespace plintor {

PLAT_IMPLEMENT_SERIAL(CVectorPattern, "CVectorPattern", CObject, VERSIONABLE_SCHEMA | 0)

namespace {

bool IsNullRect(const RECT& r) { return r.left == 0 && r.top == 0 && r.right == 0 && r.bottom == 0; }

// The union of the members' bounds; members without bounds are left out.
RECT MemberBounds(const CObList& members) {
  RECT bounds{0, 0, 0, 0};
  for (CObject* member : members) {
    RECT r;
    if (GetObjectBounds(member, r)) UnionBoundsRect(bounds, r);
  }
  return bounds;
}

// Moves every member so that the bounds begin at the origin; answers the new union.
RECT MoveToOrigin(CObList& members, const RECT& bounds, CWorkBuffer* owner) {
  if (bounds.left == 0 && bounds.top == 0) return bounds;
  tagMATRIX3 m;
  SetTranslateMatrix(m, -double(bounds.left), -double(bounds.top));
  for (CObject* member : members) {
    RECT changed{0, 0, 0, 0};
    TransformObjectByKind(member, m, changed, bounds.left, bounds.top, nullptr, 0, owner);
  }
  return MemberBounds(members);
}

void InitPatternRecord(tagPATTERN_INFO& info) {
  info = tagPATTERN_INFO{};
  info.strText1 = u"draw";
}

}  // namespace

CVectorPattern::CVectorPattern() { InitPatternRecord(m_info); }

CVectorPattern::CVectorPattern(CObject* first) {
  InitPatternRecord(m_info);
  if (first) m_members.AddTail(first);
  UpdateFromMembers(1, nullptr);
}

CVectorPattern::~CVectorPattern() {
  for (CObject* member : m_members) delete member;
}

void CVectorPattern::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << INT(0);
  } else {
    ReadRecordVersion(ar, u"CVectorPattern");
  }
  SerializePatternInfo(ar, m_info);
  if (ar.IsStoring()) {
    m_members.Serialize(ar);
  } else {
    // The members are the pattern's own: a reference back to an object read before (the pattern itself, or what
    // another owner holds) would be freed twice or free its owner.
    for (INT_PTR left = INT_PTR(ar.ReadCount()); left > 0; --left) m_members.AddTail(ar.ReadOwnedObject(nullptr));
  }
  ReportObjectSerialized(ar, 700);
}

void CVectorPattern::UpdateFromMembers(int reset, CWorkBuffer* owner) {
  if (m_members.IsEmpty()) return;
  RECT b = MemberBounds(m_members);
  if (b.right - b.left <= 0 || b.bottom - b.top <= 0) {
    if (b.left == b.right && b.top == b.bottom) return;  // a single point makes no tile
    // A line gets a thickness of one unit.
    ++b.right;
    ++b.bottom;
  }
  b = MoveToOrigin(m_members, b, owner);
  m_info.dWidth = b.right - b.left;
  m_info.dHeight = b.bottom - b.top;
  if (!reset) return;
  m_info.dSpacing1 = m_info.dHeight;
  m_info.dOffset1 = 0.0;
  m_info.dSpacing2 = m_info.dWidth;
  m_info.dOffset2 = 0.0;
  m_info.ptReference = POINT{0, 0};
  m_info.ptPair2 = POINT{b.left, b.bottom};
  m_info.ptPair3 = POINT{b.right, b.bottom};
}

void CVectorPattern::TransformMembers(const tagMATRIX3* m) {
  if (m_members.IsEmpty() || !m) return;
  for (CObject* member : m_members) {
    RECT changed{0, 0, 0, 0};
    TransformObjectByKind(member, *m, changed, 0, 0, nullptr, 0, nullptr);
  }
  RECT b = MemberBounds(m_members);
  if (IsNullRect(b)) return;
  b = MoveToOrigin(m_members, b, nullptr);
  m_info.dWidth = b.right - b.left;
  m_info.dHeight = b.bottom - b.top;
}

int CVectorPattern::DrawOutline(tagDRAW_CONTEXT* ctx, COLORREF color) {
  int result = 1;
  for (CObject* member : m_members) {
    // The colour stays on the member: a drawn pattern is red for good.
    SetObjectColorByKind(member, color, -1);
    result = DrawObjectByKind(member, *ctx);
  }
  return result;
}

void CVectorPattern::CopyFrom(const CVectorPattern* src) {
  if (!src || src == this) return;
  m_info = src->m_info;
  CopyObjectList(&m_members, &src->m_members);
}

CVectorPattern* CVectorPattern::Clone() const {
  auto* copy = new CVectorPattern;
  copy->CopyFrom(this);
  return copy;
}

int CVectorPattern::IsValid() const { return CountObjectListNodes(&m_members); }

}  // namespace plintor
