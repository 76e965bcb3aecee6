// How every underlay kind writes into the column's output: each piece starts where the needle already is, so its
// first point goes when the output holds stitches.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/stitch_point_list.h"

namespace kuv::columnengine {

// Appends the piece's points as underlay running stitches (role 1), without the first when `out` is not empty.
void AppendUnderlayPiece(const DesignPointList& piece, StitchPointList& out);

// Appends finished stitches (without the first when `out` is not empty) as underlay running stitches: role 1 and,
// unless imported machine stitches are being converted, the sub-code cleared.
void CopyUnderlayStitches(const StitchPointList& stitches, StitchPointList& out);

// The point's place with its bytes cleared.
tagsu_dPOINT PlainPoint(const tagsu_dPOINT& p);
tagsu_dPOINT Midpoint(const tagsu_dPOINT& a, const tagsu_dPOINT& b);

}  // namespace kuv::columnengine
