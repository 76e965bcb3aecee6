#include <gtest/gtest.h>

#include "platform/ui/slider_ctrl.h"
#include "plintor/objects/shapes/rectangle.h"
#include "plintor/objects/shapes/trapezia.h"
#include "plintor/objects/sheets/rectangle_attr_panel.h"
#include "plintor/objects/sheets/tests/panel_fixture.h"

namespace plintor::test {
namespace {

class RectanglePanelTest : public PanelTest {
 protected:
  int SliderPos() {
    auto* slider = DYNAMIC_DOWNCAST(CSliderCtrl, m_bar.GetDlgItem(2063));
    return slider ? slider->GetPos() : -1;
  }
};

TEST_F(RectanglePanelTest, TwentyThreeSlotsEndingInConvertToCurve) {
  CRectangle rect(0, 0, 1000, 500);
  rect.SetRounding(30);
  CRectangleAttrPanel panel(&m_bar);
  ASSERT_EQ(panel.Create(nullptr, &rect, nullptr), 1);
  EXPECT_EQ(Title(), u"属性条: 矩形");
  std::vector<UINT> ids(23, 0);
  ids[22] = 2051;
  EXPECT_EQ(SlotIds(), ids);
  EXPECT_EQ(plat::ToolBarDataOf(m_bar.m_hWnd)->imageBlobId, 152u);
  EXPECT_DOUBLE_EQ(Value(2048), 10.0);
  EXPECT_DOUBLE_EQ(Value(2050), 5.0);
  EXPECT_DOUBLE_EQ(Value(2043), 5.0);
  EXPECT_EQ(SliderPos(), 30);
  EXPECT_EQ(Text(2064), u"30");
  EXPECT_EQ(Text(2065), u"置  前");
  for (const auto& [slot, width] : {std::pair{2, 6}, {5, 6}, {8, 3}, {14, 6}, {15, 16}, {16, 130}, {17, 30}})
    EXPECT_EQ(SlotWidth(slot), width) << slot;
  EXPECT_EQ(m_bar.m_itemBitmaps.back().bitmapId, 153u);

  rect.SetRounding(70);
  panel.m_bBusy = 1;
  panel.UpdateValues(nullptr, &rect, nullptr);
  EXPECT_EQ(SliderPos(), 30) << "nothing while the controls are being destroyed";
  panel.m_bBusy = 0;
  panel.UpdateValues(nullptr, &rect, nullptr);
  EXPECT_EQ(SliderPos(), 70);
  EXPECT_EQ(Text(2064), u"70");
  panel.DestroyControls();
  EXPECT_EQ(m_bar.GetDlgItem(2063), nullptr);
  EXPECT_EQ(m_bar.GetDlgItem(2064), nullptr);
}

TEST_F(RectanglePanelTest, FanPanelIsTheSameUnderItsOwnTitle) {
  CTrapezia fan;
  fan.SetFromPoints(0, 0, 800, 400, 0);
  CTrapeziaAttrPanel panel(&m_bar);
  ASSERT_EQ(panel.Create(nullptr, &fan, nullptr), 1);
  EXPECT_EQ(Title(), u"属性条: 扇形");
  EXPECT_EQ(SlotIds().size(), 23u);
  EXPECT_EQ(SlotIds().back(), 2051u);
  EXPECT_NE(m_bar.GetDlgItem(2063), nullptr);
}

}  // namespace
}  // namespace plintor::test
