// Stand-ins for the kind dispatch services that the stitch engines already call. Each gives the neutral result
// its callers handle; the dispatch family replaces these bodies when it is built.
#include "plintor/stitch/object_dispatch.h"

namespace plintor {

// Stand-in: no listed kind.
OBJECT_KIND GetObjectKind(const CObject*) { return OBJKIND_NONE; }

int GetPatternKind(const CObject*) { return -1; }

// Stand-in: no attribute block, so every outline is skipped.
tagOBJ_ATTR* GetObjectAttr(CObject*) { return nullptr; }

tagCEED_POINT* GetObjectFlatPoints(CObject*, CWorkMemPool&, int& count, int& closed) {
  count = 0;
  closed = 0;
  return nullptr;
}

tagCEED_POINT* SplitObjectSides(CObject*, CWorkMemPool&, int& countA, int& countB, int& closedA, int& closedB) {
  countA = countB = 0;
  closedA = closedB = 0;
  return nullptr;
}

}  // namespace plintor
