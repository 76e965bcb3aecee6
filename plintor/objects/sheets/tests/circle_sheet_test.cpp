#include "plintor/objects/sheets/circle_sheet.h"

#include <gtest/gtest.h>

#include "plintor/objects/sheets/tests/sheet_fixture.h"

namespace plintor::test {
namespace {

class CircleSheetTest : public SheetTest {
 protected:
  CircleSheetTest() : m_circle(1000, 1000, 1000) { m_circle.RecalcShape(); }

  CCircle m_circle;
};

TEST_F(CircleSheetTest, ShowsRadiusSizeAndLength) {
  CCircleSheet sheet(nullptr, &m_circle, 1, 0);
  EXPECT_EQ(sheet.m_strCaption, u"圆");
  EXPECT_EQ(sheet.GetPageCount(), 3);
  m_script.OnSheet([&](CPropertySheet& s) {
    CWnd& page = *s.GetPage(0);
    EXPECT_DOUBLE_EQ(Value(page, IDC_CIRCLE_RADIUS), 10.0);
    EXPECT_DOUBLE_EQ(Value(page, IDC_SHAPE_WIDTH), 20.0);
    EXPECT_DOUBLE_EQ(Value(page, IDC_SHAPE_HEIGHT), 20.0);
    EXPECT_DOUBLE_EQ(Value(page, IDC_CIRCLE_START_ANGLE), 180.0);
    EXPECT_EQ(Text(page, IDC_SHAPE_LENGTH), u"62.83");
    EXPECT_TRUE(Checked(page, IDC_CIRCLE_CLOCKWISE));
    EXPECT_FALSE(Checked(page, IDC_CIRCLE_COUNTERCLOCKWISE));
    for (int id : {1109, 1000, 1001, 1257}) EXPECT_FALSE(Enabled(page, id)) << id;
    EXPECT_TRUE(Checked(page, IDC_SHAPE_KEEP_RATIO));
    EXPECT_TRUE(Enabled(page, IDC_CIRCLE_RADIUS));
  });
  sheet.DoModal();
}

TEST_F(CircleSheetTest, RadiusAndSizesFollowEachOther) {
  CCircleSheet sheet(nullptr, &m_circle, 1, 0);
  m_script.OnSheet([&](CPropertySheet& s) {
    CWnd& page = *s.GetPage(0);
    ASSERT_TRUE(Type(page, IDC_CIRCLE_RADIUS, u"5"));
    EXPECT_DOUBLE_EQ(Value(page, IDC_SHAPE_WIDTH), 10.0);
    EXPECT_DOUBLE_EQ(Value(page, IDC_SHAPE_HEIGHT), 10.0);
    EXPECT_DOUBLE_EQ(Value(page, IDC_SHAPE_WIDTH_PERCENT), 50.0);
    EXPECT_DOUBLE_EQ(Value(page, IDC_SHAPE_HEIGHT_PERCENT), 50.0);
    ASSERT_TRUE(Type(page, IDC_SHAPE_WIDTH, u"30"));
    EXPECT_DOUBLE_EQ(Value(page, IDC_SHAPE_WIDTH_PERCENT), 150.0);
    EXPECT_DOUBLE_EQ(Value(page, IDC_SHAPE_HEIGHT_PERCENT), 150.0);
    EXPECT_DOUBLE_EQ(Value(page, IDC_SHAPE_HEIGHT), 30.0);
    EXPECT_DOUBLE_EQ(Value(page, IDC_CIRCLE_RADIUS), 15.0);
    ASSERT_TRUE(Type(page, IDC_SHAPE_HEIGHT_PERCENT, u"75"));
    EXPECT_DOUBLE_EQ(Value(page, IDC_CIRCLE_RADIUS), 7.5);
    s.PressButton(PSBTN_OK);
  });
  EXPECT_EQ(sheet.DoModal(), IDOK);
  EXPECT_DOUBLE_EQ(m_circle.m_dRadius, 750.0) << "the typed radius is applied after the size";
  EXPECT_EQ(CRect(m_circle.m_head.m_rcBound), CRect(250, 250, 1750, 1750));
}

TEST_F(CircleSheetTest, CounterclockwiseAtOkKeepsTheStartHandle) {
  const POINT start = m_circle.m_ptHandles[kCircleStartHandle];
  CCircleSheet sheet(nullptr, &m_circle, 1, 0);
  m_script.OnSheet([&](CPropertySheet& s) {
    CWnd& page = *s.GetPage(0);
    ASSERT_TRUE(Click(page, IDC_CIRCLE_COUNTERCLOCKWISE));
    EXPECT_FALSE(Checked(page, IDC_CIRCLE_CLOCKWISE));
    s.PressButton(PSBTN_OK);
  });
  EXPECT_EQ(sheet.DoModal(), IDOK);
  EXPECT_EQ(m_circle.m_bClockwise, 0);
  EXPECT_EQ(CPoint(m_circle.m_ptHandles[kCircleStartHandle]), CPoint(start));
  EXPECT_EQ(sheet.m_circle.m_bClockwise, 0);
}

TEST_F(CircleSheetTest, ReadOnlyStillAppliesStartAngleDirectionAndLinkLine) {
  CCircleSheet sheet(nullptr, &m_circle, 1, 1);
  m_script.OnSheet([&](CPropertySheet& s) {
    CWnd& page = *s.GetPage(0);
    for (int id : {1103, 1104, 1105, 1106, 1107, 1108, 1109, 1000, 1001, 1004, 1257})
      EXPECT_FALSE(Enabled(page, id)) << id;
    EXPECT_EQ(Text(page, IDC_SHAPE_LENGTH), u"");
    ASSERT_TRUE(Type(page, IDC_CIRCLE_START_ANGLE, u"90"));
    ASSERT_TRUE(Click(page, IDC_CIRCLE_COUNTERCLOCKWISE));
    ASSERT_TRUE(plat::UserInput::SelectItem(Item(page, IDC_SHAPE_LINK_LINE), 1));
    ASSERT_TRUE(s.PressButton(PSBTN_APPLYNOW));
    s.PressButton(PSBTN_CANCEL);
  });
  EXPECT_EQ(sheet.DoModal(), IDCANCEL);
  EXPECT_DOUBLE_EQ(m_circle.m_dStartAngle, 90.0);
  EXPECT_EQ(m_circle.m_bClockwise, 0);
  EXPECT_EQ(m_circle.m_byLinkLine, 1);
  EXPECT_DOUBLE_EQ(m_circle.m_dRadius, 1000.0);
}

TEST_F(CircleSheetTest, WithoutACircleTheDefaultsShow) {
  CCircleSheet sheet(nullptr, nullptr, 1, 0);
  m_script.OnSheet([&](CPropertySheet& s) {
    CWnd& page = *s.GetPage(0);
    EXPECT_DOUBLE_EQ(Value(page, IDC_SHAPE_WIDTH), 1.0);
    EXPECT_DOUBLE_EQ(Value(page, IDC_SHAPE_X), 0.5);
    EXPECT_DOUBLE_EQ(Value(page, IDC_CIRCLE_RADIUS), 0.0);
    EXPECT_DOUBLE_EQ(Value(page, IDC_CIRCLE_START_ANGLE), 180.0);
    ASSERT_TRUE(Type(page, IDC_CIRCLE_RADIUS, u"4"));
    s.PressButton(PSBTN_OK);
  });
  EXPECT_EQ(sheet.DoModal(), IDOK);
}

}  // namespace
}  // namespace plintor::test
