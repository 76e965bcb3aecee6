// Parameter records of two commands, with their defaults: the attribute bar's modification request and the
// view's tidy-needle-points pass.
#pragma once

#include <cstdint>

namespace plintor {

class CStitchPos;

// A move, scale or other change the attribute bar asks of the selected objects.
struct tagOBJ_MODIFY_PARA {
  int32_t nOperation;
  double dx;
  double dy;
  double dScaleX;
  double dScaleY;
  double dValues[3];
};

// Options of one tidy pass and the state it carries from object to object in sewing order.
struct tagTIDY_STITCH_PARA {
  int32_t bRemoveShort;       // remove stitches shorter than the minimum
  int32_t nMinSquaredLength;  // that minimum in internal units, squared
  int32_t bNormaliseColorChanges;
  int32_t bRemoveAfterKnifeOn;  // also while the boring knife is on
  int32_t bRemoveAfterBorerIn;  // also while the borer is in
  int32_t bHavePrevious;
  CStitchPos* pLastPos;  // the last live position of the object tidied last
  int32_t nPrevX;
  int32_t nPrevY;
  int32_t nCurNeedle;
  int32_t nLastNeedle;
  int32_t bKnifeOn;
  int32_t bBorerIn;
};

tagOBJ_MODIFY_PARA& InitObjModifyPara(tagOBJ_MODIFY_PARA& para);
// The minimum length is 0.1 mm.
tagTIDY_STITCH_PARA& InitTidyStitchPara(tagTIDY_STITCH_PARA& para);

}  // namespace plintor
