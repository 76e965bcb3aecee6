// The print settings record of the print sheet. Only the image placement is held here so far; the sheet's other
// settings join it with the print dialogs.
#pragma once

#include "kuv/model/image_placement.h"

namespace kuv {

struct tagPrintInfoPara {
  tagImagePlacement Placement;
};

// The program-wide print settings, used when a print passes none of its own.
inline tagPrintInfoPara g_PrintInfoPara;

}  // namespace kuv
