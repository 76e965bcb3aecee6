// The object command record as every drawing object answers it: 404 reports the object when its kind is the
// operand's, 400 reports it, 402 grows the record's rectangle by its bounds, 0 transforms it by the operand matrix,
// 200 copies the operand's attributes, 300 copies the operand. With queryOnly, 0, 200 and 300 change nothing.
// Null when the object may not be selected, for other codes, or for 0, 200 and 300 without an operand; else the
// object.
#pragma once

#include <functional>

class CObject;

namespace plintor {

struct tagMATRIX3;
struct tagMODIFY_REQ;
struct tagOBJ_HEAD;

constexpr int OBJCMD_TRANSFORM = 0;
constexpr int OBJCMD_COPY_ATTRIBUTES = 200;
constexpr int OBJCMD_COPY = 300;
constexpr int OBJCMD_REPORT = 400;
constexpr int OBJCMD_GROW_RECT = 402;
constexpr int OBJCMD_FIND_KIND = 404;

// What the commands change, by the object's class.
struct tagOBJECT_COMMAND_OPS {
  std::function<void(const tagMATRIX3&)> transform;
  std::function<void(CObject* source)> copyAttributes;
  std::function<void(const CObject* source)> copy;
};

CObject* RunObjectCommand(CObject* self, const tagOBJ_HEAD& head, tagMODIFY_REQ* record, int queryOnly,
                          const tagOBJECT_COMMAND_OPS& ops);

}  // namespace plintor
