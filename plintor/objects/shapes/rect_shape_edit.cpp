// The placed rectangle on the screen and under the mouse: its outline path, the XOR handle marks, handle selection
// in corner pairs, and the drags (the whole shape, or a handle that sets the rounding).
#include <algorithm>
#include <cmath>

#include "platform/gfx/dc.h"
#include "plintor/base/distances.h"
#include "plintor/base/drawing_colors.h"
#include "plintor/base/intersections.h"
#include "plintor/base/shape_hit.h"
#include "plintor/base/view_xform.h"
#include "plintor/objects/curves/curve.h"
#include "plintor/objects/curves/node_marks.h"
#include "plintor/objects/shapes/rect_shape.h"

namespace plintor {

namespace {

const double kKappa = 4.0 * (std::sqrt(2.0) - 1.0) / 3.0;

constexpr int kPartHandle = 1;
constexpr int kPartOutline = 3;

// The marks around the outline, from the top-left handle on.
constexpr int kMarkOrder[kRectHandleCount] = {0, 1, 3, 5, 7, 6, 4, 2};
// One handle of each corner pair.
constexpr int kPairs[4] = {0, 1, 5, 4};

bool IsHandleIndex(int index) { return index >= 0 && index < kRectHandleCount; }

// The corner a handle belongs to, and the side it lies on.
constexpr int kHandleCorner[kRectHandleCount] = {0, 1, 0, 1, 3, 2, 3, 2};
constexpr int kSideStart[kRectHandleCount] = {0, 0, 3, 1, 3, 1, 2, 2};
constexpr int kSideEnd[kRectHandleCount] = {1, 1, 0, 2, 0, 2, 3, 3};

int MarkClass(int handle) { return handle == 0 ? NODE_AT_HEAD : handle == 2 ? NODE_AT_TAIL : NODE_INSIDE; }

bool SamePoint(POINT a, POINT b) { return a.x == b.x && a.y == b.y; }

// XOR mode with the handle pen while it lives.
class HandleMarkScope {
 public:
  explicit HandleMarkScope(CDC& dc) : m_dc(dc) {
    m_rop = dc.SetROP2(R2_XORPEN);
    m_pen = dc.SelectObject(&g_penShapeHand);
    m_brush = dc.SelectStockObject(HOLLOW_BRUSH);
  }
  ~HandleMarkScope() {
    if (m_brush) m_dc.SelectObject(m_brush);
    if (m_pen) m_dc.SelectObject(m_pen);
    m_dc.SetROP2(m_rop);
  }
  HandleMarkScope(const HandleMarkScope&) = delete;
  HandleMarkScope& operator=(const HandleMarkScope&) = delete;

