#include "plintor/objects/sheets/trapezia_sheet.h"

#include <gtest/gtest.h>

#include "platform/base/parse.h"
#include "platform/ui/paint_dc.h"
#include "plintor/app/frame/mainframe.h"
#include "plintor/objects/sheets/tests/sheet_fixture.h"

namespace plintor::test {
namespace {

class TrapeziaSheetTest : public SheetTest {
 protected:
  // A fan whose cap is r1 2.56, r2 5.12 and h 10 mm.
  TrapeziaSheetTest() {
    m_fan.SetFromPoints(0, 0, 3000, 1000, 0);
    m_fan.m_dTopRadius = 256.041;
    m_fan.m_dBottomRadius = 512.082;
    m_fan.m_dCapHeight = 1000.0;
  }
  static double Number(CWnd& page, int id) { return _wtof(Text(page, id).GetString()); }

  CTrapezia m_fan;
};

TEST_F(TrapeziaSheetTest, ShowsTheRoundedCapAndItsChordsWithThePlacementGreyed) {
  EXPECT_DOUBLE_EQ(RoundCapValue(3.30007), 3.30);
  EXPECT_DOUBLE_EQ(RoundCapValue(1.2351), 1.24);
  EXPECT_DOUBLE_EQ(RoundCapValue(0.125), 0.12) << "a half rounds down";
  CTrapeziaSheet sheet(nullptr, &m_fan, 1, 0);
  EXPECT_EQ(sheet.m_strCaption, u"扇形");
  m_script.OnSheet([&](CPropertySheet& s) {
    CWnd& page = *s.GetPage(0);
    CString caption;
    page.GetWindowText(caption);
    EXPECT_EQ(caption, u"`");
    EXPECT_DOUBLE_EQ(Value(page, IDC_FAN_TOP_RADIUS), 2.56);
    EXPECT_DOUBLE_EQ(Value(page, IDC_FAN_BOTTOM_RADIUS), 5.12);
    EXPECT_DOUBLE_EQ(Value(page, IDC_FAN_CAP_HEIGHT), 10.0);
    EXPECT_DOUBLE_EQ(Number(page, IDC_FAN_TOP_CHORD), 14.51);
    EXPECT_DOUBLE_EQ(Number(page, IDC_FAN_BOTTOM_CHORD), 29.01);
    for (int id : {1107, 1108, 1109, 1000, 1001}) EXPECT_FALSE(Enabled(page, id)) << id;
    EXPECT_TRUE(Enabled(page, IDC_FAN_TOP_RADIUS));
  });
  sheet.DoModal();
}

TEST_F(TrapeziaSheetTest, RadiiTypedPastEachOtherArePutBackAndTheTimerRefreshesTheChords) {
  CTrapeziaSheet sheet(nullptr, &m_fan, 1, 0);
  m_script.OnSheet([&](CPropertySheet& s) {
    CWnd& page = *s.GetPage(0);
    ASSERT_TRUE(Type(page, IDC_FAN_TOP_RADIUS, u"6"));
    EXPECT_DOUBLE_EQ(Value(page, IDC_FAN_TOP_RADIUS), 5.02);
    ASSERT_TRUE(Type(page, IDC_FAN_TOP_RADIUS, u"2.56"));
    ASSERT_TRUE(Type(page, IDC_FAN_BOTTOM_RADIUS, u"2"));
    EXPECT_DOUBLE_EQ(Value(page, IDC_FAN_BOTTOM_RADIUS), 2.66);

    // The chords follow when a cap edit takes the focus and the timer runs.
    ASSERT_TRUE(Type(page, IDC_FAN_BOTTOM_RADIUS, u"7.68"));
    ASSERT_TRUE(plat::UserInput::Focus(Item(page, IDC_FAN_CAP_HEIGHT)));
    EXPECT_DOUBLE_EQ(Number(page, IDC_FAN_BOTTOM_CHORD), 29.01) << "not before the timer";
    page.SendMessage(WM_TIMER, kChordTimerId, 0);
    double c1 = 0.0, c2 = 0.0;
    ASSERT_TRUE(CTrapezia::CapChords(2.56, 7.68, 10.0, c1, c2));
    EXPECT_DOUBLE_EQ(Number(page, IDC_FAN_BOTTOM_CHORD), RoundCapValue(c2));
    EXPECT_DOUBLE_EQ(Number(page, IDC_FAN_TOP_CHORD), RoundCapValue(c1));
  });
  sheet.DoModal();
}

TEST_F(TrapeziaSheetTest, OkResizesTheFanToItsChordsAndStoresTheTypedCap) {
  CTrapeziaSheet sheet(nullptr, &m_fan, 1, 0);
  const CPoint centre = CRect(m_fan.m_head.m_rcBound).CenterPoint();
  m_script.OnSheet([&](CPropertySheet& s) {
    CWnd& page = *s.GetPage(0);
    ASSERT_TRUE(Type(page, IDC_FAN_CAP_HEIGHT, u"12"));
    s.PressButton(PSBTN_OK);
  });
  EXPECT_EQ(sheet.DoModal(), IDOK);
  double c1 = 0.0, c2 = 0.0, distance = 0.0;
  ASSERT_TRUE(CTrapezia::CapChords(2.56, 5.12, 12.0, c1, c2));
  ASSERT_TRUE(CTrapezia::CapChordDistance(2.56, 5.12, 12.0, distance));
  const CRect bounds(m_fan.m_head.m_rcBound);
  EXPECT_NEAR(bounds.Width(), c2 * 100.0, 1.0);
  EXPECT_NEAR(bounds.Height(), distance * 100.0, 1.0);
  EXPECT_NEAR(bounds.CenterPoint().x, centre.x, 1);
  EXPECT_DOUBLE_EQ(m_fan.m_dCapHeight, 1200.0);
  EXPECT_DOUBLE_EQ(m_fan.m_dTopRadius, 256.0);
  EXPECT_DOUBLE_EQ(m_fan.m_dBottomRadius, 512.0);
}

TEST_F(TrapeziaSheetTest, CapWithoutChordsIsRefused) {
  const RECT before = m_fan.m_head.m_rcBound;
  CTrapeziaPage page(&m_fan, 1, 0);
  page.ApplyCap(10.0, 3.0, 3.0);
  page.ApplyCap(10.0, 0.0, 3.0);
  EXPECT_EQ(CRect(m_fan.m_head.m_rcBound), CRect(before));
  EXPECT_DOUBLE_EQ(m_fan.m_dTopRadius, 256.041);
  EXPECT_DOUBLE_EQ(m_fan.m_dBottomRadius, 512.082);
}

TEST_F(TrapeziaSheetTest, PaintDrawsThePictureWithWhiteTransparent) {
  CTrapeziaSheet sheet(nullptr, &m_fan, 1, 0);
  std::uint32_t ink = 0, ground = 0, ground2 = 0;
  m_script.OnSheet([&](CPropertySheet& s) {
    CWnd& page = *s.GetPage(0);
    CRect place;
    page.GetDlgItem(IDC_FAN_PICTURE)->GetWindowRect(&place);
    page.ScreenToClient(&place);
    plat::Surface* surface = plat::WindowSurface(page.m_hWnd);
    ASSERT_NE(surface, nullptr);
    // A ground the picture's white must leave alone.
    for (int y = 0; y < surface->Height(); ++y)
      for (int x = 0; x < surface->Width(); ++x) surface->Row(y)[x] = 0x00FF00;
    page.InvalidateRect(nullptr, FALSE);
    page.SendMessage(WM_PAINT, 0, 0);
    // The picture's axis runs down x = 83 from y = 80 to 160.
    ASSERT_TRUE(surface->Contains(place.left + 83, place.top + 120));
    ink = surface->Row(place.top + 120)[place.left + 83];
    ground = surface->Row(place.top + 120)[place.left + 150];
    ground2 = surface->Row(place.top + 2)[place.left + 2];
  });
  sheet.DoModal();
  EXPECT_EQ(ink & 0xFFFFFF, 0xC00000u) << "the picture's marking colour";
  EXPECT_EQ(ground & 0xFFFFFF, 0x00FF00u);
  EXPECT_EQ(ground2 & 0xFFFFFF, 0x00FF00u);
}

TEST_F(TrapeziaSheetTest, FrameOpensTheFanSheet) {
  CMainFrame frame;
  m_script.OnSheet([](CPropertySheet& s) { s.PressButton(PSBTN_OK); });
  EXPECT_EQ(frame.EditObjectProperties(&m_fan, 0, nullptr, 0, 0, nullptr), IDOK);
  EXPECT_EQ(m_script.Runs().back().caption, u"扇形");
}

}  // namespace
}  // namespace plintor::test
