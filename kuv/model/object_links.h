// The connecting lines between consecutive objects of the design and their recalculation after edits.
#pragma once

#include "kuv/model/link_recalc.h"
#include "platform/base/types.h"

namespace kuv {

class CDesignContent;
class CDrawObject;
struct tagDocEditState;

// Recomputes the connecting lines between all consecutive objects.
void RecalcAllObjectLinks(tagDocEditState& state);
// Clears the changed-object map and rebuilds every link record.
void RebuildAllObjectLinks(tagDocEditState& state);
// Stores through the object's link-state operations whether it is linked to its neighbours.
void UpdateObjectLinkState(BYTE flag, CDesignContent& content, CDrawObject& object);

}  // namespace kuv
