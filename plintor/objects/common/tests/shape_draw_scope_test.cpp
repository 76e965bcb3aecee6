#include "plintor/objects/common/shape_draw_scope.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/gfx/recording_dc.h"
#include "plintor/base/drawcontext.h"
#include "plintor/base/drawing_colors.h"
#include "plintor/base/objhead.h"

namespace plintor {
namespace {

class ShapeDrawScopeTest : public ::testing::Test {
 protected:
  ShapeDrawScopeTest() : m_ctx(std::make_unique<tagDRAW_CONTEXT>()) {
    RecreateDrawingPens(RGB(255, 255, 255));
    m_ctx->m_xform = tagVIEW_XFORM{POINT{0, 0}, POINT{0, 0}, 1.0, 1.0};
    m_ctx->m_pDrawDC = &m_dc;
    m_head.m_rcBound = RECT{0, 0, 100, 100};
    m_attr.m_nRole = 0;
  }

  plat::RecordingDC m_dc;
  std::unique_ptr<tagDRAW_CONTEXT> m_ctx;
  tagOBJ_HEAD m_head;
  tagOBJ_ATTR m_attr;
};

TEST_F(ShapeDrawScopeTest, OwnPenOnlyForWidthsAboveOnePixel) {
  struct Case {
    double width;
    double zoom;
    bool own;
  };
  // 1.0 is one pixel; 1.01 mm adds 0.01 mm, one unit, which rounds to one pixel; 1.03 gives 3.
  for (const Case& c : {Case{1.0, 1.0, false}, Case{0.5, 1.0, false}, Case{1.01, 1.0, false}, Case{1.03, 1.0, true},
                        Case{1.5, 0.01, false}}) {
    m_attr.m_dFactor = c.width;
    m_ctx->m_xform.m_dNum = c.zoom;
    CShapeDrawScope scope(nullptr, &m_attr, &m_head, 0, 1, *m_ctx);
    scope.Begin(1);
    EXPECT_EQ(scope.HasOwnPen() != 0, c.own) << c.width << " at " << c.zoom;
  }
  // A null rectangle is neither drawn wide nor filled; nor is an outline of a stitch object.
  m_attr.m_dFactor = 3.0;
  m_attr.m_nSubRecord[0] = SHAPE_FILL_SOLID;
  for (int role : {0, 1}) {
    m_attr.m_nRole = role;
    m_head.m_rcBound = role == 0 ? RECT{0, 0, 0, 0} : RECT{0, 0, 100, 100};
    CShapeDrawScope scope(nullptr, &m_attr, &m_head, 0, 1, *m_ctx);
    scope.Begin(1);
    EXPECT_FALSE(scope.HasOwnPen());
    EXPECT_FALSE(scope.HasOwnBrush());
  }
}

TEST_F(ShapeDrawScopeTest, XorShapeWithoutOwnPenDrawsInXorAndRestoresTheMode) {
  m_dc.SetROP2(R2_MERGEPEN);
  CShapeDrawScope scope(nullptr, &m_attr, &m_head, 1, 1, *m_ctx);
  scope.Begin(1);
  m_dc.LineTo(10, 10);
  EXPECT_EQ(m_dc.Last("LineTo")->rop2, R2_XORPEN);
  EXPECT_EQ(scope.EndAndFill(), 0);
  EXPECT_EQ(scope.SelectOwnPen(), 0);
  EXPECT_EQ(scope.SelectStandardPen(), 0);
  scope.Restore();
  EXPECT_EQ(m_dc.GetROP2(), R2_MERGEPEN);
}

TEST_F(ShapeDrawScopeTest, FilledShapeIsFilledOnceThenOutlined) {
  struct Case {
    double width;
    int xorMode;
    int ownPenPass;
    int standardPass;
  };
  m_attr.m_nSubRecord[0] = SHAPE_FILL_SOLID;
  m_attr.m_nSubRecord[1] = static_cast<int>(RGB(0, 200, 0));
  for (const Case& c : {Case{1.0, 0, 0, 1}, Case{3.0, 0, 1, 0}, Case{3.0, 1, 1, 1}}) {
    m_attr.m_dFactor = c.width;
    m_dc.ClearRecords();
    CShapeDrawScope scope(nullptr, &m_attr, &m_head, c.xorMode, 1, *m_ctx);
    scope.Begin(1);
    m_dc.MoveTo(0, 0);
    m_dc.LineTo(100, 0);
    m_dc.LineTo(0, 100);
    EXPECT_EQ(scope.EndAndFill(), 1);
    EXPECT_EQ(m_dc.Count("FillPath"), 1);
    EXPECT_EQ(m_dc.Last("FillPath")->brushColor, RGB(0, 200, 0));
    EXPECT_EQ(m_dc.Last("FillPath")->polyFillMode, ALTERNATE);
    EXPECT_EQ(scope.SelectOwnPen(), c.ownPenPass) << c.width;
    EXPECT_EQ(scope.SelectStandardPen(), c.standardPass) << c.width << " xor " << c.xorMode;
  }
  // Filling not allowed (an open range): no brush, no path.
  CShapeDrawScope open(nullptr, &m_attr, &m_head, 0, 0, *m_ctx);
  open.Begin(1);
  EXPECT_FALSE(open.HasOwnBrush());
  EXPECT_EQ(open.EndAndFill(), 0);
}

}  // namespace
}  // namespace plintor
