#include "plintor/objects/common/object_roles.h"

#include "plintor/stitch/object_dispatch.h"

namespace plintor {
namespace {

// The outline's role, or false for an outline without an attribute block.
bool RoleOf(CObject* outline, int& role) {
  const tagOBJ_ATTR* attr = outline ? GetObjectAttr(outline) : nullptr;
  if (!attr) return false;
  role = attr->m_nRole;
  return true;
}

}  // namespace

CObject* FindObjectByRole(CObList* list, int role, int n, POSITION* position) {
  if (position) *position = nullptr;
  if (!list || n < 0) return nullptr;
  int found = -1;
  for (POSITION pos = list->GetHeadPosition(); pos;) {
    const POSITION at = pos;
    CObject* outline = list->GetNext(pos);
    int outlineRole = 0;
    if (!RoleOf(outline, outlineRole) || outlineRole != role) continue;
    if (++found == n) {
      if (position) *position = at;
      return outline;
    }
  }
  return nullptr;
}

int CountObjectsByRole(CObList* list, int role) {
  if (!list) return 0;
  int count = 0;
  for (POSITION pos = list->GetHeadPosition(); pos;) {
    int outlineRole = 0;
    if (RoleOf(list->GetNext(pos), outlineRole) && outlineRole == role) ++count;
  }
  return count;
}

}  // namespace plintor
