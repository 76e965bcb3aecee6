#include <gtest/gtest.h>

#include "platform/ui/slider_ctrl.h"
#include "plintor/app/frame/mainframe.h"
#include "plintor/objects/sheets/spiral_sheet.h"
#include "plintor/objects/sheets/spline_bezier_sheets.h"
#include "plintor/objects/sheets/tests/sheet_fixture.h"

namespace plintor::test {
namespace {

using SplineBezierSheetTest = SheetTest;

TEST_F(SplineBezierSheetTest, SplinePageIsNeverReadOnlyAndApplyGreysAutoClose) {
  CSpline spline;
  Make(spline, {{0, 0}, {1000, 0}, {1000, 500}});
  CSplineSheet sheet(nullptr, &spline, 1, 1);
  EXPECT_EQ(sheet.m_strCaption, u"样条曲线");
  bool greyed = false;
  m_script.OnSheet([&](CPropertySheet& s) {
    CWnd& page = *s.GetPage(0);
    for (int id : {1103, 1104, 1105, 1106, 1107, 1108, 1109, 1000, 1001, 1002, 1129, 1257})
      EXPECT_TRUE(Enabled(page, id)) << id;
    ASSERT_TRUE(Click(page, IDC_SHAPE_AUTO_CLOSE));
    ASSERT_TRUE(s.PressButton(PSBTN_APPLYNOW));
    greyed = !Enabled(page, IDC_SHAPE_AUTO_CLOSE);
    s.PressButton(PSBTN_OK);
  });
  EXPECT_EQ(sheet.DoModal(), IDOK);
  EXPECT_TRUE(greyed);
  EXPECT_EQ(spline.m_byClosed, 1);
  EXPECT_EQ(sheet.m_spline.m_byClosed, 1);
}

TEST_F(SplineBezierSheetTest, BezierPageReadsItsControlsAtOk) {
  CTBezier bezier;
  Make(bezier, {{0, 0}, {300, 0}, {700, 500}, {1000, 500}});
  CTBezierSheet sheet(nullptr, &bezier, 1, 0);
  EXPECT_EQ(sheet.m_strCaption, u"Bezier曲线");
  m_script.OnSheet([&](CPropertySheet& s) {
    CWnd& page = *s.GetPage(0);
    EXPECT_DOUBLE_EQ(Value(page, IDC_SHAPE_WIDTH), 10.0);
    ASSERT_TRUE(Click(page, IDC_SHAPE_MIRROR_X));
    s.PressButton(PSBTN_OK);
  });
  EXPECT_EQ(sheet.DoModal(), IDOK);
  EXPECT_EQ(PointsOf(bezier).front(), CPoint(1000, 0)) << "mirrored about x = 500";
  EXPECT_EQ(sheet.m_bezier.m_points.GetCount(), 4);

  CMainFrame frame;
  m_script.OnSheet([](CPropertySheet& s) { s.PressButton(PSBTN_OK); });
  m_script.OnSheet([](CPropertySheet& s) { s.PressButton(PSBTN_OK); });
  CSpline spline;
  Make(spline, {{0, 0}, {100, 100}});
  EXPECT_EQ(frame.EditObjectProperties(&bezier, 0, nullptr, 0, 0, nullptr), IDOK);
  EXPECT_EQ(frame.EditObjectProperties(&spline, 0, nullptr, 0, 0, nullptr), IDOK);
  EXPECT_EQ(m_script.Runs()[1].caption, u"Bezier曲线");
  EXPECT_EQ(m_script.Runs()[2].caption, u"样条曲线");
}

class SpiralSheetTest : public SheetTest {
 protected:
  // The spiral generates in the frame's buffer, which the fixture installs.
  SpiralSheetTest() { g_pFrameWorkBuffer = &m_buffer; }
  ~SpiralSheetTest() override { g_pFrameWorkBuffer = nullptr; }

  void MakeSpiral(int type) {
    m_spiral.m_nSpiralType = type;
    m_spiral.m_pWorkOwner = &m_buffer;
    m_spiral.SetFinalRect(0, 0, 2000, 2000, FALSE);
  }
  static int SliderPos(CWnd& page) {
    auto* slider = DYNAMIC_DOWNCAST(CSliderCtrl, page.GetDlgItem(IDC_SPIRAL_GROWTH_SLIDER));
    return slider ? slider->GetPos() : -1;
  }

