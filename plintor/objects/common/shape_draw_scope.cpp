#include "plintor/objects/common/shape_draw_scope.h"

#include "platform/gfx/dc.h"
#include "plintor/base/drawcontext.h"
#include "plintor/base/drawing_colors.h"
#include "plintor/base/objhead.h"
#include "plintor/base/units.h"
#include "plintor/base/view_xform.h"
#include "plintor/stitch/object_dispatch.h"

namespace plintor {

namespace {

bool IsNullRect(const RECT& r) { return r.left == 0 && r.top == 0 && r.right == 0 && r.bottom == 0; }

}  // namespace

CShapeDrawScope::CShapeDrawScope(CObject* shape, const tagOBJ_ATTR* attr, const tagOBJ_HEAD* head, int xorMode,
                                 int fillAllowed, tagDRAW_CONTEXT& context)
    : m_pShape(shape),
      m_pAttr(attr ? attr : (shape ? GetObjectAttr(shape) : nullptr)),
      m_pHead(head),
      m_xorMode(xorMode),
      m_fillAllowed(fillAllowed),
      m_context(context) {}

CShapeDrawScope::~CShapeDrawScope() { Restore(); }

int CShapeDrawScope::Begin(int fillPass) {
  m_fillPass = fillPass;
  CDC* dc = m_context.m_pDrawDC;
  // Only a free shape with bounds draws wide or filled.
  const bool free = m_pAttr && m_pAttr->m_nRole == 0 && m_pHead && !IsNullRect(m_pHead->m_rcBound);
  if (free && m_pAttr->m_dFactor > 1.0) {
    double width = (m_pAttr->m_dFactor - 1.0) * GetUnitRatio(UNIT_MM, UNIT_INTERNAL);
    ScaleLengthByXform(width, m_context.m_xform);
    int pixels = RoundToInt(width);
    if (pixels < 1) pixels = 1;
    if (pixels > 1) m_ownPen.CreatePen(PS_SOLID, pixels, m_pAttr->m_crLine);
  }
  if (free && m_fillAllowed && m_pAttr->m_nSubRecord[0] == SHAPE_FILL_SOLID)
    m_ownBrush.CreateSolidBrush(static_cast<COLORREF>(m_pAttr->m_nSubRecord[1]));
  if (!dc) return 1;

  if (!HasOwnPen() || FillsPath())
    SelectStandard();
  else
    m_pOldPen = dc->SelectObject(&m_ownPen);
  m_pOldBrush = dc->SelectStockObject(HOLLOW_BRUSH);
  m_oldRop2 = dc->GetROP2();
  if (m_xorMode && !HasOwnPen() && !FillsPath()) dc->SetROP2(R2_XORPEN);
  if (FillsPath()) dc->BeginPath();
  return 1;
}

void CShapeDrawScope::SelectStandard() {
  static const tagOBJ_ATTR kNoAttr{};
  CPen* previous = SelectObjectOutlinePen(m_context, m_pAttr ? *m_pAttr : kNoAttr, m_xorMode);
  if (!m_pOldPen) m_pOldPen = previous;
}

int CShapeDrawScope::EndAndFill() {
  CDC* dc = m_context.m_pDrawDC;
  if (!dc || !FillsPath()) return 0;
  dc->EndPath();
  const int rop = dc->SetROP2(R2_COPYPEN);
  CBrush* brush = dc->SelectObject(&m_ownBrush);
  const int fillMode = dc->SetPolyFillMode(ALTERNATE);
  dc->FillPath();
  dc->SetPolyFillMode(fillMode);
  dc->SelectObject(brush);
  dc->SetROP2(rop);
  return 1;
}

int CShapeDrawScope::SelectOwnPen() {
  CDC* dc = m_context.m_pDrawDC;
  if (!dc || !HasOwnPen() || !FillsPath()) return 0;
  CPen* previous = dc->SelectObject(&m_ownPen);
  if (!m_pOldPen) m_pOldPen = previous;
  return 1;
}

int CShapeDrawScope::SelectStandardPen() {
  CDC* dc = m_context.m_pDrawDC;
  if (!dc) return 0;
  if (HasOwnPen() ? !m_xorMode : !FillsPath()) return 0;
  if (m_xorMode) dc->SetROP2(R2_XORPEN);
  SelectStandard();
  return 1;
}

void CShapeDrawScope::Restore() {
  if (CDC* dc = m_context.m_pDrawDC) {
    if (m_pOldPen) dc->SelectObject(m_pOldPen);
    if (m_pOldBrush) dc->SelectObject(m_pOldBrush);
    if (m_oldRop2 != -1) dc->SetROP2(m_oldRop2);
  }
  m_pOldPen = nullptr;
  m_pOldBrush = nullptr;
  m_oldRop2 = -1;
  m_ownPen.DeleteObject();
  m_ownBrush.DeleteObject();
}

void DrawShapePasses(CObject* shape, const tagOBJ_ATTR* attr, const tagOBJ_HEAD* head, int xorMode, int fillAllowed,
                     tagDRAW_CONTEXT& context, const std::function<void()>& path) {
  CShapeDrawScope scope(shape, attr, head, xorMode, fillAllowed, context);
  scope.Begin(1);
  path();
  scope.EndAndFill();
  if (scope.SelectOwnPen()) path();
  if (scope.SelectStandardPen()) path();
  scope.Restore();
}

}  // namespace plintor
