// The 12-byte record of the flat stitch stream: flags, kind, function code and needle of one position, then its x
// and y. Machine input and output, the stream processing and the duplicate fill's coded copies work on arrays of
// it.
//
// Only the record is declared so far; its makers, marks and conversions come with the stitch data's own build.
#pragma once

#include <cstdint>

#include "platform/base/types.h"

namespace plintor {

struct STITCHPOSITION {
  BYTE byFlags;   // the four position flags in bits 0-3, the block mark in bits 4-6
  BYTE byKind;    // 0 run stitch, 1 jump, 2 needle-table record, 255 function record
  BYTE byCode;    // function code, 255 none
  BYTE byNeedle;  // needle (colour) number
  int32_t x;
  int32_t y;
};
static_assert(sizeof(STITCHPOSITION) == 12, "stitch stream records are packed in 12 bytes");

// The duplicate fill's name for the record: a needle position with its needle number.
using tagNEEDLE_REC = STITCHPOSITION;

}  // namespace plintor
