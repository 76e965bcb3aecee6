// The design's undo store: the steps that edits file, and what they record.
#pragma once

#include "platform/base/types.h"

namespace kuv {

class CDesignContent;
class CDrawObject;
class CEditBackUp;
struct tagDocEditState;

// Copies the objects an edit of kind `kind` touched (the selected objects when `object` is null) and files the
// step; true when a step was recorded. While recording it fills the editing state's EditResultFlags and
// changed-object map.
bool RecordSelectionUndo(CEditBackUp* store, tagDocEditState& state, INT kind, CDrawObject* object);

}  // namespace kuv
