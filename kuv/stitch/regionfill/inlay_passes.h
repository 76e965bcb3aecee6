// The tack-down and cover passes of the inlay fill. The tack-down sews the placement ring again when the fabric is
// trimmed in place, then a running ring, an E-stitch band or a zigzag along the contours; the cover sews a satin or
// E-stitch band along every hole and last along the outer contour, which it reaches by an approach run along the
// placement ring. The bands come from the line generator of geometry kind 4 on a line record made per contour.
#pragma once

#include <vector>

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/group_info.h"
#include "kuv/geometry/points/stitch_point_list.h"

namespace kuv {
struct tagEffectParamBlock;
struct tagGroupParamBlock;
struct tagStitchParamBlock;
}  // namespace kuv

namespace kuv::regionfill {

// Tack-down kinds of the inlay settings.
enum InlayTackStitch : BYTE {
  kTackNone = 0,
  kTackRunning = 1,
  kTackEStitch = 2,
  kTackZigzag = 3,
};

// Appends the tack-down; -1 (nothing done) for no tack-down stitch, else 0. `placement` is the placement copy,
// refilled when a ring is sewn.
int LayInlayTackDown(const DesignPointList& outline, StitchPointList& placement, const tagGroupParamBlock& region,
                     tagEffectParamBlock& context, const tagStitchParamBlock& parm, StitchPointList& out);
// Appends the covers of every hole, then the approach run and the cover of the first outer contour; -1 for an
// empty outline, else 0.
int LayInlayCover(const DesignPointList& outline, const StitchPointList& placement, const tagGroupParamBlock& region,
                  tagEffectParamBlock& context, const tagStitchParamBlock& parm, StitchPointList& out);

// The contours the cover sews, in order: every hole, then the first outer contour.
std::vector<const tagGROUP_INFO*> InlayCoverOrder(const tagGroupParamBlock& region);

// Which pass a contour gets and whether it is the outer contour reached along the placement ring.
struct InlayContourPass {
  bool tack = false;
  bool outer = false;
};

// One contour's band or zigzag, sewn as a ring from its point nearest where the needle stands (the outer cover:
// nearest `e`, after the approach run), reached by travel at the object's travel step. Nothing for an empty contour
// or an empty output.
void LayInlayContourPass(DesignPointList& contour, const StitchPointList& placement, tagEffectParamBlock& context,
                         const tagStitchParamBlock& parm, InlayContourPass pass, StitchPointList& out,
                         const tagGroupParamBlock& region, const tagsu_dBOX& box, const tagsu_dPOINT& e);

// The contour's tack-down stitches into `local`: the E-stitch band or the zigzag. Answers 0.
int MakeInlayTackStitches(DesignPointList& contour, const tagStitchParamBlock& parm, const tagsu_dBOX& box,
                          const tagGroupParamBlock& region, tagEffectParamBlock& context, StitchPointList& local);
// The contour's cover band into `local`, its line starting and ending at `current`, the generator's runs joined
// into one ring. Answers 0.
int MakeInlayCoverStitches(DesignPointList& contour, const tagStitchParamBlock& parm, const tagsu_dBOX& box,
                           const tagGroupParamBlock& region, tagEffectParamBlock& context, StitchPointList& local,
                           const tagSTITCH_PT& current);

// Joins the line generator's runs (its travel points are of type 3) into one ring: leading travel points go; the
// points before the first travel point after them stay, followed, when the list's second-to-last point lies after
// that travel point, by the points met walking back from it up to the next travel point; the rest goes. Without a
// travel point after the first point the list stays as it is.
void JoinCoverRuns(StitchPointList& local);

}  // namespace kuv::regionfill
