#include "plintor/objects/sheets/vector_pattern_sheet.h"

#include <gtest/gtest.h>

#include "platform/ui/combo_box.h"
#include "platform/ui/win_app.h"
#include "plintor/app/frame/mainframe.h"
#include "plintor/objects/common/object_lists.h"
#include "plintor/objects/curves/polyline.h"
#include "plintor/objects/sheets/tests/sheet_fixture.h"
#include "plintor/stitch/objects/stitch_run.h"
#include "plintor/ui/widgets/pattern_dlg.h"

namespace plintor::test {
namespace {

class VectorPatternSheetTest : public SheetTest {
 protected:
  // A 10 x 5 mm tile: a curve, then a polyline.
  VectorPatternSheetTest() : m_pattern(NewCurve({{0, 0}, {1000, 500}})) {
    auto* polyline = new CPolyLine;
    Make(*polyline, {{0, 0}, {200, 100}, {50, 50}});
    m_pattern.m_members.AddTail(polyline);
    m_pattern.m_info.strText1 = u"tile";
    g_lastObjectListPreview = {};
  }
  ~VectorPatternSheetTest() override { CPatternDlg::s_script = nullptr; }

  CCurve* NewCurve(std::initializer_list<Node> nodes) {
    auto* curve = new CCurve;
    Make(*curve, nodes);
    return curve;
  }
  static CVectorPatternPage& PageOf(CPropertySheet& s) { return *static_cast<CVectorPatternPage*>(s.GetPage(0)); }
  static void Command(CWnd& page, int id) { page.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }

  CVectorPattern m_pattern;
};

TEST_F(VectorPatternSheetTest, TypedWidthScalesTheMembersAtOnceAndCancelKeepsIt) {
  CVectorpatternSheet sheet(nullptr, &m_pattern);
  EXPECT_EQ(sheet.m_strCaption, u"图案");
  auto* curve = static_cast<CCurve*>(m_pattern.m_members.GetHead());
  m_script.OnSheet([&](CPropertySheet& s) {
    CVectorPatternPage& page = PageOf(s);
    EXPECT_EQ(Text(page, IDC_PATTERN_WIDTH), u"10.00");
    EXPECT_EQ(Text(page, IDC_PATTERN_NAME), u"tile");
    EXPECT_EQ(g_lastObjectListPreview.pList, &m_pattern.m_members);
    EXPECT_EQ(g_lastObjectListPreview.posHighlight, m_pattern.m_members.GetHeadPosition());
    EXPECT_EQ(g_lastObjectListPreview.crHighlightPen, RGB(255, 0, 0));
    EXPECT_EQ(g_lastObjectListPreview.crNormalPen, RGB(192, 192, 192));
    const int drawn = g_lastObjectListPreview.nCalls;

    ASSERT_TRUE(Type(page, IDC_PATTERN_WIDTH, u"20"));
    EXPECT_DOUBLE_EQ(m_pattern.m_info.dWidth, 2000.0) << "before OK";
    EXPECT_EQ(PointsOf(*curve), (std::vector<CPoint>{{0, 0}, {2000, 500}}));
    EXPECT_EQ(Text(page, IDC_PATTERN_HEIGHT), u"5.00");
    EXPECT_GT(g_lastObjectListPreview.nCalls, drawn) << "the preview follows";
    ASSERT_TRUE(Type(page, IDC_PATTERN_WIDTH, u"0.05"));
    EXPECT_DOUBLE_EQ(m_pattern.m_info.dWidth, 2000.0) << "below 0.1 nothing happens";
    s.PressButton(PSBTN_CANCEL);
  });
  EXPECT_EQ(sheet.DoModal(), IDCANCEL);
  EXPECT_DOUBLE_EQ(m_pattern.m_info.dWidth, 2000.0);
  for (CTwoDecimalEdit* edit : {&sheet.m_page.m_editWidth, &sheet.m_page.m_editColumnOffset})
    EXPECT_EQ(edit->m_bCheck, 0);
  EXPECT_EQ(sheet.m_page.m_editRefX.m_bCheck, 0);
  EXPECT_EQ(sheet.m_page.m_editRefY.m_bCheck, 0);
}

TEST_F(VectorPatternSheetTest, SteppingThroughTheMembersShowsTheirKinds) {
  m_pattern.m_members.AddTail(new CStitchRun);
  CVectorpatternSheet sheet(nullptr, &m_pattern);
  m_script.OnSheet([&](CPropertySheet& s) {
    CVectorPatternPage& page = PageOf(s);
    EXPECT_EQ(Text(page, IDC_PATTERN_MEMBER_KIND), u"组合曲线");
    ASSERT_TRUE(Click(page, IDC_PATTERN_NEXT_MEMBER));
    EXPECT_EQ(Text(page, IDC_PATTERN_MEMBER_KIND), u"折线");
    EXPECT_TRUE(Enabled(page, IDC_PATTERN_NEXT_MEMBER));
    ASSERT_TRUE(Click(page, IDC_PATTERN_NEXT_MEMBER));
    EXPECT_EQ(Text(page, IDC_PATTERN_MEMBER_KIND), u"折线") << "a stitch object is no vector shape";
    EXPECT_FALSE(Enabled(page, IDC_PATTERN_NEXT_MEMBER));
    Command(page, IDC_PATTERN_NEXT_MEMBER);
    EXPECT_EQ(page.m_posMember, nullptr);
    EXPECT_FALSE(Enabled(page, IDC_PATTERN_NEXT_MEMBER));
    ASSERT_TRUE(Click(page, IDC_PATTERN_FIRST_MEMBER));
    EXPECT_EQ(page.m_posMember, m_pattern.m_members.GetHeadPosition());
    EXPECT_EQ(Text(page, IDC_PATTERN_MEMBER_KIND), u"组合曲线");
    EXPECT_TRUE(Enabled(page, IDC_PATTERN_NEXT_MEMBER));
  });
  sheet.DoModal();
}

class FramedPatternTest : public VectorPatternSheetTest {
 protected:
  // A main frame whose library holds one pattern, 30 x 10 mm, named "lib"; the chooser takes it.
  FramedPatternTest() : m_app(u"Plintor") {
    m_app.m_pMainWnd = &m_frame;
    auto* library = new CVectorPattern(NewCurve({{0, 0}, {3000, 1000}}));
    library->m_info.strText1 = u"lib";
    m_frame.m_posCurrentPattern = m_frame.m_patternList.AddTail(library);
    CPatternDlg::s_script = [this](CObList& list, POSITION& position) {
      m_offered = int(list.GetCount());
      auto* head = dynamic_cast<CVectorPattern*>(list.GetHead());
      m_headStartsSelected = position == list.GetHeadPosition();
      m_headWidth = head ? head->m_info.dWidth : -1.0;
      position = list.GetTailPosition();
      return INT_PTR(IDOK);
    };
  }
  ~FramedPatternTest() override { m_app.m_pMainWnd = nullptr; }

