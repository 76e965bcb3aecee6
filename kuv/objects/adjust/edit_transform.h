// The transform of one frame or move drag of a line object while the drag is previewed: the previews write it,
// finishing the drag applies it to the object's points and stitches and then frees it.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "platform/base/types.h"

namespace kuv {

// Each preview writes only the fields of its own case. When a member is added here, clear it in
// InitTransformRecord (kuv/geometry/points/point_records.cpp), whose member count check then needs the new count.
struct tagEditTransform {
  BYTE bActive = 0;  // 1 after a reset; the drags leave it alone
  double dMoveX = 0;  // offset of a frame move
  double dMoveY = 0;
  tagsu_dPOINT ptRotCentre;  // centre of a rotation drag
  double dRotAngle = 0;      // radians
  BYTE bSkewOrScale = 0;     // a skew or centre-scale drag waits to be applied
  double dScaleX = 0;        // factors of a stretch or centre-scale drag
  double dScaleY = 0;
  tagsu_dPOINT ptFixedMin;  // the fixed minimum-x and minimum-y edges (only the coordinate that stays is written)
  tagsu_dPOINT ptFixedMax;  // the fixed maximum-x and maximum-y edges
  tagsu_dPOINT ptSpare;     // cleared by a reset, unused by the drags
  tagsu_dPOINT ptShift;     // shift after a centre scale; offset of a point drag or of a move preview
  double dSkewAxis = 0;     // the coordinate of the line that stays put in a middle skew
  double dSkewFactor = 0;
  BYTE bValid = 0;  // an edge or corner stretch waits to be applied
  BYTE bMoved = 0;  // a move preview offset waits to be applied
};

}  // namespace kuv
