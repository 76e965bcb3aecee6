// The rope stitch settings of a manual line: slanted strokes across the line at a fixed spacing, sewn once or
// three times, so that the stitching looks like a twisted cord.
#pragma once

#include "platform/base/types.h"

namespace kuv {

struct tagRopeStitchParm {
  double dThickness = 2.0;     // mm across the line, 1 to 8
  double dSpacing = 1.5;       // mm between strokes, 0.5 to 4.5
  INT nAngle = 45;             // degrees between stroke and line, 15 to 165
  double dTripleOffset = 0.2;  // mm between the three passes of a stroke, 0.15 to 0.25
  BYTE bSingleStitch = 0;      // 1: each stroke sewn once; 0: three times
};

}  // namespace kuv
