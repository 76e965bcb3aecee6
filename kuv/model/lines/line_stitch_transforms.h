// A line object's generated stitches follow moves, rotations, mirrors and handle drags of the object directly,
// without a new stitch computation.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "platform/base/types.h"

namespace kuv {

struct tagDocEditState;
struct tagLineObjData;

// One handle drag of the selection frame as the owner's CommitHandleTransform hands it on. The handle is the
// editing state's pick code.
struct tagStitchHandleTransform {
  INT nKind = 0;  // 1 scale and move, 2 rotate and skew, 3 other
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // the frame box
  double fx = 1, fy = 1;                  // scale factors
  double dx = 0, dy = 0;                  // move offset
  BYTE bScaleEnabled = 0;                 // the enable byte of kind 1
  BYTE bRotateEnabled = 0;                // the enable byte of kind 2
  tagsu_dPOINT centre;                    // rotation centre
  double angle = 0;                       // radians
  double skewReference = 0;
  double skewFactor = 0;
  double ox = 0, oy = 0;                  // corner offset
};

// Makes the live and the reference list equal to the owner's base stitch list (only for kinds that pair one) and
// recomputes the extents; nothing for a link line.
void RefreshLineStitchExtent(tagLineObjData& data);
// Every stitch, and with a non-empty list the extents and the three saved stitches, by (dx, dy).
void OffsetLineStitches(tagLineObjData& data, double dx, double dy);
// The extents and the three saved stitches alone, when there are stitches.
void OffsetLineStitchExtent(tagLineObjData& data, double dx, double dy);
// Every stitch turned about the centre (RotateStitchPointAroundCenter); both links outdated, the display renewed.
void RotateLineStitchesAbout(const tagsu_dPOINT& centre, double angle, tagLineObjData& data);
// Every stitch mirrored in the line through a and b; `refresh` renews the display.
void MirrorLineStitches(tagLineObjData& data, const tagsu_dPOINT& a, const tagsu_dPOINT& b, bool refresh);
// Every stitch turned by the view's rotation angle about its rotation frame; stitch angles follow.
void RotateLineStitchesByViewAngle(tagDocEditState& ctx, tagLineObjData& data);
// The stitches follow a handle drag by the table of the frame's pick codes; a refused drag changes nothing.
void ApplyHandleTransformToStitches(tagLineObjData& data, tagDocEditState& ctx,
                                    const tagStitchHandleTransform& request);

}  // namespace kuv
