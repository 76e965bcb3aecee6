// The inlay region fill (geometry kind 11): a piece of fabric sewn onto the ground in three passes along the outer
// contour and the holes, the placement ring, the tack-down and the cover, with a frame-out step (a run towards a
// frame-out position ending in a stop or a colour change) after the first two; the colour changes are then
// numbered from the object's colour.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/stitch_point_list.h"

namespace kuv {
struct tagEffectParamBlock;
struct tagGroupParamBlock;
struct tagStitchParamBlock;
}  // namespace kuv

namespace kuv::regionfill {

// Frame-out actions of the inlay settings.
enum InlayFrameOut : BYTE {
  kFrameOutStop = 0,
  kFrameOutColorChange = 1,
  kFrameOutNone = 2,
};

// Empties the output and sews the three passes into it. Answers 0.
int FillRegionInlay(DesignPointList& outline, tagGroupParamBlock& region, tagEffectParamBlock& context,
                    const tagStitchParamBlock& parm, StitchPointList& out);

// The frame-out step after the placement (`afterPlacement`) or after the tack-down: travel from the output's last
// point towards the frame-out position (`pivot` moved by the settings' frame-out offsets), then a copy of the last
// point carrying a colour change or a stop. After the placement a colour change is also put at the output's head
// when either frame-out asks for one. Nothing while the output is empty.
void AddInlayFrameOut(bool afterPlacement, StitchPointList& out, const tagGroupParamBlock& region,
                      const tagsu_dPOINT& pivot);

// Walking from the last needle point to the first, each colour change gets point type 10 and the next colour
// number: the object's colour index + 1 for the last one, + 2 for the one before it, and so on.
void NumberInlayColorChanges(const tagGroupParamBlock& region, StitchPointList& out);

}  // namespace kuv::regionfill
