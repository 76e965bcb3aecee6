#include "kuv/model/stitch_codes.h"

#include "platform/base/exceptions.h"

namespace kuv {
namespace {

const tagSTITCH_PT& Checked(const tagSTITCH_PT* stitch) {
  if (!stitch) throw CInvalidArgException();
  return *stitch;
}

}  // namespace

int GetStitchFuncCode(const tagSTITCH_PT* stitch) {
  const int raw = Checked(stitch).funcCode;
  switch (raw) {
    case 1: return 3;
    case 2: return 30;
    case 3: return 31;
    case 4: return 32;
    case 5: return 33;
    case 6: return 15;
    case 7: return 13;
    case 8: return 14;
    case 9: return 8;
    case 10: return 9;
    case 100: return 100;
    default: break;
  }
  if (raw >= 11 && raw <= 20) return raw + 9;
  return -1;
}

int GetStitchKindCode(const tagSTITCH_PT* stitch) {
  switch (Checked(stitch).kind) {
    case 1: return 2;
    case 2: return 10;
    case 3: return 11;
    case 4: return 12;
    case 5: return 4;
    case 6: return 5;
    case 7: return 7;
    case 80: return 80;
    case 81: return 81;
    case 87: return 87;
    case 88: return 88;
    case 89: return 89;
    default: return -1;
  }
}

int GetStitchSubCode(const tagSTITCH_PT* stitch) {
  switch (Checked(stitch).subCode) {
    case 1: return 1;
    case 2: return 6;
    case 3: return 7;
    default: return 0;
  }
}

}  // namespace kuv
