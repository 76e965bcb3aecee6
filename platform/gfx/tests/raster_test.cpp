// The raster backend: GDI's pixel rules, exact raster operations, blits, clipping and the Graphics extension.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <set>
#include <utility>

#include "platform/gfx/gfx.h"

namespace {

using plat::RasterDC;
using plat::Surface;

constexpr std::uint32_t kWhite = 0xFFFFFF;

// The set of pixels that differ from `background`.
std::set<std::pair<int, int>> Changed(const Surface& s, std::uint32_t background = kWhite) {
  std::set<std::pair<int, int>> out;
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x)
      if ((s.Row(y)[x] & 0xFFFFFF) != background) out.insert({x, y});
  return out;
}

void FillNoise(Surface& s, unsigned seed) {
  std::mt19937 rng(seed);
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x) s.Row(y)[x] = rng() & 0xFFFFFF;
}

bool SamePixels(const Surface& a, const Surface& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      if ((a.Row(y)[x] & 0xFFFFFF) != (b.Row(y)[x] & 0xFFFFFF)) return false;
  return true;
}

std::uint32_t Px(const Surface& s, int x, int y) { return s.Row(y)[x] & 0xFFFFFF; }

TEST(RasterDcLines, HorizontalLineLeavesOutItsLastPixel) {
  RasterDC dc(20, 5);
  dc.MoveTo(0, 0);
  dc.LineTo(10, 0);
  std::set<std::pair<int, int>> expected;
  for (int x = 0; x < 10; ++x) expected.insert({x, 0});
  EXPECT_EQ(Changed(dc.Pixels()), expected);
  EXPECT_EQ(Px(dc.Pixels(), 10, 0), kWhite);
  EXPECT_EQ(dc.GetCurrentPosition(), CPoint(10, 0));
}

TEST(RasterDcLines, SlopedLinesStepOnePixelPerMajorStepBothWays) {
  for (const auto& [a, b] : {std::pair{CPoint(0, 0), CPoint(9, 3)}, std::pair{CPoint(2, 9), CPoint(5, 0)}}) {
    RasterDC fwd(12, 12), back(12, 12);
    fwd.MoveTo(a);
    fwd.LineTo(b);
    back.MoveTo(b);
    back.LineTo(a);
    auto f = Changed(fwd.Pixels()), r = Changed(back.Pixels());
    const int major = std::max(std::abs(b.x - a.x), std::abs(b.y - a.y));
    EXPECT_EQ(int(f.size()), major);
    // Same pixels apart from the ends each direction leaves out.
    f.insert({b.x, b.y});
    r.insert({a.x, a.y});
    EXPECT_EQ(f, r);
  }
}

TEST(RasterDcLines, PolylineDrawsEachJointOnceSoXorKeepsIt) {
  RasterDC dc(20, 20, RGB(0, 0, 0));
  CPen pen(PS_SOLID, 1, RGB(255, 255, 255));
  dc.SelectObject(&pen);
  dc.SetROP2(R2_XORPEN);
  const POINT pts[] = {{2, 2}, {12, 2}, {12, 12}, {2, 12}};
  dc.Polyline(pts, 4);
  // Joints at (12,2) and (12,12) are painted once, so XOR leaves them white; the final end is left out.
  EXPECT_EQ(Px(dc.Pixels(), 12, 2), kWhite);
  EXPECT_EQ(Px(dc.Pixels(), 12, 12), kWhite);
  EXPECT_EQ(Px(dc.Pixels(), 2, 12), 0u);
  EXPECT_EQ(Changed(dc.Pixels(), 0).size(), 30u);
}

TEST(RasterDcLines, CosmeticStylesRepeatTheirRuns) {
  RasterDC dc(40, 3);
  CPen dot(PS_DOT, 1, RGB(0, 0, 0));
  dc.SelectObject(&dot);
  dc.SetBkColor(RGB(255, 0, 0));
  dc.MoveTo(0, 1);
  dc.LineTo(12, 1);
  // Dots are 3 on, 3 off; in OPAQUE mode the gaps take the background colour.
  const std::uint32_t red = plat::ColorToPixel(RGB(255, 0, 0));
  for (int x = 0; x < 12; ++x) EXPECT_EQ(Px(dc.Pixels(), x, 1), (x % 6) < 3 ? 0u : red) << x;
  dc.SetBkMode(TRANSPARENT);
  dc.MoveTo(0, 2);
  dc.LineTo(12, 2);
  for (int x = 0; x < 12; ++x) EXPECT_EQ(Px(dc.Pixels(), x, 2), (x % 6) < 3 ? 0u : kWhite) << x;

  CPen dash(PS_DASH, 1, RGB(0, 0, 0));
  dc.SelectObject(&dash);
  dc.MoveTo(0, 0);
  dc.LineTo(40, 0);
  for (int x = 0; x < 40; ++x) EXPECT_EQ(Px(dc.Pixels(), x, 0), (x % 24) < 18 ? 0u : kWhite) << x;
}

