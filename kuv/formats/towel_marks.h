// The marks the stitch display puts on towel and chain stitches, set in the towel settings dialog and toggled by
// a view command.
#pragma once

#include "platform/base/types.h"

namespace kuv {

struct tagTowelMarkSettings {
  BYTE shown = 1;
  INT towelPlusSize = 5;                      // arm length of the plus on towel stitches (kind 87)
  INT chainCrossSize = 5;                     // half size of the cross on chain stitches (kind 88)
  COLORREF towelPlusColour = RGB(0, 0, 255);
  COLORREF chainCrossColour = RGB(0, 255, 0);
};

// Process-wide, as the settings dialog keeps them.
inline tagTowelMarkSettings TowelMarkSettings;

}  // namespace kuv
