// The values of the transform dialogs (resize, move, rotate, mirror, skew) as the selection hands them to each
// selected object. Positions and sizes are millimetres; the reference position is in design units.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/model/objectbase/outline_info.h"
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
class CDrawObject;

// What the transform dialogs show of the selection: its outline summary (size and position in millimetres).
using tagSelectionInfo = tagOutlineInfo;

// Every field zero, the points' bytes included.
void ClearTransformRecord(tagTransformRecord& record);

// Fills `info` from the selected objects: their outline summary, with the size of the box the objects measure
// themselves. `special`, when given, ends as the last object visited when that one is a fill or column whose
// transform dialog needs it. False (info untouched) when there is nothing to show.
bool GetSelectionTransform(tagDocEditState& state, tagSelectionInfo* info, CDrawObject** special);
// Carries a confirmed record into every selected object; true when it was applied. A record that moves by at
// most 0.01 mm, keeps the scale and turns nothing changes nothing.
bool ApplySelectionTransform(tagDocEditState& state, const tagTransformRecord& record);

}  // namespace kuv
