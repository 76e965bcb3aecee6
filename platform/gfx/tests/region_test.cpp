#include "platform/gfx/region.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include "platform/base/exceptions.h"

// Readable failure messages for rectangles.
static void PrintTo(const CRect& r, std::ostream* os) {
  *os << "{" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << "}";
}

namespace {

using Polygon = std::vector<POINT>;

// Reference rule, written independently of the scanner: pixel (x, y) is in when its centre is inside the
// outline under the fill mode. Doubled coordinates keep everything integral; an edge counts as left of the centre
// when its crossing is at or left of it.
bool CentreInside(const std::vector<Polygon>& polygons, int mode, int x, int y) {
  const std::int64_t cx = 2 * std::int64_t(x) + 1, cy = 2 * std::int64_t(y) + 1;
  int winding = 0;
  for (const Polygon& poly : polygons) {
    if (poly.size() < 3) continue;
    for (std::size_t i = 0; i < poly.size(); ++i) {
      POINT a = poly[i], b = poly[(i + 1) % poly.size()];
      int dir = 1;
      if (a.y > b.y) {
        std::swap(a, b);
        dir = -1;
      }
      const std::int64_t ay = 2 * std::int64_t(a.y), by = 2 * std::int64_t(b.y);
      if (!(ay < cy && cy < by)) continue;
      const std::int64_t ax = 2 * std::int64_t(a.x), bx = 2 * std::int64_t(b.x);
      // crossing <= cx  <=>  (ax - cx)(by - ay) + (cy - ay)(bx - ax) <= 0, as by - ay > 0
      if ((ax - cx) * (by - ay) + (cy - ay) * (bx - ax) <= 0) winding += dir;
    }
  }
  return mode == WINDING ? winding != 0 : (winding % 2) != 0;
}

CRgn MakePolyRegion(const std::vector<Polygon>& polygons, int mode) {
  std::vector<POINT> points;
  std::vector<int> counts;
  for (const Polygon& p : polygons) {
    points.insert(points.end(), p.begin(), p.end());
    counts.push_back(int(p.size()));
  }
  CRgn rgn;
  EXPECT_TRUE(rgn.CreatePolyPolygonRgn(points.data(), counts.data(), int(counts.size()), mode));
  return rgn;
}

// The rectangles must be y-x banded and canonical: same top and bottom within a band, runs sorted and neither
// overlapping nor touching, bands in order, and no band directly on top of one with the same runs.
void ExpectCanonicalBands(const CRgn& rgn) {
  const std::vector<RECT> rects = rgn.GetRects();
  std::vector<std::pair<LONG, LONG>> previousRuns, runs;
  LONG previousBottom = 0;
  bool havePrevious = false;
  for (std::size_t i = 0; i < rects.size();) {
    const LONG top = rects[i].top, bottom = rects[i].bottom;
    ASSERT_LT(top, bottom);
    if (havePrevious) {
      ASSERT_GE(top, previousBottom) << "bands overlap or are out of order";
    }
    runs.clear();
    for (; i < rects.size() && rects[i].top == top; ++i) {
      ASSERT_EQ(rects[i].bottom, bottom) << "a band's rectangles differ in height";
      ASSERT_LT(rects[i].left, rects[i].right);
      if (!runs.empty()) {
        ASSERT_LT(runs.back().second, rects[i].left) << "runs touch or overlap: not maximal";
      }
      runs.emplace_back(rects[i].left, rects[i].right);
    }
    if (havePrevious && top == previousBottom) {
      ASSERT_NE(runs, previousRuns) << "adjacent bands with identical runs at y=" << top << " were not merged";
    }
    previousRuns = runs;
    previousBottom = bottom;
    havePrevious = true;
  }
  RECT box{};
  rgn.GetRgnBox(&box);
  RECT expected{};
  for (const RECT& r : rects) UnionRect(&expected, &expected, &r);
  EXPECT_TRUE(EqualRect(&box, &expected));
}

// Every pixel of `area` is covered by the rectangles at most once, and exactly when `inside` says so; PtInRegion
// agrees too.
void ExpectPixels(const CRgn& rgn, const RECT& area, const std::function<bool(int, int)>& inside) {
  const int width = area.right - area.left, height = area.bottom - area.top;
  std::vector<int> cover(std::size_t(width) * height, 0);
  for (const RECT& r : rgn.GetRects()) {
    ASSERT_GE(r.left, area.left);
    ASSERT_GE(r.top, area.top);
    ASSERT_LE(r.right, area.right);
    ASSERT_LE(r.bottom, area.bottom);
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) ++cover[std::size_t(y - area.top) * width + (x - area.left)];
  }
  int mismatches = 0;
  for (int y = area.top; y < area.bottom && mismatches < 5; ++y) {
    for (int x = area.left; x < area.right && mismatches < 5; ++x) {
      const bool want = inside(x, y);
      const int c = cover[std::size_t(y - area.top) * width + (x - area.left)];
      if (c != int(want) || bool(rgn.PtInRegion(x, y)) != want) {
        ++mismatches;
        ADD_FAILURE() << "pixel " << x << "," << y << ": expected " << want << ", covered " << c << " times, "
                      << "PtInRegion " << rgn.PtInRegion(x, y);
      }
    }
  }
}

