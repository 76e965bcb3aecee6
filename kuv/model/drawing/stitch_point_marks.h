// Marks on the stitch display: needle points (coloured by the stitch simulation, with towel and chain marks),
// parameter points of drawing objects, and the three marks of function-code stitches. Marks are drawn in window
// coordinates (relative to the visible part of the view) on the editing state's stitch DC, except the parameter
// point mark, which draws on the current DC; a mark whose point falls outside the client rectangle is not drawn.
#pragma once

#include <span>

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/stitch_point.h"
#include "platform/base/geometry.h"
#include "platform/base/types.h"

namespace kuv {

struct tagDocEditState;

// The window position of a design point: with `offsetMode` the point plus the point offset times the zoom; in the
// back buffer the point times the zoom less the scroll position; otherwise the point plus the point offset, less
// the visible origin, times the zoom. Each rounded half away from zero.
POINT StitchMarkPosition(const tagDocEditState& state, double x, double y, BYTE offsetMode);

// One needle point. With `colour` (the thread colour) a colour dot of radius needle point size + 1, a circle for a
// jump; without one the mark of `style` (1 to 12). `stitchNumber` is -1 outside the stitch simulation; stitches
// numbered below the simulation position are drawn as sewn.
void DrawNeedlePointMark(const COLORREF* colour, BYTE offsetMode, tagDocEditState& state, const tagSTITCH_PT& stitch,
                         BYTE highlighted, INT stitchNumber, INT style);

// The mark of one parameter point of a drawing object on the current DC, sized by `relativeZoom` (the zoom divided
// by the editing state's base zoom, 0 when that is too small); `offsetMode` adds the editing state's point offset.
// The jump byte of `stitch` chooses a circle over a plus.
void DrawParameterPointMark(BYTE offsetMode, const tagsu_dPOINT& point, tagDocEditState& state,
                            const tagSTITCH_PT& stitch, double relativeZoom);

// Function-code marks, drawn only while function-code marks are shown and the simulated display is off, with the
// highlighted function-code pen or the plus pen.
//
// A vector glyph centred on the point. `strokes` holds int pairs: the glyph box's (left, top) and (right, bottom),
// then the start of the first stroke and the points it runs to; (-1, -1) lifts the pen (the next pair is moved
// to) and (-2, -2) ends the glyph.
void DrawGlyphAtPoint(tagDocEditState& state, const tagsu_dPOINT& point, std::span<const INT> strokes,
                      BYTE highlighted);
// A green octagon of radius 4.
void DrawOctagonMark(const tagsu_dPOINT& point, tagDocEditState& state, BYTE highlighted);
// Two sides of a square of half size 3: its top and its right side.
void DrawCornerMark(tagDocEditState& state, BYTE highlighted, const tagsu_dPOINT& point);

}  // namespace kuv