TEST(RasterDcLines, WidePenCoversItsWidthWithRoundEnds) {
  RasterDC dc(30, 20);
  CPen pen(PS_SOLID, 3, RGB(0, 0, 0));
  dc.SelectObject(&pen);
  dc.MoveTo(5, 10);
  dc.LineTo(20, 10);
  for (int x = 5; x <= 20; ++x)
    for (int y = 9; y <= 11; ++y) EXPECT_EQ(Px(dc.Pixels(), x, y), 0u) << x << "," << y;
  EXPECT_EQ(Px(dc.Pixels(), 12, 8), kWhite);
  EXPECT_EQ(Px(dc.Pixels(), 12, 12), kWhite);
  // Round caps reach half the width past the ends.
  EXPECT_EQ(Px(dc.Pixels(), 4, 10), 0u);
  EXPECT_EQ(Px(dc.Pixels(), 21, 10), 0u);
  EXPECT_EQ(Px(dc.Pixels(), 23, 10), kWhite);
}

// Every drawing made of self-inverse operations, drawn twice, gives back the noisy picture exactly.
class RasterDcUndo : public ::testing::TestWithParam<int> {};

TEST_P(RasterDcUndo, DrawingTwiceRestoresEveryPixel) {
  const int rop = GetParam();
  RasterDC dc(64, 48);
  FillNoise(dc.Pixels(), 12345);
  const Surface original = dc.Pixels();
  CPen pen(PS_SOLID, 1, RGB(200, 30, 90));
  CPen wide(PS_SOLID, 5, RGB(10, 220, 40));
  CBrush brush(RGB(17, 99, 201));
  dc.SetROP2(rop);
  const POINT zig[] = {{3, 3}, {40, 9}, {12, 30}, {60, 44}, {5, 40}};
  auto draw = [&] {
    dc.SelectObject(&pen);
    dc.SelectStockObject(NULL_BRUSH);
    dc.Polyline(zig, 5);
    dc.SelectObject(&brush);
    dc.Rectangle(10, 5, 50, 25);
    dc.Ellipse(20, 10, 62, 46);
    dc.SelectObject(&wide);
    dc.Polyline(zig, 5);
  };
  draw();
  EXPECT_FALSE(SamePixels(dc.Pixels(), original));
  draw();
  EXPECT_TRUE(SamePixels(dc.Pixels(), original));
}

INSTANTIATE_TEST_SUITE_P(SelfInverseModes, RasterDcUndo, ::testing::Values(R2_XORPEN, R2_NOTXORPEN, R2_NOT));

TEST(RasterDcRop, AllSixteenModesFollowTheirTruthTables) {
  const std::uint32_t p = 0x00F0CC, d = 0x00AAAA;  // surface pixels
  for (int rop = R2_BLACK; rop <= R2_WHITE; ++rop) {
    RasterDC dc(4, 1, plat::PixelToColor(d));
    CPen pen(PS_SOLID, 1, plat::PixelToColor(p));
    dc.SelectObject(&pen);
    dc.SetROP2(rop);
    dc.MoveTo(0, 0);
    dc.LineTo(2, 0);
    std::uint32_t expect = 0;
    for (int bit = 0; bit < 24; ++bit) {
      const int pb = (p >> bit) & 1, db = (d >> bit) & 1;
      expect |= std::uint32_t(((rop - 1) >> (2 * pb + db)) & 1) << bit;
    }
    EXPECT_EQ(Px(dc.Pixels(), 0, 0), expect) << rop;
    EXPECT_EQ(Px(dc.Pixels(), 2, 0), d) << rop;
  }
}

