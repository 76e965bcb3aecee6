#include "kuv/model/parm/style_records.h"

namespace kuv {

void InitInlayParm(tagInlayParm& parm) {
  parm = tagInlayParm{};
  parm.m_byTackFrameOut = 1;
}

void InitTextParm(tagTextParm& parm) { parm = tagTextParm(); }

TextLayoutPositions TextLayoutPositionsOf(BYTE layoutKind) {
  // Type 9 shares its radii with type 2; types 6 and 7 share position 21.
  static constexpr int k0[] = {0}, k1[] = {1, 2}, k2[] = {3, 4, 5, 6, 7}, k3[] = {8, 9, 10, 11, 12},
                       k4[] = {13, 14, 15, 16}, k5[] = {17, 18, 19, 20}, k6[] = {21}, k8[] = {22, 23},
                       k9[] = {0, 4, 5};
  switch (layoutKind) {
    case 0: return {k0, 1};
    case 1: return {k1, 2};
    case 2: return {k2, 5};
    case 3: return {k3, 5};
    case 4: return {k4, 4};
    case 5: return {k5, 4};
    case 6:
    case 7: return {k6, 1};
    case 8: return {k8, 2};
    case 9: return {k9, 3};
    default: return {};
  }
}

}  // namespace kuv
