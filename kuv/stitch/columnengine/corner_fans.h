// The fan of a capped corner of a single-path column: rungs that spread from the inner corner point across to the
// outer rail, either side of the cap's cut.
#pragma once

#include "kuv/geometry/points/design_point.h"

namespace kuv::columnengine {

// Steps from the facing point b to the corner point a at about `spacing` (n = floor(|a b| / spacing + 0.5) steps)
// and crosses the facing rail square to a-b at every station, from b to a: the crossing with the facing rail's
// previous section (the one ending before `facingSectionStart`) goes to fan1, that with the section from
// `facingSectionStart` on to fan2. Each search stays between its corner and the first cap cut point (role 6) of
// its section; a station that misses either section adds nothing.
void BuildCornerFan(const tagsu_dPOINT& a, const DesignPointList& facingRail, POSITION facingSectionStart,
                    const tagsu_dPOINT& b, double spacing, DesignPointList& fan1, DesignPointList& fan2);

}  // namespace kuv::columnengine