TEST(RasterDcShapes, RectangleFramesAndFillsExcludingRightAndBottom) {
  RasterDC dc(20, 20);
  CBrush red(RGB(255, 0, 0));
  dc.SelectObject(&red);
  dc.Rectangle(0, 0, 10, 10);
  const std::uint32_t redPx = plat::ColorToPixel(RGB(255, 0, 0));
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(Px(dc.Pixels(), i, 0), 0u);
    EXPECT_EQ(Px(dc.Pixels(), i, 9), 0u);
    EXPECT_EQ(Px(dc.Pixels(), 0, i), 0u);
    EXPECT_EQ(Px(dc.Pixels(), 9, i), 0u);
  }
  EXPECT_EQ(Px(dc.Pixels(), 10, 5), kWhite);
  EXPECT_EQ(Px(dc.Pixels(), 5, 10), kWhite);
  EXPECT_EQ(Px(dc.Pixels(), 5, 5), redPx);
  EXPECT_EQ(Changed(dc.Pixels()).size(), 100u);

  // Without a pen the filled area is a pixel smaller.
  RasterDC bare(20, 20);
  bare.SelectStockObject(NULL_PEN);
  bare.SelectStockObject(BLACK_BRUSH);
  bare.Rectangle(0, 0, 10, 10);
  EXPECT_EQ(Changed(bare.Pixels()).size(), 81u);
}

TEST(RasterDcShapes, EllipseStaysInsideItsBoxAndIsSymmetric) {
  RasterDC dc(30, 30);
  dc.SelectStockObject(NULL_BRUSH);
  dc.Ellipse(3, 5, 24, 18);
  const auto px = Changed(dc.Pixels());
  ASSERT_FALSE(px.empty());
  int minX = 99, maxX = -1, minY = 99, maxY = -1;
  for (auto [x, y] : px) {
    minX = std::min(minX, x);
    maxX = std::max(maxX, x);
    minY = std::min(minY, y);
    maxY = std::max(maxY, y);
    EXPECT_TRUE(px.count({3 + 23 - x, y}));  // mirror in x about the box centre
    EXPECT_TRUE(px.count({x, 5 + 17 - y}));
  }
  EXPECT_EQ(minX, 3);
  EXPECT_EQ(maxX, 23);
  EXPECT_EQ(minY, 5);
  EXPECT_EQ(maxY, 17);
  EXPECT_EQ(Px(dc.Pixels(), 13, 11), kWhite);  // hollow
}

TEST(RasterDcShapes, PieAndChordKeepTheirPartOfTheEllipse) {
  RasterDC pie(40, 40);
  pie.SelectStockObject(BLACK_BRUSH);
  // The quarter from 3 o'clock counter-clockwise to 12 o'clock.
  pie.Pie(0, 0, 41, 41, 40, 20, 20, 0);
  EXPECT_EQ(Px(pie.Pixels(), 28, 12), 0u);
  EXPECT_EQ(Px(pie.Pixels(), 12, 12), kWhite);
  EXPECT_EQ(Px(pie.Pixels(), 28, 28), kWhite);
  RasterDC chord(40, 40);
  chord.SelectStockObject(BLACK_BRUSH);
  chord.Chord(0, 0, 41, 41, 40, 20, 20, 0);
  EXPECT_EQ(Px(chord.Pixels(), 33, 7), 0u);    // between the arc and the chord
  EXPECT_EQ(Px(chord.Pixels(), 24, 16), kWhite);  // on the centre's side of the chord
}

TEST(RasterDcFill, StarWindingFillsTheMiddleAlternateDoesNot) {
  const POINT star[] = {{50, 5}, {78, 90}, {5, 37}, {95, 37}, {22, 90}};
  for (int mode : {ALTERNATE, WINDING}) {
    RasterDC dc(100, 100);
    dc.SelectStockObject(NULL_PEN);
    dc.SelectStockObject(BLACK_BRUSH);
    dc.SetPolyFillMode(mode);
    dc.Polygon(star, 5);
    EXPECT_EQ(Px(dc.Pixels(), 50, 55), mode == WINDING ? 0u : kWhite);
    EXPECT_EQ(Px(dc.Pixels(), 50, 20), 0u);  // a point of the star is filled either way
  }
}

TEST(RasterDcFill, PolygonOfAxisAlignedSquareFillsHalfOpen) {
  RasterDC dc(20, 20);
  dc.SelectStockObject(NULL_PEN);
  dc.SelectStockObject(BLACK_BRUSH);
  const POINT sq[] = {{2, 3}, {12, 3}, {12, 13}, {2, 13}};
  dc.Polygon(sq, 4);
  const auto px = Changed(dc.Pixels());
  EXPECT_EQ(px.size(), 100u);
  EXPECT_TRUE(px.count({2, 3}));
  EXPECT_TRUE(px.count({11, 12}));
  EXPECT_FALSE(px.count({12, 12}));
}

