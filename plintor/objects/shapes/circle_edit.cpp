// The circle on the screen and under the mouse: its drawing with fill and centre dot, the XOR handle marks, the
// hit tests, handle selection (one handle at a time) and the drags of the whole circle, a quadrant handle (the
// radius) or the start handle (the start angle).
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "platform/gfx/dc.h"
#include "plintor/base/angles.h"
#include "plintor/base/distances.h"
#include "plintor/base/drawcontext.h"
#include "plintor/base/hit_tests.h"
#include "plintor/base/rect_tests.h"
#include "plintor/base/shape_hit.h"
#include "plintor/base/sysparams.h"
#include "plintor/base/units.h"
#include "plintor/base/view_xform.h"
#include "plintor/objects/common/display_repeats.h"
#include "plintor/objects/common/shape_draw_scope.h"
#include "plintor/objects/common/shape_protocols.h"
#include "plintor/objects/curves/curve.h"
#include "plintor/objects/curves/node_marks.h"
#include "plintor/objects/curves/polyline.h"
#include "plintor/objects/shapes/circle.h"
#include "plintor/stitch/object_dispatch.h"

namespace plintor {

namespace {

constexpr int kPartHandle = 1;
constexpr int kPartOutline = 3;
// Roles whose circles show the centre dot.
constexpr int kRoleFree = 0;
constexpr int kRoleDot = 200;

bool IsHandleIndex(int index) { return index >= 0 && index < kCircleHandleCount; }

bool SamePoint(POINT a, POINT b) { return a.x == b.x && a.y == b.y; }

}  // namespace

// ---- drawing ----

int CCircle::DrawOutline(tagDRAW_CONTEXT* ctx) {
  if (!ctx) return 0;
  const auto move = [&](int dx, int dy) { Move(dx, dy); };
  const auto copy = [&] { DrawOutline(ctx); };
  if (!PrepareInPlaceDrawing(*ctx, m_head, &m_attr, m_nEditMode, move, copy)) return 0;
  CDC* dc = ctx->m_pDrawDC;
  if (!dc) return 1;
  const POINT s = MapPointToDevice(m_ptCentre.x, m_ptCentre.y, ctx->m_xform);
  double scaled = m_dRadius;
  ScaleLengthByXform(scaled, ctx->m_xform);
  const int rs = RoundToInt(scaled);
  const auto ellipse = [&] { dc->Ellipse(s.x - rs, s.y - rs, s.x + rs, s.y + rs); };

  // The system is of the NT family, so a filled circle is filled through a path.
  CShapeDrawScope scope(this, &m_attr, &m_head, m_nEditMode, 1, *ctx);
  scope.Begin(1);
  ellipse();
  scope.EndAndFill();
  if (scope.SelectOwnPen()) ellipse();
  if (scope.SelectStandardPen()) ellipse();
  if (rs > 3 && (m_attr.m_nRole == kRoleFree || m_attr.m_nRole == kRoleDot) && g_SysParaGraph.iDrawCircleMode) {
    CBrush dot;
    dot.CreateSolidBrush(m_attr.m_crLine);
    CBrush* old = dc->SelectObject(&dot);
    dc->Ellipse(s.x - 2, s.y - 2, s.x + 2, s.y + 2);
    dc->SelectObject(old);
  }
  scope.Restore();
  return 1;
}

void CCircle::DrawNodesRange(tagDRAW_CONTEXT* ctx, int first, int last) {
  if (!ctx || !ctx->m_pDrawDC || first < 0 || first > last || last >= kCircleHandleCount) return;
  POINT previous{0, 0};
  for (int i = first; i <= last; ++i) {
    const POINT w = MapPointToDevice(m_ptHandles[i].x, m_ptHandles[i].y, ctx->m_xform);
    // A mark on the one before it would be wiped out by the XOR drawing.
    const bool draw = i == first || i == kCircleStartHandle || !SamePoint(w, previous);
    previous = w;
    if (!draw) continue;
    CCurvePoint mark(m_ptHandles[i], NODE_STRAIGHT, 0);
    mark.SetSelected(m_bHandleSelected[i]);
    DrawPointMark(mark, *ctx, i == kCircleStartHandle ? NODE_AT_HEAD : NODE_INSIDE);
  }
}

// ---- hit tests ----

int CCircle::Select(int hit, RECT* out, int mode) {
  return ApplySelectMode(m_nSelected, hit, m_head.m_rcBound, out, mode);
}

int CCircle::HitTestAt(int x, int y, RECT* out, int mode, tagOBJ_HIT* pick) {
  if (!IsHeadSelectable(&m_head)) return 0;
  if (mode == SELECT_SET_WHEN_CLEAR && m_nSelected) {
    if (out) *out = m_head.m_rcBound;
    return m_nSelected;
  }
  int hit = 0;
  if (!pick || pick->m_nMode == PICK_BOUNDS) {
    hit = PtInRect(&m_head.m_rcBound, POINT{x, y});
  } else {
    RECT grown = m_head.m_rcBound;
    const int margin = std::abs(RoundToInt(pick->m_target.m_hit.m_dHitW2));
    InflateRect(&grown, margin, margin);
    if (PtInRect(&grown, POINT{x, y})) {
      if (pick->m_nMode == PICK_INSIDE_ONLY) {
        hit = HitTestOutline(x, y);
      } else {
        int kind = 0;
        hit = HitTestLine(x, y, &kind, nullptr, &pick->m_target, -1) != -1;
        if (!hit && pick->m_nMode != PICK_LINE) hit = HitTestOutline(x, y);
      }
    }
  }
  if (mode == SELECT_TEST_ONLY) return hit;
  return Select(hit, out, mode);
}

int CCircle::HitTestInRect(const RECT& rect, RECT* out, int mode) {
  if (!IsHeadSelectable(&m_head)) return 0;
  if (mode == SELECT_SET_WHEN_CLEAR && m_nSelected) {
    if (out) *out = m_head.m_rcBound;
    return m_nSelected;
  }
  return Select(IsRectInsideRect(m_head.m_rcBound, rect), out, mode);
}

int CCircle::HitTestObject(CObject* other, const int* crossing, RECT* out, int mode) {
  if (!IsHeadSelectable(&m_head)) return 0;
  if (mode == SELECT_SET_WHEN_CLEAR && m_nSelected) {
    if (out) *out = m_head.m_rcBound;
    return m_nSelected;
  }
  const int hit = OutlineCrossesCurve(m_head.m_rcBound, other, crossing,
                                      [this](CPolyLine& polyline) { return GetPolyline(&polyline) != 0; });
  if (mode == SELECT_TEST_ONLY) return hit;
  return Select(hit, out, mode);
}

int CCircle::HitTestOutline(int x, int y) {
  CPolyLine polyline;
  return GetPolyline(&polyline) ? polyline.PtInPolygon(x, y) : 0;
}

int CCircle::HitTestLine(int x, int y, int* hitKind, const tagVIEW_XFORM*, tagHIT_TARGET* target, int filter) {
  *hitKind = 0;
  if (!IsRoleHitEnabled(m_attr.m_nRole, filter)) return -1;
  InitShapeHitTarget(*target, this);
  tagSHAPE_HIT& hit = target->m_hit;
  const double h = hit.m_dHandW2;
  const auto takeHandle = [&](int index, POINT p, double distance) {
    target->m_nPartKind = kPartHandle;
    target->m_nIndex = index;
    hit.m_nIndex1 = hit.m_nIndex2 = -1;
    hit.m_byKind = 255;
    hit.m_ptHit = p;
    hit.m_dDistance = distance;
    hit.m_dT = 0.0;
  };
  if (hit.m_nMode == 0) {
    static constexpr int kOrder[kCircleHandleCount] = {kCircleStartHandle, 0, 1, 2, 3};
    for (int i : kOrder) {
      const POINT p = m_ptHandles[i];
      if (IsPointInRhombusOrRect(p.x, p.y, h, h, x, y, 0)) {
        takeHandle(i, p, IntPointDistanceXY(p.x, p.y, x, y));
        *hitKind = 1;
        return 0;
      }
    }
  } else if (hit.m_nMode == 3) {
    // The centre, then the start point, with no tolerance: the nearer wins.
    bool found = false;
    for (POINT p : {m_ptCentre, m_ptHandles[kCircleStartHandle]}) {
      const double d = IntPointDistanceXY(p.x, p.y, x, y);
      if (hit.m_dDistance < 0 || d < hit.m_dDistance) {
        takeHandle(kCircleStartHandle, p, d);
        hit.m_nIndex1 = 0;
        hit.m_nIndex2 = 1;
        found = true;
      }
    }
    if (!found) return -1;
    *hitKind = 1;
    return 0;
  }
  if (filter != -1 && (filter & ROLE_HIT_ALL)) return -1;
  const double d = IntPointDistanceXY(x, y, m_ptCentre.x, m_ptCentre.y);
  const double off = std::fabs(d - m_dRadius);
  if (hit.m_nMode != 2 && !(off < h)) return -1;
  const double phi = VectorAngleInMode(x - m_ptCentre.x, y - m_ptCentre.y, 2);
  target->m_nPartKind = kPartOutline;
  target->m_nIndex = x;
  target->m_nY = y;
  hit.m_ptHit = POINT{RoundToInt(m_ptCentre.x + m_dRadius * std::cos(phi)),
                      RoundToInt(m_ptCentre.y - m_dRadius * std::sin(phi))};
  hit.m_nIndex1 = hit.m_nIndex2 = -1;
  hit.m_byKind = 255;
  hit.m_dDistance = off;
  hit.m_dT = 0.0;
  *hitKind = 2;
  return 0;
}

// ---- drags ----

int CCircle::CanEditPoints(const tagHIT_TARGET* pick) const {
  const int selected = HasSelectedPoints();
  if (!pick || pick->m_pTarget != this) return selected;
  if (pick->m_nPartKind == kPartOutline) return 1;
  if (pick->m_nPartKind == kPartHandle) return selected;
  return 0;
}

int CCircle::BeginEditPoints(POINT, const tagHIT_TARGET* pick, int, int) {
  if (!CanEditPoints(pick)) return 0;
  SetRectEmpty(&m_head.m_rcBound);
  return 1;
}

int CCircle::EndEditPoints(tagDRAW_CONTEXT*, const tagHIT_TARGET* pick, int, int) {
  if (!CanEditPoints(pick)) return 0;
  RecalcBounds(1);
  return 1;
}

int CCircle::MovePoints(tagDRAW_CONTEXT* ctx, tagHIT_TARGET* pick, int x0, int y0, int x1, int y1) {
  if (!CanEditPoints(pick)) return 0;
  const bool own = pick && pick->m_pTarget == this;
  if (own && pick->m_nPartKind == kPartOutline) return MoveWhole(ctx, x0, y0, x1, y1);
  if (!own || pick->m_nPartKind == kPartHandle) return MoveHandle(ctx, pick, x0, y0, x1, y1);
  return 0;
}

int CCircle::MoveWhole(tagDRAW_CONTEXT* ctx, int x0, int y0, int x1, int y1) {
  if (x0 == x1 && y0 == y1) return 0;
  DrawOutline(ctx);
  DrawNodes(ctx);
  m_ptCentre.x += x1 - x0;
  m_ptCentre.y += y1 - y0;
  UpdateHandles();
  DrawOutline(ctx);
  DrawNodes(ctx);
  return 1;
}

int CCircle::MoveHandle(tagDRAW_CONTEXT* ctx, const tagHIT_TARGET* pick, int x0, int y0, int x1, int y1) {
  const bool own = pick && pick->m_pTarget == this;
  int index = -1;
  if (own) {
    index = pick->m_nIndex;
  } else {
    for (int i = 0; i < kCircleHandleCount && index < 0; ++i)
      if (m_bHandleSelected[i]) index = i;
  }
  if (!IsHandleIndex(index) || !m_bHandleSelected[index]) return 0;
  const POINT n = own ? POINT{x1, y1} : POINT{m_ptHandles[index].x + x1 - x0, m_ptHandles[index].y + y1 - y0};
  if (index != kCircleStartHandle) {
    const double r = IntPointDistanceXY(m_ptCentre.x, m_ptCentre.y, n.x, n.y);
    if (std::fabs(r - m_dRadius) < 0.01) return 0;
    DrawOutline(ctx);
    DrawNodes(ctx);
    m_dRadius = r;
    UpdateHandles();
    DrawOutline(ctx);
    DrawNodes(ctx);
    return 1;
  }
  double a = -VectorAngleInMode(n.x - m_ptCentre.x, n.y - m_ptCentre.y, 2) / g_RadPerDegree;
  NormalizeDegrees(a);
  double current = m_dStartAngle;
  NormalizeDegrees(current);
  if (std::fabs(a - current) <= 1e-15) return 0;
  // The outline keeps its shape: only the marks change.
  DrawNodes(ctx);
  m_dStartAngle = a;
  UpdateHandles();
  DrawNodes(ctx);
  return 1;
}

// ---- handle selection ----

int CCircle::SetHandleSelected(tagDRAW_CONTEXT* ctx, int index, int selected) {
  if (!IsHandleIndex(index)) return selected;
  if (m_bHandleSelected[index] != selected) {
    DrawNodesRange(ctx, index, index);
    m_bHandleSelected[index] = selected;
    DrawNodesRange(ctx, index, index);
  }
  return selected;
}

int CCircle::HasSelectedPoints(int, CObject*) const {
  if (!m_nEditMode) return 0;
  return std::any_of(std::begin(m_bHandleSelected), std::end(m_bHandleSelected), [](int s) { return s != 0; });
}

void CCircle::ClearPointSelection(int endEdit) {
  std::fill(std::begin(m_bHandleSelected), std::end(m_bHandleSelected), 0);
  if (endEdit) m_nEditMode = 0;
}

void CCircle::DeselectPoints(tagDRAW_CONTEXT* ctx) {
  for (int i = 0; i < kCircleHandleCount; ++i) SetHandleSelected(ctx, i, 0);
}

int CCircle::DeleteSelectedPoints(tagDRAW_CONTEXT* ctx, CObject*) {
  if (!HasSelectedPoints()) return 0;
  DrawNodes(ctx);
  DrawOutline(ctx);
  return 1;
}

int CCircle::IsPointSelected(const tagHIT_TARGET* pick) const {
  if (!pick || pick->m_nPartKind != kPartHandle || !IsHandleIndex(pick->m_nIndex)) return 0;
  return m_bHandleSelected[pick->m_nIndex];
}

int CCircle::SetPointSelect(const tagHIT_TARGET* pick, int selected) {
  if (!pick || pick->m_nPartKind != kPartHandle || !IsHandleIndex(pick->m_nIndex)) return 0;
  const int old = m_bHandleSelected[pick->m_nIndex];
  m_bHandleSelected[pick->m_nIndex] = selected;
  return old;
}

int CCircle::SetPointSelected(tagDRAW_CONTEXT* ctx, const tagHIT_TARGET* pick, int mode) {
  if (!pick || pick->m_nPartKind != kPartHandle || !IsHandleIndex(pick->m_nIndex)) return 0;
  const int index = pick->m_nIndex;
  const auto selectAlone = [&] {
    for (int i = 0; i < kCircleHandleCount; ++i)
      if (i != index) SetHandleSelected(ctx, i, 0);
    SetHandleSelected(ctx, index, 1);
  };
  switch (mode) {
    case 0:
    case 1:
      if (m_bHandleSelected[index]) return 0;
      selectAlone();
      return 1;
    case 2:
      if (m_bHandleSelected[index])
        SetHandleSelected(ctx, index, 0);
      else
        selectAlone();
      return 1;
    default:
      return 1;
  }
}

int CCircle::SelectPointsIn(tagDRAW_CONTEXT* ctx, const RECT& rect, int mode) {
  const auto inside = [&](int i) { return PtInRect(&rect, m_ptHandles[i]) != 0; };
  if (mode == 0) {
    for (int i = 0; i < kCircleHandleCount; ++i) {
      SetHandleSelected(ctx, i, inside(i) ? 1 : 0);
      if (inside(i)) break;
    }
  } else if (mode == 1) {
    if (HasSelectedPoints()) return 0;
    for (int i = 0; i < kCircleHandleCount; ++i) {
      if (inside(i)) {
        SetHandleSelected(ctx, i, 1);
        return 1;
      }
    }
  } else {
    for (int i = 0; i < kCircleHandleCount; ++i) {
      const int selected = m_bHandleSelected[i];
      if (inside(i)) {
        if (selected) {
          SetHandleSelected(ctx, i, 0);
          continue;
        }
        SetHandleSelected(ctx, i, 1);
        break;
      }
      if (selected) break;
    }
  }
  // At most one handle stays selected: the first.
  bool seen = false;
  for (int i = 0; i < kCircleHandleCount; ++i) {
    if (!m_bHandleSelected[i]) continue;
    if (seen)
      SetHandleSelected(ctx, i, 0);
    else
      seen = true;
  }
  return 1;
}

void CCircle::RedrawSelectedPoint(tagDRAW_CONTEXT* ctx, const tagHIT_TARGET* pick) {
  if (pick && pick->m_nPartKind == kPartHandle) DrawNodesRange(ctx, pick->m_nIndex, pick->m_nIndex);
}

}  // namespace plintor
