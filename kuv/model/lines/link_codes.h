// The function codes and lock stitches that finish a link line's stitches.
#pragma once

#include "platform/base/types.h"

namespace kuv {

class CDrawObject;
struct tagDocEditState;
struct tagLineObjData;

// Makes the link's end stitches trims, colour changes or the link marks 7 and 8 by its host's place in the
// design. `twoStitches`: the link held exactly two stitches; `exitHost`: the host when this is its exit link.
void SetLinkEndFunctionCodes(tagLineObjData& data, tagDocEditState& ctx, BYTE twoStitches, CDrawObject* exitHost);

// Adds the tie-in and tie-off stitches that the parameter sets ask for.
void AddLinkLockStitches(tagDocEditState& ctx, tagLineObjData& data);

}  // namespace kuv
