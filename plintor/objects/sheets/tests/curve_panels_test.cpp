#include <gtest/gtest.h>

#include "plintor/objects/sheets/curve_attr_panel.h"
#include "plintor/objects/sheets/spline_bezier_panels.h"
#include "plintor/objects/sheets/tests/panel_fixture.h"

namespace plintor::test {
namespace {

using CurvePanelsTest = PanelTest;

// Bounds (0, 0, 1000, 500): 10 x 5 mm about (5, 2.5).
void MakeBox(CCurve& curve) {
  curve.m_head.m_rcBound = RECT{0, 0, 1000, 500};
  curve.m_head.m_dCenterX = 500.0;
  curve.m_head.m_dCenterY = 250.0;
}

TEST_F(CurvePanelsTest, CurvePanelShowsTheHeadInTheDisplayUnit) {
  CCurve curve;
  MakeBox(curve);
  CCurveAttrPanel panel(&m_bar);
  ASSERT_EQ(panel.Create(nullptr, &curve, nullptr), 1);
  EXPECT_EQ(panel.m_bCreated, 1);
  EXPECT_DOUBLE_EQ(Value(2285), 10.0);
  EXPECT_DOUBLE_EQ(Value(2287), 5.0);
  EXPECT_DOUBLE_EQ(Value(2280), 5.0);
  EXPECT_DOUBLE_EQ(Value(2281), 2.5);
  EXPECT_DOUBLE_EQ(Value(2289), 100.0);
  EXPECT_DOUBLE_EQ(Value(2290), 100.0);
  EXPECT_DOUBLE_EQ(Value(2294), 0.0);
  EXPECT_EQ(Title(), u"属性条: 组合曲线");
  EXPECT_EQ(m_bar.m_nRestored, 1);

  std::vector<UINT> ids(16, 0);
  ids[15] = 2298;
  EXPECT_EQ(SlotIds(), ids);
  const std::pair<int, int> widths[] = {{1, 83}, {2, 4}, {3, 16}, {4, 83}, {5, 4}, {6, 70}, {8, 2},
                                        {9, 16}, {10, 64}, {11, 12}, {12, 4}, {13, 26}, {14, 8}};
  for (const auto [slot, width] : widths) EXPECT_EQ(SlotWidth(slot), width) << slot;
  EXPECT_GT(SlotWidth(0), 0);

  // Settings of the edits: centre and size 20 clicks per unit, no negatives; scale and rotation their own.
  EXPECT_EQ(Edit(2280)->m_dScale, 20.0);
  EXPECT_EQ(Edit(2285)->m_dMin, 0.0);
  EXPECT_EQ(Edit(2289)->m_dScale, 0.2);
  EXPECT_EQ(Edit(2289)->m_dMax, 99999.0);
  EXPECT_EQ(Edit(2294)->m_dMin, -3600000.0);
  EXPECT_EQ(m_bar.GetDlgItem(2282)->GetDlgCtrlID(), 2282);

  // The pictures and mirror buttons asked for their bitmaps.
  ASSERT_EQ(m_bar.m_itemBitmaps.size(), 4u);
  EXPECT_EQ(m_bar.m_itemBitmaps[0].bitmapId, 157u);
  EXPECT_EQ(m_bar.m_itemBitmaps[0].controlId, 2284u);
  EXPECT_EQ(m_bar.m_itemBitmaps[1].bitmapId, 533u);
  EXPECT_EQ(m_bar.m_itemBitmaps[2].bitmapId, 155u);
  EXPECT_EQ(m_bar.m_itemBitmaps[2].mode, ITEM_BITMAP_BUTTON);
  EXPECT_EQ(m_bar.m_itemBitmaps[3].bitmapId, 154u);
  EXPECT_EQ(plat::ToolBarDataOf(m_bar.m_hWnd)->imageBlobId, 527u);
}

TEST_F(CurvePanelsTest, UpdateValuesRefreshesCentreAndSizeOnly) {
  CCurve curve;
  MakeBox(curve);
  CCurveAttrPanel panel(&m_bar);
  ASSERT_EQ(panel.Create(nullptr, &curve, nullptr), 1);
  Edit(2289)->SetValue(150.0);
  Edit(2294)->SetValue(30.0);
  CCurve other;
  other.m_head.m_rcBound = RECT{0, 0, 2000, 100};
  other.m_head.m_dCenterX = 1234.0;
  panel.UpdateValues(nullptr, &other, nullptr);
  EXPECT_DOUBLE_EQ(Value(2285), 20.0);
  EXPECT_DOUBLE_EQ(Value(2287), 1.0);
  EXPECT_DOUBLE_EQ(Value(2280), 12.34);
  EXPECT_DOUBLE_EQ(Value(2289), 150.0) << "scale kept";
  EXPECT_DOUBLE_EQ(Value(2294), 30.0) << "rotation kept";
  EXPECT_EQ(panel.m_pObject, &other);

  // While the controls are being destroyed nothing changes.
  panel.m_bBusy = 1;
  panel.UpdateValues(nullptr, &curve, nullptr);
  panel.m_bBusy = 0;
  EXPECT_DOUBLE_EQ(Value(2285), 20.0);
  EXPECT_EQ(panel.m_pObject, &other);

  panel.DestroyControls();
  EXPECT_EQ(m_bar.GetDlgItem(2285), nullptr);
  EXPECT_EQ(m_bar.m_nRemoved, 1);
  EXPECT_EQ(panel.m_bBusy, 0);
}

TEST_F(CurvePanelsTest, SplineAndBezierPanelsDifferInIdsWidthsAndTitles) {
  CCurve spline;
  MakeBox(spline);
  {
    CSplineAttrPanel panel(&m_bar);
    ASSERT_EQ(panel.Create(nullptr, &spline, nullptr), 1);
    EXPECT_EQ(Title(), u"属性条: 样条曲线");
    EXPECT_EQ(SlotIds().back(), 2278u);
    EXPECT_DOUBLE_EQ(Value(2265), 10.0);
    EXPECT_DOUBLE_EQ(Value(2267), 5.0);
    EXPECT_EQ(Edit(2260)->m_dMin, 0.0) << "the spline's centre refuses negatives";
    EXPECT_EQ(SlotWidth(14), 8);
    EXPECT_EQ(plat::ToolBarDataOf(m_bar.m_hWnd)->imageBlobId, 186u);
  }
  EXPECT_EQ(m_bar.GetDlgItem(2265), nullptr) << "the panel's destructor removed its controls";
  CTBezierAttrPanel panel(&m_bar);
  ASSERT_EQ(panel.Create(nullptr, &spline, nullptr), 1);
  EXPECT_EQ(Title(), u"属性条: Bezier曲线");
  EXPECT_EQ(SlotIds().back(), 2091u);
  EXPECT_DOUBLE_EQ(Value(2077), 10.0);
  EXPECT_DOUBLE_EQ(Value(2079), 5.0);
  EXPECT_LT(Edit(2072)->m_dMin, 0.0);
  for (const auto [slot, width] : {std::pair{2, 6}, {5, 6}, {8, 3}, {12, 6}, {14, 12}})
    EXPECT_EQ(SlotWidth(slot), width) << slot;
  EXPECT_NE(m_bar.GetDlgItem(2090), nullptr) << "the height spin";
}

TEST_F(CurvePanelsTest, NoFrameMeansNoPanel) {
  CAttrBar loose;
  CCurve curve;
  CCurveAttrPanel panel(&loose);
  EXPECT_EQ(panel.Create(nullptr, &curve, nullptr), 0);
  EXPECT_EQ(panel.m_bCreated, 0);
}

}  // namespace
}  // namespace plintor::test