  CSpiral m_spiral;
};

TEST_F(SpiralSheetTest, TurnsAreKeptInRangeAndOkStoresWithoutRebuilding) {
  MakeSpiral(SPIRAL_EQUAL_SPACING);
  const auto points = PointsOf(m_spiral);
  ASSERT_FALSE(points.empty());
  for (const auto& [typed, stored] : {std::pair{u"250", 100}, std::pair{u"0", 1}, std::pair{u"7", 7}}) {
    CSpiralSheet sheet(nullptr, &m_spiral, 1, 0);
    m_script.OnSheet([&](CPropertySheet& s) {
      ASSERT_TRUE(Type(*s.GetPage(0), IDC_SPIRAL_TURNS, typed));
      s.PressButton(PSBTN_OK);
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_EQ(m_spiral.m_nTurns, stored) << stored;
  }
  EXPECT_EQ(PointsOf(m_spiral), points) << "the points wait for the next rebuild";
  EXPECT_EQ(CSpiralSheet(nullptr, nullptr, 1, 0).m_strCaption, u"螺旋形");
}

TEST_F(SpiralSheetTest, GrowthSliderAndEditFollowEachOtherOnlyForTheExpandingType) {
  MakeSpiral(SPIRAL_EQUAL_SPACING);
  CSpiralSheet sheet(nullptr, &m_spiral, 1, 0);
  bool greyedAtFirst = false, enabledAfter = false;
  CString written;
  int position = -1;
  m_script.OnSheet([&](CPropertySheet& s) {
    CWnd& page = *s.GetPage(0);
    greyedAtFirst = !Enabled(page, IDC_SPIRAL_GROWTH) && !Enabled(page, IDC_SPIRAL_GROWTH_SLIDER);
    ASSERT_TRUE(Click(page, IDC_SPIRAL_EXPANDING));
    enabledAfter = Enabled(page, IDC_SPIRAL_GROWTH) && Enabled(page, IDC_SPIRAL_GROWTH_SLIDER);
    ASSERT_TRUE(Type(page, IDC_SPIRAL_GROWTH, u"12"));
    position = SliderPos(page);
    ASSERT_TRUE(plat::UserMoveSlider(Item(page, IDC_SPIRAL_GROWTH_SLIDER), 37));
    written = Text(page, IDC_SPIRAL_GROWTH);
    s.PressButton(PSBTN_OK);
  });
  EXPECT_EQ(sheet.DoModal(), IDOK);
  EXPECT_TRUE(greyedAtFirst);
  EXPECT_TRUE(enabledAfter);
  EXPECT_EQ(position, 12);
  EXPECT_EQ(written, u"37");
  EXPECT_EQ(m_spiral.m_nGrowth, 37);
  EXPECT_EQ(m_spiral.m_nSpiralType, SPIRAL_EXPANDING);
  EXPECT_EQ(sheet.m_spiral.m_nGrowth, 37);
}

TEST_F(SpiralSheetTest, ReselectingEqualSpacingKeepsTheTypeAndReadOnlyLeavesTheSpiralControls) {
  MakeSpiral(SPIRAL_EQUAL_SPACING);
  CSpiralSheet sheet(nullptr, &m_spiral, 1, 1);
  m_script.OnSheet([&](CPropertySheet& s) {
    CWnd& page = *s.GetPage(0);
    for (int id : {1103, 1104, 1105, 1106, 1107, 1108, 1109, 1000, 1001, 1257}) EXPECT_FALSE(Enabled(page, id)) << id;
    for (int id : {1170, 1171, 1172, 1173, 1176}) EXPECT_TRUE(Enabled(page, id)) << id;
    ASSERT_TRUE(Click(page, IDC_SPIRAL_EQUAL_SPACING));
    s.PressButton(PSBTN_OK);
  });
  EXPECT_EQ(sheet.DoModal(), IDOK);
  EXPECT_EQ(m_spiral.m_nSpiralType, SPIRAL_EQUAL_SPACING);
}

}  // namespace
}  // namespace plintor::test
