// Bringing a design's stitches up to date after an edit: objects whose stitches are stale are generated again and
// the link lines between neighbours are recomputed.
#pragma once

#include "platform/base/types.h"

namespace kuv {

class CDrawObject;
struct tagDocEditState;

// The full recalculation over every object; `mode` 10 leaves out the regeneration of stitches. The flag does not
// change the result (callers pass 1).
void RecalcObjectLinks(tagDocEditState& state, char flag, char mode);

// One object: it is generated again when it needs it and the links around its node are recomputed; an object
// without a node gets the full recalculation. The link-mark flags are cleared either way.
void RecalcObjectLinksFor(tagDocEditState& state, CDrawObject* object);

}  // namespace kuv
