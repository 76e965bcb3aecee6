#include "plintor/objects/sheets/alter_curve_sheet.h"

#include <gtest/gtest.h>

#include "plintor/objects/sheets/tests/sheet_fixture.h"

namespace plintor::test {
namespace {

class AlterCurveSheetTest : public SheetTest {
 protected:
  void MakePair(std::initializer_list<Node> first, std::initializer_list<Node> second) {
    Make(m_pair.m_FirstEdge, first);
    Make(m_pair.m_SecondEdge, second);
    m_pair.RecalcBounds(1);
  }

  CAlterCurve m_pair;
};

TEST_F(AlterCurveSheetTest, OwnPageOnlyWithBothEdgesLengthAdded) {
  MakePair({{0, 0}, {500, 0}}, {{0, 100}, {750, 100}});
  CAlterCurveSheet sheet(nullptr, &m_pair, 1, 0);
  EXPECT_EQ(sheet.GetPageCount(), 1);
  EXPECT_EQ(sheet.m_strCaption, u"对边曲线");
  EXPECT_TRUE(sheet.m_pair.m_FirstEdge.m_points.IsEmpty()) << "the sheet's copy holds the head only";
  EXPECT_EQ(CRect(sheet.m_pair.m_head.m_rcBound), CRect(m_pair.m_head.m_rcBound));
  m_script.OnSheet([&](CPropertySheet& s) {
    CWnd& page = *s.GetPage(0);
    EXPECT_EQ(Text(page, IDC_SHAPE_LENGTH), u"12.50");
    EXPECT_EQ(page.GetDlgItem(IDC_SHAPE_LINK_LINE), nullptr);
  });
  sheet.DoModal();
}

TEST_F(AlterCurveSheetTest, ZeroWidthShowsZeroAndATypedWidthCountsAsFullSize) {
  MakePair({{0, 0}, {0, 500}}, {{0, 100}, {0, 700}});
  CAlterCurveSheet sheet(nullptr, &m_pair, 1, 0);
  bool applyEnabled = true;
  m_script.OnSheet([&](CPropertySheet& s) {
    CWnd& page = *s.GetPage(0);
    EXPECT_DOUBLE_EQ(Value(page, IDC_SHAPE_WIDTH), 0.0);
    ASSERT_TRUE(Type(page, IDC_SHAPE_WIDTH, u"5"));
    EXPECT_DOUBLE_EQ(Value(page, IDC_SHAPE_WIDTH_PERCENT), 100.0);
    EXPECT_DOUBLE_EQ(Value(page, IDC_SHAPE_HEIGHT), 7.0) << "no kept ratio";
    EXPECT_DOUBLE_EQ(Value(page, IDC_SHAPE_HEIGHT_PERCENT), 100.0);
    applyEnabled = s.GetDlgItem(ID_APPLY_NOW)->IsWindowEnabled() != FALSE;
    s.PressButton(PSBTN_OK);
  });
  EXPECT_EQ(sheet.DoModal(), IDOK);
  EXPECT_FALSE(applyEnabled) << "the page tells its sheet it is unchanged";
  EXPECT_EQ(CRect(m_pair.m_head.m_rcBound).Height(), 700) << "a side of no size keeps its factor";
}

TEST_F(AlterCurveSheetTest, SwapEndsReversesBothEdges) {
  MakePair({{0, 0}, {100, 0}, {200, 0}}, {{0, 100}, {100, 100}, {200, 100}});
  CAlterCurveSheet sheet(nullptr, &m_pair, 1, 0);
  m_script.OnSheet([&](CPropertySheet& s) {
    ASSERT_TRUE(Click(*s.GetPage(0), IDC_SHAPE_SWAP_ENDS));
    s.PressButton(PSBTN_OK);
  });
  EXPECT_EQ(sheet.DoModal(), IDOK);
  EXPECT_EQ(PointsOf(m_pair.m_FirstEdge), (std::vector<CPoint>{{200, 0}, {100, 0}, {0, 0}}));
  EXPECT_EQ(PointsOf(m_pair.m_SecondEdge), (std::vector<CPoint>{{200, 100}, {100, 100}, {0, 100}}));
  EXPECT_EQ(sheet.m_pair.m_FirstEdge.m_points.GetCount(), 3) << "OK hands the page's copy to the sheet";
}

TEST_F(AlterCurveSheetTest, ReadOnlyGreysSwapEndsAndShowsNoLength) {
  MakePair({{0, 0}, {500, 0}}, {{0, 100}, {750, 100}});
  CAlterCurveSheet sheet(nullptr, &m_pair, 1, 1);
  m_script.OnSheet([&](CPropertySheet& s) {
    CWnd& page = *s.GetPage(0);
    for (int id : {1103, 1104, 1105, 1106, 1107, 1108, 1109, 1000, 1001, 1129}) EXPECT_FALSE(Enabled(page, id)) << id;
    EXPECT_EQ(Text(page, IDC_SHAPE_LENGTH), u"");
  });
  sheet.DoModal();
}

}  // namespace
}  // namespace plintor::test
