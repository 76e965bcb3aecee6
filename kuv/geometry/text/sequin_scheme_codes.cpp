#include "kuv/geometry/text/sequin_scheme_codes.h"

namespace kuv {

namespace {

constexpr int kLastCodeBit = 14;
constexpr int kFirstStandAloneBit = 8;
constexpr int kLastStandAloneBit = 10;

}  // namespace

INT BuildSequinSchemeCode(CString& code, DWORD mask) {
  code.Empty();
  switch (mask) {
    case 0x1001: code = u"L"; return 1;
    case 0x1002: code = u"M"; return 1;
    case 0x1004: code = u"N"; return 1;
    case 0x1008: code = u"O"; return 1;
    default: break;
  }
  int letters = 0;
  for (int bit = 0; bit <= kLastCodeBit; ++bit) {
    if ((mask & (DWORD(1) << bit)) == 0) continue;
    if (bit < kFirstStandAloneBit) {
      code += char16_t(u'A' + bit);
      ++letters;
    } else if (bit <= kLastStandAloneBit) {
      code += char16_t(u'I' + (bit - kFirstStandAloneBit));
      return 1;
    }
  }
  return letters == 1 ? 1 : 0;
}

INT IsExclusiveSequinCode(const CString& code) {
  return code == CString(u"I") || code == CString(u"J") || code == CString(u"K") ? 1 : 0;
}

}  // namespace kuv
