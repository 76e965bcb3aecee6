#include "plintor/objects/common/shape_protocols.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "platform/gfx/recording_dc.h"
#include "plintor/base/drawcontext.h"
#include "plintor/base/objhead.h"
#include "plintor/base/shape_hit.h"
#include "plintor/objects/common/object_command.h"
#include "plintor/objects/curves/curve.h"

namespace plintor {
namespace {

// A square shape with its four corners as handles.
class TestSquare : public CObject, public IShapeProtocol {
 public:
  explicit TestSquare(RECT r) : m_rect(r) {
    m_head.m_nKind = 6;
    m_head.m_rcBound = r;
  }

  CObject* ShapeObject() override { return this; }
  tagOBJ_HEAD& ShapeHead() override { return m_head; }
  tagOBJ_ATTR& ShapeAttr() override { return m_attr; }
  int IsSelected() const override { return m_selected; }
  void SetSelected(int selected) override { m_selected = selected; }
  int IsInEditMode() const override { return 0; }
  int GetHandleCount() const override { return 4; }
  POINT GetHandle(int i) const override {
    const POINT corners[4] = {{m_rect.left, m_rect.top}, {m_rect.right, m_rect.top},
                              {m_rect.right, m_rect.bottom}, {m_rect.left, m_rect.bottom}};
    return corners[i];
  }
  int HitTestOutlineNear(int x, int y, tagSHAPE_HIT& hit) override {
    ++m_outlineTests;
    const double t = hit.m_dHitW2;
    const bool inX = x >= m_rect.left - t && x <= m_rect.right + t;
    const bool inY = y >= m_rect.top - t && y <= m_rect.bottom + t;
    return (inX && (std::abs(y - m_rect.top) <= t || std::abs(y - m_rect.bottom) <= t)) ||
           (inY && (std::abs(x - m_rect.left) <= t || std::abs(x - m_rect.right) <= t));
  }
  int HitTestOutline(int x, int y) override { return PtInRect(&m_rect, POINT{x, y}); }
  CCurve* CreateFlatCurve() override { return nullptr; }
  void Move(int dx, int dy) override {
    OffsetRect(&m_rect, dx, dy);
    OffsetObjectHead(&m_head, dx, dy);
  }
  int InvalidateBounds(int empty) override {
    m_head.m_rcBound = empty ? RECT{0, 0, 0, 0} : m_rect;
    return 1;
  }
  void Transform(const tagMATRIX3&, int, int, int) override { ++m_transforms; }
  void CopyFrom(const CObject*) override { ++m_copies; }
  int CopyAttributesFrom(const CObject*, int) override { return ++m_attributeCopies; }
  void DrawPath(tagDRAW_CONTEXT& ctx) override {
    ctx.m_pDrawDC->MoveTo(m_rect.left, m_rect.top);
    ctx.m_pDrawDC->LineTo(m_rect.right, m_rect.bottom);
  }
  void DrawNodes(tagDRAW_CONTEXT&) override { ++m_nodeDraws; }

