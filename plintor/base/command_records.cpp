#include "plintor/base/command_records.h"

#include "plintor/base/units.h"

namespace plintor {

tagOBJ_MODIFY_PARA& InitObjModifyPara(tagOBJ_MODIFY_PARA& para) {
  para.nOperation = 0;
  para.dx = 0.0;
  para.dy = 0.0;
  para.dScaleX = 1.0;
  para.dScaleY = 1.0;
  para.dValues[0] = para.dValues[1] = para.dValues[2] = 0.0;
  return para;
}

tagTIDY_STITCH_PARA& InitTidyStitchPara(tagTIDY_STITCH_PARA& para) {
  const double minLength = 0.1 / g_dInternalUnitMM;
  para.bRemoveShort = 0;
  para.nMinSquaredLength = RoundToInt(minLength * minLength);
  para.bNormaliseColorChanges = 1;
  para.bRemoveAfterKnifeOn = 1;
  para.bRemoveAfterBorerIn = 1;
  para.bHavePrevious = 0;
  para.pLastPos = nullptr;
  para.nPrevX = 0;
  para.nPrevY = 0;
  para.nCurNeedle = -1;
  para.nLastNeedle = -1;
  para.bKnifeOn = 0;
  para.bBorerIn = 0;
  return para;
}

}  // namespace plintor
