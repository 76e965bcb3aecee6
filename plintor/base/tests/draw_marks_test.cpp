#include "plintor/base/draw_marks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/gfx/raster_dc.h"
#include "platform/gfx/recording_dc.h"

namespace plintor {
namespace {

using Points = std::vector<CPoint>;

Points Logical(const plat::DrawRecord* r) { return Points(r->logical.begin(), r->logical.end()); }

// Every call of the DC as its name, its points and its polygon sizes.
struct Call {
  std::string op;
  Points points;
  std::vector<int> counts;
  bool operator==(const Call&) const = default;
};
std::vector<Call> Calls(const plat::RecordingDC& dc) {
  std::vector<Call> out;
  for (const plat::DrawRecord& r : dc.Records()) out.push_back({r.op, Logical(&r), r.counts});
  return out;
}

TEST(DrawHandleMark, RectangleFormIgnoresTheFillFlag) {
  for (int fill : {0, 1}) {
    plat::RecordingDC dc;
    DrawHandleMark(dc, 10, 20, 3, 4, 0, fill);
    ASSERT_EQ(dc.Records().size(), 1u);
    EXPECT_EQ(dc.Records()[0].op, "Rectangle");
    EXPECT_EQ(Logical(&dc.Records()[0]), (Points{{7, 16}, {13, 24}}));
  }
}

TEST(DrawHandleMark, RhombusIsAPolygonOrAPaintedRegion) {
  plat::RecordingDC outlined;
  DrawHandleMarkAt(outlined, CPoint(10, 20), 3, 4, 1, 0);
  ASSERT_EQ(outlined.Count("Polygon"), 1);
  EXPECT_EQ(Logical(outlined.Last("Polygon")), (Points{{10, 16}, {13, 20}, {10, 24}, {7, 20}}));

  // Filled: the region's pixels in the brush colour, no outline in the pen's.
  plat::RasterDC raster(30, 30, RGB(255, 255, 255));
  CBrush brush(RGB(255, 0, 0));
  CPen pen(PS_SOLID, 1, RGB(0, 0, 255));
  raster.SelectObject(&brush);
  raster.SelectObject(&pen);
  DrawHandleMark(raster, 10, 20, 3, 4, 1, 1);
  EXPECT_EQ(raster.GetPixel(10, 20), RGB(255, 0, 0));
  EXPECT_EQ(raster.GetPixel(10, 15), RGB(255, 255, 255));
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 30; ++x) ASSERT_NE(raster.GetPixel(x, y), RGB(0, 0, 255)) << x << "," << y;
}

TEST(DrawTriangleMark, TriangleThenItsBaseLine) {
  plat::RecordingDC dc;
  DrawTriangleMark(dc, 0, 0, 5, 4, 0);
  EXPECT_EQ(Calls(dc), (std::vector<Call>{{"Polygon", {{-5, -4}, {5, -4}, {0, 4}}, {3}},
                                          {"MoveTo", {{-5, 4}}, {}},
                                          {"LineTo", {{5, 4}}, {}}}));
}

TEST(BuildArrowMarkShape, TypesPointTheirWayAndUnknownTypesWriteNothing) {
  struct Case {
    int type;
    tagDPOINT tip;
  };
  for (const Case& c : {Case{ARROW_LEFT, {-4, 0}}, Case{ARROW_RIGHT, {4, 0}}, Case{ARROW_UP, {2, 4}},
                        Case{ARROW_DOWN, {2, -4}}}) {
    tagDPOINT out[4];
    ASSERT_EQ(BuildArrowMarkShape(0, 0, 4, 2, c.type, 1.0, out), 1);
    EXPECT_DOUBLE_EQ(out[1].x, c.tip.x) << c.type;
    EXPECT_DOUBLE_EQ(out[1].y, c.tip.y) << c.type;
  }
  // Type 0 is type 2 turned about the centre: a quarter turn counter-clockwise on screen points it up.
  tagDPOINT turned[4];
  BuildArrowMarkShape(10, 10, 4, 2, ARROW_TURNED, std::acos(-1.0) / 2, turned);
  EXPECT_NEAR(turned[1].x, 10, 1e-9);
  EXPECT_NEAR(turned[1].y, 6, 1e-9);

  tagDPOINT untouched[4] = {{1, 2}, {3, 4}, {5, 6}, {7, 8}};
  EXPECT_EQ(BuildArrowMarkShape(0, 0, 4, 2, 5, 0, untouched), 0);
  EXPECT_EQ(untouched[0].x, 1);
  EXPECT_EQ(untouched[3].y, 8);
  plat::RecordingDC dc;
  DrawArrowMark(dc, 0, 0, 4, 2, -1, 0, 0);
  EXPECT_TRUE(dc.Records().empty());
}

TEST(DrawTransformHandle, SizesBelowSixDrawTheSizeSixMark) {
  for (int type = 1; type <= 8; ++type) {
    plat::RecordingDC small, six;
    DrawTransformHandle(small, 50, 50, 2, type, 0);
    DrawTransformHandle(six, 50, 50, 6, type, 0);
    EXPECT_EQ(Calls(small), Calls(six)) << type;
    EXPECT_EQ(six.Count("Polygon"), 3) << type;
  }
  plat::RecordingDC none;
  DrawTransformHandle(none, 50, 50, 20, 9, 0);
  DrawTransformHandle(none, 50, 50, 20, 0, 1);
  EXPECT_TRUE(none.Records().empty());
}

TEST(DrawTransformHandle, CornerBandsHaveSixPointsUpToFifteenThenTen) {
  for (int size : {6, 15, 16, 40}) {
    for (int type : {1, 3, 6, 8}) {
      plat::RecordingDC dc;
      DrawTransformHandle(dc, 100, 100, size, type, 0);
      const auto polygons = dc.Find("Polygon");
      ASSERT_EQ(polygons.size(), 3u);
      EXPECT_EQ(polygons[0]->logical.size(), 4u) << "head 1";
      EXPECT_EQ(polygons[1]->logical.size(), 4u) << "head 2";
      EXPECT_EQ(polygons[2]->logical.size(), size > 15 ? 10u : 6u) << size << " type " << type;
    }
  }
}

TEST(DrawTransformHandle, CornerSymbolsBulgeTowardTheirCorner) {
  // The middle of the band (its third point forward, for size 10) lies towards the corner of the type.
  struct Case {
    int type;
    int sx, sy;
  };
  for (const Case& c : {Case{1, -1, -1}, Case{3, 1, -1}, Case{6, -1, 1}, Case{8, 1, 1}}) {
    plat::RecordingDC dc;
    DrawTransformHandle(dc, 0, 0, 10, c.type, 0);
    const Points band = Logical(dc.Find("Polygon")[2]);
    ASSERT_EQ(band.size(), 6u);
    const CPoint mid((band[1].x + band[4].x) / 2, (band[1].y + band[4].y) / 2);
    EXPECT_EQ(mid.x > 0 ? 1 : -1, c.sx) << c.type;
    EXPECT_EQ(mid.y > 0 ? 1 : -1, c.sy) << c.type;
  }
}

TEST(DrawTransformHandle, EdgeSymbolsAndTheFilledForm) {
  plat::RecordingDC dc;
  DrawTransformHandle(dc, 0, 0, 20, 2, 0);
  const auto polygons = dc.Find("Polygon");
  ASSERT_EQ(polygons.size(), 3u);
  // a 20: heads of size 13 at x = -15 and 15, the band 4 high between them.
  EXPECT_EQ(Logical(polygons[0])[1], CPoint(-28, 0)) << "the left head's tip";
  EXPECT_EQ(Logical(polygons[1])[1], CPoint(28, 0));
  EXPECT_EQ(Logical(polygons[2]), (Points{{-15, -4}, {15, -4}, {15, 4}, {-15, 4}}));

  plat::RecordingDC vertical;
  DrawTransformHandle(vertical, 0, 0, 20, 5, 0);
  EXPECT_EQ(Logical(vertical.Find("Polygon")[0])[0], CPoint(0, -28)) << "the upper head's tip";
  EXPECT_EQ(Logical(vertical.Find("Polygon")[2]), (Points{{-4, -15}, {-4, 15}, {4, 15}, {4, -15}}));

  plat::RecordingDC filled;
  DrawTransformHandle(filled, 100, 100, 20, 8, 1);
  EXPECT_EQ(filled.Count("PaintRgn"), 1) << "one region for heads and band";
  EXPECT_EQ(filled.Count("Polygon"), 0);
}

}  // namespace
}  // namespace plintor
