// Stand-ins for stitch-object services that other code already calls. Each gives the neutral result its callers
// handle; the stitch objects replace these bodies when they are built.
#include "plintor/base/workpool.h"
#include "plintor/geometry/dupfill/dupfill_kernel.h"
#include "plintor/stitch/objects/motif.h"

namespace plintor {

// Stand-ins: no member's stitch data is read yet, so nothing is gathered and the motif has no bounds.
POINT* CMotif::GetNeedlePoints(CWorkMemPool& pool, int* count) {
  *count = 0;
  return reinterpret_cast<POINT*>(pool.GetLowPtr());
}

tagCEED_POINT* CMotif::GetNeedlePointsFlagged(CWorkMemPool& pool, int* count) {
  *count = 0;
  return reinterpret_cast<tagCEED_POINT*>(pool.GetLowPtr());
}

tagNEEDLE_REC* CMotif::GetNeedleRecords(CWorkMemPool& pool, int* count) {
  *count = 0;
  return reinterpret_cast<tagNEEDLE_REC*>(pool.GetLowPtr());
}

int CMotif::GetBounds(RECT* rect) {
  *rect = RECT{0, 0, 0, 0};
  return 0;
}

// Stand-ins for the duplicate fill's side of its kernel: without the object's set-up the record stays unready, so
// every entry refuses.
void CDupFillKernel::Init(CDupFill*, CWorkMemPool&) {}

void CDupFillKernel::ScaleLengths(int, double) {}

// Stand-in: members cannot be cloned yet, so the copy is an empty motif.
CMotif* CreateMotifFrom(const CMotif*) { return new CMotif; }

}  // namespace plintor
