// Queries of an outline list by the role each outline plays in its stitch object (the first field of its
// attribute block). Outlines without an attribute block play no role and are skipped.
#pragma once

#include "platform/base/ptr_collections.h"

namespace plintor {

// The (n+1)-th outline whose role is `role` (n counts from 0), or null; `position` (when given) is set to its
// list position, and to null first.
CObject* FindObjectByRole(CObList* list, int role, int n, POSITION* position = nullptr);

int CountObjectsByRole(CObList* list, int role);

// The first outline of role 1 that is a text (object kind 17) with content; null when there is none.
CObject* FindTextOutline(CObList* list);

}  // namespace plintor
