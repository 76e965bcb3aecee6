#include "plintor/objects/sheets/rectangle_sheet.h"

#include <gtest/gtest.h>

#include "platform/ui/slider_ctrl.h"
#include "plintor/app/frame/mainframe.h"
#include "plintor/objects/sheets/tests/sheet_fixture.h"

namespace plintor::test {
namespace {

class RectangleSheetTest : public SheetTest {
 protected:
  // 10 x 5 mm about (5, 2.5).
  RectangleSheetTest() : m_rect(0, 0, 1000, 500) { m_rect.m_pWorkOwner = &m_buffer; }

  static int SliderPos(CWnd& page) {
    auto* slider = DYNAMIC_DOWNCAST(CSliderCtrl, page.GetDlgItem(IDC_RECT_ROUNDING_SLIDER));
    return slider ? slider->GetPos() : -1;
  }

  CRectangle m_rect;
};

TEST_F(RectangleSheetTest, OnlyASliderMoveMarksTheRoundingForOk) {
  CRectangleSheet sheet(nullptr, &m_rect, 1, 0);
  EXPECT_EQ(sheet.m_strCaption, u"矩形");
  CString shown;
  m_script.OnSheet([&](CPropertySheet& s) {
    CWnd& page = *s.GetPage(0);
    EXPECT_DOUBLE_EQ(Value(page, IDC_SHAPE_WIDTH), 10.0);
    EXPECT_EQ(Text(page, IDC_RECT_ROUNDING), u"0");
    ASSERT_TRUE(plat::UserMoveSlider(Item(page, IDC_RECT_ROUNDING_SLIDER), 35));
    shown = Text(page, IDC_RECT_ROUNDING);
    s.PressButton(PSBTN_OK);
  });
  EXPECT_EQ(sheet.DoModal(), IDOK);
  EXPECT_EQ(shown, u"35");
  EXPECT_EQ(m_rect.m_nRounding, 35);
  EXPECT_EQ(sheet.m_rectangle.m_nRounding, 35) << "the sheet's working copy follows";

  // Typed alone it moves the slider, yet OK leaves the rounding.
  CRectangleSheet typed(nullptr, &m_rect, 1, 0);
  int position = -1;
  m_script.OnSheet([&](CPropertySheet& s) {
    CWnd& page = *s.GetPage(0);
    ASSERT_TRUE(Type(page, IDC_RECT_ROUNDING, u"60"));
    position = SliderPos(page);
    s.PressButton(PSBTN_OK);
  });
  EXPECT_EQ(typed.DoModal(), IDOK);
  EXPECT_EQ(position, 60);
  EXPECT_EQ(m_rect.m_nRounding, 35);
}

TEST_F(RectangleSheetTest, ReadOnlyKeepsTheRoundingUsable) {
  CRectangleSheet sheet(nullptr, &m_rect, 1, 1);
  m_script.OnSheet([&](CPropertySheet& s) {
    CWnd& page = *s.GetPage(0);
    for (int id : {1103, 1104, 1105, 1106, 1107, 1108, 1109, 1000, 1001, 1257}) EXPECT_FALSE(Enabled(page, id)) << id;
    EXPECT_TRUE(Enabled(page, IDC_RECT_ROUNDING));
    EXPECT_TRUE(Enabled(page, IDC_RECT_ROUNDING_SLIDER));
    EXPECT_EQ(page.GetDlgItem(IDC_SHAPE_AUTO_CLOSE), nullptr);
  });
  sheet.DoModal();
}

TEST_F(RectangleSheetTest, ApplyRestartsThePercentsAndRotation) {
  CRectangleSheet sheet(nullptr, &m_rect, 1, 0);
  CString widthPercent, heightPercent, rotation;
  RECT afterFirst{}, afterSecond{};
  m_script.OnSheet([&](CPropertySheet& s) {
    CWnd& page = *s.GetPage(0);
    ASSERT_TRUE(Type(page, IDC_SHAPE_WIDTH_PERCENT, u"200"));
    ASSERT_TRUE(Type(page, IDC_SHAPE_ROTATION, u"90"));
    ASSERT_TRUE(s.PressButton(PSBTN_APPLYNOW));
    afterFirst = m_rect.m_head.m_rcBound;
    EXPECT_DOUBLE_EQ(Value(page, IDC_SHAPE_WIDTH_PERCENT), 100.0);
    EXPECT_DOUBLE_EQ(Value(page, IDC_SHAPE_HEIGHT_PERCENT), 100.0);
    EXPECT_DOUBLE_EQ(Value(page, IDC_SHAPE_ROTATION), 0.0);
    static_cast<CPropertyPage&>(page).OnApply();
    afterSecond = m_rect.m_head.m_rcBound;
    s.PressButton(PSBTN_CANCEL);
  });
  sheet.DoModal();
  EXPECT_EQ(CRect(afterFirst).Width(), 500) << "20 x 5 mm turned a quarter";
  EXPECT_EQ(CRect(afterFirst).Height(), 2000);
  EXPECT_EQ(CRect(afterSecond), CRect(afterFirst));
}

TEST_F(RectangleSheetTest, WithoutAnObjectTheDefaultsShow) {
  CRectangleSheet sheet(nullptr, nullptr, 1, 0);
  m_script.OnSheet([&](CPropertySheet& s) {
    CWnd& page = *s.GetPage(0);
    EXPECT_DOUBLE_EQ(Value(page, IDC_SHAPE_WIDTH), 40.0);
    EXPECT_DOUBLE_EQ(Value(page, IDC_SHAPE_HEIGHT), 28.0);
    EXPECT_EQ(Text(page, IDC_RECT_ROUNDING), u"0");
    ASSERT_TRUE(plat::UserMoveSlider(Item(page, IDC_RECT_ROUNDING_SLIDER), 20));
    s.PressButton(PSBTN_OK);
  });
  EXPECT_EQ(sheet.DoModal(), IDOK);

  CMainFrame frame;
  m_script.OnSheet([](CPropertySheet& s) { s.PressButton(PSBTN_OK); });
  EXPECT_EQ(frame.EditObjectProperties(&m_rect, 0, nullptr, 0, 0, nullptr), IDOK);
  EXPECT_EQ(m_script.Runs().back().caption, u"矩形");
}

}  // namespace
}  // namespace plintor::test
