#include "plintor/base/print_draw_para.h"

namespace plintor {

tagPRINT_DRAW_PARA& InitPrintDrawPara(tagPRINT_DRAW_PARA& para) {
  para = tagPRINT_DRAW_PARA{};
  return para;
}

}  // namespace plintor
