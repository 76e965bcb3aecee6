#include "plintor/base/bitmap_resize.h"

#include <gtest/gtest.h>

#include "platform/gfx/gdi_objects.h"
#include "platform/gfx/raster_dc.h"

namespace plintor {
namespace {

// A 2 x 2 bitmap with a colour in each pixel.
void MakeQuad(CBitmap& bitmap) {
  plat::Surface pixels(2, 2);
  pixels.Row(0)[0] = plat::ColorToPixel(RGB(255, 0, 0));
  pixels.Row(0)[1] = plat::ColorToPixel(RGB(0, 255, 0));
  pixels.Row(1)[0] = plat::ColorToPixel(RGB(0, 0, 255));
  pixels.Row(1)[1] = plat::ColorToPixel(RGB(9, 9, 9));
  bitmap.CreateFromSurface(pixels);
}

COLORREF At(CBitmap& bitmap, int x, int y) { return plat::PixelToColor(bitmap.GetSurface()->Row(y)[x]); }

TEST(ResizeBitmap, StretchesInPlace) {
  for (bool withDc : {false, true}) {
    CBitmap bitmap;
    MakeQuad(bitmap);
    plat::RasterDC dc(4, 4);
    ASSERT_EQ(ResizeBitmap(bitmap, 4, 6, withDc ? &dc : nullptr), 1);
    BITMAP info;
    ASSERT_TRUE(bitmap.GetBitmap(&info));
    EXPECT_EQ(info.bmWidth, 4);
    EXPECT_EQ(info.bmHeight, 6);
    EXPECT_EQ(At(bitmap, 0, 0), RGB(255, 0, 0));
    EXPECT_EQ(At(bitmap, 3, 2), RGB(0, 255, 0));
    EXPECT_EQ(At(bitmap, 1, 3), RGB(0, 0, 255));
    EXPECT_EQ(At(bitmap, 3, 5), RGB(9, 9, 9));
  }
}

TEST(ResizeBitmap, OwnSizeChangesNothing) {
  CBitmap bitmap;
  MakeQuad(bitmap);
  const HGDIOBJ before = bitmap.GetSafeHandle();
  EXPECT_EQ(ResizeBitmap(bitmap, 2, 2, nullptr), 1);
  EXPECT_EQ(bitmap.GetSafeHandle(), before);
  EXPECT_EQ(At(bitmap, 1, 1), RGB(9, 9, 9));
}

TEST(ResizeBitmap, BadArgumentsLeaveTheBitmapAlone) {
  CBitmap none;
  EXPECT_EQ(ResizeBitmap(none, 4, 4, nullptr), 0);
  CBitmap bitmap;
  MakeQuad(bitmap);
  const HGDIOBJ before = bitmap.GetSafeHandle();
  for (auto [w, h] : {std::pair{0, 4}, std::pair{4, -1}, std::pair{30000, 30000}}) {
    EXPECT_EQ(ResizeBitmap(bitmap, w, h, nullptr), 0) << w << " x " << h;
    EXPECT_EQ(bitmap.GetSafeHandle(), before);
  }
}

}  // namespace
}  // namespace plintor
