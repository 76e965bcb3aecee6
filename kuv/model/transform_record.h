// The values of the transform dialogs (resize, move, rotate, mirror, skew) as the selection hands them to each
// selected object. Positions and sizes are millimetres; the reference position is in design units.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "platform/base/types.h"

namespace kuv {

struct tagTransformRecord {
  tagsu_dPOINT Position;  // where the selection's reference point is to go (millimetres, y upwards)
  double Width = 0;       // wanted size of the selection (millimetres)
  double Height = 0;
  double ScaleX = 0;  // 1 keeps the size
  double ScaleY = 0;
  INT Mode = 0;              // 0 rotate, 1 mirror at an angle, other values skew
  double RotateAngle = 0;    // degrees
  double MirrorAngle = 0;    // degrees
  double SkewAngle = 0;      // degrees
  INT SkewAxis = 0;          // set: skew y along x; clear: skew x along y
  tagsu_dBOX Box;            // the selection box the transforms work about
  tagsu_dPOINT Reference;    // the selection's present reference position (design units)
};

struct tagDocEditState;

// Carries a confirmed record into every selected object; true when it was applied.
bool ApplySelectionTransform(tagDocEditState& state, const tagTransformRecord& record);

}  // namespace kuv
