// Releasing what the editing state holds between edits: the object under input, the temporary objects and the
// stitch pens kept during one repaint.
#pragma once

namespace kuv {

struct tagDocEditState;

// Deletes the object under input unless it reports itself modified (then the design owns it), clears the
// pointer, then deletes every temporary object and empties their list.
void FreeEditStateObjects(tagDocEditState& state);

// Deletes the stitch pens cached for one repaint and empties the cache.
void ClearStitchPenCache(tagDocEditState& state);

}  // namespace kuv
