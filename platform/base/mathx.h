// MulDiv as the Windows API computed it: the Parts scale coordinates with it and rely on its rounding.
#pragma once

#include "platform/base/types.h"

// a * b / c with a 64-bit intermediate product, rounded half away from zero. A zero divisor or a result outside
// the int32 range gives -1.
int MulDiv(int a, int b, int c);
