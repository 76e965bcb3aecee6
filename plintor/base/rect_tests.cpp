#include "plintor/base/rect_tests.h"

#include <algorithm>
#include <climits>

#include "platform/gfx/dc.h"
#include "plintor/base/distances.h"
#include "plintor/base/matrix.h"
#include "plintor/base/needle_guides.h"
#include "plintor/base/units.h"
#include "plintor/base/view_xform.h"
#include "plintor/devices/output/outputpara.h"

namespace plintor {

namespace {

bool IsNull(const RECT& r) { return r.left == 0 && r.top == 0 && r.right == 0 && r.bottom == 0; }

// Neither width nor height.
bool HasNoExtent(const RECT& r) { return r.right - r.left <= 0 && r.bottom - r.top <= 0; }

RECT Moved(const RECT& r, int dx, int dy) { return RECT{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy}; }

// The copies of the needle guide table; 1 as soon as one is visible.
int IsAnyGuideCopyVisible(const tagDRAW_CONTEXT& ctx, const RECT& r) {
  const tagNEEDLE_GUIDE_TABLE& t = ctx.m_NeedleGuides;
  const int rows = std::clamp(int(t.m_nRows), 0, kGuideRows);
  const int columns = std::clamp(int(t.m_nColumns), 0, kGuideColumns);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const BYTE flag = t.m_byFlag[row][column];
      if (flag == GUIDE_NONE) continue;
      const RECT copy = flag == GUIDE_REFERENCE ? r : Moved(r, t.m_nDesignX[row][column], t.m_nDesignY[row][column]);
      if (IsRectVisibleInContext(ctx, copy, 0)) return 1;
    }
  }
  return 0;
}

// The repeats of the machine layout, pairwise left and right of the design.
int IsAnyRepeatVisible(const tagDRAW_CONTEXT& ctx, const RECT& r, const tagOUTPUTTAPE_PARA& out) {
  if (out.nc.nType == MACHINE_QUILTING) return 1;
  int count = 0;
  double spacing = 0.0;  // mm
  if (!GetRepeatLayout(out, count, spacing)) return 0;
  const int step = TruncToInt(spacing / g_dInternalUnitMM);
  for (int k = 0; k < count / 2; ++k) {
    const long long far = (k + 1LL) * step;
    if (far > INT_MAX / 2 || far < INT_MIN / 2) break;  // no copy that far can be drawn
    const int shift = int(far);
    if (IsRectVisibleInContext(ctx, Moved(r, -shift, 0), 0) || IsRectVisibleInContext(ctx, Moved(r, shift, 0), 0))
      return 1;
  }
  return 0;
}

}  // namespace

void UnionBoundsRect(RECT& r, const RECT& s) {
  if (IsNull(s)) return;
  if (IsNull(r)) {
    r = s;
    return;
  }
  if (r.right - r.left > 0 && r.bottom - r.top > 0 && s.right - s.left > 0 && s.bottom - s.top > 0) {
    ::UnionRect(&r, &r, &s);
    return;
  }
  r = RECT{std::min(r.left, s.left), std::min(r.top, s.top), std::max(r.right, s.right), std::max(r.bottom, s.bottom)};
}

int IsRectsOverlap(const RECT& a, const RECT& b) {
  return b.bottom >= a.top && a.bottom >= b.top && a.right >= b.left && b.right >= a.left;
}

int RectsOverlapOrDefault(const RECT& a, const RECT& b, int def) {
  if (HasNoExtent(a) || HasNoExtent(b)) return def;
  return IsRectsOverlap(a, b);
}

int IsRectNearPoint(const RECT& r, int x, int y, int tol, int def) {
  if (HasNoExtent(r)) return def;
  return y + tol >= r.top && r.bottom >= y - tol && x + tol >= r.left && r.right >= x - tol;
}

int IsRectInsideRect(const RECT& a, const RECT& b) {
  return ::PtInRect(&b, POINT{a.left, a.top}) && ::PtInRect(&b, POINT{a.right, a.bottom});
}

int IsPointOnRectBorder(const RECT& r, int x, int y) {
  return ((x == r.left || x == r.right) && r.top <= y && y <= r.bottom) ||
         ((y == r.top || y == r.bottom) && r.left <= x && x <= r.right);
}

void GetRectCenterD(tagDPOINT& out, const RECT& r) {
  out = tagDPOINT{(double(r.left) + r.right) * 0.5, (double(r.top) + r.bottom) * 0.5};
}

void RectToQuad(tagRECT_QUAD& out, const RECT& r) {
  out.m_pt[0] = POINT{r.left, r.top};
  out.m_pt[1] = POINT{r.right, r.top};
  out.m_pt[2] = POINT{r.right, r.bottom};
  out.m_pt[3] = POINT{r.left, r.bottom};
  out.m_ptCenter = CRect(r).CenterPoint();
}

void QuadCentroid(tagDPOINT& out, const tagRECT_QUAD& q) {
  double x = 0.0, y = 0.0;
  for (const POINT& p : q.m_pt) {
    x += p.x;
    y += p.y;
  }
  out = tagDPOINT{x * 0.25, y * 0.25};
}

POINT UpdateQuadCenter(tagRECT_QUAD& q) {
  tagDPOINT c;
  QuadCentroid(c, q);
  q.m_ptCenter = POINT{RoundToInt(c.x), RoundToInt(c.y)};
  return q.m_ptCenter;
}

void TransformRectToQuad(const RECT& r, const tagMATRIX3& m, tagRECT_QUAD& out) {
  RectToQuad(out, r);
  for (POINT& p : out.m_pt) TransformPointByMatrix(p, m);
  UpdateQuadCenter(out);
}

int InflateQuad(tagRECT_QUAD& q, int w, int h) {
  const double dw = w * 0.5, dh = h * 0.5;
  ExtendSegment(q.m_pt[0], q.m_pt[1], dw, dw);
  ExtendSegment(q.m_pt[2], q.m_pt[3], dw, dw);
  ExtendSegment(q.m_pt[0], q.m_pt[3], dh, dh);
  ExtendSegment(q.m_pt[1], q.m_pt[2], dh, dh);
  return UpdateQuadCenter(q).y;
}

int IsRectVisibleInContext(const tagDRAW_CONTEXT& ctx, const RECT& r, int withCopies) {
  int result = RectsOverlapOrDefault(ctx.m_rcClientDesign, r, 1);
  if (result == 1 && ctx.m_bClip) {
    if (ctx.m_bUseMemDC) {
      result = RectsOverlapOrDefault(ctx.m_rcClipDesign, r, 1);
    } else {
      RECT device = r;
      MapRectToDevice(device, ctx.m_xform);
      if (::IsRectEmpty(&device)) {
        result = RectsOverlapOrDefault(ctx.m_rcClip, device, 1);
      } else if (ctx.m_pTargetDC && !ctx.m_pTargetDC->RectVisible(&device)) {
        result = 0;
      }
    }
  }
  const tagDRAW_PARA* para = ctx.m_pDrawPara;
  if (result == 1 || !withCopies || !para || !para->m_bDrawDuplication || !para->m_pOutputPara) return result;
  const tagNEEDLE_GUIDE_TABLE& guides = ctx.m_NeedleGuides;
  if (guides.m_bValid == 1 && guides.m_nMode == 1) return IsAnyGuideCopyVisible(ctx, r);
  return IsAnyRepeatVisible(ctx, r, *para->m_pOutputPara);
}

}  // namespace plintor