 private:
  CDC& m_dc;
  int m_rop;
  CPen* m_pen;
  CGdiObject* m_brush;
};

}  // namespace

// ---- drawing ----

int CRectShape::DrawOutline(tagDRAW_CONTEXT* ctx) {
  return IsDrawingSuppressed() ? 0 : DrawShapeOutline(*this, ctx);
}

void CRectShape::DrawPath(tagDRAW_CONTEXT& ctx) { DrawRectPath(ctx); }

void CRectShape::DrawRectPath(tagDRAW_CONTEXT& ctx) {
  if (!ctx.m_pDrawDC) return;
  CDC& dc = *ctx.m_pDrawDC;
  POINT h[kRectHandleCount];
  for (int i = 0; i < kRectHandleCount; ++i) h[i] = MapPointToDevice(m_ptHandles[i].x, m_ptHandles[i].y, ctx.m_xform);
  if (!IsRounded()) {
    dc.MoveTo(h[0]);
    dc.LineTo(h[1]);
    dc.LineTo(h[5]);
    dc.LineTo(h[6]);
    dc.LineTo(h[0]);
    return;
  }
  POINT c[4];
  for (int i = 0; i < 4; ++i) c[i] = MapPointToDevice(m_corners.m_pt[i].x, m_corners.m_pt[i].y, ctx.m_xform);
  const auto corner = [&](int from, int to, int at) {
    const POINT bezier[3] = {InterpolatePoint(h[from].x, h[from].y, c[at].x, c[at].y, kKappa),
                             InterpolatePoint(h[to].x, h[to].y, c[at].x, c[at].y, kKappa), h[to]};
    dc.PolyBezierTo(bezier, 3);
  };
  dc.MoveTo(h[0]);
  dc.LineTo(h[1]);
  corner(1, 3, 1);
  dc.LineTo(h[5]);
  corner(5, 7, 2);
  dc.LineTo(h[6]);
  corner(6, 4, 3);
  dc.LineTo(h[2]);
  corner(2, 0, 0);
}

void CRectShape::DrawNodes(tagDRAW_CONTEXT& ctx) {
  if (!ctx.m_pDrawDC || IsDrawingSuppressed()) return;
  HandleMarkScope scope(*ctx.m_pDrawDC);
  // Coinciding handles of a sharp corner are drawn once, so XOR does not wipe them out.
  for (int n = 0; n < kRectHandleCount; ++n) {
    const int i = kMarkOrder[n];
    if (n > 0 && SamePoint(m_ptHandles[i], m_ptHandles[kMarkOrder[n - 1]])) continue;
    if (i == 2 && SamePoint(m_ptHandles[2], m_ptHandles[0])) continue;
    CCurvePoint mark(m_ptHandles[i], NODE_STRAIGHT, 0);
    mark.SetSelected(m_bHandleSelected[i]);
    DrawPointMarkPlain(mark, ctx, MarkClass(i));
  }
}

void CRectShape::DrawHandlePair(tagDRAW_CONTEXT* ctx, int i, int j) {
  if (!ctx || !ctx->m_pDrawDC || !IsHandleIndex(i) || IsDrawingSuppressed()) return;
  HandleMarkScope scope(*ctx->m_pDrawDC);
  for (int index : {i, j}) {
    if (index == j && (!IsHandleIndex(j) || SamePoint(m_ptHandles[i], m_ptHandles[j]))) break;
    CCurvePoint mark(m_ptHandles[index], NODE_STRAIGHT, 0);
    mark.SetSelected(m_bHandleSelected[index]);
    DrawPointMarkPlain(mark, *ctx, MarkClass(index));
  }
}

// ---- handle selection ----

void CRectShape::SetPairSelected(tagDRAW_CONTEXT* ctx, int index, int state) {
  const int partner = RectHandlePartner(index);
  state = state ? 1 : 0;
  if (m_bHandleSelected[index] == state && m_bHandleSelected[partner] == state) return;
  DrawHandlePair(ctx, index, partner);
  m_bHandleSelected[index] = m_bHandleSelected[partner] = state;
  DrawHandlePair(ctx, index, partner);
}

int CRectShape::SelectPair(tagDRAW_CONTEXT* ctx, int index, int mode) {
  if (m_bHandleSelected[index] && mode == SELECT_SET_WHEN_CLEAR) return 1;
  const int state = mode == SELECT_TOGGLE ? !m_bHandleSelected[index] : 1;
  SetPairSelected(ctx, index, state);
  if (mode == SELECT_TOGGLE && state) return 1;
  const int partner = RectHandlePartner(index);
  for (int pair : kPairs) {
    if (pair != index && pair != partner) SetPairSelected(ctx, pair, 0);
  }
  return 1;
}

int CRectShape::SetPointSelected(tagDRAW_CONTEXT* ctx, const tagHIT_TARGET* pick, int mode) {
  if (!pick || pick->m_nPartKind != kPartHandle || !IsHandleIndex(pick->m_nIndex)) return 0;
  return SelectPair(ctx, pick->m_nIndex, mode);
}

int CRectShape::SetPointSelect(const tagHIT_TARGET* pick, int selected) {
  if (!pick || pick->m_nPartKind != kPartHandle || !IsHandleIndex(pick->m_nIndex)) return 0;
  const int i = pick->m_nIndex;
  const int old = m_bHandleSelected[i];
  m_bHandleSelected[i] = m_bHandleSelected[RectHandlePartner(i)] = selected;
  return old;
}

int CRectShape::IsPointSelected(const tagHIT_TARGET* pick) const {
  if (!pick || pick->m_nPartKind != kPartHandle || !IsHandleIndex(pick->m_nIndex)) return 0;
  return m_bHandleSelected[pick->m_nIndex];
}

int CRectShape::SelectPointsIn(tagDRAW_CONTEXT* ctx, const RECT& rect, int mode) {
  int found = -1;
  for (int i = 0; i < kRectHandleCount && found < 0; ++i) {
    if (PtInRect(&rect, m_ptHandles[i])) found = i;
  }
  if (found >= 0) {
    SelectPair(ctx, found, mode);
  } else if (mode == SELECT_SET) {
    for (int pair : kPairs) SetPairSelected(ctx, pair, 0);
  }
  return 1;
}

void CRectShape::DeselectPoints(tagDRAW_CONTEXT* ctx) {
  for (int pair : kPairs) SetPairSelected(ctx, pair, 0);
}

void CRectShape::ClearPointSelection(int endEdit) {
  std::fill(std::begin(m_bHandleSelected), std::end(m_bHandleSelected), 0);
  if (endEdit) m_nEditMode = 0;
}

void CRectShape::RedrawSelectedPoint(tagDRAW_CONTEXT* ctx, const tagHIT_TARGET* pick) {
  if (!pick || pick->m_nPartKind != kPartHandle || !IsHandleIndex(pick->m_nIndex)) return;
  DrawHandlePair(ctx, pick->m_nIndex, RectHandlePartner(pick->m_nIndex));
}

int CRectShape::HasSelectedPoints(int, CObject*) const {
  if (!m_nEditMode) return 0;
  return std::any_of(std::begin(m_bHandleSelected), std::end(m_bHandleSelected), [](int s) { return s != 0; });
}

int CRectShape::DeleteSelectedPoints(tagDRAW_CONTEXT* ctx, CObject*) {
  if (!HasSelectedPoints()) return 0;
  // No rectangle is left without a corner.
  if (ctx) {
    DrawNodes(*ctx);
    DrawOutline(ctx);
  }
  return 1;
}

// ---- drags ----

int CRectShape::CanEditPoints(const tagHIT_TARGET* pick) const {
  if (!pick) return 0;
  const bool anySelected =
      std::any_of(std::begin(m_bHandleSelected), std::end(m_bHandleSelected), [](int s) { return s != 0; });
  if (pick->m_pTarget == this) {
    if (pick->m_nPartKind == kPartOutline) return 1;
    return pick->m_nPartKind == kPartHandle && anySelected && IsHandleIndex(pick->m_nIndex) ? 1 : 0;
  }
  if (!anySelected) return 0;
  return pick->m_nPartKind != kPartHandle || IsHandleIndex(pick->m_nIndex) ? 1 : 0;
}

int CRectShape::BeginEditPoints(POINT, const tagHIT_TARGET* pick, int, int) {
  if (!CanEditPoints(pick)) return 0;
  InvalidateBounds(1);
  return 1;
}

int CRectShape::EndEditPoints(tagDRAW_CONTEXT*, const tagHIT_TARGET* pick, int, int) {
  if (!CanEditPoints(pick)) return 0;
  InvalidateBounds(0);
  return 1;
}

int CRectShape::MovePoints(tagDRAW_CONTEXT* ctx, tagHIT_TARGET* pick, int x0, int y0, int x1, int y1) {
  if (!CanEditPoints(pick)) return 0;
  if (pick->m_pTarget == this && pick->m_nPartKind == kPartOutline) return DragWhole(ctx, x0, y0, x1, y1);
  return DragRounding(ctx, pick, x0, y0, x1, y1);
}

int CRectShape::DragWhole(tagDRAW_CONTEXT* ctx, int x0, int y0, int x1, int y1) {
  return DragWholeShape(*this, ctx, x0, y0, x1, y1);
}

int CRectShape::RoundingFromPoint(POINT p, POINT corner, POINT full) {
  const double span = IntPointDistanceXY(corner.x, corner.y, full.x, full.y);
  if (span <= 1.0) return 0;
  switch (ProjectionPosition(p.x, p.y, corner.x, corner.y, full.x, full.y)) {
    case POS_BEFORE_FIRST:
      return 0;
    case POS_AFTER_SECOND:
      return kFullRounding;
    default:
      return RoundToInt(kFullRounding * IntPointDistanceXY(p.x, p.y, corner.x, corner.y) / span);
  }
}

int CRectShape::DragRounding(tagDRAW_CONTEXT* ctx, tagHIT_TARGET* pick, int x0, int y0, int x1, int y1) {
  const bool own = pick->m_pTarget == this;
  int h = own ? pick->m_nIndex : -1;
  if (!own) {
    for (int i = 0; i < kRectHandleCount && h < 0; ++i) {
      if (m_bHandleSelected[i]) h = i;
    }
  }
  if (!IsHandleIndex(h)) return 0;
  POINT p;
  if (own) {
    p = POINT{x1, y1};
    if (SamePoint(p, m_ptHandles[h])) return 0;
  } else {
    if (x1 == x0 && y1 == y0) return 0;
    p = POINT{m_ptHandles[h].x + (x1 - x0), m_ptHandles[h].y + (y1 - y0)};
  }
  POINT full[kRectHandleCount];
  ComputeHandles(kFullRounding, full);
  const POINT* c = m_corners.m_pt;
  const auto roundingFor = [&](int handle) {
    const POINT a = c[kSideStart[handle]];
    const POINT b = c[kSideEnd[handle]];
    const POINT foot = PointLineFoot(p.x, p.y, a.x, a.y, b.x, b.y);
    return RoundingFromPoint(foot, c[kHandleCorner[handle]], full[handle]);
  };
  int rounding = roundingFor(h);
  // A sharp corner dragged along its other side takes the other handle of the pair.
  if (rounding == m_nRounding && rounding == 0) {
    h = RectHandlePartner(h);
    rounding = roundingFor(h);
  }
  if (rounding == m_nRounding) return 0;
  if (ctx) {
    DrawNodes(*ctx);
    DrawOutline(ctx);
  }
  if (own) pick->m_nIndex = h;
  m_nRounding = std::clamp(rounding, 0, kFullRounding);
  RecalcHandles();
  if (ctx) {
    DrawOutline(ctx);
    DrawNodes(*ctx);
  }
  return 1;
}

}  // namespace plintor
