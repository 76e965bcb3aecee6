// The frame placement overlay: where each mode puts the rectangle, which edges anchor it, and where the marker
// lands in pixels.
#include <gtest/gtest.h>

#include "kuv/model/editstate.h"
#include "kuv/model/frame_placement_overlay.h"
#include "platform/gfx/recording_dc.h"

namespace kuv {
namespace {

struct Overlay {
  Overlay() {
    state.m_pCurDC = &dc;
    state.m_dZoom = 1.0;
    tagFramePlacement& p = state.m_FramePlacement;
    p.dMinX = 100;
    p.dMaxX = 500;
    p.dMinY = 200;
    p.dMaxY = 600;
    p.fWidth = 10;  // 100 units
    p.fHeight = 20;
  }
  // The end points of the LineTo calls drawn in the colour.
  std::vector<POINT> Ends(COLORREF colour) {
    std::vector<POINT> ends;
    for (const plat::DrawRecord* r : dc.Find("LineTo")) {
      if (r->penColor == colour) ends.push_back(r->logical.front());
    }
    return ends;
  }
  plat::RecordingDC dc;
  tagDocEditState state;
};

bool Has(const std::vector<POINT>& points, LONG x, LONG y) {
  for (const POINT& p : points) {
    if (p.x == x && p.y == y) return true;
  }
  return false;
}

TEST(FramePlacementOverlay, EachModePlacesTheRectangleAndItsAnchors) {
  struct Case {
    BYTE mode;
    LONG x1, y1, x2, y2;
    BYTE right, bottom;
  };
  // Offsets 1 mm and 2 mm (10 and 20 units) from the design extent 100..500 x 200..600.
  const Case cases[] = {
      {0, 34950, 34900, 35050, 35100, 0, 0},  // centred on the design area, whatever the extent
      {1, 250, 300, 350, 500, 0, 0},
      {2, 110, 220, 210, 420, 0, 0},
      {3, 390, 220, 490, 420, 1, 0},
      {4, 390, 380, 490, 580, 1, 1},
      {5, 110, 380, 210, 580, 0, 1},
  };
  for (const Case& c : cases) {
    Overlay o;
    o.state.m_FramePlacement.nMode = c.mode;
    o.state.m_FramePlacement.fOffsetX = 1;
    o.state.m_FramePlacement.fOffsetY = 2;
    DrawFramePlacement(&o.state);
    const std::vector<POINT> red = o.Ends(RGB(255, 0, 0));
    ASSERT_EQ(red.size(), 4u) << int(c.mode);
    EXPECT_TRUE(Has(red, c.x2, c.y1) && Has(red, c.x2, c.y2) && Has(red, c.x1, c.y2) && Has(red, c.x1, c.y1))
        << int(c.mode);
    EXPECT_EQ(o.state.m_FramePlacement.bFlag3, c.right) << int(c.mode);
    EXPECT_EQ(o.state.m_FramePlacement.bFlag4, c.bottom) << int(c.mode);
  }
}

TEST(FramePlacementOverlay, BottomRightAnchorPutsTheMarkerLeftOfAndAboveTheCorner) {
  Overlay o;
  tagFramePlacement& p = o.state.m_FramePlacement;
  p.nMode = 4;
  p.fValue5 = 3;
  p.fValue6 = 4;
  o.state.m_dZoom = 2.0;
  DrawFramePlacement(&o.state);
  EXPECT_EQ(p.bFlag3, 1);
  EXPECT_EQ(p.bFlag4, 1);
  // The corner (500, 600); the marker 30 units left of it and 40 above, then zoomed.
  EXPECT_EQ(p.ptAnchor.x, 2 * 470);
  EXPECT_EQ(p.ptAnchor.y, 2 * 560);
  const std::vector<POINT> green = o.Ends(RGB(0, 255, 0));
  ASSERT_EQ(green.size(), 2u);
  EXPECT_EQ(green[0].x, 940);
  EXPECT_EQ(green[0].y, 1125);
  EXPECT_EQ(green[1].x, 945);
  EXPECT_EQ(green[1].y, 1120);
  EXPECT_EQ(o.dc.Last("LineTo")->penWidth, 1);
  EXPECT_EQ(o.dc.Find("LineTo").front()->penWidth, 2);
}

TEST(FramePlacementOverlay, MarkerPixelsRoundHalfAwayFromZeroAndTheAlternateMarkerKeepsTheAnchor) {
  Overlay o;
  tagFramePlacement& p = o.state.m_FramePlacement;
  p.nMode = 2;
  p.dMinX = -2.5;
  p.dMinY = 2.5;
  DrawFramePlacement(&o.state);
  EXPECT_EQ(p.ptAnchor.x, -3);
  EXPECT_EQ(p.ptAnchor.y, 3);

  o.state.m_bAltFrameMarker = 1;
  o.state.m_fAltMarkerX = 1;
  o.dc.ClearRecords();
  DrawFramePlacement(&o.state);
  EXPECT_EQ(p.ptAnchor.x, -3);  // not written
  const std::vector<POINT> green = o.Ends(RGB(0, 255, 0));
  ASSERT_EQ(green.size(), 2u);
  EXPECT_EQ(green[0].x, 8);  // -2.5 + 10 rounds to 8
}

TEST(FramePlacementOverlay, TheBackBufferOffsetIsSubtracted) {
  Overlay o;
  plat::RecordingDC buffer;
  o.state.m_pCurDC = &buffer;
  o.state.m_pBackBuffer = &buffer;
  o.state.m_nScrollPosX = 100;
  o.state.m_nScrollPosY = 50;
  o.state.m_FramePlacement.nMode = 2;
  DrawFramePlacement(&o.state);
  EXPECT_EQ(o.state.m_FramePlacement.ptAnchor.x, 0);
  EXPECT_EQ(o.state.m_FramePlacement.ptAnchor.y, 150);
}

}  // namespace
}  // namespace kuv
