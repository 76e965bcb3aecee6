// Stand-ins for object services that other code already calls. Each gives the neutral result its callers handle;
// the objects replace these bodies when they are built.
#include "plintor/objects/group.h"

namespace plintor {

// Stand-in: the member is kept, but the group has no bounds to grow yet.
void CGroup::AddMember(CObject* object) { m_listMember.AddTail(object); }

}  // namespace plintor
