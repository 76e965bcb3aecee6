// 16.16 fixed-point values of the glyph outline interface. The library scales the fraction word by 65535, not
// 65536, both ways: glyph points read and written by the lettering code depend on that.
#pragma once

#include "platform/base/types.h"
#include "platform/gfx/glyph_outline.h"

namespace plintor {

// A fixed-point value with a 32-bit whole part.
struct tagFIXED_PARTS {
  int whole;
  WORD fraction;
};

double WordToFraction(WORD w);
// 0 for f outside [0, 1).
WORD FractionToWord(double f);
double FixedToDouble(FIXED v);
// The whole part is the floor of x (16 bits kept), the fraction what is left.
FIXED DoubleToFixed(double x);
double FixedPartsToDouble(int whole, WORD fraction);
tagFIXED_PARTS DoubleToFixedParts(double x);

}  // namespace plintor
