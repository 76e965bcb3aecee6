#include "plintor/objects/common/object_command.h"

#include "plintor/base/objhead.h"
#include "plintor/base/rect_tests.h"
#include "plintor/stitch/object_dispatch.h"

namespace plintor {

CObject* RunObjectCommand(CObject* self, const tagOBJ_HEAD& head, tagMODIFY_REQ* record, int queryOnly,
                          const tagOBJECT_COMMAND_OPS& ops) {
  if (!record || !IsObjectSelectable(self, nullptr)) return nullptr;
  const void* operand = record->m_pParam;
  switch (record->m_nOperation) {
    case OBJCMD_FIND_KIND:
      if (!operand || head.m_nKind != *static_cast<const int*>(operand)) return nullptr;
      record->m_pObject = self;
      return self;
    case OBJCMD_REPORT:
      record->m_pObject = self;
      return self;
    case OBJCMD_GROW_RECT:
      UnionBoundsRect(record->m_rect, head.m_rcBound);
      return self;
    case OBJCMD_TRANSFORM:
      if (!operand) return nullptr;
      if (!queryOnly) ops.transform(*static_cast<const tagMATRIX3*>(operand));
      return self;
    case OBJCMD_COPY_ATTRIBUTES:
      if (!operand) return nullptr;
      if (!queryOnly) ops.copyAttributes(static_cast<CObject*>(const_cast<void*>(operand)));
      return self;
    case OBJCMD_COPY:
      if (!operand) return nullptr;
      if (!queryOnly) ops.copy(static_cast<const CObject*>(operand));
      return self;
    default:
      return nullptr;
  }
}

}  // namespace plintor
