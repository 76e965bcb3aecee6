// Stand-ins for stitch-object services that other code already calls. Each gives the neutral result its callers
// handle; the stitch objects replace these bodies when they are built.
#include "plintor/stitch/objects/slant_texture.h"

namespace plintor {

// Stand-in: every field of the block 0.
void CSlantTexture::GetFillTexture(tagCEED_SLANT& out) const { out = tagCEED_SLANT{}; }

}  // namespace plintor
