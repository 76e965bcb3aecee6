// The rails of a two-rail column and the splitting of their Bezier segments where direction lines end.
#pragma once

#include <span>

#include "kuv/geometry/points/design_point.h"

namespace kuv::columnengine {

// De Casteljau split of the cubic segment P0, P1, P2, P3 at t into P0, Q0, R0, S, R1, Q2, P3. The two ends keep
// all their bytes; the four new control points get mark 0 and kind 3, the curve point S mark 0 and kind 2.
void SplitCubicBezier(std::span<tagsu_dPOINT, 7> out, std::span<const tagsu_dPOINT, 4> in, double t);

}  // namespace kuv::columnengine
