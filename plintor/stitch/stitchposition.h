// The 12-byte record of the flat stitch stream that output writers, converters and the stream reader share, and
// the makers that turn curve nodes and path ends into it.
#pragma once

#include "platform/base/types.h"
#include "plintor/base/curvepoint.h"

namespace plintor {

class CStitchPos;
struct tagOUTPUTTAPE_PARA;

struct STITCHPOSITION {
  // Bits 0-3 the flags of a CStitchPos, bits 4-6 the block mark, bit 7 carried along.
  BYTE byFlags = 0;
  // 0 run, 1 jump, 2 needle table, 255 function; 250-254 an outline node of type 254 - kind.
  BYTE byKind = 0;
  BYTE byCode = 255;  // function code, 255 none
  BYTE byNeedle = 0;
  int x = 0;
  int y = 0;
};
static_assert(sizeof(STITCHPOSITION) == 12, "stream records are 12 bytes");

// Block marks: the first record an object puts into a stream, one inside the block, the block's last.
constexpr BYTE SP_BLOCK_FIRST = 0x10;
constexpr BYTE SP_BLOCK_INNER = 0x20;
constexpr BYTE SP_BLOCK_LAST = 0x40;

// Clears the block mark; sets `mark` when it is one of the three marks and answers 1, else 0.
int SpSetBlockMark(STITCHPOSITION* record, int mark);
// Fails (0, record untouched) for a deleted position; else kind, code and place, the whole flag byte, the
// needle, then the inner block mark.
int SpFromStitchPos(const CStitchPos& pos, int needle, STITCHPOSITION* record);
// A curve node of type 0..4 as outline node kind 254 - type, code none, the needle, inner block mark; 0 for any
// other type.
int SpFromCurvePoint(const CCurvePoint& point, int needle, STITCHPOSITION* record);
// The function record that ends an outline path at (x, y): code 120 for mode 0, 121 for mode 1. 0 for another
// mode, or when the target is given and does not carry the code.
int SpMakePathEnd(int mode, int x, int y, STITCHPOSITION* record, const tagOUTPUTTAPE_PARA* target);

// The duplicate fill's name for the record: a needle position with its needle number.
using tagNEEDLE_REC = STITCHPOSITION;

}  // namespace plintor
