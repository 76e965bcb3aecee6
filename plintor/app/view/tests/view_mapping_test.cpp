#include <gtest/gtest.h>

#include "platform/gfx/recording_dc.h"
#include "plintor/app/view/tests/view_fixture.h"

namespace plintor {
namespace {

using ViewMapping = ViewTest;

TEST_F(ViewMapping, ConversionsByWindowFlagAndMode) {
  OpenWindow();
  m_view.ScrollToPos(30, 40, 1.0, 0);
  m_doc.m_dZoom = 2.0;  // 0.2 pixels per design unit
  m_doc.m_ptScaledOrigin = CPoint(5, 6);
  plat::RecordingDC dc(400, 300);
  dc.SetViewportOrg(-7, -9);
  struct Case {
    int bWindow, mode;
    POINT expected;
  };
  const Case cases[] = {
      {0, 0, {100, 200}},                  // nothing
      {1, 0, {70, 160}},                   // minus the scroll position
      {1, 2, {20 - 30 + 5, 40 - 40 + 6}},  // design to window
      {0, 1, {107, 209}},                  // device to the DC's logical units
      {0, 2, {25, 46}},                    // design to device without the scroll
      {1, 1, {100, 200}},
      {0, 3, {100, 200}},
  };
  for (const Case& c : cases) {
    POINT p{100, 200};
    m_view.ConvertPoint(&dc, c.bWindow, p, c.mode);
    EXPECT_EQ(CPoint(p), CPoint(c.expected)) << c.bWindow << " " << c.mode;
  }
  tagRECT_QUAD quad;
  RectToQuad(quad, RECT{0, 0, 10, 30});
  EXPECT_EQ(CPoint(m_view.DesignToScreenQuadCentre(quad)), CPoint(-25 + 1, -34 + 3));
  EXPECT_EQ(m_view.DesignLengthToScreen(50.0), 10.0);
  POINT back{-24, -31};
  m_view.ScreenToDesignPoint(back);
  EXPECT_EQ(CPoint(back), CPoint(5, 15));
}

TEST_F(ViewMapping, LibraryBuildKeepsTheScrollAtZero) {
  OpenWindow();
  m_view.ScrollToPos(30, 40, 1.0, 0);
  POINT p{1, 2};
  int pair[2] = {1, 2};
  m_view.AddScrollPos(p);
  m_view.SubScrollPos(pair);
  EXPECT_EQ(CPoint(p), CPoint(31, 42));
  EXPECT_EQ(pair[0], -29);
  EXPECT_EQ(pair[1], -38);

  g_bLibraryBuild = 1;
  p = POINT{1, 2};
  m_view.AddScrollPos(p);
  EXPECT_EQ(CPoint(p), CPoint(1, 2));
  m_view.SubScrollPos(p);
  EXPECT_EQ(CPoint(p), CPoint(1, 2));
  m_view.AddScrollPos(pair);
  EXPECT_EQ(pair[0], -29);
  tagVIEW_XFORM xf;
  m_view.GetMappingRecord(xf);
  EXPECT_EQ(CPoint(xf.m_ptScroll), CPoint(0, 0));
}

TEST_F(ViewMapping, ZoomAtKeepsTheDesignPointUnderTheWindowPoint) {
  OpenWindow();
  POINT before{100, 50};
  m_view.ScreenToDesignPoint(before);
  m_view.ZoomAt(100, 50, 2.0, 1);
  EXPECT_EQ(m_doc.m_dZoom, 2.0);
  EXPECT_EQ(m_view.GetDeviceScrollPosition(), CPoint(100, 50));
  POINT after{100, 50};
  m_view.ScreenToDesignPoint(after);
  EXPECT_EQ(CPoint(after), CPoint(before));
  EXPECT_EQ(m_view.GetTotalSize(), CSize(9144, 6096));  // the page at zoom 2
}

TEST_F(ViewMapping, ZoomToAndOutToARectangle) {
  OpenWindow();
  m_view.ZoomToRect(RECT{150, 75, 50, 25}, 1);  // not normalised
  EXPECT_EQ(m_doc.m_dZoom, 2.0);
  EXPECT_EQ(m_view.GetDeviceScrollPosition(), CPoint(100, 50));

  m_view.ZoomOutToRect(RECT{0, 0, 100, 50});  // the client area shrinks to half its size
  EXPECT_EQ(m_doc.m_dZoom, 1.0);
  EXPECT_EQ(m_view.GetDeviceScrollPosition(), CPoint(0, 0));  // (-25, -12) lies before the page
}

TEST_F(ViewMapping, EmptyRectanglesAndTooSmallZoomsChangeNothing) {
  OpenWindow();
  m_view.ScrollToPos(30, 40, 1.0, 0);
  for (const RECT r : {RECT{10, 10, 10, 60}, RECT{10, 10, 60, 10}}) {
    m_view.ZoomToRect(r, 1);
    m_view.ZoomOutToRect(r);
    EXPECT_EQ(m_doc.m_dZoom, 1.0);
    EXPECT_EQ(m_view.GetDeviceScrollPosition(), CPoint(30, 40));
  }
  m_view.ZoomAt(100, 50, 0.0005, 0);  // below the minimum zoom 0.001
  m_view.ZoomAtPoint(tagZOOM_AT{POINT{0, 0}, POINT{0, 0}, 0.0001, 1});
  m_view.ZoomToRect(RECT{0, 0, 400000, 200000}, 1);  // a factor of 0.0005
  EXPECT_EQ(m_doc.m_dZoom, 1.0);
  EXPECT_EQ(m_view.GetDeviceScrollPosition(), CPoint(30, 40));
}

}  // namespace
}  // namespace plintor
