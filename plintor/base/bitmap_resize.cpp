#include "plintor/base/bitmap_resize.h"

#include "platform/gfx/dc.h"
#include "platform/gfx/raster_dc.h"

namespace plintor {

int ResizeBitmap(CBitmap& bitmap, int width, int height, CDC* dc) {
  BITMAP info;
  if (width <= 0 || height <= 0 || !bitmap.GetSafeHandle() || !bitmap.GetBitmap(&info) || info.bmWidth <= 0 ||
      info.bmHeight <= 0)
    return 0;
  if (info.bmWidth == width && info.bmHeight == height) return 1;

  plat::RasterDC screen(1, 1);
  CDC* target = dc ? dc : &screen;
  CBitmap scaled;
  // A size the system cannot give leaves the bitmap as it was.
  if (!scaled.CreateCompatibleBitmap(target, width, height)) return 0;
  CDC source, destination;
  source.CreateCompatibleDC(target);
  destination.CreateCompatibleDC(target);
  CBitmap* sourceOld = source.SelectObject(&bitmap);
  CBitmap* destinationOld = destination.SelectObject(&scaled);
  destination.StretchBlt(0, 0, width, height, &source, 0, 0, info.bmWidth, info.bmHeight, SRCCOPY);

  // The bitmap gets new pixels of the new size, and the scaled copy goes back into them.
  source.SelectObject(sourceOld);
  source.DeleteDC();
  bitmap.DeleteObject();
  bitmap.CreateCompatibleBitmap(target, width, height);
  source.CreateCompatibleDC(target);
  sourceOld = source.SelectObject(&bitmap);
  source.BitBlt(0, 0, width, height, &destination, 0, 0, SRCCOPY);

  source.SelectObject(sourceOld);
  destination.SelectObject(destinationOld);
  return 1;
}

}  // namespace plintor
