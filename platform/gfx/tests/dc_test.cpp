// The device context's state machine: objects, saved states, mapping, clipping, device capabilities.
#include <gtest/gtest.h>

#include "platform/base/exceptions.h"
#include "platform/gfx/gfx.h"

namespace {

using plat::RasterDC;
using plat::RecordingDC;

TEST(DcObjects, SelectObjectAnswersThePreviousObject) {
  RecordingDC dc;
  CPen red(PS_SOLID, 1, RGB(255, 0, 0)), blue(PS_DASH, 1, RGB(0, 0, 255));
  CPen* original = dc.SelectObject(&red);
  ASSERT_NE(original, nullptr);
  EXPECT_EQ(original->GetSafeHandle(), plat::StockHandle(BLACK_PEN).get());
  EXPECT_EQ(dc.SelectObject(&blue), &red);
  EXPECT_EQ(dc.SelectObject(original), &blue);
  EXPECT_EQ(dc.GetCurrentPen(), original);

  CBrush brush(RGB(1, 2, 3));
  CBrush* oldBrush = dc.SelectObject(&brush);
  EXPECT_EQ(oldBrush->GetSafeHandle(), plat::StockHandle(WHITE_BRUSH).get());
  CGdiObject* viaBase = dc.SelectObject(static_cast<CGdiObject*>(oldBrush));
  EXPECT_EQ(viaBase, &brush);
  EXPECT_EQ(dc.SelectObject(static_cast<CPen*>(nullptr)), nullptr);
  EXPECT_EQ(dc.SelectStockObject(NULL_BRUSH)->GetSafeHandle(), plat::StockHandle(WHITE_BRUSH).get());
  EXPECT_EQ(dc.SelectStockObject(12345), nullptr);
}

TEST(DcObjects, ADestroyedSelectedPenKeepsDrawingAndComesBackAsATemporary) {
  RasterDC dc(10, 3);
  CPen* original = nullptr;
  {
    CPen red(PS_SOLID, 1, RGB(255, 0, 0));
    original = dc.SelectObject(&red);
  }
  dc.MoveTo(0, 1);
  dc.LineTo(5, 1);
  EXPECT_EQ(dc.GetPixel(2, 1), RGB(255, 0, 0));
  CPen* temp = dc.SelectObject(original);
  ASSERT_NE(temp, nullptr);
  LOGPEN lp{};
  temp->GetLogPen(&lp);
  EXPECT_EQ(lp.lopnColor, RGB(255, 0, 0));
}

TEST(DcObjects, ObjectsDescribeThemselves) {
  CPen pen(PS_DASHDOT, 0, RGB(1, 2, 3));
  LOGPEN lp{};
  EXPECT_EQ(pen.GetObject(sizeof lp, &lp), int(sizeof lp));
  EXPECT_EQ(lp.lopnStyle, UINT(PS_DASHDOT));
  EXPECT_EQ(pen.GetObjectType(), UINT(OBJ_PEN));
  EXPECT_FALSE(CPen().CreatePen(99, 1, RGB(0, 0, 0)));
  CPen black(PS_SOLID, 1, 0);  // a plain 0 is black, not a null LOGBRUSH
  EXPECT_EQ(black.Data()->color, RGB(0, 0, 0));
  EXPECT_THROW(CPen(99, 1, RGB(0, 0, 0)), CInvalidArgException);

  CBrush hatch(HS_CROSS, RGB(9, 9, 9));
  LOGBRUSH lb{};
  hatch.GetLogBrush(&lb);
  EXPECT_EQ(lb.lbStyle, UINT(BS_HATCHED));
  EXPECT_EQ(lb.lbHatch, ULONG_PTR(HS_CROSS));

  CFont font;
  ASSERT_TRUE(font.CreatePointFont(90, u"Arial"));
  LOGFONTW lf{};
  font.GetLogFont(&lf);
  EXPECT_EQ(lf.lfHeight, -12);  // 9 points at 96 dpi
  EXPECT_EQ(std::u16string(lf.lfFaceName), u"Arial");

  CBitmap bmp;
  const std::uint8_t rgb[] = {1, 2, 3, 4, 5, 6, 0, 0};  // two 24-bit pixels, row padded to even bytes
  ASSERT_TRUE(bmp.CreateBitmap(2, 1, 1, 24, rgb));
  BITMAP bm{};
  bmp.GetBitmap(&bm);
  EXPECT_EQ(bm.bmWidthBytes, 6);
  EXPECT_EQ(plat::PixelToColor(bmp.GetSurface()->Row(0)[1]), RGB(6, 5, 4));
  EXPECT_TRUE(bmp.DeleteObject());
  EXPECT_EQ(bmp.GetSafeHandle(), nullptr);
  EXPECT_FALSE(bmp.DeleteObject());

  LOGFONTW gui{};
  static_cast<CFont*>(plat::StockObject(DEFAULT_GUI_FONT))->GetLogFont(&gui);
  EXPECT_EQ(gui.lfHeight, -12);
}

TEST(DcState, RestoreDcBringsBackPenRopAndMapping) {
  RecordingDC dc;
  CPen red(PS_SOLID, 1, RGB(255, 0, 0)), green(PS_SOLID, 1, RGB(0, 255, 0));
  dc.SelectObject(&red);
  dc.SetROP2(R2_XORPEN);
  const int level = dc.SaveDC();
  EXPECT_EQ(level, 1);
  dc.SelectObject(&green);
  dc.SetROP2(R2_NOT);
  dc.SetViewportOrg(10, 20);
  EXPECT_EQ(dc.SaveDC(), 2);
  dc.SetROP2(R2_BLACK);
  EXPECT_TRUE(dc.RestoreDC(-1));
  EXPECT_EQ(dc.GetROP2(), R2_NOT);
  EXPECT_TRUE(dc.RestoreDC(level));
  EXPECT_EQ(dc.GetCurrentPen(), &red);
  EXPECT_EQ(dc.GetROP2(), R2_XORPEN);
  EXPECT_EQ(dc.GetViewportOrg(), CPoint(0, 0));
  EXPECT_FALSE(dc.RestoreDC(1));  // level 1 was used up
  EXPECT_FALSE(dc.RestoreDC(0));
}

TEST(DcState, SettingsAnswerThePreviousValueAndRefuseUnknownOnes) {
  RecordingDC dc;
  EXPECT_EQ(dc.SetROP2(R2_NOTXORPEN), R2_COPYPEN);
  EXPECT_EQ(dc.SetROP2(0), 0);
  EXPECT_EQ(dc.SetROP2(17), 0);
  EXPECT_EQ(dc.GetROP2(), R2_NOTXORPEN);
  EXPECT_EQ(dc.SetBkMode(TRANSPARENT), OPAQUE);
  EXPECT_EQ(dc.SetBkColor(RGB(1, 2, 3)), RGB(255, 255, 255));
  EXPECT_EQ(dc.SetTextColor(RGB(4, 5, 6)), RGB(0, 0, 0));
  EXPECT_EQ(dc.SetPolyFillMode(WINDING), ALTERNATE);
  EXPECT_EQ(dc.SetPolyFillMode(3), 0);
  EXPECT_EQ(dc.SetTextAlign(TA_BASELINE | TA_CENTER), UINT(TA_TOP | TA_LEFT));
}

struct MapCase {
  const char* name;
  int mode;
  SIZE windowExt, viewportExt;
  POINT windowOrg, viewportOrg;
  POINT logical, device;
};

class DcMapping : public ::testing::TestWithParam<MapCase> {};

TEST_P(DcMapping, LogicalPointsMapToDevicePointsAndBack) {
  const MapCase& c = GetParam();
  RecordingDC dc(1000, 800);
  dc.SetMapMode(c.mode);
  dc.SetWindowExt(c.windowExt);
  dc.SetViewportExt(c.viewportExt);
  dc.SetWindowOrg(c.windowOrg);
  dc.SetViewportOrg(c.viewportOrg);
  POINT p = c.logical;
  dc.LPtoDP(&p);
  EXPECT_EQ(CPoint(p), CPoint(c.device)) << c.name;
  dc.DPtoLP(&p);
  EXPECT_EQ(CPoint(p), CPoint(c.logical)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Modes, DcMapping,
    ::testing::Values(
        MapCase{"text", MM_TEXT, {1, 1}, {1, 1}, {5, 5}, {100, 50}, {10, 20}, {105, 65}},
        // Isotropic: 1000x500 logical into 400x400 pixels shrinks to the smaller scale, 0.4 on both axes.
        MapCase{"iso", MM_ISOTROPIC, {1000, 500}, {400, 400}, {0, 0}, {0, 0}, {500, 250}, {200, 100}},
        MapCase{"iso-y-up", MM_ISOTROPIC, {100, 100}, {300, -200}, {0, 0}, {150, 100}, {50, 50}, {250, 0}},
        MapCase{"aniso", MM_ANISOTROPIC, {1000, 500}, {400, 400}, {0, 0}, {0, 0}, {500, 250}, {200, 200}},
        MapCase{"aniso-origins", MM_ANISOTROPIC, {10, 10}, {30, -20}, {100, 100}, {50, 400}, {110, 120}, {80, 360}}),
    [](const auto& info) {
      std::string n = info.param.name;
      for (char& ch : n)
        if (ch == '-') ch = '_';
      return n;
    });

TEST(DcMappingDetails, IsotropicShrinksTheLargerViewportExtent) {
  RecordingDC dc;
  dc.SetMapMode(MM_ISOTROPIC);
  dc.SetWindowExt(100, 100);
  dc.SetViewportExt(300, -200);
  EXPECT_EQ(dc.GetViewportExt(), CSize(200, -200));
  dc.SetMapMode(MM_ANISOTROPIC);
  dc.SetViewportExt(300, -200);
  EXPECT_EQ(dc.GetViewportExt(), CSize(300, -200));
  // Extents are ignored in fixed-scale modes.
  dc.SetMapMode(MM_TEXT);
  EXPECT_EQ(dc.SetWindowExt(5, 5), CSize(1, 1));
  EXPECT_EQ(dc.GetWindowExt(), CSize(1, 1));
}

TEST(DcMappingDetails, MetricModesTurnTheYAxisUp) {
  RecordingDC dc(1000, 1000, 96);
  dc.SetMapMode(MM_LOMETRIC);
  POINT p{254, -254};  // one inch right and one inch down
  dc.LPtoDP(&p);
  EXPECT_EQ(CPoint(p), CPoint(96, 96));
  dc.SetMapMode(MM_TWIPS);
  p = POINT{1440, 0};
  dc.LPtoDP(&p);
  EXPECT_EQ(p.x, 96);
}

TEST(DcMappingDetails, RectsAndSizesConvert) {
  RecordingDC dc;
  dc.SetMapMode(MM_ANISOTROPIC);
  dc.SetWindowExt(10, 10);
  dc.SetViewportExt(20, -30);
  dc.SetViewportOrg(5, 100);
  CRect r(1, 1, 3, 2);
  dc.LPtoDP(&r);
  EXPECT_EQ(r, CRect(7, 97, 11, 94));
  CSize s(10, 10);
  dc.LPtoDP(&s);
  EXPECT_EQ(s, CSize(20, 30));
  dc.DPtoLP(&s);
  EXPECT_EQ(s, CSize(10, 10));
  dc.ScaleViewportExt(1, 2, 1, 3);
  EXPECT_EQ(dc.GetViewportExt(), CSize(10, -10));
  EXPECT_EQ(dc.OffsetViewportOrg(1, 1), CPoint(5, 100));
  EXPECT_EQ(dc.GetViewportOrg(), CPoint(6, 101));
}

TEST(DcClipping, ClipBoxAndVisibilityFollowTheClip) {
  RasterDC dc(100, 80);
  CRect box;
  EXPECT_EQ(dc.GetClipBox(&box), SIMPLEREGION);
  EXPECT_EQ(box, CRect(0, 0, 100, 80));
  EXPECT_EQ(dc.IntersectClipRect(10, 10, 50, 40), SIMPLEREGION);
  EXPECT_EQ(dc.ExcludeClipRect(20, 20, 30, 30), COMPLEXREGION);
  dc.GetClipBox(&box);
  EXPECT_EQ(box, CRect(10, 10, 50, 40));
  EXPECT_TRUE(dc.PtVisible(15, 15));
  EXPECT_FALSE(dc.PtVisible(25, 25));
  EXPECT_FALSE(dc.PtVisible(60, 15));
  const CRect inHole(21, 21, 29, 29), across(0, 0, 15, 15);
  EXPECT_FALSE(dc.RectVisible(&inHole));
  EXPECT_TRUE(dc.RectVisible(&across));
  CRgn copy;
  copy.CreateRectRgn(0, 0, 0, 0);
  EXPECT_EQ(dc.GetClipRgn(&copy), 1);
  EXPECT_FALSE(copy.PtInRegion(25, 25));
  // The clip is in device coordinates: moving the origin moves what is visible in logical terms.
  dc.SetViewportOrg(10, 0);
  EXPECT_TRUE(dc.PtVisible(5, 15));
  EXPECT_EQ(dc.SelectClipRgn(nullptr), SIMPLEREGION);
  EXPECT_EQ(dc.GetClipRgn(&copy), 0);
  // Saved states keep their clip.
  dc.SetViewportOrg(0, 0);
  dc.SaveDC();
  dc.IntersectClipRect(0, 0, 5, 5);
  EXPECT_FALSE(dc.PtVisible(50, 50));
  dc.RestoreDC(-1);
  EXPECT_TRUE(dc.PtVisible(50, 50));
}

TEST(DcDevice, CapsDescribeA96DpiDisplay) {
  RasterDC dc(960, 480);
  EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSX), 96);
  EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSY), 96);
  EXPECT_EQ(dc.GetDeviceCaps(HORZRES), 960);
  EXPECT_EQ(dc.GetDeviceCaps(VERTRES), 480);
  EXPECT_EQ(dc.GetDeviceCaps(HORZSIZE), 254);
  EXPECT_EQ(dc.GetDeviceCaps(BITSPIXEL), 32);
  EXPECT_EQ(dc.GetDeviceCaps(PLANES), 1);
  EXPECT_EQ(dc.GetDeviceCaps(RASTERCAPS) & RC_PALETTE, 0);
  EXPECT_EQ(dc.GetDeviceCaps(PHYSICALWIDTH), 0);
  EXPECT_EQ(GetDeviceCaps(dc.GetSafeHdc(), LOGPIXELSX), 96);
}

TEST(DcDevice, PlainDcHasNoDeviceUntilMadeAMemoryDc) {
  CDC dc;
  EXPECT_EQ(dc.GetSafeHdc(), nullptr);
  EXPECT_FALSE(dc.LineTo(5, 5));
  EXPECT_EQ(dc.SaveDC(), 0);
  RasterDC screen(10, 10);
  ASSERT_TRUE(dc.CreateCompatibleDC(&screen));
  EXPECT_EQ(dc.GetSafeHdc(), &dc);
  EXPECT_EQ(CDC::FromHandle(dc.GetSafeHdc()), &dc);
  EXPECT_TRUE(dc.DeleteDC());
  EXPECT_EQ(dc.GetSafeHdc(), nullptr);
}

}  // namespace
