// The AutoCAD colour index that the DXF writer gives a curve colour.
#pragma once

#include <string>

#include "platform/base/types.h"

namespace kuv {

// The index from the program's table of named colours, as decimal text; every other colour, black included, is
// "250".
std::string ColorToAciText(COLORREF color);

}  // namespace kuv
