#include "plintor/objects/common/object_lists.h"

#include "plintor/stitch/object_dispatch.h"

namespace plintor {

int CountObjectListNodes(const CObList* list) {
  if (!list) return 0;
  int count = 0;
  for (CObject* object : *list) count += CountObjectNodesByKind(object);
  return count;
}

}  // namespace plintor
