// The slant texture: the parameters of a regular slanted needle-point texture that a stitch object keeps in its
// pattern list.
//
// Only the smallest shape that the region kernel's calls need is declared so far; the texture object itself (its
// record, storage and sheet) comes with its own build and the body in placeholders.cpp stands in until then.
#pragma once

#include "platform/base/object.h"
#include "plintor/geometry/regionfill/ceed_slant.h"

namespace plintor {

class CSlantTexture : public CObject {
 public:
  // The texture block of the stitch engines from the texture's parameters.
  void GetFillTexture(tagCEED_SLANT& out) const;
};

}  // namespace plintor
