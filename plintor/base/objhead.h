// The attribute block of curves and shapes: the role a curve plays inside the object that owns it.
#pragma once

#include "platform/base/types.h"

namespace plintor {

struct tagOBJ_ATTR {
  int32_t m_nRole = 0;          // 1 main outline, 13 start point, 14 end point, 15 direction line, 16 inner run...
  const void* m_pOwner = nullptr;  // not stored; for an overlay outline the overlay reference
  int32_t m_nAttr3 = -1;
  BYTE m_byAttr4 = 0;
  double m_dFactor = 1.0;
  uint32_t m_crLine = 0xFFFFFF;
  int32_t m_nColorIndex = -1;
  int32_t m_nAttr8 = 0;
  BYTE m_byAttr9 = 1;
  BYTE m_byAttr10 = 0;
  int32_t m_nSubRecord[2] = {0, 0};
};

}  // namespace plintor
