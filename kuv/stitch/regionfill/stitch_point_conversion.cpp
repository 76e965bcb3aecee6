#include "kuv/stitch/regionfill/stitch_point_conversion.h"

#include "kuv/model/stitch_codes.h"

namespace kuv::regionfill {

namespace {

bool IsEngineType(INT type) { return type >= 1 && type <= 6; }

}  // namespace

void StitchPtToCalcPoint(const tagSTITCH_PT& stitch, su_CalcPoint& point) {
  point.x = stitch.x;
  point.y = stitch.y;
  point.stitchType = IsEngineType(stitch.role) ? stitch.role : 0;
  point.funcCode = GetStitchFuncCode(&stitch);
  point.kindCode = GetStitchKindCode(&stitch);
  point.subKind = GetStitchSubCode(&stitch);
  point.stitchValue = SHORT(stitch.formMask);
}

void CalcPointToStitchPt(const su_CalcPoint& point, tagSTITCH_PT& stitch) {
  stitch.x = point.x;
  stitch.y = point.y;
  stitch.role = IsEngineType(point.stitchType) ? BYTE(point.stitchType) : 0;
  SetStitchFuncCode(&stitch, point.funcCode);
  SetStitchKindCode(&stitch, point.kindCode);
  SetStitchSubCode(&stitch, point.subKind);
  stitch.formMask = point.stitchValue >= 1 && point.stitchValue <= 8191 ? WORD(point.stitchValue) : 1;
}

}  // namespace kuv::regionfill
