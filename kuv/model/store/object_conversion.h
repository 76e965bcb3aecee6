// Conversion of an object into an object of another input class. Each converter makes the new object for the
// editing state, fills its control points from the source's geometry by the source's type code, lets it
// recompute and hands it back through `out`; the source is never changed. The caller puts the new object into the
// design and records undo.
#pragma once

#include "platform/base/types.h"

namespace kuv {

class CDrawObject;
struct tagDocEditState;

// Each answers true when it handled the source's type code; false, with `out` untouched and nothing made, for a
// type code it does not take or when the new object cannot be made.
bool ConvertToPolyline(CDrawObject*& out, tagDocEditState& state, CDrawObject& source);
bool ConvertToEllipse(CDrawObject*& out, tagDocEditState& state, CDrawObject& source);
bool ConvertToRectangle(CDrawObject*& out, tagDocEditState& state, CDrawObject& source);
bool ConvertToManualLine(CDrawObject*& out, tagDocEditState& state, CDrawObject& source);
bool ConvertToAdjustLine(CDrawObject*& out, tagDocEditState& state, CDrawObject& source);
bool ConvertToMiddleLine(CDrawObject*& out, tagDocEditState& state, CDrawObject& source);
bool ConvertToTwainLine(CDrawObject*& out, tagDocEditState& state, CDrawObject& source);
bool ConvertToOppositeLine(CDrawObject*& out, tagDocEditState& state, CDrawObject& source);
bool ConvertToStarLine(CDrawObject*& out, tagDocEditState& state, CDrawObject& source);
bool ConvertToInlayLine(CDrawObject*& out, tagDocEditState& state, CDrawObject& source);
// With `append` the source's outline joins the compound fill already in `out` (one is made when `out` is empty)
// and the fill is left to be finished by the caller.
bool ConvertToSunkenLine(CDrawObject*& out, tagDocEditState& state, CDrawObject& source, bool append);

}  // namespace kuv
