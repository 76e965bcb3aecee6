// Copies of whole object lists, each object through its class.
#include "plintor/stitch/object_dispatch.h"

namespace plintor {

void CopyObjectList(CObList* dst, const CObList* src) {
  if (!dst) return;
  while (!dst->IsEmpty()) delete dst->RemoveHead();
  if (!src || src == dst) return;
  for (const CObject* object : *src) {
    if (CObject* clone = CloneObjectByKind(object)) dst->AddTail(clone);
  }
}

}  // namespace plintor
