// Services that answer by an object's kind: pattern kinds, attribute blocks, and outline points for the stitch
// engines.
#pragma once

#include "platform/base/geometry.h"
#include "plintor/base/curvepoint.h"
#include "plintor/base/geom.h"
#include "plintor/base/objhead.h"
#include "plintor/base/objkind.h"

namespace plintor {

class CWorkMemPool;

// 700 vector pattern, 701 bitmap pattern, 703 slant texture, 704 motif, -1 otherwise.
int GetPatternKind(const CObject* object);

// The outline's attribute block; null when its kind has none.
tagOBJ_ATTR* GetObjectAttr(CObject* outline);

// The outline's points appended to the pool as tagCEED_POINT records; null when it has none.
tagCEED_POINT* GetObjectFlatPoints(CObject* outline, CWorkMemPool& pool, int& count, int& closed);

// The nodes of the outline's first side, then of its second, appended to the pool; null when it cannot be
// split.
tagCEED_POINT* SplitObjectSides(CObject* outline, CWorkMemPool& pool, int& countA, int& countB, int& closedA,
                                int& closedB);

// A new full copy of the object by its class, owned by the caller; null for a null object or an unknown class.
CObject* CloneObjectByKind(const CObject* object);

// Applies the matrix through the object's class routine and answers its new bounds; (x, y) is the reference
// point handed to the class routine, onlySelected (when set) restricts the change to selected objects. 1 when
// transformed, 0 for kinds that cannot be.
int TransformObjectByKind(CObject* object, const tagMATRIX3& m, RECT& bounds, int x, int y, const void* onlySelected,
                          int flag, void* extra);

// Sets the centre point of the object's head; 0 when it has no head.
int SetObjectCentre(CObject* object, int x, int y);

}  // namespace plintor
