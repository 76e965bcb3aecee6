#include <gtest/gtest.h>

#include "platform/ui/combo_box.h"
#include "plintor/objects/sheets/arc3_attr_panel.h"
#include "plintor/objects/sheets/circle_attr_panel.h"
#include "plintor/objects/sheets/tests/panel_fixture.h"

namespace plintor::test {
namespace {

using ArcPanelTest = PanelTest;
using CirclePanelTest = PanelTest;

int PlacedMark = 1;

TEST_F(ArcPanelTest, SlotsCarryTheTypeRowsAfterTheCommonOnes) {
  CArc3 arc;
  Make(arc, {{0, 0}, {500, -500, NODE_ARC}, {1000, 0}});
  arc.m_nArcType = ARC_S_LINE;
  CArc3AttrPanel panel(&m_bar);
  ASSERT_EQ(panel.Create(nullptr, &arc, &PlacedMark), 1);
  std::vector<UINT> ids(27, 0);
  ids[15] = 2258;
  ids[18] = 2404;
  ids[21] = 2525;
  ids[24] = 3003;
  ids[26] = 3095;
  EXPECT_EQ(SlotIds(), ids);
  EXPECT_EQ(Title(), u"属性条: 圆弧");
  EXPECT_EQ(SlotWidth(14), 3);
  EXPECT_EQ(SlotWidth(20), 29);
  EXPECT_EQ(SlotWidth(21), 68);
  EXPECT_EQ(Text(3095), u"正向");
  EXPECT_EQ(m_bar.GetDlgItem(2987)->GetDlgCtrlID(), 2987);
  EXPECT_DOUBLE_EQ(Value(2525), 10.0);
  EXPECT_DOUBLE_EQ(Value(3003), 0.2);
  EXPECT_EQ(Edit(3003)->m_dMax, 0.25);
  EXPECT_EQ(Edit(2525)->m_dMax, 250.0);
  EXPECT_EQ(panel.m_comboType.GetCurSel(), ARC_S_LINE);

  // Another arc: the list, the limit and the values follow its type.
  CArc3 wave;
  Make(wave, {{0, 0}, {500, -500, NODE_ARC}, {1000, 0}});
  wave.m_nArcType = 7;
  panel.UpdateValues(nullptr, &wave, &PlacedMark);
  EXPECT_EQ(panel.m_comboType.GetCurSel(), 3) << "past the end: the last entry";
  EXPECT_EQ(Edit(3003)->m_dMax, 0.5);

  // A placed arc keeps its type when the list changes.
  wave.m_nArcType = ARC_WAVE;
  panel.OnTypeSelected(ARC_S_LINE);
  EXPECT_EQ(wave.m_nArcType, ARC_WAVE);

  // The template arc follows the list.
  panel.UpdateValues(nullptr, &wave, nullptr);
  panel.OnTypeSelected(9);
  EXPECT_EQ(wave.m_nArcType, ARC_ARCH);
  EXPECT_EQ(Edit(3003)->m_dMax, 0.5);
  panel.OnTypeSelected(ARC_S_LINE);
  EXPECT_EQ(Edit(3003)->m_dMax, 0.25);
  EXPECT_DOUBLE_EQ(Value(2525), 10.0);

  panel.DestroyControls();
  EXPECT_EQ(m_bar.GetDlgItem(2404), nullptr);
  EXPECT_EQ(m_bar.GetDlgItem(3095), nullptr);
}

class CirclePanel : public CirclePanelTest {
 protected:
  CirclePanel() : m_circle(1000, 2000, 1500) { m_circle.RecalcShape(); }
  CCircle m_circle;
};

TEST_F(CirclePanel, SlotsRadiusAndGreyedTurning) {
  CCircleAttrPanel panel(&m_bar);
  ASSERT_EQ(panel.Create(nullptr, &m_circle, 1), 1);
  std::vector<UINT> ids(28, 0);
  ids[22] = 2346;
  ids[27] = 2323;
  EXPECT_EQ(SlotIds(), ids);
  EXPECT_EQ(m_bar.GetButtonStyle(22) & TBBS_CHECKBOX, UINT(TBBS_CHECKBOX));
  EXPECT_EQ(Title(), u"属性条: 圆");
  EXPECT_DOUBLE_EQ(Value(2316), 15.0);
  EXPECT_EQ(Edit(2316)->m_dMax, 999999.0);
  EXPECT_DOUBLE_EQ(Value(2320), 180.0);
  EXPECT_DOUBLE_EQ(Value(2300), 10.0);
  EXPECT_DOUBLE_EQ(Value(2301), 20.0);
  EXPECT_DOUBLE_EQ(Value(2305), 30.0);
  EXPECT_EQ(Text(2328), u"置  前");
  EXPECT_EQ(Text(2329), u"置  后");
  for (UINT id : {2314u, 2315u, 2321u, 2322u}) EXPECT_FALSE(Enabled(id)) << id;
  EXPECT_TRUE(Enabled(2316));
  EXPECT_EQ(plat::ToolBarDataOf(m_bar.m_hWnd)->imageBlobId, 526u);
}

TEST_F(CirclePanel, DirectionImageFollowsTheCircle) {
  CCircleAttrPanel panel(&m_bar);
  m_circle.m_bClockwise = 0;
  ASSERT_EQ(panel.Create(nullptr, &m_circle, 0), 1);
  EXPECT_EQ(plat::ToolBarDataOf(m_bar.m_hWnd)->imageBlobId, 535u);
  m_circle.m_bClockwise = 1;
  m_circle.SetRadius(500);
  panel.UpdateValues(nullptr, &m_circle, 1);
  EXPECT_EQ(plat::ToolBarDataOf(m_bar.m_hWnd)->imageBlobId, 526u);
  EXPECT_DOUBLE_EQ(Value(2316), 5.0);
  EXPECT_EQ(panel.m_bDesignObject, 1);
  panel.SetDirectionImage(0);
  EXPECT_EQ(plat::ToolBarDataOf(m_bar.m_hWnd)->imageBlobId, 535u);
}

}  // namespace
}  // namespace plintor::test
