// The slant texture: the parameters of a regular slanted needle-point texture that a stitch object keeps in its
// pattern list.
//
// Only the smallest shape that the stitch engines need is declared so far: the texture's parameter record and its
// export into the engines' texture block. The texture object itself (its storage, drawing and sheet) comes with
// its own build.
#pragma once

#include "platform/base/object.h"
#include "plintor/geometry/regionfill/ceed_slant.h"
#include "plintor/stitch/objects/column_params.h"

namespace plintor {

class CSlantTexture : public CObject {
  PLAT_DECLARE_DYNAMIC(CSlantTexture)

 public:
  // The texture block of the stitch engines: the period (and its rounded step), the two shift fractions and the
  // texture's three words (repeat, reference x and y). The shifts in units are left to the engine.
  void GetFillTexture(tagCEED_SLANT& out) const;

  tagSLANT_TEXTURE_PARA m_para;
};

}  // namespace plintor
