// The frame placement settings of a design: a frame of a given size placed on the design's extent, shown in the
// view. The design file keeps them with the design's content.
#pragma once

#include "platform/base/geometry.h"
#include "platform/base/types.h"

class CArchive;

namespace kuv {

struct tagFramePlacement {
  BYTE bFlag1 = 0;  // the frame is shown
  BYTE bFlag2 = 0;
  float fWidth = 0;    // frame size, millimetres
  float fHeight = 0;
  float fOffsetX = 0;  // distance from the design's lower bounds, millimetres (mode 2)
  float fOffsetY = 0;
  float fValue5 = 0;   // further distances for the other modes, millimetres
  float fValue6 = 0;
  BYTE nMode = 0;      // 0 none, 1 centred on the design, 2 offset from the lower bounds, 3 and above further modes
  POINT ptAnchor{};    // the frame's marker on the screen, pixels
  double dMinX = 0;    // the design extent the frame is placed on, design units
  double dMaxX = 0;
  double dMinY = 0;
  double dMaxY = 0;
  BYTE bFlag3 = 0;     // anchored at the right edge
  BYTE bFlag4 = 0;     // anchored at the bottom edge
};

// Stores or loads the settings in their field order: bytes as bytes, floats and the anchor's ints as 4 bytes,
// doubles as 8. Loading reads into a copy and assigns it whole, so a short block leaves `placement` unchanged.
void SerializeFramePlacement(CArchive& ar, tagFramePlacement& placement);

}  // namespace kuv
