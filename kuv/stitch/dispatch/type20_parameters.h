// Stitch type 20 follows a guide line with the tatami record; its fills predate the generation blocks and read a
// parameter set.
#pragma once

#include "kuv/model/parm/generation_blocks.h"
#include "kuv/model/parm/parm_set.h"

namespace kuv {

// A set of stitch type 20 whose tatami record is the block's.
void Type20Parameters(const tagStitchParamBlock& parm, tagStitchParmSet& parameters);

}  // namespace kuv
