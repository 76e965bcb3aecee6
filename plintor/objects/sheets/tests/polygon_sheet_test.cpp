#include "plintor/objects/sheets/polygon_sheet.h"

#include <gtest/gtest.h>

#include "platform/ui/slider_ctrl.h"
#include "plintor/app/frame/mainframe.h"
#include "plintor/objects/sheets/tests/sheet_fixture.h"

namespace plintor::test {
namespace {

// The polygon generates in the frame's buffer, which the fixture installs.
class PolygonSheetTest : public SheetTest {
 protected:
  PolygonSheetTest() { g_pFrameWorkBuffer = &m_buffer; }
  ~PolygonSheetTest() override { g_pFrameWorkBuffer = nullptr; }

  void MakePolygon(int sides, int mode) { Place(m_polygon, sides, mode); }
  void Place(CPolygon& polygon, int sides, int mode) {
    polygon.m_nSides = sides;
    polygon.SetFromDrag(0, 0, 2000, 2000, FALSE);
    polygon.FinishDrag(0, 0, 2000, 2000, FALSE);
    polygon.m_pWorkOwner = &m_buffer;
    if (mode == POLYGON_MODE_STAR) polygon.ToggleStarMode();
  }
  static CSliderCtrl* Slider(CWnd& page) {
    return DYNAMIC_DOWNCAST(CSliderCtrl, page.GetDlgItem(IDC_POLYGON_SLIDER));
  }
  // The slider's range as (min, max).
  static std::pair<int, int> Range(CWnd& page) {
    int low = -1, high = -1;
    if (CSliderCtrl* slider = Slider(page)) slider->GetRange(low, high);
    return {low, high};
  }

