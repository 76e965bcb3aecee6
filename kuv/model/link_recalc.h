// Bringing a design's stitches up to date after an edit: objects whose stitches are stale are generated again and
// the link lines between neighbours are recomputed.
#pragma once

#include "platform/base/types.h"

namespace kuv {

class CDrawObject;
struct tagDocEditState;

// The full recalculation over every object; `mode` 10 leaves out the regeneration of stitches. The flag does not
// change the result (callers pass 1). A request during a repaint only marks the recalculation as wanted.
void RecalcObjectLinks(tagDocEditState& state, char flag, char mode);

// One object: it is generated again when it needs it and the links around its node are recomputed; an object
// without a node gets the full recalculation. The link-mark flags are cleared either way.
void RecalcObjectLinksFor(tagDocEditState& state, CDrawObject* object);

// The marked nodes' objects that need it (only those among the touched objects when there are any) are generated
// again, then the links of the marked nodes are recomputed.
void RecalcMarkedObjectLinks(tagDocEditState& state);
// The links of the marked nodes are recomputed without regenerating anything.
void RecalcMarkedLinks(tagDocEditState& state);

// Recounts the design's stitches into the editing state's total; when it changed, the view hears message 216 and
// the answer is true.
bool UpdateDesignStitchTotal(tagDocEditState& state);

// Generates the object's stitches again when it is finished, in the stitch order and marked outdated; re-anchors
// its insertion points and marks its links. True when it was generated.
bool RegenerateObjectIfNeeded(CDrawObject* object, tagDocEditState& state);

// Updates the links around an object whose stitches were just generated again.
void UpdateLinksAroundObject(tagDocEditState& state, CDrawObject& object);

// The tidy step after a stitch-range edit of the whole design.
void TidyAfterStitchRangeEdit(tagDocEditState& state);

// The private message that tells the view to refresh its stitch read-outs after a recount.
inline constexpr UINT kViewMsgStitchTotalChanged = 216;

}  // namespace kuv
