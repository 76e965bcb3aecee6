// Services that answer by an object's kind: pattern kinds, attribute blocks, and outline points for the stitch
// engines.
#pragma once

#include "plintor/base/curvepoint.h"
#include "plintor/base/objhead.h"
#include "plintor/base/objkind.h"

namespace plintor {

class CWorkMemPool;

// 700 vector pattern, 701 bitmap pattern, 703 slant texture, 704 motif, -1 otherwise.
int GetPatternKind(const CObject* object);

// The outline's attribute block; null when its kind has none.
tagOBJ_ATTR* GetObjectAttr(CObject* outline);

// The outline's points appended to the pool as tagCEED_POINT records, coordinates times scale; null when it has
// none.
tagCEED_POINT* GetObjectFlatPoints(CObject* outline, CWorkMemPool& pool, int& count, int& closed, double scale = 1.0);

// The nodes of the outline's first side, then of its second, appended to the pool; null when it cannot be
// split.
tagCEED_POINT* SplitObjectSides(CObject* outline, CWorkMemPool& pool, int& countA, int& countB, int& closedA,
                                int& closedB);

}  // namespace plintor
