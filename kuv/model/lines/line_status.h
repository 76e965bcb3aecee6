// What a line object tells the status display about itself: its input kind, its stitch type with two
// characteristic values, and the codes of the design's current stitch.
#pragma once

#include "platform/base/types.h"

namespace kuv {

struct tagDocEditState;
struct tagLineObjData;

// The input kind index the view shows for an object type (GetObjType); -1 for types whose index other classes set.
INT InputKindIndexOfObjType(INT objType);
// The stitch type index for a stitch type code; -1 for 1, 2 and every code without an index.
INT StitchTypeIndexOfCode(INT stitchType);

// Fills the editing state's status fields for the record's owner; true when the current stitch's codes were filled
// (only while the owner's input is finished and the design has a current stitch). Nothing without an owner.
bool FillLineStatusInfo(tagLineObjData& record, tagDocEditState& ctx);

}  // namespace kuv
