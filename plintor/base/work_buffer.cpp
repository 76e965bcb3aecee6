#include "plintor/base/work_buffer.h"

namespace plintor {

CWorkBuffer* g_pFrameWorkBuffer = nullptr;

CWorkBuffer* UsableWorkBuffer(CWorkBuffer* owner) {
  CWorkBuffer* buffer = owner ? owner : g_pFrameWorkBuffer;
  return buffer && buffer->m_bAllocated ? buffer : nullptr;
}

}  // namespace plintor
