// Stand-ins for object-role services that other code already calls. Each gives the neutral result its callers
// handle; the owners replace these bodies when they are built.
#include "plintor/objects/common/object_roles.h"

namespace plintor {

// Stand-in: no text object keeps content yet.
CObject* FindTextOutline(CObList*) { return nullptr; }

}  // namespace plintor
