#include "plintor/objects/sheets/curve_sheet.h"

#include <gtest/gtest.h>

#include "plintor/app/frame/mainframe.h"
#include "plintor/objects/curves/curve_set.h"
#include "plintor/objects/shapes/circle.h"
#include "plintor/objects/sheets/tests/sheet_fixture.h"

namespace plintor::test {
namespace {

class CurveSheetTest : public SheetTest {
 protected:
  // An open curve 10 x 5 mm: (0, 0), (1000, 0), (1000, 500).
  void MakeCurve() { Make(m_curve, {{0, 0}, {1000, 0}, {1000, 500}}); }

  CCurve m_curve;
};

TEST_F(CurveSheetTest, OpensOnTheCurvesValuesInMillimetres) {
  MakeCurve();
  m_curve.m_byLinkLine = 1;
  CCurveSheet sheet(nullptr, &m_curve, 1, 0);
  EXPECT_EQ(sheet.GetPageCount(), 3);
  EXPECT_EQ(sheet.m_strCaption, u"组合曲线");
  m_script.OnSheet([&](CPropertySheet& s) {
    EXPECT_EQ(s.GetActiveIndex(), 0);
    CWnd& page = *s.GetPage(0);
    EXPECT_DOUBLE_EQ(Value(page, IDC_SHAPE_WIDTH), 10.0);
    EXPECT_DOUBLE_EQ(Value(page, IDC_SHAPE_HEIGHT), 5.0);
    EXPECT_DOUBLE_EQ(Value(page, IDC_SHAPE_X), 5.0);
    EXPECT_DOUBLE_EQ(Value(page, IDC_SHAPE_Y), 2.5);
    EXPECT_DOUBLE_EQ(Value(page, IDC_SHAPE_WIDTH_PERCENT), 100.0);
    EXPECT_DOUBLE_EQ(Value(page, IDC_SHAPE_ROTATION), 0.0);
    EXPECT_EQ(Text(page, IDC_SHAPE_LENGTH), u"15.00");
    EXPECT_EQ(Count(page, IDC_SHAPE_LINK_LINE), 2);
    EXPECT_EQ(Selected(page, IDC_SHAPE_LINK_LINE), 1);
    EXPECT_TRUE(Enabled(page, IDC_SHAPE_LINK_LINE)) << "the target carries code 120";
    EXPECT_TRUE(Enabled(page, IDC_SHAPE_AUTO_CLOSE));
    EXPECT_TRUE(Enabled(page, IDC_SHAPE_WIDTH));
  });
  EXPECT_EQ(sheet.DoModal(), IDCANCEL);
}

TEST_F(CurveSheetTest, StoredLinkIndexIsClampedIntoTheList) {
  MakeCurve();
  for (const auto [stored, shown] : {std::pair{BYTE(255), 0}, std::pair{BYTE(5), 1}, std::pair{BYTE(0), 0}}) {
    m_curve.m_byLinkLine = stored;
    CCurveSheet sheet(nullptr, &m_curve, 1, 0);
    int selected = -2;
    m_script.OnSheet([&](CPropertySheet& s) { selected = Selected(*s.GetPage(0), IDC_SHAPE_LINK_LINE); });
    sheet.DoModal();
    EXPECT_EQ(selected, shown) << int(stored);
  }
}

TEST_F(CurveSheetTest, WithoutAnObjectTheDefaultsShowAndNothingIsApplied) {
  CCurveSheet sheet(nullptr, nullptr, 1, 0);
  m_script.OnSheet([&](CPropertySheet& s) {
    CWnd& page = *s.GetPage(0);
    EXPECT_DOUBLE_EQ(Value(page, IDC_SHAPE_WIDTH), 1.0);
    EXPECT_DOUBLE_EQ(Value(page, IDC_SHAPE_HEIGHT), 1.0);
    EXPECT_DOUBLE_EQ(Value(page, IDC_SHAPE_X), 0.5);
    EXPECT_DOUBLE_EQ(Value(page, IDC_SHAPE_Y), 0.5);
    ASSERT_TRUE(Type(page, IDC_SHAPE_WIDTH, u"3"));
    ASSERT_TRUE(Type(page, IDC_SHAPE_X, u"7"));
    s.PressButton(PSBTN_OK);
  });
  EXPECT_EQ(sheet.DoModal(), IDOK);
}

TEST_F(CurveSheetTest, ReadOnlyGreysTheGeometryAndShowsNoLength) {
  MakeCurve();
  CCurveSheet sheet(nullptr, &m_curve, 1, 1);
  m_script.OnSheet([&](CPropertySheet& s) {
    CWnd& page = *s.GetPage(0);
    for (int id : {1103, 1104, 1105, 1106, 1107, 1108, 1109, 1000, 1001, 1002, 1129, 1257})
      EXPECT_FALSE(Enabled(page, id)) << id;
    EXPECT_EQ(Text(page, IDC_SHAPE_LENGTH), u"");
    EXPECT_TRUE(Enabled(page, IDC_SHAPE_LINK_LINE));
  });
  sheet.DoModal();
}

TEST_F(CurveSheetTest, LibraryBuildListsTwoEmptyEntries) {
  g_bLibraryBuild = 1;
  MakeCurve();
  CCurveSheet sheet(nullptr, &m_curve, 1, 0);
  EXPECT_EQ(sheet.m_strCaption, u"");
  m_script.OnSheet([&](CPropertySheet& s) {
    CComboBox* list = DYNAMIC_DOWNCAST(CComboBox, s.GetPage(0)->GetDlgItem(IDC_SHAPE_LINK_LINE));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->GetCount(), 2);
    CString text;
    list->GetLBText(0, text);
    EXPECT_EQ(text, u"");
    list->GetLBText(1, text);
    EXPECT_EQ(text, u"");
  });
  sheet.DoModal();
}

TEST_F(CurveSheetTest, KeepRatioCouplesThePercentsAndSizes) {
  MakeCurve();
  for (const bool keep : {true, false}) {
    CCurve curve;
    Make(curve, {{0, 0}, {1000, 0}, {1000, 500}});
    CCurveSheet sheet(nullptr, &curve, 1, 0);
    m_script.OnSheet([&](CPropertySheet& s) {
      CWnd& page = *s.GetPage(0);
      if (keep) ASSERT_TRUE(Click(page, IDC_SHAPE_KEEP_RATIO));
      ASSERT_TRUE(Type(page, IDC_SHAPE_WIDTH_PERCENT, u"50"));
      EXPECT_DOUBLE_EQ(Value(page, IDC_SHAPE_WIDTH), 5.0);
      EXPECT_DOUBLE_EQ(Value(page, IDC_SHAPE_HEIGHT_PERCENT), keep ? 50.0 : 100.0);
      EXPECT_DOUBLE_EQ(Value(page, IDC_SHAPE_HEIGHT), keep ? 2.5 : 5.0);
      s.PressButton(PSBTN_OK);
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    const CRect bounds(curve.m_head.m_rcBound);
    EXPECT_EQ(bounds.Width(), 500) << keep;
    EXPECT_EQ(bounds.Height(), keep ? 250 : 500);
    EXPECT_EQ(bounds.CenterPoint(), CPoint(500, 250)) << "sized about its centre";
  }
}

TEST_F(CurveSheetTest, TypedWidthSetsItsPercent) {
  MakeCurve();
  CCurveSheet sheet(nullptr, &m_curve, 1, 0);
  m_script.OnSheet([&](CPropertySheet& s) {
    CWnd& page = *s.GetPage(0);
    ASSERT_TRUE(Type(page, IDC_SHAPE_HEIGHT, u"7.5"));
    EXPECT_DOUBLE_EQ(Value(page, IDC_SHAPE_HEIGHT_PERCENT), 150.0);
    EXPECT_DOUBLE_EQ(Value(page, IDC_SHAPE_WIDTH), 10.0);
  });
  sheet.DoModal();
}

TEST_F(CurveSheetTest, RotationAndPositionReachTheCurve) {
  MakeCurve();
  CCurveSheet sheet(nullptr, &m_curve, 1, 0);
  m_script.OnSheet([&](CPropertySheet& s) {
    CWnd& page = *s.GetPage(0);
    ASSERT_TRUE(Type(page, IDC_SHAPE_ROTATION, u"90"));
    s.PressButton(PSBTN_OK);
  });
  EXPECT_EQ(sheet.DoModal(), IDOK);
  // A quarter turn clockwise on the screen (y down) about (500, 250): the first point goes up.
  EXPECT_EQ(PointsOf(m_curve), (std::vector<CPoint>{{750, -250}, {750, 750}, {250, 750}}));

  CCurveSheet again(nullptr, &m_curve, 1, 0);
  m_script.OnSheet([&](CPropertySheet& s) {
    CWnd& page = *s.GetPage(0);
    ASSERT_TRUE(Type(page, IDC_SHAPE_X, u"20"));
    ASSERT_TRUE(Type(page, IDC_SHAPE_Y, u"-3"));
    s.PressButton(PSBTN_OK);
  });
  EXPECT_EQ(again.DoModal(), IDOK);
  EXPECT_DOUBLE_EQ(m_curve.m_head.m_dCenterX, 2000.0);
  EXPECT_DOUBLE_EQ(m_curve.m_head.m_dCenterY, -300.0);
}

TEST_F(CurveSheetTest, ApplyKeepsItsChangeThroughCancelAndUnchecksTheOneShotBoxes) {
  MakeCurve();
  CCurveSheet sheet(nullptr, &m_curve, 1, 0);
  std::vector<CPoint> afterFirst, afterSecond;
  bool mirrorBoxes = true;
  m_script.OnSheet([&](CPropertySheet& s) {
    CWnd& page = *s.GetPage(0);
    ASSERT_TRUE(Type(page, IDC_SHAPE_WIDTH, u"20"));
    ASSERT_TRUE(Click(page, IDC_SHAPE_MIRROR_X));
    ASSERT_TRUE(Click(page, IDC_SHAPE_SWAP_ENDS));
    ASSERT_TRUE(s.PressButton(PSBTN_APPLYNOW));
    afterFirst = PointsOf(m_curve);
    mirrorBoxes = Checked(page, IDC_SHAPE_MIRROR_X) || Checked(page, IDC_SHAPE_MIRROR_Y) ||
                  Checked(page, IDC_SHAPE_SWAP_ENDS);
    // Apply again without an edit: the page is unchanged, so the sheet refuses; the page's own apply changes nothing.
    static_cast<CPropertyPage&>(page).OnApply();
    afterSecond = PointsOf(m_curve);
    s.PressButton(PSBTN_CANCEL);
  });
  EXPECT_EQ(sheet.DoModal(), IDCANCEL);
  // Width 20 about x = 500, mirrored about x = 500, then reversed.
  EXPECT_EQ(afterFirst, (std::vector<CPoint>{{-500, 500}, {-500, 0}, {1500, 0}}));
  EXPECT_EQ(afterSecond, afterFirst);
  EXPECT_EQ(PointsOf(m_curve), afterFirst);
  EXPECT_FALSE(mirrorBoxes);
}

TEST_F(CurveSheetTest, AutoCloseClosesOnceAndGreysItsBox) {
  MakeCurve();
  CCurveSheet sheet(nullptr, &m_curve, 1, 0);
  bool greyed = false;
  m_script.OnSheet([&](CPropertySheet& s) {
    CWnd& page = *s.GetPage(0);
    ASSERT_TRUE(Click(page, IDC_SHAPE_AUTO_CLOSE));
    ASSERT_TRUE(s.PressButton(PSBTN_APPLYNOW));
    greyed = !Enabled(page, IDC_SHAPE_AUTO_CLOSE);
    s.PressButton(PSBTN_OK);
  });
  EXPECT_EQ(sheet.DoModal(), IDOK);
  EXPECT_TRUE(greyed);
  EXPECT_EQ(m_curve.m_byClosed, 1);
  EXPECT_EQ(m_curve.m_points.GetCount(), 4) << "closed once";

  // A closed curve opens with the box greyed.
  CCurveSheet again(nullptr, &m_curve, 1, 0);
  m_script.OnSheet([&](CPropertySheet& s) { greyed = !Enabled(*s.GetPage(0), IDC_SHAPE_AUTO_CLOSE); });
  again.DoModal();
  EXPECT_TRUE(greyed);
}

TEST_F(CurveSheetTest, LinkLineChoiceIsCopiedAtOkEvenFromAGreyedList) {
  MakeCurve();
  CCurveSheet sheet(nullptr, &m_curve, 1, 0);
  m_script.OnSheet([&](CPropertySheet& s) {
    CWnd& page = *s.GetPage(0);
    ASSERT_TRUE(plat::UserInput::SelectItem(Item(page, IDC_SHAPE_LINK_LINE), 1));
    // As a target without code 120 leaves it.
    page.GetDlgItem(IDC_SHAPE_LINK_LINE)->EnableWindow(FALSE);
    s.PressButton(PSBTN_OK);
  });
  EXPECT_EQ(sheet.DoModal(), IDOK);
  EXPECT_EQ(m_curve.m_byLinkLine, 1);
  EXPECT_EQ(sheet.m_curve.m_byLinkLine, 1) << "the sheet's working copy follows the page's";
}

TEST_F(CurveSheetTest, FrameOpensTheSheetOfTheObjectsKind) {
  MakeCurve();
  CCircle circle(0, 0, 100);
  CMainFrame frame;
  m_script.OnSheet([](CPropertySheet& s) { s.PressButton(PSBTN_OK); });
  m_script.OnSheet([](CPropertySheet& s) { s.PressButton(PSBTN_OK); });
  EXPECT_EQ(frame.EditObjectProperties(&m_curve, 0, nullptr, 0, 0, nullptr), IDOK);
  EXPECT_EQ(frame.EditObjectProperties(&circle, 0, nullptr, 1, 0, nullptr), IDOK);
  ASSERT_EQ(m_script.Runs().size(), 2u);
  EXPECT_EQ(m_script.Runs()[0].caption, u"组合曲线");
  EXPECT_EQ(m_script.Runs()[1].caption, u"圆");
  CCurveSet unknown;
  EXPECT_EQ(frame.EditObjectProperties(&unknown, 0, nullptr, 0, 0, nullptr), IDCANCEL);
  EXPECT_EQ(m_script.Runs().size(), 2u) << "a kind without a sheet opens nothing";
}

}  // namespace
}  // namespace plintor::test
