// Paths: recording figures, filling and stroking them, flattening and turning them into regions.
#include <gtest/gtest.h>

#include <vector>

#include "platform/gfx/gfx.h"

namespace {

using plat::RasterDC;

std::vector<BYTE> PathTypes(CDC& dc) {
  const int n = dc.GetPath(nullptr, nullptr, 0);
  std::vector<POINT> pts(std::size_t(std::max(n, 0)));
  std::vector<BYTE> types(pts.size());
  if (n > 0) dc.GetPath(pts.data(), types.data(), n);
  return types;
}

TEST(GdiPathCalls, FiguresRecordMovesLinesBeziersAndClosing) {
  RasterDC dc(50, 50);
  EXPECT_EQ(dc.GetPath(nullptr, nullptr, 0), -1);  // no path yet
  ASSERT_TRUE(dc.BeginPath());
  dc.MoveTo(1, 1);
  dc.MoveTo(2, 2);  // only the last move starts the figure
  dc.LineTo(10, 2);
  const POINT bez[3] = {{12, 4}, {12, 8}, {10, 10}};
  dc.PolyBezierTo(bez, 3);
  dc.CloseFigure();
  dc.LineTo(2, 10);
  ASSERT_TRUE(dc.EndPath());
  const std::vector<BYTE> expected{PT_MOVETO, PT_LINETO, PT_BEZIERTO, PT_BEZIERTO, PT_BEZIERTO | PT_CLOSEFIGURE,
                                   PT_MOVETO, PT_LINETO};
  EXPECT_EQ(PathTypes(dc), expected);
  std::vector<POINT> pts(7);
  std::vector<BYTE> types(7);
  ASSERT_EQ(dc.GetPath(pts.data(), types.data(), 7), 7);
  EXPECT_EQ(CPoint(pts[0]), CPoint(2, 2));
  EXPECT_EQ(CPoint(pts[5]), CPoint(10, 10));  // the new figure starts at the current position
  EXPECT_EQ(dc.GetPath(pts.data(), types.data(), 3), -1);  // buffers too small

  ASSERT_TRUE(dc.FlattenPath());
  for (BYTE t : PathTypes(dc)) EXPECT_NE(t & ~PT_CLOSEFIGURE, PT_BEZIERTO);
  // Nothing was drawn while the path was open.
  for (int y = 0; y < 50; ++y)
    for (int x = 0; x < 50; ++x) ASSERT_EQ(dc.GetPixel(x, y), RGB(255, 255, 255));
}

TEST(GdiPathCalls, FillPathFillsClosedFiguresAndUsesThePathUp) {
  RasterDC dc(30, 30);
  dc.SelectStockObject(BLACK_BRUSH);
  dc.BeginPath();
  dc.Rectangle(5, 5, 15, 15);
  dc.EndPath();
  ASSERT_TRUE(dc.FillPath());
  // A rectangle in a path runs to right-1 and bottom-1, and its fill leaves out the right and bottom edges.
  EXPECT_EQ(dc.GetPixel(5, 5), RGB(0, 0, 0));
  EXPECT_EQ(dc.GetPixel(13, 13), RGB(0, 0, 0));
  EXPECT_EQ(dc.GetPixel(14, 13), RGB(255, 255, 255));
  EXPECT_EQ(dc.GetPixel(13, 14), RGB(255, 255, 255));
  EXPECT_FALSE(dc.FillPath());
}

TEST(GdiPathCalls, StrokePathDrawsWithThePen) {
  RasterDC dc(30, 30);
  CPen red(PS_SOLID, 1, RGB(255, 0, 0));
  dc.SelectObject(&red);
  dc.BeginPath();
  const POINT tri[3] = {{2, 2}, {20, 2}, {2, 20}};
  dc.Polygon(tri, 3);
  dc.EndPath();
  ASSERT_TRUE(dc.StrokePath());
  EXPECT_EQ(dc.GetPixel(10, 2), RGB(255, 0, 0));
  EXPECT_EQ(dc.GetPixel(2, 10), RGB(255, 0, 0));
  EXPECT_EQ(dc.GetPixel(11, 11), RGB(255, 0, 0));  // the closing diagonal
  EXPECT_EQ(dc.GetPixel(6, 6), RGB(255, 255, 255));
}

TEST(GdiPathCalls, PathToRegionUsesTheFillMode) {
  RasterDC dc(100, 100);
  const POINT star[] = {{50, 5}, {78, 90}, {5, 37}, {95, 37}, {22, 90}};
  for (int mode : {ALTERNATE, WINDING}) {
    dc.SetPolyFillMode(mode);
    dc.BeginPath();
    dc.Polygon(star, 5);
    dc.EndPath();
    CRgn rgn;
    ASSERT_TRUE(dc.PathToRegion(&rgn));
    EXPECT_EQ(rgn.PtInRegion(50, 55) != 0, mode == WINDING);
    EXPECT_TRUE(rgn.PtInRegion(50, 20));
    EXPECT_EQ(dc.GetPath(nullptr, nullptr, 0), -1);
  }
}

TEST(GdiPathCalls, EllipsesAndArcsBecomeBeziers) {
  RasterDC dc(60, 60);
  dc.BeginPath();
  dc.Ellipse(10, 10, 51, 31);
  dc.EndPath();
  const std::vector<BYTE> types = PathTypes(dc);
  ASSERT_EQ(types.size(), 13u);
  EXPECT_EQ(types.front(), PT_MOVETO);
  EXPECT_EQ(types.back(), PT_BEZIERTO | PT_CLOSEFIGURE);
  CRgn rgn;
  ASSERT_TRUE(dc.PathToRegion(&rgn));
  CRect box;
  rgn.GetRgnBox(&box);
  EXPECT_NEAR(box.left, 10, 1);
  EXPECT_NEAR(box.right, 50, 1);
  EXPECT_NEAR(box.top, 10, 1);
  EXPECT_NEAR(box.bottom, 30, 1);
}

TEST(GdiPathCalls, AbortPathDiscardsAndDrawingResumes) {
  RasterDC dc(10, 10);
  dc.BeginPath();
  dc.MoveTo(0, 0);
  dc.LineTo(5, 0);
  EXPECT_TRUE(dc.AbortPath());
  EXPECT_EQ(dc.GetPixel(2, 0), RGB(255, 255, 255));
  dc.MoveTo(0, 0);
  dc.LineTo(5, 0);
  EXPECT_EQ(dc.GetPixel(2, 0), RGB(0, 0, 0));
  EXPECT_FALSE(dc.EndPath());
}

TEST(GdiPathFlatten, BezierFlatteningEndsExactlyAndStaysClose) {
  std::vector<POINT> out;
  plat::FlattenBezier(POINT{0, 0}, POINT{0, 100}, POINT{100, 100}, POINT{100, 0}, out);
  ASSERT_GT(out.size(), 8u);
  EXPECT_EQ(CPoint(out.back()), CPoint(100, 0));
  // The curve's middle is at (50, 75).
  bool nearMiddle = false;
  for (const POINT& p : out) nearMiddle |= std::abs(p.x - 50) <= 4 && std::abs(p.y - 75) <= 1;
  EXPECT_TRUE(nearMiddle);
}

}  // namespace
