// Colours of DXF curves from their colour numbers or their layers.
#pragma once

#include "kuv/cad/read_dxf_data.h"
#include "platform/base/cstring.h"
#include "platform/base/types.h"

namespace kuv {

// The RGB colour of a colour-number text from the program's table of seventeen numbers; any other text (also one
// with a leading zero or a blank) gives black.
COLORREF ColorOfNumber(const CString& colorText);

// ColorOfNumber of the colour of the first layer of that name (case-sensitive); black when there is none.
COLORREF LayerColor(const CReadDxfData& readData, const CString& layerName);

}  // namespace kuv
