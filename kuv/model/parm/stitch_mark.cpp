#include "kuv/model/parm/stitch_mark.h"

#include "kuv/model/stitch_codes.h"

namespace kuv {

bool HasStitchMark(const tagSTITCH_PT* stitch) {
  switch (GetStitchKindCode(stitch)) {
    case 2:
    case 4:
    case 5:
    case 7:
    case 10:
    case 11:
    case 12: return true;
    default: break;
  }
  const int func = GetStitchFuncCode(stitch);
  return func == 3 || func == 9 || func == 15 || (func >= 20 && func <= 33);
}

}  // namespace kuv
