#include <gtest/gtest.h>

#include "platform/ui/slider_ctrl.h"
#include "plintor/objects/sheets/polygon_attr_panel.h"
#include "plintor/objects/sheets/tests/panel_fixture.h"

namespace plintor::test {
namespace {

class PolygonPanelTest : public PanelTest {
 protected:
  // Bounds (0, 0, 1000, 500); no points are generated.
  static void Shape(CPolygon& polygon, int sides, int mode, int sharpness) {
    polygon.m_nSides = sides;
    polygon.m_nStarMode = mode;
    polygon.m_nSharpness = sharpness;
    polygon.m_head.m_rcBound = RECT{0, 0, 1000, 500};
    polygon.m_head.m_dCenterX = 500.0;
    polygon.m_head.m_dCenterY = 250.0;
  }
  int RangeMax() {
    auto* slider = DYNAMIC_DOWNCAST(CSliderCtrl, m_bar.GetDlgItem(2117));
    return slider ? slider->GetRangeMax() : -1;
  }
  UINT Strip() { return plat::ToolBarDataOf(m_bar.m_hWnd)->imageBlobId; }
};

TEST_F(PolygonPanelTest, TwentySixSlotsWithTheStarCheckAndTheModesStrip) {
  CPolygon star;
  Shape(star, 7, POLYGON_MODE_STAR, 2);
  CPolygonAttrPanel panel(&m_bar);
  ASSERT_EQ(panel.Create(nullptr, &star, 0), 1);
  EXPECT_EQ(Title(), u"属性条: 多边形");
  std::vector<UINT> ids(26, 0);
  ids[22] = 2105;
  EXPECT_EQ(SlotIds(), ids);
  UINT id = 0, style = 0;
  int image = 0;
  m_bar.GetButtonInfo(22, id, style, image);
  EXPECT_TRUE(style & TBBS_CHECKBOX);
  EXPECT_EQ(Strip(), 181u);
  EXPECT_EQ(RangeMax(), 3);
  EXPECT_EQ(Text(2125), u"7");
  EXPECT_EQ(Text(2118), u"2");
  EXPECT_DOUBLE_EQ(Value(2102), 10.0);
  EXPECT_LT(Edit(2097)->m_dMin, 0.0) << "no minimum on the centre";
  EXPECT_EQ(Edit(2125)->m_dMin, 3.0);
  EXPECT_EQ(Edit(2125)->m_dMax, 500.0);
  EXPECT_EQ(Text(2119), u"置  前");
  EXPECT_EQ(Text(2120), u"置  后");
  for (const auto& [slot, width] : {std::pair{2, 6}, {5, 6}, {8, 3}, {14, 6}, {15, 16}, {16, 64}, {17, 6},
                                    {19, 96}, {20, 28}, {21, 6}})
    EXPECT_EQ(SlotWidth(slot), width) << slot;
  EXPECT_EQ(panel.m_bStarImpossible, 0);
  EXPECT_EQ(panel.m_bSharpnessLocked, 0);

  // A polygon: strip 178, range 100, and with a flag other than 1 the sharpness stays free.
  CPolygon plain;
  Shape(plain, 6, POLYGON_MODE_PLAIN, 40);
  panel.UpdateValues(nullptr, &plain, 0);
  EXPECT_EQ(Strip(), 178u);
  EXPECT_EQ(RangeMax(), 100);
  EXPECT_EQ(Text(2118), u"40");
  EXPECT_EQ(Text(2125), u"6");
  EXPECT_EQ(panel.m_bStarImpossible, 1) << "no star of 6 vertices";
  EXPECT_EQ(panel.m_bSharpnessLocked, 0);
  panel.UpdateValues(nullptr, &plain, 1);
  EXPECT_EQ(panel.m_bSharpnessLocked, 1) << "the page's flag locks it";

  panel.DestroyControls();
  EXPECT_EQ(m_bar.GetDlgItem(2117), nullptr);
  EXPECT_EQ(m_bar.GetDlgItem(2125), nullptr);
}

TEST_F(PolygonPanelTest, StarRangeFollowsTheLargestStepOrTen) {
  for (const auto& [sides, rangeMax] : {std::pair{8, 4}, {10, 2}, {5, 2}, {4, 10}, {6, 10}}) {
    CPolygon star;
    Shape(star, sides, POLYGON_MODE_STAR, 1);
    CPolygonAttrPanel panel(&m_bar);
    ASSERT_EQ(panel.Create(nullptr, &star, 0), 1);
    EXPECT_EQ(RangeMax(), rangeMax) << sides;
  }
}

}  // namespace
}  // namespace plintor::test