  CPolygon m_polygon;
};

TEST_F(PolygonSheetTest, StarRangeFollowsTheLargestStepAndImpossibleStarsShowPolygonMode) {
  struct Case {
    int sides, mode, rangeMax;
    bool starEnabled, star, sharpnessEnabled;
  };
  const Case cases[] = {
      {8, POLYGON_MODE_STAR, 4, true, true, true},  {10, POLYGON_MODE_STAR, 2, true, true, true},
      {5, POLYGON_MODE_STAR, 2, true, true, true},  {7, POLYGON_MODE_STAR, 3, true, true, true},
      {4, POLYGON_MODE_STAR, 100, false, false, false}, {6, POLYGON_MODE_PLAIN, 100, false, false, false},
      {5, POLYGON_MODE_PLAIN, 100, true, false, false},
  };
  for (const Case& c : cases) {
    CPolygon polygon;
    Place(polygon, c.sides, c.mode);
    CPolygonSheet sheet(nullptr, &polygon, 1, 0);
    m_script.OnSheet([&](CPropertySheet& s) {
      CWnd& page = *s.GetPage(0);
      EXPECT_EQ(Range(page), std::make_pair(0, c.rangeMax)) << c.sides;
      EXPECT_EQ(Enabled(page, IDC_POLYGON_STAR), c.starEnabled) << c.sides;
      EXPECT_EQ(Checked(page, IDC_POLYGON_STAR), c.star) << c.sides;
      EXPECT_EQ(Checked(page, IDC_POLYGON_PLAIN), !c.star) << c.sides;
      EXPECT_EQ(Enabled(page, IDC_POLYGON_SHARPNESS), c.sharpnessEnabled) << c.sides;
      EXPECT_EQ(Enabled(page, IDC_POLYGON_SLIDER), c.sharpnessEnabled) << c.sides;
      EXPECT_EQ(Text(page, IDC_POLYGON_SIDES), CString(std::to_string(c.sides).c_str())) << c.sides;
    });
    sheet.DoModal();
  }
  EXPECT_EQ(CPolygonSheet(nullptr, nullptr, 1, 0).m_strCaption, u"多边形");
}

TEST_F(PolygonSheetTest, TypedSidesConfigureForAtMost500AndOkStoresTheTypedNumber) {
  MakePolygon(5, POLYGON_MODE_STAR);
  CPolygonSheet sheet(nullptr, &m_polygon, 1, 0);
  std::pair<int, int> range;
  m_script.OnSheet([&](CPropertySheet& s) {
    CWnd& page = *s.GetPage(0);
    ASSERT_TRUE(Type(page, IDC_POLYGON_SIDES, u"1000"));
    range = Range(page);
    s.PressButton(PSBTN_OK);
  });
  EXPECT_EQ(sheet.DoModal(), IDOK);
  EXPECT_EQ(range, std::make_pair(0, CPolygon::MaxStarStep(500)));
  EXPECT_EQ(m_polygon.m_nSides, 1000);
  EXPECT_EQ(m_polygon.m_nStarMode, POLYGON_MODE_STAR);
}

TEST_F(PolygonSheetTest, StarThenPolygonBeforeOkLeavesTheMode) {
  MakePolygon(5, POLYGON_MODE_PLAIN);
  CPolygonSheet sheet(nullptr, &m_polygon, 1, 0);
  bool greyed = false;
  m_script.OnSheet([&](CPropertySheet& s) {
    CWnd& page = *s.GetPage(0);
    ASSERT_TRUE(Click(page, IDC_POLYGON_STAR));
    EXPECT_TRUE(Enabled(page, IDC_POLYGON_SHARPNESS)) << "star mode frees the sharpness";
    ASSERT_TRUE(Click(page, IDC_POLYGON_PLAIN));
    greyed = !Enabled(page, IDC_POLYGON_SHARPNESS) && !Enabled(page, IDC_POLYGON_SLIDER);
    s.PressButton(PSBTN_OK);
  });
  EXPECT_EQ(sheet.DoModal(), IDOK);
  EXPECT_TRUE(greyed);
  EXPECT_EQ(m_polygon.m_nStarMode, POLYGON_MODE_PLAIN);
}

TEST_F(PolygonSheetTest, SliderWritesTheSharpnessAndOkAppliesStarAndStep) {
  MakePolygon(7, POLYGON_MODE_PLAIN);
  CPolygonSheet sheet(nullptr, &m_polygon, 1, 0);
  CString shown;
  m_script.OnSheet([&](CPropertySheet& s) {
    CWnd& page = *s.GetPage(0);
    ASSERT_TRUE(Click(page, IDC_POLYGON_STAR));
    ASSERT_TRUE(plat::UserMoveSlider(Item(page, IDC_POLYGON_SLIDER), 3));
    shown = Text(page, IDC_POLYGON_SHARPNESS);
    s.PressButton(PSBTN_OK);
  });
  EXPECT_EQ(sheet.DoModal(), IDOK);
  EXPECT_EQ(shown, u"3");
  EXPECT_EQ(m_polygon.m_nStarMode, POLYGON_MODE_STAR);
  EXPECT_EQ(m_polygon.m_nSharpness, 3);
  EXPECT_EQ(sheet.m_polygon.m_nSharpness, 3) << "the sheet's working copy follows";
}

TEST_F(PolygonSheetTest, TypedSharpnessMovesTheSlider) {
  MakePolygon(9, POLYGON_MODE_STAR);
  CPolygonSheet sheet(nullptr, &m_polygon, 1, 0);
  int position = -1;
  m_script.OnSheet([&](CPropertySheet& s) {
    CWnd& page = *s.GetPage(0);
    ASSERT_TRUE(Type(page, IDC_POLYGON_SHARPNESS, u"2"));
    position = Slider(page)->GetPos();
  });
  sheet.DoModal();
  EXPECT_EQ(position, 2);
}

TEST_F(PolygonSheetTest, ReadOnlyGreysTheGeometryAndFrameOpensTheSheet) {
  MakePolygon(5, POLYGON_MODE_PLAIN);
  CPolygonSheet sheet(nullptr, &m_polygon, 1, 1);
  m_script.OnSheet([&](CPropertySheet& s) {
    CWnd& page = *s.GetPage(0);
    for (int id : {1103, 1104, 1105, 1106, 1107, 1108, 1109, 1000, 1001, 1257}) EXPECT_FALSE(Enabled(page, id)) << id;
    EXPECT_EQ(page.GetDlgItem(IDC_SHAPE_AUTO_CLOSE), nullptr);
    EXPECT_EQ(page.GetDlgItem(IDC_SHAPE_SWAP_ENDS), nullptr);
  });
  sheet.DoModal();

  CMainFrame frame;
  m_script.OnSheet([](CPropertySheet& s) { s.PressButton(PSBTN_OK); });
  EXPECT_EQ(frame.EditObjectProperties(&m_polygon, 0, nullptr, 0, 0, nullptr), IDOK);
  EXPECT_EQ(m_script.Runs().back().caption, u"多边形");
}

}  // namespace
}  // namespace plintor::test