TEST(RasterDcFill, FillRectExcludesRightAndBottomAndIgnoresRop) {
  RasterDC dc(10, 10);
  dc.SetROP2(R2_NOP);
  CBrush b(RGB(0, 0, 0));
  const CRect r(2, 2, 5, 4);
  dc.FillRect(&r, &b);
  std::set<std::pair<int, int>> expected;
  for (int y = 2; y < 4; ++y)
    for (int x = 2; x < 5; ++x) expected.insert({x, y});
  EXPECT_EQ(Changed(dc.Pixels()), expected);
}

TEST(RasterDcFill, HatchFollowsTheBrushOriginAndBackgroundMode) {
  RasterDC dc(16, 8);
  CBrush hatch(HS_VERTICAL, RGB(0, 0, 0));
  dc.SetBkMode(TRANSPARENT);
  CRect r(0, 0, 16, 8);
  dc.FillRect(&r, &hatch);
  std::set<int> columns;
  for (auto [x, y] : Changed(dc.Pixels())) columns.insert(x);
  EXPECT_EQ(columns, (std::set<int>{4, 12}));
  RasterDC shifted(16, 8);
  shifted.SetBkMode(TRANSPARENT);
  shifted.SetBrushOrg(2, 0);
  shifted.FillRect(&r, &hatch);
  columns.clear();
  for (auto [x, y] : Changed(shifted.Pixels())) columns.insert(x);
  EXPECT_EQ(columns, (std::set<int>{6, 14}));
}

TEST(RasterDcClip, DrawingStaysInsideTheClipRegion) {
  RasterDC dc(40, 40);
  CRgn clip;
  const POINT tri[] = {{0, 0}, {40, 0}, {0, 40}};
  clip.CreatePolygonRgn(tri, 3, ALTERNATE);
  dc.SelectClipRgn(&clip);
  CBrush black(RGB(0, 0, 0));
  CRect all(0, 0, 40, 40);
  dc.FillRect(&all, &black);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) EXPECT_EQ(Px(dc.Pixels(), x, y) == 0, clip.PtInRegion(x, y) != 0) << x << "," << y;
  EXPECT_EQ(dc.GetPixel(35, 35), CLR_INVALID);
  dc.SelectClipRgn(nullptr);
  EXPECT_EQ(dc.GetPixel(35, 35), RGB(255, 255, 255));
}

TEST(RasterDcClip, ExcludedRectangleIsLeftAlone) {
  RasterDC dc(20, 20);
  dc.ExcludeClipRect(5, 5, 10, 10);
  dc.SelectStockObject(BLACK_BRUSH);
  dc.PatBlt(0, 0, 20, 20, PATCOPY);
  EXPECT_EQ(Changed(dc.Pixels()).size(), 400u - 25u);
  EXPECT_EQ(Px(dc.Pixels(), 7, 7), kWhite);
}

TEST(RasterDcBlit, SrcInvertTwiceRestoresTheTarget) {
  RasterDC target(32, 24), source(32, 24);
  FillNoise(target.Pixels(), 7);
  FillNoise(source.Pixels(), 8);
  const Surface original = target.Pixels();
  target.BitBlt(3, 2, 20, 15, &source, 5, 4, SRCINVERT);
  EXPECT_FALSE(SamePixels(target.Pixels(), original));
  EXPECT_EQ(Px(target.Pixels(), 3, 2), Px(original, 3, 2) ^ Px(source.Pixels(), 5, 4));
  target.BitBlt(3, 2, 20, 15, &source, 5, 4, SRCINVERT);
  EXPECT_TRUE(SamePixels(target.Pixels(), original));
}

