// How far a sequin reaches behind and ahead of its hole along the path it is placed on, measured on the shapes of
// the geometry block's sequin form table.
#pragma once

#include "kuv/stitch/sequins/sequin_extent.h"

namespace kuv {
struct tagGroupParamBlock;
struct tagSEQUIN_SCHEME;
}  // namespace kuv

namespace kuv::columnengine {

// The code's forms (0x1001, 0x1002, 0x1004, 0x1008 the composite forms 11 to 14; any other code every form k whose
// bit k is set) are measured with their hole box centre as origin and joined; the box's x extent is widened evenly
// on both sides to the scheme's size x 10. An extent of 0 or less (or not a number) becomes 0.2.
void GetSequinExtents(const tagGroupParamBlock& geometry, const tagSEQUIN_SCHEME& sequin, su_Sequin& extents);

}  // namespace kuv::columnengine
