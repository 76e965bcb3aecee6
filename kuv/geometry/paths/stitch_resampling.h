// Post-processing of needle-point lists (even spacing, splitting of long travel segments) and the design-point
// paths of the region decomposition (joining index ranges, fitting into a box). The fill point lists these
// routines share with the region fill engine live with the engine's list type (kuv/stitch/regionfill).
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/group_info.h"
#include "kuv/geometry/points/stitch_point_list.h"
#include "platform/base/geometry.h"

namespace kuv {

// From `start` on, drops each point closer than `limit` to the last kept point (never the list's last point) and
// splits each longer gap d into round(d / limit) equal parts with new plain needle points. An empty list, a null
// start or a limit that is not positive leaves the list as it is.
void SplitStitchesToLength(POSITION start, StitchPointList& stitches, double limit);

// Splits every segment longer than `limit` that starts or ends at a point of role 6 (a row end or turning point)
// by inserting plain needle points. With `randomShare` <= 0 the pieces are equal (ceil(length / limit) of them);
// otherwise they are drawn between limit * (1 - randomShare) and limit long from the C runtime's generator, with
// no piece shorter than limit / 10 at either end. A limit that is not positive leaves the list as it is.
void SplitMarkedStitches(StitchPointList& stitches, double limit, double randomShare);

// Empties `output`, then for each range (first and last point as 0-based indexes into `source`, low byte 1 for a
// closed range) appends the points from first to last, and the first again for a closed range; the piece's final
// point carries mark 255, every other appended point mark 0, and all keep x, y and kind (extra byte 0). Ranges
// outside the source or ending before they begin are passed over.
void JoinPathPieces(DesignPointList& output, const GroupIndexList& ranges, const DesignPointList& source);

// The box of the points rounded as trunc(v), plus 1 when v - trunc(v) > 0.5; (0, 0, 0, 0) for an empty path.
CRect GetPointsIntBounds(const DesignPointList& path);

// Scales the path about the minimum corner of its rounded box, each axis on its own, so that the box becomes
// width x height, then moves it by (width - trunc(w * sx)) / 2 - 1 in x (integer division; likewise in y), w being
// the rounded box's width and sx the scale. A path whose rounded box has zero width or height is left as it is.
void FitPointsToBox(INT width, INT height, DesignPointList& path);

// Scales the path about the minimum corner of its rounded box so that the box spans width x height, less one in
// each axis: x' = x0 + (x - x0) * width / w - 1 (likewise y). The flag bytes stay. A path whose rounded box has zero
// width or height is left as it is and answers false.
bool ScalePointListToSize(INT width, INT height, DesignPointList& path);

}  // namespace kuv
