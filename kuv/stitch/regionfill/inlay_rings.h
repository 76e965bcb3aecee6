// The rings of the inlay fill: running stitches round the object's first outer contour and the holes after it, at a
// stitch length and a sideways offset. The placement ring shows where the fabric goes (and is sewn again when the
// fabric is trimmed in place); the running ring is one of the tack-downs.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/group_info.h"
#include "kuv/geometry/points/stitch_point_list.h"

namespace kuv {
struct tagGroupParamBlock;
}

namespace kuv::regionfill {

// Which stitch length and offset of the inlay settings a ring takes.
enum InlayRingChoice : BYTE {
  kPlacementRing = 0,  // the placement length and offset
  kRunningRing = 1,    // the running tack-down's length and offset
};

// Appends the ring of the first outer contour, then empties `placement` and copies into it everything the output
// now holds (earlier passes included); then the ring of every hole up to the next outer contour, each reached by
// travel from the output's last point. Groups before the first outer contour and direction lines add nothing.
// Answers 0.
int LayInlayRings(const tagGroupParamBlock& region, const DesignPointList& outline, StitchPointList& out,
                  StitchPointList& placement, BYTE choice);

// One ring of the contour group, starting and ending at its needle point nearest `start`. A length of 0 (or one
// that is not positive and finite) or a contour without points sews nothing.
void LayInlayOuterRing(const DesignPointList& outline, const tagGROUP_INFO& group, StitchPointList& out, double length,
                       double offset, const tagsu_dPOINT& start);
// The same for a hole, from its needle point nearest `reference`, after travel points from the output's last point
// at the stitch length; nothing while the output is empty.
void LayInlayHoleRing(const DesignPointList& outline, const tagGROUP_INFO& group, StitchPointList& out, double length,
                      double offset, const tagsu_dPOINT& reference);

}  // namespace kuv::regionfill
