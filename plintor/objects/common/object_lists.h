// Functions over a list of drawing objects that the shapes holding such lists share.
#pragma once

#include "platform/base/ptr_collections.h"

namespace plintor {

// The sum of the outline elements of the objects (CountObjectNodesByKind); 0 for an empty or missing list.
int CountObjectListNodes(const CObList* list);

}  // namespace plintor
