// What an object's stitch computation hands the dispatcher beside its parameter blocks, and the dispatcher the
// generators: the document's editing state, whose generation group the object fills before it generates (the
// running line's start and end stitch lengths, the adjust line asking for its division mode, ...).
#pragma once

#include "kuv/model/editstate.h"

namespace kuv {

using tagStitchObjectContext = tagDocEditState;

}  // namespace kuv
