#include "plintor/objects/sheets/polyline_sheet.h"

#include <gtest/gtest.h>

#include "plintor/app/frame/mainframe.h"
#include "plintor/objects/sheets/polyline_attr_panel.h"
#include "plintor/objects/sheets/tests/panel_fixture.h"
#include "plintor/objects/sheets/tests/sheet_fixture.h"

namespace plintor::test {
namespace {

class PolyLineSheetTest : public SheetTest {
 protected:
  // 10 x 5 mm: (0, 0), (1000, 0), (1000, 500).
  void MakePolyLine() { Make(m_polyline, {{0, 0}, {1000, 0}, {1000, 500}}); }

  CPolyLine m_polyline;
};

TEST_F(PolyLineSheetTest, ShowsTheVertexTypeAndStoresTheChoiceAtOk) {
  MakePolyLine();
  m_polyline.m_cVertexType = POLYLINE_VERTEX_TURN_STRIDE;
  CPolyLineSheet sheet(nullptr, &m_polyline, 1, 0);
  EXPECT_EQ(sheet.m_strCaption, u"折线");
  EXPECT_EQ(sheet.GetPageCount(), 3);
  m_script.OnSheet([&](CPropertySheet& s) {
    CWnd& page = *s.GetPage(0);
    EXPECT_EQ(Count(page, IDC_POLYLINE_VERTEX_TYPE), 3);
    EXPECT_EQ(Selected(page, IDC_POLYLINE_VERTEX_TYPE), 2);
    EXPECT_EQ(Text(page, IDC_POLYLINE_VERTEX_TYPE), u"翻头跨步");
    EXPECT_DOUBLE_EQ(Value(page, IDC_SHAPE_WIDTH), 10.0);
    EXPECT_EQ(Text(page, IDC_SHAPE_LENGTH), u"15.00");
    EXPECT_TRUE(Enabled(page, IDC_POLYLINE_VERTEX_TYPE)) << "the target carries code 120";
    ASSERT_TRUE(plat::UserInput::SelectItem(Item(page, IDC_POLYLINE_VERTEX_TYPE), 0));
    EXPECT_EQ(Text(page, IDC_POLYLINE_VERTEX_TYPE), u"普通型");
    s.PressButton(PSBTN_OK);
  });
  EXPECT_EQ(sheet.DoModal(), IDOK);
  EXPECT_EQ(m_polyline.m_cVertexType, POLYLINE_VERTEX_NORMAL);
  EXPECT_EQ(sheet.m_polyline.m_cVertexType, POLYLINE_VERTEX_NORMAL) << "the sheet's working copy follows";
}

TEST_F(PolyLineSheetTest, StoredVertexTypeIsClampedIntoTheList) {
  MakePolyLine();
  for (const auto& [stored, shown] : {std::pair{-3, 0}, std::pair{7, 2}, std::pair{1, 1}}) {
    m_polyline.m_cVertexType = static_cast<signed char>(stored);
    CPolyLineSheet sheet(nullptr, &m_polyline, 1, 0);
    int selected = -2;
    m_script.OnSheet([&](CPropertySheet& s) { selected = Selected(*s.GetPage(0), IDC_POLYLINE_VERTEX_TYPE); });
    sheet.DoModal();
    EXPECT_EQ(selected, shown) << stored;
  }
}

TEST_F(PolyLineSheetTest, BothBytesAreCopiedFromGreyedLists) {
  MakePolyLine();
  CPolyLineSheet sheet(nullptr, &m_polyline, 1, 0);
  m_script.OnSheet([&](CPropertySheet& s) {
    CWnd& page = *s.GetPage(0);
    ASSERT_TRUE(plat::UserInput::SelectItem(Item(page, IDC_SHAPE_LINK_LINE), 1));
    ASSERT_TRUE(plat::UserInput::SelectItem(Item(page, IDC_POLYLINE_VERTEX_TYPE), 1));
    // As a target without code 120 leaves them.
    page.GetDlgItem(IDC_SHAPE_LINK_LINE)->EnableWindow(FALSE);
    page.GetDlgItem(IDC_POLYLINE_VERTEX_TYPE)->EnableWindow(FALSE);
    s.PressButton(PSBTN_OK);
  });
  EXPECT_EQ(sheet.DoModal(), IDOK);
  EXPECT_EQ(m_polyline.m_byLinkLine, 1);
  EXPECT_EQ(m_polyline.m_cVertexType, POLYLINE_VERTEX_STRIDE);
}

TEST_F(PolyLineSheetTest, SizeAndAutoCloseReachThePolyLine) {
  MakePolyLine();
  CPolyLineSheet sheet(nullptr, &m_polyline, 1, 0);
  m_script.OnSheet([&](CPropertySheet& s) {
    CWnd& page = *s.GetPage(0);
    ASSERT_TRUE(Type(page, IDC_SHAPE_WIDTH, u"20"));
    ASSERT_TRUE(Click(page, IDC_SHAPE_AUTO_CLOSE));
    s.PressButton(PSBTN_OK);
  });
  EXPECT_EQ(sheet.DoModal(), IDOK);
  EXPECT_EQ(CRect(m_polyline.m_head.m_rcBound).Width(), 2000);
  EXPECT_EQ(m_polyline.m_byClosed, 1);
}

TEST_F(PolyLineSheetTest, FrameOpensThePolyLineSheet) {
  MakePolyLine();
  CMainFrame frame;
  m_script.OnSheet([](CPropertySheet& s) { s.PressButton(PSBTN_OK); });
  EXPECT_EQ(frame.EditObjectProperties(&m_polyline, 0, nullptr, 0, 0, nullptr), IDOK);
  ASSERT_EQ(m_script.Runs().size(), 1u);
  EXPECT_EQ(m_script.Runs()[0].caption, u"折线");
}

using PolyLinePanelTest = PanelTest;

TEST_F(PolyLinePanelTest, SplineRowsUnderThePolyLinesIdsWithoutNegatives) {
  CPolyLine polyline;
  polyline.m_head.m_rcBound = RECT{0, 0, 1000, 500};
  polyline.m_head.m_dCenterX = 500.0;
  polyline.m_head.m_dCenterY = 250.0;
  CPolyLineAttrPanel panel(&m_bar);
  ASSERT_EQ(panel.Create(nullptr, &polyline, nullptr), 1);
  EXPECT_EQ(Title(), u"属性条: 折线");
  std::vector<UINT> ids(16, 0);
  ids[15] = 2238;
  EXPECT_EQ(SlotIds(), ids);
  EXPECT_DOUBLE_EQ(Value(2225), 10.0);
  EXPECT_DOUBLE_EQ(Value(2227), 5.0);
  EXPECT_DOUBLE_EQ(Value(2220), 5.0);
  EXPECT_DOUBLE_EQ(Value(2221), 2.5);
  for (UINT id : {2220u, 2221u, 2225u, 2227u}) EXPECT_EQ(Edit(id)->m_dMin, 0.0) << id;
  for (const auto& [slot, width] : {std::pair{2, 4}, {5, 4}, {8, 2}, {12, 4}, {14, 8}})
    EXPECT_EQ(SlotWidth(slot), width) << slot;

  polyline.m_head.m_rcBound = RECT{0, 0, 3000, 100};
  panel.UpdateValues(nullptr, &polyline, nullptr);
  EXPECT_DOUBLE_EQ(Value(2225), 30.0);
  panel.DestroyControls();
  EXPECT_EQ(m_bar.GetDlgItem(2225), nullptr);
}

}  // namespace
}  // namespace plintor::test