  RECT m_rect;
  tagOBJ_HEAD m_head;
  tagOBJ_ATTR m_attr;
  int m_selected = 0;
  int m_outlineTests = 0;
  int m_transforms = 0;
  int m_copies = 0;
  int m_attributeCopies = 0;
  int m_nodeDraws = 0;
};

tagHIT_TARGET Target(int mode, double handW2 = 5.0, double hitW2 = 3.0) {
  tagHIT_TARGET target{};
  target.m_hit.m_nMode = mode;
  target.m_hit.m_dDistance = -1.0;
  target.m_hit.m_dHandW2 = handW2;
  target.m_hit.m_dHitW2 = hitW2;
  return target;
}

TEST(ShapeProtocols, ToggleKeepsASelectedShapeThatIsNotHitAndCopiesItsBounds) {
  TestSquare square(RECT{0, 0, 100, 100});
  square.m_selected = 1;
  RECT out{};
  EXPECT_EQ(ShapeHitTestAt(square, 500, 500, &out, SELECT_TOGGLE, nullptr), 1);
  EXPECT_EQ(square.m_selected, 1);
  EXPECT_EQ(CRect(out), CRect(0, 0, 100, 100));
  // Hit, it toggles off; an unselected shape not hit stays unselected.
  EXPECT_EQ(ShapeHitTestAt(square, 50, 50, &out, SELECT_TOGGLE, nullptr), 0);
  EXPECT_EQ(ShapeHitTestAt(square, 500, 500, &out, SELECT_TOGGLE, nullptr), 0);
  // The right and bottom edges are outside; mode -1 changes nothing.
  EXPECT_EQ(ShapeHitTestAt(square, 100, 50, nullptr, SELECT_TEST_ONLY, nullptr), 0);
  EXPECT_EQ(ShapeHitTestAt(square, 0, 50, nullptr, SELECT_TEST_ONLY, nullptr), 1);
  EXPECT_EQ(square.m_selected, 0);
  // A hidden shape is never hit.
  square.m_head.m_byState[HEAD_SHOWN] = 0;
  EXPECT_EQ(ShapeHitTestAt(square, 50, 50, nullptr, SELECT_SET, nullptr), 0);
}

TEST(ShapeProtocols, HandlePickAnswersTheIndexOrTheFirstNearest) {
  TestSquare square(RECT{0, 0, 100, 100});
  int kind = -1;
  for (int mode : {0, 1}) {
    tagHIT_TARGET target = Target(mode);
    EXPECT_EQ(PickShapeHandle(square, 102, 97, &kind, &target, -1), 2) << mode;
    EXPECT_EQ(kind, 1);
    EXPECT_EQ(target.m_nPartKind, 1);
    EXPECT_EQ(target.m_nIndex, 2);
    EXPECT_EQ(target.m_hit.m_byKind, 255);
    EXPECT_EQ(target.m_hit.m_nIndex1, -1);
  }
  // (50, 0) lies as near the top-left as the top-right corner: the first stays, and the answer is 0.
  tagHIT_TARGET nearest = Target(3);
  EXPECT_EQ(PickShapeHandle(square, 50, 0, &kind, &nearest, -1), 0);
  EXPECT_EQ(kind, 1);
  EXPECT_EQ(nearest.m_nIndex, 0);
  EXPECT_DOUBLE_EQ(nearest.m_hit.m_dDistance, 50.0);

  // Off the handles, on the outline.
  tagHIT_TARGET outline = Target(0);
  EXPECT_EQ(PickShapeHandle(square, 50, 1, &kind, &outline, -1), 0);
  EXPECT_EQ(kind, 2);
  EXPECT_EQ(outline.m_nPartKind, 3);
  EXPECT_EQ(outline.m_nIndex, 50);
  EXPECT_EQ(outline.m_nY, 1);
  EXPECT_EQ(outline.m_nLast, 2);
  EXPECT_EQ(outline.m_hit.m_nMode, 0);
}

TEST(ShapeProtocols, FilterBit0x200AcceptsEveryRoleAndTestsNoOutline) {
  TestSquare square(RECT{0, 0, 100, 100});
  square.m_attr.m_nRole = 13;
  int kind = -1;
  tagHIT_TARGET target = Target(0);
  EXPECT_EQ(PickShapeHandle(square, 50, 1, &kind, &target, ROLE_HIT_MAIN), -1);  // role 13 needs 0x2
  EXPECT_EQ(PickShapeHandle(square, 1, 1, &kind, &target, ROLE_HIT_ALL), 0);     // the handle
  EXPECT_EQ(PickShapeHandle(square, 50, 1, &kind, &target, ROLE_HIT_ALL), -1);   // no outline test
  EXPECT_EQ(square.m_outlineTests, 0);
  EXPECT_EQ(PickShapeHandle(square, 50, 1, &kind, &target, ROLE_HIT_START), 0);
  EXPECT_EQ(square.m_outlineTests, 1);
}

TEST(ShapeProtocols, SetColorKeepsTheIndexOutsideTheTable) {
  tagOBJ_ATTR attr;
  attr.m_crLine = RGB(1, 2, 3);
  attr.m_nColorIndex = 7;
  for (int index : {200, -1}) {
    const COLORREF before = attr.m_crLine;
    EXPECT_EQ(SetShapeColor(attr, RGB(9, 9, 9), index), before);
    EXPECT_EQ(attr.m_crLine, RGB(9, 9, 9));
    EXPECT_EQ(attr.m_nColorIndex, 7);
  }
  EXPECT_EQ(SetShapeColor(attr, RGB(5, 5, 5), 199), RGB(9, 9, 9));
  EXPECT_EQ(attr.m_nColorIndex, 199);
}

TEST(ShapeProtocols, CommandRecord) {
  TestSquare square(RECT{10, 10, 100, 100});
  TestSquare other(RECT{0, 0, 5, 5});
  tagMATRIX3 m{};
  tagMODIFY_REQ record;

  record.m_nOperation = OBJCMD_COPY_ATTRIBUTES;
  record.m_pParam = &other;
  EXPECT_EQ(RunShapeCommand(square, &record, 1), &square);
  EXPECT_EQ(square.m_attributeCopies, 0);
  EXPECT_EQ(RunShapeCommand(square, &record, 0), &square);
  EXPECT_EQ(square.m_attributeCopies, 1);

  const int kind = 6;
  const int otherKind = 15;
  record.m_nOperation = OBJCMD_FIND_KIND;
  record.m_pParam = &otherKind;
  EXPECT_EQ(RunShapeCommand(square, &record, 0), nullptr);
  record.m_pParam = &kind;
  EXPECT_EQ(RunShapeCommand(square, &record, 0), &square);
  EXPECT_EQ(record.m_pObject, &square);

  record.m_nOperation = OBJCMD_GROW_RECT;
  record.m_rect = RECT{0, 0, 50, 50};
  RunShapeCommand(square, &record, 0);
  EXPECT_EQ(CRect(record.m_rect), CRect(0, 0, 100, 100));

  for (int code : {OBJCMD_TRANSFORM, OBJCMD_COPY_ATTRIBUTES, OBJCMD_COPY}) {
    record.m_nOperation = code;
    record.m_pParam = nullptr;
    EXPECT_EQ(RunShapeCommand(square, &record, 0), nullptr) << code;
  }
  record.m_nOperation = OBJCMD_TRANSFORM;
  record.m_pParam = &m;
  RunShapeCommand(square, &record, 0);
  record.m_nOperation = OBJCMD_COPY;
  record.m_pParam = &other;
  RunShapeCommand(square, &record, 0);
  EXPECT_EQ(square.m_transforms, 1);
  EXPECT_EQ(square.m_copies, 1);
  record.m_nOperation = 77;
  EXPECT_EQ(RunShapeCommand(square, &record, 0), nullptr);
}

TEST(ShapeProtocols, DrawingAndDraggingTheWholeShape) {
  auto ctx = std::make_unique<tagDRAW_CONTEXT>();
  tagDRAW_PARA para;
  std::memset(&para, 0, sizeof para);
  plat::RecordingDC dc;
  ctx->m_pDrawDC = &dc;
  ctx->m_pDrawPara = &para;
  ctx->m_xform = tagVIEW_XFORM{POINT{0, 0}, POINT{0, 0}, 1.0, 1.0};
  ctx->m_NeedleGuides.m_bValid = 0;
  TestSquare square(RECT{0, 0, 100, 100});

  EXPECT_EQ(DrawShapeOutline(square, ctx.get()), 1);
  EXPECT_EQ(dc.Count("LineTo"), 1);
  para.m_bSuppressDraw = 1;
  EXPECT_EQ(DrawShapeOutline(square, ctx.get()), 0);
  para.m_bSuppressDraw = 0;

  dc.ClearRecords();
  EXPECT_EQ(DragWholeShape(square, ctx.get(), 5, 5, 5, 5), 0);
  EXPECT_EQ(DragWholeShape(square, ctx.get(), 5, 5, 15, 25), 1);
  EXPECT_EQ(CRect(square.m_rect), CRect(10, 20, 110, 120));
  EXPECT_EQ(square.m_nodeDraws, 2);
  ASSERT_EQ(dc.Count("LineTo"), 2);  // erased where it was, drawn where it is
  EXPECT_EQ(dc.Find("LineTo")[1]->logical[0].x, 110);
}

}  // namespace
}  // namespace plintor
