// The per-kind default parameters: the parameter set a new object of a kind starts from follows the last object of
// that kind that was committed.
#pragma once

#include "platform/base/types.h"

namespace kuv {

struct tagDocEditState;
struct tagStitchParmSet;

// Copies `parms` into the default entry of the object kind: the process-wide table when it is in use, else the
// document defaults of `state` (may be null), else nothing.
void UpdateKindDefaultParms(INT kind, const tagStitchParmSet* parms, tagDocEditState* state, BYTE flag);

}  // namespace kuv