TEST(RasterDcBlit, Rop3CodesCombineSourcePatternAndDestination) {
  struct Case {
    DWORD rop;
    std::uint32_t (*f)(std::uint32_t p, std::uint32_t s, std::uint32_t d);
  };
  const Case cases[] = {
      {SRCCOPY, [](auto, auto s, auto) { return s; }},
      {SRCPAINT, [](auto, auto s, auto d) { return s | d; }},
      {SRCAND, [](auto, auto s, auto d) { return s & d; }},
      {SRCERASE, [](auto, auto s, auto d) { return s & ~d; }},
      {NOTSRCCOPY, [](auto, auto s, auto) { return ~s; }},
      {NOTSRCERASE, [](auto, auto s, auto d) { return ~(s | d); }},
      {MERGECOPY, [](auto p, auto s, auto) { return p & s; }},
      {MERGEPAINT, [](auto, auto s, auto d) { return ~s | d; }},
      {PATCOPY, [](auto p, auto, auto) { return p; }},
      {PATPAINT, [](auto p, auto s, auto d) { return p | ~s | d; }},
      {PATINVERT, [](auto p, auto, auto d) { return p ^ d; }},
      {DSTINVERT, [](auto, auto, auto d) { return ~d; }},
      {BLACKNESS, [](auto, auto, auto) { return std::uint32_t(0); }},
      {WHITENESS, [](auto, auto, auto) { return std::uint32_t(0xFFFFFF); }},
  };
  const std::uint32_t s = 0x35C3A9, d = 0x9A5C17, p = 0x6F0ED2;
  for (const Case& c : cases) {
    RasterDC target(2, 1, plat::PixelToColor(d)), source(2, 1, plat::PixelToColor(s));
    CBrush brush(plat::PixelToColor(p));
    target.SelectObject(&brush);
    target.BitBlt(0, 0, 1, 1, &source, 0, 0, c.rop);
    EXPECT_EQ(Px(target.Pixels(), 0, 0), c.f(p, s, d) & 0xFFFFFF) << std::hex << c.rop;
    EXPECT_EQ(Px(target.Pixels(), 1, 0), d);
  }
}

TEST(RasterDcBlit, StretchAndTransparentBlt) {
  RasterDC source(2, 2);
  source.SetPixel(0, 0, RGB(255, 0, 0));
  source.SetPixel(1, 1, RGB(0, 0, 255));
  RasterDC target(8, 8, RGB(0, 255, 0));
  target.StretchBlt(0, 0, 4, 4, &source, 0, 0, 2, 2, SRCCOPY);
  EXPECT_EQ(target.GetPixel(1, 1), RGB(255, 0, 0));
  EXPECT_EQ(target.GetPixel(2, 1), RGB(255, 255, 255));
  EXPECT_EQ(target.GetPixel(3, 3), RGB(0, 0, 255));
  // White is transparent: only the coloured pixels arrive.
  target.TransparentBlt(4, 4, 4, 4, &source, 0, 0, 2, 2, RGB(255, 255, 255));
  EXPECT_EQ(target.GetPixel(4, 4), RGB(255, 0, 0));
  EXPECT_EQ(target.GetPixel(7, 4), RGB(0, 255, 0));
  EXPECT_EQ(target.GetPixel(7, 7), RGB(0, 0, 255));
  // A negative width mirrors.
  target.StretchBlt(4, 0, -2, 2, &source, 0, 0, 2, 2, SRCCOPY);
  EXPECT_EQ(target.GetPixel(3, 0), RGB(255, 0, 0));
}

TEST(RasterDcMemory, MemoryDcPaintsIntoTheSelectedBitmap) {
  RasterDC window(30, 30);
  CDC mem;
  ASSERT_TRUE(mem.CreateCompatibleDC(&window));
  EXPECT_EQ(mem.GetSurface(), nullptr);  // only the one-pixel stock bitmap so far
  CBitmap bmp;
  ASSERT_TRUE(bmp.CreateCompatibleBitmap(&window, 10, 10));
  CBitmap* old = mem.SelectObject(&bmp);
  ASSERT_NE(old, nullptr);
  mem.FillSolidRect(0, 0, 10, 10, RGB(0, 0, 255));
  EXPECT_EQ(mem.GetBkColor(), RGB(0, 0, 255));
  mem.SetPixel(3, 4, RGB(255, 0, 0));
  window.BitBlt(5, 5, 10, 10, &mem, 0, 0, SRCCOPY);
  EXPECT_EQ(window.GetPixel(8, 9), RGB(255, 0, 0));
  EXPECT_EQ(window.GetPixel(14, 14), RGB(0, 0, 255));
  EXPECT_EQ(window.GetPixel(15, 15), RGB(255, 255, 255));
  mem.SelectObject(old);
  std::uint8_t bits[10 * 10 * 4];
  EXPECT_EQ(bmp.GetBitmapBits(sizeof bits, bits), sizeof bits);
  EXPECT_EQ(bits[(4 * 10 + 3) * 4 + 2], 255);  // red of (3, 4), stored B, G, R, 0

  // A bitmap made compatible with a fresh memory DC is monochrome, as GDI made it.
  CDC fresh;
  fresh.CreateCompatibleDC(&window);
  CBitmap mono;
  mono.CreateCompatibleBitmap(&fresh, 8, 8);
  BITMAP info{};
  mono.GetBitmap(&info);
  EXPECT_EQ(info.bmBitsPixel, 1);
}

