// Object groups: a group names its members by object number, and selecting one member selects the whole group
// (CDesignContent::PropagateGroupSelection). Here are the commands on groups and the copy of a group list.
#pragma once

#include "kuv/model/content.h"

namespace kuv {

struct tagDocEditState;

// Arrange, Ungroup: the selected groups go, as one undo step that keeps a copy of the whole group list as it was.
// Nothing without a selected object.
void UngroupCommand(CDesignContent& canvas, tagDocEditState& state);

// Frees the groups of `destination`, then gives it a copy of every source group in order: the same selected byte
// and member numbers, an empty lookup map.
void CopyGroupList(const GroupList& source, GroupList& destination);

// Edit, Select, the running object: selects the object of the current stitch and makes the frame take its box.
void SelectCurrentStitchObject(tagDocEditState& state, CDesignContent& canvas);

}  // namespace kuv
