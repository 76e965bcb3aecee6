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

// The main frame's buffer, installed by the frame once it has set it up (tests install their own); shapes that
// have no owner of their own reach it here. Not owned; null while none is installed.
extern CWorkBuffer* g_pFrameWorkBuffer;

// `owner` when given, else the installed frame buffer; null when that is not allocated either.
CWorkBuffer* UsableWorkBuffer(CWorkBuffer* owner);

}  // namespace plintor