TEST(RasterDcMemory, MonochromeSourceTakesTextAndBackgroundColours) {
  RasterDC window(4, 1);
  CDC mem;
  mem.CreateCompatibleDC(&window);
  CBitmap mono;
  const std::uint8_t bits[2] = {0x40, 0};  // pixel 1 white, others black
  mono.CreateBitmap(4, 1, 1, 1, bits);
  mem.SelectObject(&mono);
  window.SetTextColor(RGB(255, 0, 0));
  window.SetBkColor(RGB(0, 0, 255));
  window.BitBlt(0, 0, 4, 1, &mem, 0, 0, SRCCOPY);
  EXPECT_EQ(window.GetPixel(0, 0), RGB(255, 0, 0));
  EXPECT_EQ(window.GetPixel(1, 0), RGB(0, 0, 255));
}

TEST(RasterDcPixels, FocusRectInvertsEveryOtherPixelAndUndoes) {
  RasterDC dc(20, 20);
  const CRect r(2, 2, 12, 10);
  dc.DrawFocusRect(&r);
  const auto px = Changed(dc.Pixels());
  EXPECT_FALSE(px.empty());
  for (auto [x, y] : px) {
    EXPECT_TRUE(x == 2 || x == 11 || y == 2 || y == 9);
    EXPECT_FALSE(px.count({x + 1, y}) && (y == 2 || y == 9));
  }
  dc.DrawFocusRect(&r);
  EXPECT_TRUE(Changed(dc.Pixels()).empty());
}

TEST(RasterDcText, TextOutPaintsGlyphsInTheTextColour) {
  LOGFONTW lf{};
  lf.lfHeight = -16;
  lf.lfQuality = 3;  // no anti-aliasing, so every glyph pixel has the text colour
  plat::FontFace face;
  if (!plat::FontService::Instance().FindFace(lf, face)) GTEST_SKIP() << "no font installed";
  RasterDC dc(200, 40);
  CFont font;
  font.CreateFontIndirect(&lf);
  dc.SelectObject(&font);
  dc.SetTextColor(RGB(255, 0, 0));
  dc.SetBkMode(TRANSPARENT);
  const CSize ext = dc.GetTextExtent(CString(u"Hello"));
  EXPECT_GT(ext.cx, 10);
  EXPECT_GE(ext.cy, 16);
  dc.TextOut(10, 5, CString(u"Hello"));
  const auto px = Changed(dc.Pixels());
  ASSERT_FALSE(px.empty());
  for (auto [x, y] : px) {
    EXPECT_EQ(Px(dc.Pixels(), x, y), plat::ColorToPixel(RGB(255, 0, 0)));
    EXPECT_GE(x, 10 - 2);
    EXPECT_LT(x, 10 + ext.cx + 2);
    EXPECT_GE(y, 5);
    EXPECT_LT(y, 5 + ext.cy);
  }
  // ETO_OPAQUE paints the rectangle in the background colour even without text.
  const CRect box(150, 0, 160, 10);
  dc.SetBkColor(RGB(0, 0, 255));
  dc.ExtTextOut(0, 0, ETO_OPAQUE, &box, nullptr, 0, nullptr);
  EXPECT_EQ(dc.GetPixel(155, 5), RGB(0, 0, 255));
}

TEST(RasterDcText, ChineseTextInksInsideItsTextExtent) {
  LOGFONTW lf{};
  lf.lfHeight = -20;
  std::u16string_view face = u"宋体";  // substituted by an installed CJK face
  std::copy(face.begin(), face.end(), lf.lfFaceName);
  RasterDC dc(120, 40);
  CFont font;
  font.CreateFontIndirect(&lf);
  dc.SelectObject(&font);
  dc.SetBkMode(TRANSPARENT);
  const CSize ext = dc.GetTextExtent(CString(u"中文"));
  EXPECT_GE(ext.cy, 20);
  dc.TextOut(7, 9, CString(u"中文"));
  const auto px = Changed(dc.Pixels());
  ASSERT_GT(px.size(), 20u);
  for (auto [x, y] : px) {
    EXPECT_GE(x, 7);
    EXPECT_LT(x, 7 + ext.cx);
    EXPECT_GE(y, 9);
    EXPECT_LT(y, 9 + ext.cy);
  }
}

