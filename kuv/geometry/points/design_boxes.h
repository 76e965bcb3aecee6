// Equality of design points and boxes within 0.001, the empty-box rule, double boxes and integer rectangles.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "platform/base/geometry.h"

namespace kuv {

inline constexpr double kPointEqualTolerance = 0.001;
inline constexpr double kEmptyBoxTolerance = 1e-6;

// |dx| < 0.001, |dy| < 0.001 and the same kind byte.
bool PointsEqualWithKind(const tagsu_dPOINT& a, const tagsu_dPOINT& b);
// min, max and centre pairwise equal by PointsEqualWithKind.
bool BoxesEqual(const tagsu_dBOX& a, const tagsu_dBOX& b);
// The corners lie within 1e-6 of each other and min x and min y are at most 1e-6 (signed: a degenerate box at a
// negative position is empty, one at a positive position is not).
bool IsBoxEmpty(const tagsu_dBOX& box);

// out may be either input. Both empty: every slot of out becomes 0 (x, y, mark, kind). One empty: out takes the
// coordinates of the other's three slots. Otherwise the union of the corners with its centre; in these cases the
// flag bytes of out stay.
void UnionDoubleBoxes(const tagsu_dBOX& first, const tagsu_dBOX& second, tagsu_dBOX& out);
// An empty box becomes the point (min and max take its x, y, mark and kind); otherwise each axis widens to hold it.
// The centre is recomputed.
void ExtendBoxByPoint(tagsu_dBOX& box, const tagsu_dPOINT& point);
// Exact compares: 1 first strictly inside second, -1 second strictly inside first, 0 the same corners, -2 disjoint,
// 2 overlapping.
int ClassifyBoxOverlap(const tagsu_dBOX& first, const tagsu_dBOX& second);

// A rectangle whose four values are equal is empty. Both empty: (0, 0, 0, 0); one empty: the other; otherwise the
// smallest left and top with the largest right and bottom, taking the inputs as they are (not normalised).
void UnionIntRects(RECT& out, const RECT& first, const RECT& second);
// After normalising both: 0 disjoint (touching edges are not), 1 second strictly inside first, 2 first strictly
// inside second, -1 otherwise.
int ClassifyRectOverlap(const RECT& first, const RECT& second);

}  // namespace kuv
