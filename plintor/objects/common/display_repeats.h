// What every visible drawing of a shape or curve does before it draws itself in place: the checks that may skip it,
// and the display repeats. The repeats move the object to each copy (the needle guide table of a tiled hoop, or
// the machine repeats of the output record: embroidery heads, schiffli periods, quilting needles), draw it there
// and move it back; the object always ends where it started, also when a drawing throws.
#pragma once

#include <functional>

#include "platform/base/geometry.h"

namespace plintor {

struct tagDRAW_CONTEXT;
struct tagOBJ_ATTR;
struct tagOBJ_HEAD;

// 0 when nothing of the object is to be drawn: the display options suppress drawing, the object is in edit mode
// and the context does not draw such objects, or the head is not drawable in this context.
int IsObjectDrawnInContext(const tagDRAW_CONTEXT& ctx, const tagOBJ_HEAD& head, const tagOBJ_ATTR* attr,
                           int editMode);

// Moves the object by (dx, dy).
using RepeatMove = std::function<void(int dx, int dy)>;
// Draws the object once more through its own drawing entry, which finds the repeats switched off.
using RepeatDraw = std::function<void()>;

// Runs the repeats that the context asks for. 1 when the caller is to draw the object in its own place now; 0
// when the repeats drew all there is (the tiled display, or a quilting pattern whose first needle is a left one).
// `bounds` are the object's bounds (a quilting display of an object under one unit shows one pattern period).
int DrawDisplayRepeats(tagDRAW_CONTEXT& ctx, const RECT& bounds, const RepeatMove& move, const RepeatDraw& draw);

// The steps before an object draws itself in place: the checks above, the repeats, and whether the bounds are
// visible. 1 when the object is to be drawn in its own place now.
int PrepareInPlaceDrawing(tagDRAW_CONTEXT& ctx, const tagOBJ_HEAD& head, const tagOBJ_ATTR* attr, int editMode,
                          const RepeatMove& move, const RepeatDraw& draw);

}  // namespace plintor
