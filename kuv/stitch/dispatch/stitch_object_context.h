// What an object's stitch computation hands the dispatcher beside its parameter blocks, and the dispatcher the
// generators: the running line's start and end stitch lengths and the adjust line asking for its division mode.
#pragma once

#include "kuv/geometry/paths/stitch_length_division.h"

namespace kuv {

class CDrawObject;

struct tagStitchObjectContext {
  // Millimetres, each list in the order sewn from its end of the line inwards, counted while its switch is on.
  StitchLengthLists m_StitchLengths;
  // Set by an adjust line whose running settings choose a whole-path division; null otherwise.
  CDrawObject* m_pAdjustObject = nullptr;
};

}  // namespace kuv