Polygon Pentagram(int cx, int cy, double radius) {
  Polygon star;
  for (int k = 0; k < 5; ++k) {
    const double angle = -M_PI / 2 + (2 * k % 5) * 2 * M_PI / 5;  // every second vertex of a pentagon
    star.push_back(POINT{LONG(std::lround(cx + radius * std::cos(angle))),
                         LONG(std::lround(cy + radius * std::sin(angle)))});
  }
  return star;
}

TEST(RegionPolygon, PentagramCentreDependsOnFillMode) {
  const std::vector<Polygon> star{Pentagram(50, 50, 40)};
  for (int mode : {WINDING, ALTERNATE}) {
    SCOPED_TRACE(mode == WINDING ? "winding" : "alternate");
    const CRgn rgn = MakePolyRegion(star, mode);
    EXPECT_EQ(bool(rgn.PtInRegion(50, 50)), mode == WINDING);
    EXPECT_EQ(bool(rgn.PtInRegion(CPoint(50, 14))), true);  // near the top point: inside in both modes
    ExpectCanonicalBands(rgn);
    ExpectPixels(rgn, RECT{0, 0, 100, 100}, [&](int x, int y) { return CentreInside(star, mode, x, y); });
  }
}

TEST(RegionPolygon, SquareExcludesRightAndBottomEdges) {
  const POINT square[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  CRgn rgn;
  ASSERT_TRUE(rgn.CreatePolygonRgn(square, 4, ALTERNATE));
  const std::vector<RECT> rects = rgn.GetRects();
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(CRect(rects[0]), CRect(0, 0, 10, 10));
  EXPECT_TRUE(rgn.PtInRegion(0, 0));
  EXPECT_TRUE(rgn.PtInRegion(9, 9));
  EXPECT_FALSE(rgn.PtInRegion(10, 5));
  EXPECT_FALSE(rgn.PtInRegion(5, 10));
  CRgn rect;
  rect.CreateRectRgn(10, 10, 0, 0);  // corners in either order
  EXPECT_TRUE(rgn.EqualRgn(&rect));
}

TEST(RegionPolygon, TouchingPolygonsJoinIntoMaximalRuns) {
  // Two squares sharing an edge, and the same outline drawn the other way round.
  const std::vector<Polygon> pair{{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{10, 10}, {20, 10}, {20, 0}, {10, 0}}};
  for (int mode : {WINDING, ALTERNATE}) {
    const CRgn rgn = MakePolyRegion(pair, mode);
    const std::vector<RECT> rects = rgn.GetRects();
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(CRect(rects[0]), CRect(0, 0, 20, 10));
  }
}

TEST(RegionPolygon, HoleDependsOnFillModeAndOrientation) {
  const Polygon outer{{0, 0}, {30, 0}, {30, 30}, {0, 30}};
  const Polygon sameWay{{10, 10}, {20, 10}, {20, 20}, {10, 20}};
  const Polygon reversed{{10, 10}, {10, 20}, {20, 20}, {20, 10}};
  EXPECT_FALSE(MakePolyRegion({outer, sameWay}, ALTERNATE).PtInRegion(15, 15));
  EXPECT_TRUE(MakePolyRegion({outer, sameWay}, WINDING).PtInRegion(15, 15));
  EXPECT_FALSE(MakePolyRegion({outer, reversed}, WINDING).PtInRegion(15, 15));
  const CRgn ring = MakePolyRegion({outer, reversed}, WINDING);
  ExpectCanonicalBands(ring);
  EXPECT_EQ(ring.GetRects().size(), 4u);  // top band, two side runs, bottom band
}

TEST(RegionPolygon, RandomOutlinesMatchTheCentreRule) {
  std::mt19937 random(20240611);
  auto coord = [&](int lo, int hi) { return LONG(std::uniform_int_distribution<int>(lo, hi)(random)); };
  const RECT area{-25, -25, 45, 45};
  for (int round = 0; round < 60; ++round) {
    std::vector<Polygon> polygons;
    const int count = round % 3 == 0 ? 2 + round % 2 : 1;  // every third case a poly-polygon
    for (int p = 0; p < count; ++p) {
      Polygon poly;
      const int n = coord(3, 14);
      for (int i = 0; i < n; ++i) poly.push_back(POINT{coord(-20, 40), coord(-20, 40)});
      polygons.push_back(poly);
    }
    if (round % 5 == 0) polygons.push_back(Polygon{{-22, -22}, {42, -22}, {42, 42}, {-22, 42}});  // frame: holes
    for (int mode : {ALTERNATE, WINDING}) {
      SCOPED_TRACE(testing::Message() << "round " << round << (mode == WINDING ? " winding" : " alternate"));
      const CRgn rgn = MakePolyRegion(polygons, mode);
      ExpectCanonicalBands(rgn);
      ExpectPixels(rgn, area, [&](int x, int y) { return CentreInside(polygons, mode, x, y); });
      if (HasFailure()) return;
    }
  }
}

TEST(RegionPolygon, ManyVerticesAndLargeCoordinates) {
  // A comb of 20000 vertices: check sampled pixels against the centre rule.
  Polygon comb;
  const int teeth = 5000;
  for (int i = 0; i < teeth; ++i) {
    comb.push_back(POINT{i * 4, 0});
    comb.push_back(POINT{i * 4 + 1, 200 + (i * 37) % 50});
    comb.push_back(POINT{i * 4 + 3, 200 + (i * 53) % 50});
    comb.push_back(POINT{i * 4 + 4, 0});
  }
  comb.push_back(POINT{teeth * 4, -10});
  comb.push_back(POINT{0, -10});
  const std::vector<Polygon> polygons{comb};
  const CRgn rgn = MakePolyRegion(polygons, ALTERNATE);
  ExpectCanonicalBands(rgn);
  std::mt19937 random(7);
  for (int i = 0; i < 2000; ++i) {
    const int x = std::uniform_int_distribution<int>(-2, teeth * 4 + 2)(random);
    const int y = std::uniform_int_distribution<int>(-12, 260)(random);
    ASSERT_EQ(bool(rgn.PtInRegion(x, y)), CentreInside(polygons, ALTERNATE, x, y)) << x << "," << y;
  }

  // Axis-aligned outlines over the whole coordinate range stay a single rectangle.
  const POINT huge[] = {{-2000000000, -2000000000}, {2000000000, -2000000000}, {2000000000, 2000000000},
                        {-2000000000, 2000000000}};
  CRgn big;
  ASSERT_TRUE(big.CreatePolygonRgn(huge, 4, WINDING));
  RECT box{};
  EXPECT_EQ(big.GetRgnBox(&box), SIMPLEREGION);
  EXPECT_EQ(CRect(box), CRect(-2000000000, -2000000000, 2000000000, 2000000000));
}

TEST(RegionPolygon, DegenerateAndRefusedInput) {
  const POINT line[] = {{0, 0}, {10, 10}};
  CRgn rgn;
  EXPECT_TRUE(rgn.CreatePolygonRgn(line, 2, WINDING));
  RECT box{1, 1, 1, 1};
  EXPECT_EQ(rgn.GetRgnBox(&box), NULLREGION);
  EXPECT_TRUE(CRect(box).IsRectNull());

  CRgn kept;
  kept.CreateRectRgn(0, 0, 5, 5);
  EXPECT_FALSE(kept.CreatePolygonRgn(line, 2, 3));        // unknown mode
  EXPECT_FALSE(kept.CreatePolygonRgn(nullptr, 4, WINDING));
  EXPECT_FALSE(kept.CreatePolygonRgn(line, -1, WINDING));
  EXPECT_TRUE(kept.PtInRegion(2, 2));  // a refused call keeps the region
  const int counts[] = {2, -1};
  EXPECT_FALSE(kept.CreatePolyPolygonRgn(line, counts, 2, ALTERNATE));
  EXPECT_THROW(CRgn::FromPolygons(line, counts, 2, ALTERNATE), CInvalidArgException);
}

// ---- Combining ----

class RegionCombine : public testing::Test {
 protected:
  void SetUp() override {
    a.CreateRectRgn(0, 0, 10, 10);
    b.CreateRectRgn(5, 5, 15, 15);
  }
  CRgn a, b;
};

TEST_F(RegionCombine, EachModeGivesTheSetOperationPixelForPixel) {
  struct Case {
    int mode, type;
    std::function<bool(bool, bool)> op;
  } cases[] = {
      {RGN_OR, COMPLEXREGION, [](bool p, bool q) { return p || q; }},
      {RGN_AND, SIMPLEREGION, [](bool p, bool q) { return p && q; }},
      {RGN_XOR, COMPLEXREGION, [](bool p, bool q) { return p != q; }},
      {RGN_DIFF, COMPLEXREGION, [](bool p, bool q) { return p && !q; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    CRgn out;
    out.CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(out.CombineRgn(&a, &b, c.mode), c.type);
    ExpectCanonicalBands(out);
    ExpectPixels(out, RECT{-2, -2, 18, 18},
                 [&](int x, int y) { return c.op(a.PtInRegion(x, y), b.PtInRegion(x, y)); });
  }
  CRgn both;
  both.CreateRectRgn(0, 0, 0, 0);
  both.CombineRgn(&a, &b, RGN_OR);
  const std::vector<RECT> rects = both.GetRects();
  ASSERT_EQ(rects.size(), 3u);
  EXPECT_EQ(CRect(rects[0]), CRect(0, 0, 10, 5));
  EXPECT_EQ(CRect(rects[1]), CRect(0, 5, 15, 10));
  EXPECT_EQ(CRect(rects[2]), CRect(5, 10, 15, 15));
}

TEST_F(RegionCombine, XorIsUnionLessIntersection) {
  CRgn orR, andR, xorR, expected;
  for (CRgn* r : {&orR, &andR, &xorR, &expected}) r->CreateRectRgn(0, 0, 0, 0);
  orR.CombineRgn(&a, &b, RGN_OR);
  andR.CombineRgn(&a, &b, RGN_AND);
  xorR.CombineRgn(&a, &b, RGN_XOR);
  expected.CombineRgn(&orR, &andR, RGN_DIFF);
  EXPECT_TRUE(xorR.EqualRgn(&expected));
}

TEST_F(RegionCombine, DestinationMayBeASource) {
  CRgn expected;
  expected.CreateRectRgn(0, 0, 0, 0);
  expected.CombineRgn(&a, &b, RGN_DIFF);
  EXPECT_EQ(a.CombineRgn(&a, &b, RGN_DIFF), COMPLEXREGION);
  EXPECT_TRUE(a.EqualRgn(&expected));
  EXPECT_EQ(b.CombineRgn(&b, &b, RGN_XOR), NULLREGION);
  EXPECT_EQ(a.CombineRgn(&a, nullptr, RGN_COPY), COMPLEXREGION);
}

TEST_F(RegionCombine, EmptyResultsAreNullRegions) {
  CRgn far, out;
  far.CreateRectRgn(20, 20, 30, 30);
  out.CreateRectRgn(0, 0, 0, 0);
  EXPECT_EQ(out.CombineRgn(&a, &far, RGN_AND), NULLREGION);
  EXPECT_TRUE(out.GetRects().empty());
  EXPECT_EQ(out.CombineRgn(&a, &a, RGN_DIFF), NULLREGION);
  CRgn touching;
  touching.CreateRectRgn(10, 0, 20, 10);  // shares only the excluded right edge of `a`
  EXPECT_EQ(out.CombineRgn(&a, &touching, RGN_AND), NULLREGION);
  EXPECT_EQ(out.CombineRgn(&a, &touching, RGN_OR), SIMPLEREGION);  // and joins it seamlessly
}

TEST_F(RegionCombine, RegionsNotCreatedGiveError) {
  CRgn none, out;
  EXPECT_EQ(out.CombineRgn(&a, &b, RGN_OR), ERROR);  // destination not created
  out.CreateRectRgn(1, 1, 2, 2);
  EXPECT_EQ(out.CombineRgn(&a, &none, RGN_OR), ERROR);
  EXPECT_EQ(out.CombineRgn(&a, &b, 9), ERROR);
  EXPECT_EQ(out.CopyRgn(&none), ERROR);
  EXPECT_TRUE(out.PtInRegion(1, 1));  // unchanged by the refusals
}

// ---- Other operations ----

TEST(RegionData, HeaderAndRectanglesInBandOrder) {
  CRgn rgn;
  const std::vector<Polygon> ring{{{0, 0}, {30, 0}, {30, 30}, {0, 30}}, {{10, 10}, {20, 10}, {20, 20}, {10, 20}}};
  rgn = MakePolyRegion(ring, ALTERNATE);
  const int size = rgn.GetRegionData(nullptr, 0);
  ASSERT_EQ(size, 32 + 4 * 16);
  std::vector<std::uint32_t> storage(size / 4);
  auto* data = reinterpret_cast<RGNDATA*>(storage.data());
  EXPECT_EQ(rgn.GetRegionData(data, size - 1), 0);
  ASSERT_EQ(rgn.GetRegionData(data, size), size);
  EXPECT_EQ(data->rdh.dwSize, 32u);
  EXPECT_EQ(data->rdh.iType, RDH_RECTANGLES);
  EXPECT_EQ(data->rdh.nCount, 4u);
  EXPECT_EQ(data->rdh.nRgnSize, 64u);
  EXPECT_EQ(CRect(data->rdh.rcBound), CRect(0, 0, 30, 30));
  const auto* rects = reinterpret_cast<const RECT*>(data->Buffer);
  const CRect want[] = {{0, 0, 30, 10}, {0, 10, 10, 20}, {20, 10, 30, 20}, {0, 20, 30, 30}};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(CRect(rects[i]), want[i]) << i;

  CRgn empty;
  EXPECT_EQ(empty.GetRegionData(nullptr, 0), 0);  // not created
  empty.CreateRectRgn(0, 0, 0, 0);
  EXPECT_EQ(empty.GetRegionData(nullptr, 0), 32);
}

TEST(RegionOps, OffsetRectInRegionAndLifetime) {
  CRgn rgn;
  EXPECT_EQ(rgn.GetSafeHandle(), nullptr);
  EXPECT_EQ(rgn.OffsetRgn(1, 1), ERROR);
  rgn.CreateRectRgn(0, 0, 10, 10);
  EXPECT_NE(rgn.GetSafeHandle(), nullptr);

  EXPECT_EQ(rgn.OffsetRgn(CPoint(5, -5)), SIMPLEREGION);
  EXPECT_TRUE(rgn.PtInRegion(5, -5));
  EXPECT_FALSE(rgn.PtInRegion(4, -5));
  EXPECT_EQ(rgn.OffsetRgn(2147483647, 0), ERROR);  // would leave the coordinate range: unchanged
  EXPECT_TRUE(rgn.PtInRegion(5, -5));

  const RECT inside{14, 4, 20, 9}, beyond{15, 4, 20, 9}, swapped{20, 9, 14, 4}, flat{6, 0, 9, 0};
  EXPECT_TRUE(rgn.RectInRegion(&inside));
  EXPECT_FALSE(rgn.RectInRegion(&beyond));  // starts at the excluded right edge
  EXPECT_TRUE(rgn.RectInRegion(&swapped));
  EXPECT_FALSE(rgn.RectInRegion(&flat));

  CRgn copy(rgn);
  EXPECT_TRUE(copy.EqualRgn(&rgn));
  copy.SetRectRgn(5, -5, 15, 6);
  EXPECT_FALSE(copy.EqualRgn(&rgn));

  EXPECT_TRUE(rgn.DeleteObject());
  EXPECT_FALSE(rgn.DeleteObject());
  EXPECT_EQ(rgn.GetSafeHandle(), nullptr);
  EXPECT_FALSE(rgn.EqualRgn(&copy));
  EXPECT_NE(copy.GetSafeHandle(), nullptr);
}

TEST(RegionEllipse, CentresInsideTheInscribedEllipse) {
  CRgn rgn;
  ASSERT_TRUE(rgn.CreateEllipticRgn(20, 16, -10, 0));  // 30 x 16, corners in either order
  ExpectCanonicalBands(rgn);
  RECT box{};
  EXPECT_EQ(rgn.GetRgnBox(&box), COMPLEXREGION);
  EXPECT_EQ(CRect(box), CRect(-10, 0, 20, 16));
  ExpectPixels(rgn, RECT{-12, -2, 22, 18}, [](int x, int y) {
    const double dx = (x + 0.5 - 5) / 15, dy = (y + 0.5 - 8) / 8;
    return dx * dx + dy * dy <= 1;
  });
  CRgn flat;
  ASSERT_TRUE(flat.CreateEllipticRgn(0, 0, 10, 0));
  EXPECT_EQ(flat.GetRgnBox(&box), NULLREGION);
}

}  // namespace
