#include "plintor/objects/group.h"

#include "plintor/base/objkind.h"
#include "plintor/base/rect_tests.h"
#include "plintor/stitch/object_dispatch.h"

namespace plintor {

PLAT_IMPLEMENT_DYNAMIC(CGroup, CObject)

CGroup::CGroup() {
  ResetObjectHead(&m_head);
  m_head.m_nKind = OBJKIND_GROUP;
}

CGroup::~CGroup() {
  while (!m_members.IsEmpty()) delete m_members.RemoveTail();
}

void CGroup::AddMember(CObject* object) {
  m_members.AddTail(object);
  RECT bounds;
  if (GetObjectBounds(object, bounds)) UnionBoundsRect(m_head.m_rcBound, bounds);
}

void CGroup::CalcBounds() {
  SetRectEmpty(&m_head.m_rcBound);
  for (CObject* member : m_members) {
    RECT bounds;
    if (GetObjectBounds(member, bounds)) UnionBoundsRect(m_head.m_rcBound, bounds);
  }
}

int CGroup::SetMembersColor(COLORREF color, int index) {
  if (m_members.IsEmpty()) return 0;
  for (CObject* member : m_members) SetObjectColorByKind(member, color, index);
  return 1;
}

}  // namespace plintor
