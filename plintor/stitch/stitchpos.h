// One entry of a needle run's generated stitch data: a needle point, a jump, a needle-table entry or a machine
// function. Stored raw as 16 bytes.
#pragma once

#include <cstdint>

#include "platform/base/types.h"

namespace plintor {

struct tagOUTPUTTAPE_PARA;

enum StitchPosKind : BYTE {
  POS_NEEDLE = 0,
  POS_JUMP = 1,
  POS_NEEDLE_TABLE = 2,
  POS_FUNCTION = 255,
};

constexpr BYTE kNoFunctionCode = 255;

class CStitchPos {
 public:
  CStitchPos() = default;
  CStitchPos(BYTE kind, BYTE code) : byKind(kind), byCode(code) {}

  // 1 when the output target of `target` (may be null) cannot carry this position, else 0.
  int IsUnsupportedByTarget(const tagOUTPUTTAPE_PARA* target) const;

  BYTE byKind = POS_NEEDLE;
  BYTE byCode = kNoFunctionCode;  // function code
  int32_t x = 0;
  int32_t y = 0;
  BYTE byFlags = 0;  // bit 0 current, 1 inserted, 2 marked, 3 deleted
};

}  // namespace plintor
