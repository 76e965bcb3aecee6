// The parameters of one handle or move drag of an object while it is previewed: the drags write them, releasing
// the drag applies them to the object's points and stitches.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "platform/base/types.h"

namespace kuv {

// Each drag writes only the fields of its own case. When a member is added here, clear it in
// InitTransformRecord (kuv/geometry/points/point_records.cpp), whose member count check then needs the new count.
struct tagHandleTransform {
  BYTE PreviewMode = 0;     // 1: drags transform a copy and keep their parameters here
  double MoveOffsetX = 0;   // offset of a move drag; applied by the commit and then zeroed
  double MoveOffsetY = 0;
  tagsu_dPOINT RotateCentre;  // centre of a rotation drag
  double RotateAngle = 0;     // radians
  BYTE ShearValid = 0;        // a shear or centre-scale drag waits to be applied
  double ScaleX = 0;          // factors of the last scale drag
  double ScaleY = 0;
  tagsu_dBOX NewBox;          // the frame box as the drag moved it; the fixed sides keep their values
  tagsu_dPOINT DragOffset;    // cursor minus anchor of the last drag
  double ShearCentre = 0;     // the coordinate of the line that stays put in a centre shear
  double ShearFactor = 0;
  BYTE ScaleValid = 0;   // a scale drag set the factors and NewBox
  BYTE MovePending = 0;  // the key-up handler applies DragOffset
};

// A fresh record: preview mode on, everything else zero (scale factors included).
inline void ResetPointSlotRecord(tagHandleTransform& record) {
  record = tagHandleTransform{};
  record.PreviewMode = 1;
}

}  // namespace kuv
