// The rails of a two-rail column and the splitting of their Bezier segments where direction lines end.
#pragma once

#include <span>

#include "kuv/geometry/points/design_point.h"

namespace kuv {
struct tagGroupParamBlock;
}

namespace kuv::columnengine {

// Takes the first two plain groups (kind 0) of the geometry's group list, whose positions lie in `points`, as the
// first and the second rail, turns their spline points (kind 12) into line points, and makes the end of every
// direction line (a kind-2 group after the second rail) an exact point of each rail with role 4, so that a rung
// falls along every direction line. Appends the flattened rails to railOut1 and railOut2, and, when given, their
// control paths with the inserted points to pathOut1 and pathOut2. Nothing without two rails.
void GetColumnRails(const DesignPointList& points, const tagGroupParamBlock& geometry, DesignPointList& railOut1,
                    DesignPointList& railOut2, DesignPointList* pathOut1 = nullptr,
                    DesignPointList* pathOut2 = nullptr);

// Inserts into the rail the point at parameter t of the segment that begins at `node` (line, cubic Bezier or
// three-point arc by its kind), with role 4; newNode receives its position. A t below 1e-6 marks the segment's
// start instead. False for another kind, a segment whose points are missing, or a t that is not finite.
bool InsertPointAtParameter(double t, POSITION& newNode, DesignPointList& rail, POSITION node);

// De Casteljau split of the cubic segment P0, P1, P2, P3 at t into P0, Q0, R0, S, R1, Q2, P3. The two ends keep
// all their bytes; the four new control points get mark 0 and kind 3, the curve point S mark 0 and kind 2.
void SplitCubicBezier(std::span<tagsu_dPOINT, 7> out, std::span<const tagsu_dPOINT, 4> in, double t);

}  // namespace kuv::columnengine