TEST(RasterDcRegions, FillFrameAndInvertRegionsInLogicalCoordinates) {
  RasterDC dc(30, 30);
  dc.SetViewportOrg(10, 10);
  CRgn rgn;
  rgn.CreateRectRgn(0, 0, 10, 10);
  CBrush black(RGB(0, 0, 0));
  dc.FrameRgn(&rgn, &black, 2, 1);
  // A frame two pixels wide at the sides and one high at top and bottom, moved by the viewport origin.
  EXPECT_EQ(dc.GetPixel(-10 + 11, -10 + 15), RGB(0, 0, 0));
  EXPECT_EQ(Px(dc.Pixels(), 11, 15), 0u);
  EXPECT_EQ(Px(dc.Pixels(), 12, 15), kWhite);
  EXPECT_EQ(Px(dc.Pixels(), 15, 10), 0u);
  EXPECT_EQ(Px(dc.Pixels(), 15, 11), kWhite);
  EXPECT_EQ(Changed(dc.Pixels()).size(), std::size_t(100 - 6 * 8));
  dc.InvertRgn(&rgn);
  EXPECT_EQ(Px(dc.Pixels(), 11, 15), kWhite);
  EXPECT_EQ(Px(dc.Pixels(), 15, 15), 0u);
  dc.SetROP2(R2_XORPEN);
  CBrush white(RGB(255, 255, 255));
  dc.FillRgn(&rgn, &white);  // regions paint with the DC's mixing mode
  EXPECT_EQ(Px(dc.Pixels(), 15, 15), kWhite);
  EXPECT_EQ(Px(dc.Pixels(), 11, 15), 0u);
}

TEST(RasterDcBlit, DibsAreDrawnUprightAndTheirRowsCountFromTheBottom) {
  BITMAPINFO info{};
  info.bmiHeader.biWidth = 2;
  info.bmiHeader.biHeight = 2;  // bottom-up
  info.bmiHeader.biBitCount = 24;
  // Bottom row red, green; top row blue, white (B, G, R order, rows padded to 8 bytes).
  const std::uint8_t bits[16] = {0, 0, 255, 0, 255, 0, 0, 0, 255, 0, 0, 255, 255, 255, 0, 0};
  RasterDC dc(4, 4, RGB(0, 0, 0));
  EXPECT_EQ(dc.StretchDIBits(0, 0, 2, 2, 0, 0, 2, 2, bits, &info, DIB_RGB_COLORS, SRCCOPY), 2);
  EXPECT_EQ(dc.GetPixel(0, 0), RGB(0, 0, 255));
  EXPECT_EQ(dc.GetPixel(1, 0), RGB(255, 255, 255));
  EXPECT_EQ(dc.GetPixel(0, 1), RGB(255, 0, 0));
  // The source rectangle's y counts from the bottom: row 0 is the red and green one.
  StretchDIBits(dc.GetSafeHdc(), 2, 3, 2, 1, 0, 0, 2, 1, bits, &info, DIB_RGB_COLORS, SRCCOPY);
  EXPECT_EQ(dc.GetPixel(2, 3), RGB(255, 0, 0));
  EXPECT_EQ(dc.GetPixel(3, 3), RGB(0, 255, 0));
  RasterDC set(2, 2, RGB(0, 0, 0));
  EXPECT_EQ(set.SetDIBitsToDevice(0, 0, 2, 2, 0, 0, 0, 2, bits, &info, DIB_RGB_COLORS), 2);
  EXPECT_EQ(set.GetPixel(1, 1), RGB(0, 255, 0));
  EXPECT_EQ(dc.StretchDIBits(0, 0, 2, 2, 0, 0, 2, 2, bits, &info, DIB_PAL_COLORS, SRCCOPY), 0);
}

class RasterDcFonts : public ::testing::Test {
 protected:
  void SetUp() override {
    LOGFONTW lf{};
    lf.lfHeight = -16;
    plat::FontFace face;
    if (!plat::FontService::Instance().FindFace(lf, face)) GTEST_SKIP() << "no font installed";
    font.CreateFontIndirect(&lf);
    dc.SelectObject(&font);
  }
  RasterDC dc{300, 100};
  CFont font;
};

TEST_F(RasterDcFonts, UpdateCpTextAdvancesTheCurrentPosition) {
  dc.SetTextAlign(TA_UPDATECP);
  dc.MoveTo(7, 3);
  const CSize ext = dc.GetTextExtent(CString(u"abc"));
  dc.TextOut(0, 0, CString(u"abc"));
  EXPECT_EQ(dc.GetCurrentPosition(), CPoint(7 + ext.cx, 3));
}

