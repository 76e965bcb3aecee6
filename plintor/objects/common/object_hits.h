// Line picks over several objects: the first object hit decides whether anything was hit; for line hits the
// nearest line among the later objects then wins.
#pragma once

#include "platform/base/ptr_collections.h"

namespace plintor {

struct tagHIT_TARGET;
struct tagVIEW_XFORM;

// The result of the first hit (-1 for an empty array, else the negative result of the last test when nothing is
// hit); `index` the object hit, -1 none. `target` ends with the record of the winning hit.
int HitTestObjectArray(const CPtrArray& objects, int x, int y, const tagVIEW_XFORM* xform, int* outKind,
                       tagHIT_TARGET* target, int* index, int filter);

}  // namespace plintor
