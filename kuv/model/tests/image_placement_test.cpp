// Placing a 150-dpi picture into a rectangle of an output device: fitted, at actual size or scaled.
#include "kuv/model/image_placement.h"

#include <gtest/gtest.h>

#include "platform/gfx/raster_dc.h"

namespace kuv {
namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);

struct Placement : ::testing::Test {
  Placement() : page(400, 400, kWhite) {}
  COLORREF At(int x, int y) const { return page.GetPixel(x, y); }

  plat::RasterDC page;
  tagImagePlacement settings;
};

TEST_F(Placement, AFittedWidePictureTakesTheFullWidthAndIsCentredVertically) {
  plat::RasterDC picture(300, 150, kRed);
  settings.nMode = 0;
  settings.nAlignY = 1;
  ASSERT_TRUE(PlaceImageInRect(&settings, page, picture, 300, 150, 0, 0, 200, 200));
  EXPECT_EQ(At(0, 49), kWhite);
  EXPECT_EQ(At(0, 50), kRed);
  EXPECT_EQ(At(199, 149), kRed);
  EXPECT_EQ(At(200, 100), kWhite);
  EXPECT_EQ(At(0, 150), kWhite);
  // 200 device units at 96 per inch are 53 mm (rounded); the picture measures 50.8 mm.
  EXPECT_NEAR(settings.fEffectiveScale, 53 / 50.8, 1e-5);
}

TEST_F(Placement, AnEmptyRectangleStillSetsTheScaleButTakesNoPicture) {
  plat::RasterDC picture(30, 20, kRed);
  for (const BYTE mode : {BYTE(1), BYTE(2)}) {
    settings.nMode = mode;
    settings.fScale = 2.0f;
    settings.fEffectiveScale = 0.5f;
    EXPECT_FALSE(PlaceImageInRect(&settings, page, picture, 30, 20, 10, 10, 0, 100));
    EXPECT_FLOAT_EQ(settings.fEffectiveScale, mode == 1 ? 1.0f : 2.0f);
  }
  for (int x = 0; x < 400; x += 7) {
    for (int y = 0; y < 400; y += 7) ASSERT_EQ(At(x, y), kWhite);
  }
}

TEST_F(Placement, ActualSizeOnAFinerDeviceScalesThePictureUp) {
  plat::RasterDC picture(30, 20, kRed);
  settings.nMode = 1;
  settings.nAlignX = 0;
  settings.nAlignY = 0;
  settings.nResolutionX = settings.nResolutionY = 600;
  settings.dFactorX = settings.dFactorY = 25.4;
  ASSERT_TRUE(PlaceImageInRect(&settings, page, picture, 30, 20, 5, 5, 300, 300));
  EXPECT_EQ(At(5, 5), kRed);
  EXPECT_EQ(At(124, 84), kRed);  // 120 x 80 from (5, 5)
  EXPECT_EQ(At(125, 5), kWhite);
  EXPECT_EQ(At(5, 85), kWhite);
}

TEST_F(Placement, OffsetsAreMillimetresFromTheRectangle) {
  plat::RasterDC picture(30, 30, kRed);
  settings.nMode = 1;
  settings.nAlignX = 9;
  settings.fOffsetX = 25.4f;  // one inch: 96 units
  settings.nAlignY = 2;       // bottom
  ASSERT_TRUE(PlaceImageInRect(&settings, page, picture, 30, 30, 0, 0, 300, 300));
  // 30 pixels at 150 dpi are 19 units at 96 dpi (rounded).
  EXPECT_EQ(At(96, 299), kRed);
  EXPECT_EQ(At(95, 299), kWhite);
  EXPECT_EQ(At(96, 280), kWhite);
  EXPECT_EQ(At(96, 281), kRed);
}

}  // namespace
}  // namespace kuv
