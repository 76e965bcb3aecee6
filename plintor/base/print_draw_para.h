// The print drawing record: held by the drawing view, reset and filled from the page settings by the page printing
// before it draws each page.
#pragma once

#include <cstdint>

#include "platform/base/geometry.h"

namespace plintor {

struct tagPRINT_DRAW_PARA {
  int32_t nValue1 = 0;
  int32_t nValue2 = 0;
  CRect rcArea{0, 0, 0, 0};
  double dScale = 1.0;
  double dValue = 0.3;
  int32_t nFlag1 = 0;
  int32_t nFlag2 = 1;
  int32_t nFlag3 = 0;
  int32_t nFlag4 = 1;

  bool operator==(const tagPRINT_DRAW_PARA&) const = default;
};

// The defaults: the two ints 0, an empty rectangle, 1.0, 0.3 and the flags 0, 1, 0, 1.
tagPRINT_DRAW_PARA& InitPrintDrawPara(tagPRINT_DRAW_PARA& para);

}  // namespace plintor
