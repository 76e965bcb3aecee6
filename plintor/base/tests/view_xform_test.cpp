#include "plintor/base/view_xform.h"

#include <gtest/gtest.h>

#include "platform/gfx/recording_dc.h"
#include "plintor/base/points.h"

namespace plintor {
namespace {

// One pixel per 10 internal units, scrolled by (100, 50), the design drawn from (5, 5).
constexpr tagVIEW_XFORM kXform{POINT{100, 50}, POINT{5, 5}, 1.0, 10.0};
constexpr tagVIEW_XFORM kIdentity{POINT{0, 0}, POINT{0, 0}, 1.0, 1.0};

TEST(ViewXform, IdentityMapsEveryPointToItself) {
  for (POINT p : {POINT{0, 0}, POINT{-7, 12}, POINT{123456, -98765}}) {
    EXPECT_EQ(MapPointToDevice(p.x, p.y, kIdentity), CPoint(p));
    EXPECT_EQ(MapPointToDesign(p.x, p.y, kIdentity), CPoint(p));
    EXPECT_EQ(ScalePointToDevice(p.x, p.y, kIdentity), CPoint(p));
    EXPECT_EQ(ScalePointToDesign(p.x, p.y, kIdentity), CPoint(p));
  }
}

TEST(ViewXform, DesignAndDeviceMapBothWays) {
  EXPECT_EQ(MapPointToDevice(1000, 2000, kXform), CPoint(5, 155));
  EXPECT_EQ(MapPointToDesign(5, 155, kXform), CPoint(1000, 2000));
  EXPECT_EQ(ScalePointToDevice(1000, 2000, kXform), CPoint(105, 205));
  EXPECT_EQ(ScalePointToDesign(105, 205, kXform), CPoint(1000, 2000));
  EXPECT_EQ(MapToDeviceP(1000, 2000, 100, 50, 5, 5, 1.0, 10.0), CPoint(5, 155));
  EXPECT_EQ(MapToDesignP(5, 155, 100, 50, 5, 5, 1.0, 10.0), CPoint(1000, 2000));

  POINT p{1000, 2000};
  DesignToScreenPtEither(p, kXform, 1);
  EXPECT_EQ(p, CPoint(5, 155));
  p = POINT{1000, 2000};
  DesignToScreenPtEither(p, kXform, 0);
  EXPECT_EQ(p, CPoint(105, 205));
  MapPointToDesignInPlace(p = POINT{5, 155}, kXform);
  EXPECT_EQ(p, CPoint(1000, 2000));

  int pair[2] = {1000, 2000};
  MapIntPairToDevicePInPlace(pair, 100, 50, 5, 5, 1.0, 10.0);
  EXPECT_EQ(pair[0], 5);
  EXPECT_EQ(pair[1], 155);

  const tagDPOINT d = MapDoublePointToDevice(1005.0, 2000.0, kXform);
  EXPECT_DOUBLE_EQ(d.x, 5.5);
  const tagDPOINT back = MapDoublePointToDesign(d.x, d.y, kXform);
  EXPECT_DOUBLE_EQ(back.x, 1005.0);
  EXPECT_DOUBLE_EQ(ScaleDoublePointToDesign(105.5, 205.0, kXform).x, 1005.0);
}

TEST(ViewXform, HalfPixelsRoundAwayFromZero) {
  const tagVIEW_XFORM xf{POINT{0, 0}, POINT{0, 0}, 1.0, 10.0};
  EXPECT_EQ(MapPointToDevice(15, -15, xf), CPoint(2, -2));
  EXPECT_EQ(ScalePointToDevice(-15, 14, xf), CPoint(-2, 1));
}

TEST(ViewXform, RectanglesAndQuadsAreMappedCornerByCorner) {
  RECT r{2000, 1000, 1000, 2000};  // left beyond right stays so
  MapRectToDevice(r, kXform);
  EXPECT_EQ(r, CRect(105, 55, 5, 155));
  MapRectToDesign(r, kXform);
  EXPECT_EQ(r, CRect(2000, 1000, 1000, 2000));
  ScaleRectToDevice(r, kXform);
  EXPECT_EQ(r, CRect(205, 105, 105, 205));
  ScaleRectToDesign(r, kXform);
  EXPECT_EQ(r, CRect(2000, 1000, 1000, 2000));

  POINT quad[4] = {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};
  MapQuadToDevice(quad, kXform);
  EXPECT_EQ(quad[2], CPoint(5, 55));
  ScaleQuadToDeviceP(quad, 0, 0, 2.0, 1.0);
  EXPECT_EQ(quad[2], CPoint(10, 110));
}

TEST(ViewXform, LengthsAndOffsets) {
  EXPECT_DOUBLE_EQ(ScaleLengthToDevice(25.0, kXform), 2.5);
  EXPECT_DOUBLE_EQ(ScaleLengthToDesign(2.5, kXform), 25.0);
  double v = 25.0;
  ScaleLengthByXform(v, kXform);
  ScaleLengthToDesignInPlace(v, kXform);
  EXPECT_DOUBLE_EQ(v, 25.0);
  EXPECT_DOUBLE_EQ(DivMulDouble(6.0, 4.0, 2.0), 3.0);
  EXPECT_EQ(AddScrollOrigin(1, 2, kXform), CPoint(101, 52));
  int pair[2] = {101, 52};
  SubtractScrollOriginInPlace(pair, kXform);
  EXPECT_EQ(pair[1], 2);
  EXPECT_EQ(OffsetIntPairInPlace(pair, 3, 4), 6);
  EXPECT_EQ(OffsetIntPairBackInPlace(pair, 3, 4), 2);
  RECT r{0, 0, 10, 10};
  AddScrollOriginToRect(r, kXform);
  EXPECT_EQ(r, CRect(100, 50, 110, 60));
  tagDPOINT d;
  SubtractPointFromDoubles(d, 1.5, 2.5, POINT{1, 2});
  EXPECT_DOUBLE_EQ(d.y, 0.5);
}

TEST(ViewXform, PointsForADeviceContext) {
  plat::RecordingDC dc;
  POINT p{1000, 2000};
  TransformPointForDC(&dc, 1, p, 2, 100, 50, 5, 5, 1.0, 10.0);
  EXPECT_EQ(p, CPoint(5, 155));
  TransformPointForDC(&dc, 1, p, 0, 5, 5, 0, 0, 1.0, 1.0);
  EXPECT_EQ(p, CPoint(0, 150));
  TransformPointForDC(&dc, 0, p, 2, 0, 0, 1, 1, 2.0, 1.0);
  EXPECT_EQ(p, CPoint(1, 301));
  dc.SetViewportOrg(10, 10);
  TransformPointForDC(&dc, 0, p, 1, 0, 0, 0, 0, 1.0, 1.0);
  EXPECT_EQ(p, CPoint(-9, 291));
  TransformPointForDC(&dc, 1, p, 1, 0, 0, 0, 0, 1.0, 1.0);
  EXPECT_EQ(p, CPoint(-9, 291));
}

TEST(Points, Constructors) {
  EXPECT_EQ(MakePoint(3, -4), CPoint(3, -4));
  EXPECT_EQ(MakePointRounded(2.5, -2.5), CPoint(3, -3));
  tagDPOINT d;
  MakeDoublePoint(d, 7, -8);
  EXPECT_EQ(d.y, -8.0);
  tagCEED_POINT c{0, 0, 9, 8, 7, 6};
  MakeCeedPoint(c, POINT{11, 12}, 0x1FF);
  EXPECT_EQ(c.x, 11);
  EXPECT_EQ(c.byKind, 0xFF);
  EXPECT_EQ(c.byFlag, 8);
  EXPECT_EQ(c.byType, 6);
}

}  // namespace
}  // namespace plintor
