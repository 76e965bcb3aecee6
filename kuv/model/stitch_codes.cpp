#include "kuv/model/stitch_codes.h"

#include "kuv/model/globals.h"
#include "platform/base/exceptions.h"

namespace kuv {
namespace {

const tagSTITCH_PT& Checked(const tagSTITCH_PT* stitch) {
  if (!stitch) throw CInvalidArgException();
  return *stitch;
}

tagSTITCH_PT& Checked(tagSTITCH_PT* stitch) {
  if (!stitch) throw CInvalidArgException();
  return *stitch;
}

bool IsKeptKindCode(int code) { return code == 80 || code == 81 || (code >= 87 && code <= 89); }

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

bool IsDecoratedStitch(const tagSTITCH_PT& stitch) {
  switch (GetStitchKindCode(&stitch)) {
    case 2: case 4: case 5: case 7: case 10: case 11: case 12: return true;
    default: break;
  }
  const int func = GetStitchFuncCode(&stitch);
  return func == 3 || func == 9 || func == 15 || (func >= 20 && func <= 33);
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

tagSTITCH_PT* SetStitchFuncCode(tagSTITCH_PT* stitch, int code) {
  tagSTITCH_PT& target = Checked(stitch);
  if (g_bMachineImport || (code == 3 && g_bKeepColourChange)) return stitch;
  BYTE raw = 0;
  switch (code) {
    case 3: raw = 1; break;
    case 30: raw = 2; break;
    case 31: raw = 3; break;
    case 32: raw = 4; break;
    case 33: raw = 5; break;
    case 15: raw = 6; break;
    case 13: raw = 7; break;
    case 14: raw = 8; break;
    case 8: raw = 9; break;
    case 9: raw = 10; break;
    case 100: raw = 100; break;
    default:
      if (code >= 20 && code <= 29) raw = BYTE(code - 9);
      break;
  }
  target.funcCode = raw;
  return stitch;
}

tagSTITCH_PT* SetStitchKindCode(tagSTITCH_PT* stitch, int code) {
  tagSTITCH_PT& target = Checked(stitch);
  if (g_bMachineImport) return stitch;
  BYTE raw = 0;
  switch (code) {
    case 2: raw = 1; break;
    case 10: raw = 2; break;
    case 11: raw = 3; break;
    case 12: raw = 4; break;
    case 4: raw = 5; break;
    case 5: raw = 6; break;
    case 7: raw = 7; break;
    default:
      if (IsKeptKindCode(code)) raw = BYTE(code);
      break;
  }
  target.kind = raw;
  return stitch;
}

tagSTITCH_PT* SetStitchSubCode(tagSTITCH_PT* stitch, int code) {
  tagSTITCH_PT& target = Checked(stitch);
  if (g_bMachineImport) return stitch;
  switch (code) {
    case 1: target.subCode = 1; break;
    case 6: target.subCode = 2; break;
    case 7: target.subCode = 3; break;
    default: target.subCode = 0; break;
  }
  return stitch;
}

int SetStitchWordValue(int value, tagSTITCH_PT* stitch) {
  tagSTITCH_PT& target = Checked(stitch);
  const int stored = value < 1 || value > 8191 ? 1 : value;
  target.formMask = WORD(stored);
  return stored;
}

}  // namespace kuv
