// The stitch data of one stitch object: its needle runs in sewing order, its needle (colour) number and the bounds
// of its needle points.
//
// Only what other code already calls is declared so far; the stitch data itself (its runs, editing, drawing and
// storage) comes with its own build and the bodies in placeholders.cpp stand in until then.
#pragma once

#include "platform/base/object.h"
#include "platform/base/types.h"

namespace plintor {

class CStitchPos;

class CStitch : public CObject {
 public:
  // The last position of the object's runs: with `plainOnly` the last live needle point or jump, else the last
  // record of any kind. Null when the object has none.
  CStitchPos* GetLastStitchPos(BOOL plainOnly);
};

}  // namespace plintor
