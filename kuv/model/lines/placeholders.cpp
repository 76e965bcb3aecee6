// Stand-ins for services whose own code is not written yet. Each gives a neutral result; the code that builds the
// service deletes its stand-in here.

// --- link codes ---
#include "kuv/model/lines/link_codes.h"

namespace kuv {

// Stand-in: the link keeps its stitches as they are.
void SetLinkEndFunctionCodes(tagLineObjData&, tagDocEditState&, BYTE, CDrawObject*) {}

// Stand-in: adds no lock stitches.
void AddLinkLockStitches(tagDocEditState&, tagLineObjData&) {}

}  // namespace kuv
