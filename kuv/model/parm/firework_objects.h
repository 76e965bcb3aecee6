// Whole fireworks: their design objects deleted, copied by cloning and compared, around the routines that handle the
// rest of the record (CopyFireworkBase, IsSameFireworkBase, DestroyFirework).
#pragma once

#include "platform/base/types.h"

namespace kuv {

struct tagDocEditState;
struct tagFirework;

// Deletes the firework's design objects and empties their array. With `deleteRecord` set the record is destroyed
// and freed too and *firework becomes null; otherwise a valid firework without objects stays.
void DeleteFireworkObjects(tagFirework** firework, BYTE deleteRecord);

// Copies the record's own data from S to D and replaces D's objects by clones of S's objects, in S's order, made by
// their own back-up clone operation. Nothing when either is null.
void CopyFirework(tagFirework* destination, tagDocEditState& context, const tagFirework* source);

// 1 when the records' own data are the same and the objects, index by index, have the same kind and number; else 0.
INT IsSameFirework(const tagFirework& a, const tagFirework& b);

}  // namespace kuv