  CWinApp m_app;
  CMainFrame m_frame;
  int m_offered = 0;
  bool m_headStartsSelected = false;
  double m_headWidth = 0.0;
};

TEST_F(FramedPatternTest, ChosenThenCancelledLeavesThePattern) {
  CVectorpatternSheet sheet(nullptr, &m_pattern);
  m_script.OnSheet([&](CPropertySheet& s) {
    CVectorPatternPage& page = PageOf(s);
    ASSERT_TRUE(Type(page, IDC_PATTERN_ROW_SPACING, u"7"));
    ASSERT_TRUE(Click(page, IDC_PATTERN_CHOOSE));
    EXPECT_EQ(Text(page, IDC_PATTERN_NAME), u"lib");
    EXPECT_EQ(Text(page, IDC_PATTERN_WIDTH), u"30.00");
    EXPECT_EQ(Text(page, IDC_PATTERN_MEMBER_KIND), u"组合曲线");
    s.PressButton(PSBTN_CANCEL);
  });
  EXPECT_EQ(sheet.DoModal(), IDCANCEL);
  EXPECT_EQ(m_offered, 2) << "the page's pattern first, then the library";
  EXPECT_TRUE(m_headStartsSelected);
  EXPECT_DOUBLE_EQ(m_headWidth, 1000.0);
  EXPECT_EQ(m_pattern.m_info.strText1, u"tile");
  EXPECT_DOUBLE_EQ(m_pattern.m_info.dWidth, 1000.0);
  EXPECT_EQ(m_pattern.m_members.GetCount(), 2);
  EXPECT_EQ(m_frame.m_patternList.GetCount(), 1) << "the library itself is not touched";
}

TEST_F(FramedPatternTest, ChosenThenOkReplacesThePatternWithThePageValues) {
  CVectorpatternSheet sheet(nullptr, &m_pattern);
  m_script.OnSheet([&](CPropertySheet& s) {
    CVectorPatternPage& page = PageOf(s);
    ASSERT_TRUE(Click(page, IDC_PATTERN_CHOOSE));
    ASSERT_TRUE(Type(page, IDC_PATTERN_COLUMN_OFFSET, u"2.5"));
    ASSERT_TRUE(Type(page, IDC_PATTERN_REF_X, u"40"));
    s.PressButton(PSBTN_OK);
  });
  EXPECT_EQ(sheet.DoModal(), IDOK);
  EXPECT_EQ(m_pattern.m_info.strText1, u"lib");
  EXPECT_DOUBLE_EQ(m_pattern.m_info.dWidth, 3000.0);
  EXPECT_DOUBLE_EQ(m_pattern.m_info.dOffset2, 250.0);
  EXPECT_EQ(m_pattern.m_info.ptReference.x, 40);
  EXPECT_EQ(m_pattern.m_members.GetCount(), 1);
}

TEST_F(FramedPatternTest, AMemberEditedInItsOwnSheetResizesTheTile) {
  CVectorpatternSheet sheet(nullptr, &m_pattern);
  m_script.OnSheet([&](CPropertySheet& s) {
    CVectorPatternPage& page = PageOf(s);
    ASSERT_TRUE(Click(page, IDC_PATTERN_MEMBER_PARAMS));
    EXPECT_EQ(Text(page, IDC_PATTERN_WIDTH), u"15.00");
    s.PressButton(PSBTN_CANCEL);
  });
  // The curve's own sheet widens it to 15 mm.
  m_script.OnSheet([&](CPropertySheet& s) {
    ASSERT_TRUE(Type(*s.GetPage(0), IDC_SHAPE_WIDTH, u"15"));
    s.PressButton(PSBTN_OK);
  });
  sheet.DoModal();
  EXPECT_EQ(m_script.Runs().size(), 2u);
  EXPECT_DOUBLE_EQ(m_pattern.m_info.dWidth, 1500.0) << "kept after Cancel";
}

TEST_F(VectorPatternSheetTest, OkStoresThePageValuesAndAFailedFieldHoldsApplyOnce) {
  CVectorpatternSheet sheet(nullptr, &m_pattern);
  m_script.OnSheet([&](CPropertySheet& s) {
    CVectorPatternPage& page = PageOf(s);
    page.ClearCloseAllowed();
    EXPECT_FALSE(page.OnApply());
    EXPECT_EQ(page.GetCloseAllowed(), 1);
    ASSERT_TRUE(Type(page, IDC_PATTERN_ROW_OFFSET, u"1.5"));
    ASSERT_TRUE(Type(page, IDC_PATTERN_REF_Y, u"12"));
    s.PressButton(PSBTN_OK);
  });
  EXPECT_EQ(sheet.DoModal(), IDOK);
  EXPECT_DOUBLE_EQ(m_pattern.m_info.dOffset1, 150.0);
  EXPECT_EQ(m_pattern.m_info.ptReference.y, 12);
  EXPECT_EQ(m_pattern.m_members.GetCount(), 2);
}

TEST_F(VectorPatternSheetTest, WithoutAPatternThePageShowsItsDefaultsAndOkWritesNothing) {
  CVectorpatternSheet sheet(nullptr, nullptr);
  m_script.OnSheet([&](CPropertySheet& s) {
    CVectorPatternPage& page = PageOf(s);
    EXPECT_EQ(Text(page, IDC_PATTERN_WIDTH), u"10.00");
    EXPECT_EQ(Text(page, IDC_PATTERN_ROW_OFFSET), u"0.00");
    ASSERT_TRUE(Type(page, IDC_PATTERN_WIDTH, u"20"));
    Command(page, IDC_PATTERN_NEXT_MEMBER);
    s.PressButton(PSBTN_OK);
  });
  EXPECT_EQ(sheet.DoModal(), IDOK);
}

TEST_F(VectorPatternSheetTest, FrameOpensThePatternSheet) {
  CMainFrame frame;
  m_script.OnSheet([](CPropertySheet& s) { s.PressButton(PSBTN_OK); });
  EXPECT_EQ(frame.EditObjectProperties(&m_pattern, 0, nullptr, 0, 0, nullptr), IDOK);
  EXPECT_EQ(m_script.Runs().back().caption, u"图案");
}

}  // namespace
}  // namespace plintor::test
