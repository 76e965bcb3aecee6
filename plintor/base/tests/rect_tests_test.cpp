#include "plintor/base/rect_tests.h"

#include <gtest/gtest.h>

#include "platform/gfx/recording_dc.h"
#include "plintor/base/matrix.h"
#include "plintor/base/needle_guides.h"
#include "plintor/devices/output/outputpara.h"

namespace plintor {
namespace {

CRect Union(RECT r, const RECT& s) {
  UnionBoundsRect(r, s);
  return CRect(r);
}

TEST(RectTests, UnionCountsLinesAndPointsButNotNullRectangles) {
  EXPECT_EQ(Union(RECT{0, 0, 0, 0}, RECT{5, 5, 5, 20}), CRect(5, 5, 5, 20));
  EXPECT_EQ(Union(RECT{0, 0, 10, 10}, RECT{20, 5, 20, 5}), CRect(0, 0, 20, 10));
  EXPECT_EQ(Union(RECT{0, 0, 10, 10}, RECT{0, 0, 0, 0}), CRect(0, 0, 10, 10));
  EXPECT_EQ(Union(RECT{0, 0, 10, 10}, RECT{-5, 2, 3, 30}), CRect(-5, 0, 10, 30));
}

TEST(RectTests, OverlapInsideNearAndBorder) {
  EXPECT_EQ(IsRectsOverlap(RECT{0, 0, 10, 10}, RECT{10, 10, 20, 20}), 1);  // a shared corner
  EXPECT_EQ(IsRectsOverlap(RECT{0, 0, 10, 10}, RECT{11, 0, 20, 20}), 0);
  EXPECT_EQ(RectsOverlapOrDefault(RECT{0, 0, 0, 0}, RECT{100, 100, 200, 200}, 7), 7);
  EXPECT_EQ(RectsOverlapOrDefault(RECT{0, 0, 0, 50}, RECT{100, 100, 200, 200}, 7), 0);  // a line has extent
  const RECT r{0, 0, 10, 10};
  EXPECT_EQ(IsRectInsideRect(r, r), 0);
  EXPECT_EQ(IsRectInsideRect(RECT{1, 1, 9, 9}, r), 1);
  EXPECT_EQ(IsRectNearPoint(r, 13, 5, 3, 9), 1);
  EXPECT_EQ(IsRectNearPoint(r, 14, 5, 3, 9), 0);
  EXPECT_EQ(IsRectNearPoint(RECT{4, 4, 4, 4}, 100, 100, 0, 9), 9);
  EXPECT_EQ(IsPointOnRectBorder(r, 10, 4), 1);
  EXPECT_EQ(IsPointOnRectBorder(r, 4, 0), 1);
  EXPECT_EQ(IsPointOnRectBorder(r, 4, 4), 0);
  EXPECT_EQ(IsPointOnRectBorder(r, 11, 0), 0);
}

TEST(RectTests, QuadsFromRectanglesAndMatrices) {
  tagRECT_QUAD plain;
  RectToQuad(plain, RECT{0, 0, 3, 0});
  EXPECT_EQ(plain.m_ptCenter, CPoint(1, 0));
  tagRECT_QUAD mapped;
  const tagMATRIX3 identity{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
  TransformRectToQuad(RECT{0, 0, 3, 0}, identity, mapped);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(CPoint(mapped.m_pt[i]), CPoint(plain.m_pt[i])) << i;
  EXPECT_EQ(mapped.m_ptCenter, CPoint(2, 0));  // 1.5 rounds up

  tagDPOINT c;
  GetRectCenterD(c, RECT{-3, 0, 4, 5});
  EXPECT_EQ(c.x, 0.5);
  EXPECT_EQ(c.y, 2.5);

  tagRECT_QUAD q;
  RectToQuad(q, RECT{0, 0, 10, 20});
  EXPECT_EQ(InflateQuad(q, 4, 6), 10);
  EXPECT_EQ(CPoint(q.m_pt[0]), CPoint(-2, -3));
  EXPECT_EQ(CPoint(q.m_pt[2]), CPoint(12, 23));
  EXPECT_EQ(q.m_ptCenter, CPoint(5, 10));
}

class RectVisibility : public ::testing::Test {
 protected:
  RectVisibility() {
    InitDrawPara(m_para, nullptr, nullptr);
    m_para.m_pOutputPara = &m_out;
    m_ctx.m_pDrawPara = &m_para;
    m_ctx.m_xform = tagVIEW_XFORM{POINT{0, 0}, POINT{0, 0}, 1.0, 1.0};
    m_ctx.m_rcClientDesign = RECT{0, 0, 100, 100};
    ResetNeedleGuideTable(m_ctx.m_NeedleGuides);
    m_out.embroidery.nRatio = 1;
    m_out.embroidery.NeedleSpace = 2.0;  // 200 units
  }
  tagOUTPUTTAPE_PARA m_out;
  tagDRAW_PARA m_para;
  tagDRAW_CONTEXT m_ctx;
};

TEST_F(RectVisibility, WithoutCopiesOnlyTheClientAndClipCount) {
  m_para.m_bDrawDuplication = 1;
  m_out.embroidery.nDisplayRepNum = 3;
  const RECT right{250, 10, 260, 20};  // one head to the right of the client area
  EXPECT_EQ(IsRectVisibleInContext(m_ctx, right, 0), 0);
  EXPECT_EQ(IsRectVisibleInContext(m_ctx, RECT{50, 50, 60, 60}, 0), 1);
  EXPECT_EQ(IsRectVisibleInContext(m_ctx, right, 1), 1);  // its left copy is in view
  m_out.embroidery.nDisplayRepNum = 1;                    // no copy to test
  EXPECT_EQ(IsRectVisibleInContext(m_ctx, right, 1), 0);
  m_out.embroidery.nDisplayRepNum = 3;
  m_para.m_bDrawDuplication = 0;
  EXPECT_EQ(IsRectVisibleInContext(m_ctx, right, 1), 0);
  m_ctx.m_pDrawPara = nullptr;
  EXPECT_EQ(IsRectVisibleInContext(m_ctx, right, 1), 0);
}

TEST_F(RectVisibility, GuideTableCopiesAndQuilting) {
  m_para.m_bDrawDuplication = 1;
  m_out.embroidery.nDisplayRepNum = 3;
  const RECT right{250, 10, 260, 20};
  BuildNeedleGuides(m_ctx);
  ASSERT_EQ(m_ctx.m_NeedleGuides.m_bValid, 1);
  EXPECT_EQ(IsRectVisibleInContext(m_ctx, right, 1), 1);
  EXPECT_EQ(IsRectVisibleInContext(m_ctx, RECT{450, 10, 460, 20}, 1), 0);

  ResetNeedleGuideTable(m_ctx.m_NeedleGuides);
  m_out.nc.nType = MACHINE_QUILTING;
  EXPECT_EQ(IsRectVisibleInContext(m_ctx, RECT{450, 10, 460, 20}, 1), 1);
  m_out.nc.nType = 7;
  EXPECT_EQ(IsRectVisibleInContext(m_ctx, RECT{450, 10, 460, 20}, 1), 0);
}

TEST_F(RectVisibility, ClipAreasOfTheDeviceAndTheMemoryDc) {
  plat::RecordingDC dc(400, 300);
  dc.IntersectClipRect(0, 0, 40, 40);
  m_ctx.m_pTargetDC = &dc;
  m_ctx.m_bClip = 1;
  m_ctx.m_rcClip = RECT{0, 0, 40, 40};
  m_ctx.m_rcClipDesign = RECT{0, 0, 40, 40};
  EXPECT_EQ(IsRectVisibleInContext(m_ctx, RECT{10, 10, 20, 20}, 0), 1);
  EXPECT_EQ(IsRectVisibleInContext(m_ctx, RECT{60, 60, 70, 70}, 0), 0);  // in the client area, outside the clip
  EXPECT_EQ(IsRectVisibleInContext(m_ctx, RECT{60, 60, 60, 60}, 0), 1);  // empty: no extent, so the default
  m_ctx.m_bUseMemDC = 1;
  EXPECT_EQ(IsRectVisibleInContext(m_ctx, RECT{60, 60, 70, 70}, 0), 0);
  EXPECT_EQ(IsRectVisibleInContext(m_ctx, RECT{30, 30, 70, 70}, 0), 1);
}

// The main frame draws without a view: identity transform, no drawing parameters.
TEST(MainFrameContext, RoutinesAcceptMissingDrawingParameters) {
  tagDRAW_CONTEXT ctx;
  ctx.m_xform = tagVIEW_XFORM{POINT{0, 0}, POINT{0, 0}, 1.0, 1.0};
  BuildNeedleGuides(ctx);
  EXPECT_EQ(ctx.m_NeedleGuides.m_bValid, 0);
  EXPECT_EQ(BuildPatternNeedleGuides(ctx, 1, 1), 0);
  EXPECT_EQ(IsRectVisibleInContext(ctx, RECT{10, 10, 20, 20}, 1), 1);
}

}  // namespace
}  // namespace plintor
