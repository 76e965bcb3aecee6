// RasterDC: a DC that paints into a Surface with GDI's aliased raster rules, exact ROP2/ROP3 mixing and clipping;
// text goes through the text renderer on the same pixels. Window back buffers and off-screen renders use it;
// memory DCs made by CreateCompatibleDC paint the same way into their selected bitmap.
//
// Pixel (x, y) is sampled at the point (x, y): lines leave out their last pixel, fills leave out right and bottom
// edges. One-pixel pens may be styled (dash 18/6, dot 3/3, dash-dot 9/6/3/6, dash-dot-dot 9/3/3/3/3/3 pixels,
// gaps in the background colour when OPAQUE); wider pens are stroked solid as polygons with round ends and joins
// (the ExtCreatePen form chooses others), each pixel painted once. Arcs, chords and pies keep the part of their
// ellipse between the two radials.
#pragma once

#include <memory>

#include "platform/gfx/dc.h"
#include "platform/gfx/surface.h"

namespace plat {

class RasterDC : public CDC {
 public:
  // Owns a width x height surface filled with `fill`.
  RasterDC(int width, int height, COLORREF fill = RGB(255, 255, 255), int dpi = 96);
  // Paints into `target`, which must outlive the DC (its size is read at each call).
  explicit RasterDC(Surface& target, int dpi = 96);

  Surface& Pixels() { return *GetSurface(); }
};

// The backend of memory DCs (CreateCompatibleDC): paints into the selected bitmap.
std::unique_ptr<DcBackend> MakeMemoryBackend(int dpiX, int dpiY);

}  // namespace plat
