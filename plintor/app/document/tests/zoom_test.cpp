#include <gtest/gtest.h>

#include "plintor/app/document/document.h"
#include "plintor/base/sysparams.h"
#include "plintor/base/units.h"

namespace plintor {
namespace {

class DocumentZoom : public ::testing::Test {
 protected:
  DocumentZoom() { m_doc.m_bAutoDelete = FALSE; }
  ~DocumentZoom() override { g_bZoomHighMultiple = m_savedHighMultiple; }

  int m_savedHighMultiple = g_bZoomHighMultiple;
  CDrawingDoc m_doc;
};

TEST_F(DocumentZoom, PageExtentInDesignAndWindowUnits) {
  CPoint extent;
  m_doc.GetPageExtent(extent, true);  // 18 x 12 inch in millimetres
  EXPECT_EQ(extent, CPoint(45720, 30480));
  m_doc.m_dZoom = 2.0;
  m_doc.GetPageExtent(extent, false);
  EXPECT_EQ(extent, CPoint(9144, 6096));
  m_doc.m_WindowPara.WindowThwart = 0;  // portrait
  m_doc.GetPageExtent(extent, true);
  EXPECT_EQ(extent, CPoint(30480, 45720));
}

TEST_F(DocumentZoom, MaximumByThePageOrTheHighMultiple) {
  g_bZoomHighMultiple = 1;
  EXPECT_EQ(m_doc.GetMaxZoom(), 41.0);
  g_bZoomHighMultiple = 0;
  EXPECT_DOUBLE_EQ(m_doc.GetMaxZoom(), 32760.0 / 4572);  // the wider side reaches 32760 window units
  m_doc.m_PageSize.PageW = m_doc.m_PageSize.PageH = 0.0;
  EXPECT_EQ(m_doc.GetMaxZoom(), 41.0);  // a page without extent sets no limit of its own
}

TEST_F(DocumentZoom, SetZoomRefusesOrClampsBeyondTheLimits) {
  g_bZoomHighMultiple = 1;
  m_doc.m_dZoom = 30.0;
  EXPECT_EQ(m_doc.SetZoom(2.0, true, false), 0.0);
  EXPECT_EQ(m_doc.m_dZoom, 30.0);
  EXPECT_EQ(m_doc.SetZoom(2.0, true, true), 41.0);
  EXPECT_EQ(m_doc.m_dZoom, 41.0);
  EXPECT_EQ(m_doc.SetZoom(0.0005, false, true), 0.0);  // below the minimum zoom
  EXPECT_EQ(m_doc.m_dZoom, 41.0);

  m_doc.m_ptOrigin = CPoint(100, -30);
  EXPECT_EQ(m_doc.SetZoom(2.0, false, false), 2.0);
  EXPECT_EQ(m_doc.m_ptScaledOrigin, CPoint(20, -6));
}

TEST_F(DocumentZoom, ZoomToRectanglesRelativeToTheCurrentZoom) {
  g_bZoomHighMultiple = 1;
  m_doc.m_dZoom = 1.5;
  EXPECT_EQ(m_doc.ZoomInToRect(CRect(0, 0, 200, 100), CRect(50, 50, 0, 0)), 3.0);   // by the width: 2
  EXPECT_EQ(m_doc.ZoomOutToRect(CRect(0, 0, 200, 100), CRect(0, 0, 50, 50)), 1.5);  // by the height: 0.5
  EXPECT_EQ(m_doc.ZoomInToRect(CRect(0, 0, 200, 100), CRect(0, 0, 0, 50)), 0.0);
  EXPECT_EQ(m_doc.ZoomOutToRect(CRect(0, 0, 0, 100), CRect(0, 0, 50, 50)), 0.0);
  EXPECT_EQ(m_doc.ZoomInToRect(CRect(0, 0, 1, 1), CRect(0, 0, 2000, 2000)), 0.0);  // 0.0005 < 0.001
  EXPECT_EQ(m_doc.m_dZoom, 1.5);
}

}  // namespace
}  // namespace plintor