TEST_F(RasterDcFonts, DrawTextMeasuresWrapsAndCentres) {
  TEXTMETRICW tm{};
  ASSERT_TRUE(dc.GetTextMetrics(&tm));
  EXPECT_EQ(tm.tmHeight, tm.tmAscent + tm.tmDescent);
  const CString text(u"one two three four five six");
  CRect calc(0, 0, 60, 0);
  const int h = dc.DrawText(text, &calc, DT_WORDBREAK | DT_CALCRECT);
  EXPECT_GT(h, tm.tmHeight);
  EXPECT_EQ(h % tm.tmHeight, 0);
  EXPECT_EQ(calc.Height(), h);
  EXPECT_LE(calc.Width(), 60);
  EXPECT_TRUE(Changed(dc.Pixels()).empty());  // measuring draws nothing

  CRect box(0, 0, 300, 100);
  dc.SetBkMode(TRANSPARENT);
  dc.DrawText(CString(u"&Mid"), &box, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
  int minY = 999, maxY = -1, minX = 999, maxX = -1;
  for (auto [x, y] : Changed(dc.Pixels())) {
    minX = std::min(minX, x);
    maxX = std::max(maxX, x);
    minY = std::min(minY, y);
    maxY = std::max(maxY, y);
  }
  ASSERT_LE(minX, maxX);
  EXPECT_NEAR((minX + maxX) / 2.0, 150, 4);
  EXPECT_NEAR((minY + maxY) / 2.0, 50, 6);
  int widths[3] = {};
  ASSERT_TRUE(dc.GetCharWidth('a', 'c', widths));
  EXPECT_EQ(widths[0] + widths[1] + widths[2], dc.GetTextExtent(CString(u"abc")).cx);
}

TEST(GraphicsExtension, GradientLineIsBrightOnItsAxisAndDarkAtItsEdge) {
  Surface s(60, 30, 0);
  plat::Graphics g(s);
  g.SetSmoothingMode(plat::SmoothingMode::AntiAlias);
  g.DrawGradientLine({10, 15}, {50, 15}, 8, 8, plat::MakeArgb(255, 200, 200, 200), plat::MakeArgb(255, 0, 0, 0));
  auto red = [&](int x, int y) { return int((s.Row(y)[x] >> 16) & 0xFF); };
  EXPECT_GT(red(30, 15), 180);
  EXPECT_LT(red(30, 18), red(30, 15));
  EXPECT_LT(red(12, 15), red(30, 15));  // darker towards the ends
  EXPECT_EQ(red(30, 25), 0);            // outside the stroke
}

TEST(GraphicsExtension, ShapesAndImagesRespectTheTransformAndTheDcClip) {
  RasterDC dc(40, 40, RGB(0, 0, 0));
  dc.IntersectClipRect(0, 0, 20, 40);
  plat::Graphics g(&dc);
  ASSERT_TRUE(g.IsValid());
  g.FillRectangle(plat::MakeArgb(255, 255, 255, 255), 0, 0, 40, 10);
  EXPECT_EQ(dc.GetPixel(5, 5), RGB(255, 255, 255));
  EXPECT_EQ(dc.GetPixel(30, 5), CLR_INVALID);
  EXPECT_EQ(plat::PixelToColor(dc.Pixels().Row(5)[30]), RGB(0, 0, 0));
  // A 2x2 image onto three points: scaled x4, then moved by the transform.
  Surface img(2, 2, plat::ColorToPixel(RGB(0, 255, 0)));
  g.TranslateTransform(2, 20);
  const plat::PointF dest[3] = {{0, 0}, {8, 0}, {0, 8}};
  g.DrawImage(img, dest);
  EXPECT_EQ(dc.GetPixel(5, 24), RGB(0, 255, 0));
  EXPECT_EQ(dc.GetPixel(12, 24), RGB(0, 0, 0));
}

TEST(GraphicsExtension, OnADcTheOriginOffsetApplies) {
  RasterDC dc(20, 4, RGB(0, 0, 0));
  dc.SetViewportOrg(10, 0);
  plat::Graphics g(&dc);
  g.FillRectangle(plat::MakeArgb(255, 255, 255, 255), 0, 0, 3, 4);
  EXPECT_EQ(plat::PixelToColor(dc.Pixels().Row(1)[11]), RGB(255, 255, 255));
  EXPECT_EQ(plat::PixelToColor(dc.Pixels().Row(1)[1]), RGB(0, 0, 0));
}

}  // namespace
