// The main frame's shared scratch buffer for geometry work. Objects that flatten themselves (curves and the
// shapes built on them) keep a pointer to it as their work-buffer owner and lay a CWorkMemPool over it for the
// length of one computation; they use it only while it is allocated.
#pragma once

#include "platform/base/types.h"

namespace plintor {

struct CWorkBuffer {
  BYTE* m_pBase = nullptr;
  UINT m_nSize = 0;
  BOOL m_bAllocated = FALSE;
};

}  // namespace plintor
