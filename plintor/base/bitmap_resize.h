// Scaling a bitmap in place.
#pragma once

class CBitmap;
class CDC;

namespace plintor {

// Stretches the bitmap to width x height; it becomes a bitmap compatible with `dc` (the screen when null). 1 when
// it has that size afterwards (at once when it had it already); 0 for a size below 1, a bitmap without pixels or
// a size that cannot be made, with the bitmap unchanged.
int ResizeBitmap(CBitmap& bitmap, int width, int height, CDC* dc);

}  // namespace plintor
