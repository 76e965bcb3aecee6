// Recording edits for undo: the undo and redo store of a design and the routine that files the edit of the
// selected objects as one step.
#pragma once

#include "platform/base/types.h"

namespace kuv {

class CEditBackUp;
struct tagDocEditState;

// Files the edit of the selected objects (their back-up copies, or copies taken now for edit kind 10) as one undo
// step of the given edit kind. `subject` is an object or null, for kinds 500 to 503 an array. True when a step was
// filed.
bool RecordSelectionUndo(CEditBackUp* store, tagDocEditState& state, INT kind, void* subject);

}  // namespace kuv
