// Editing a polygon in the view: at most one selected vertex, dragging the whole polygon (its matrix) or one vertex
// (the turn and scale of that vertex's ring), and the pick that keeps node-type editing off its vertices.
#include <cmath>

#include "plintor/base/angles.h"
#include "plintor/base/distances.h"
#include "plintor/base/matrix.h"
#include "plintor/base/objhead.h"
#include "plintor/base/shape_hit.h"
#include "plintor/base/work_buffer.h"
#include "plintor/base/workpool.h"
#include "plintor/objects/curves/polygon.h"

namespace plintor {

namespace {

double Distance(POINT a, POINT b) { return std::hypot(double(a.x) - b.x, double(a.y) - b.y); }

// The angle of a - c, y up, in the mode the vertex drag measures in.
constexpr int kDragAngleMode = 2;
double AngleAbout(POINT a, POINT c) {
  return VectorAngleInModeD(double(a.x) - c.x, double(a.y) - c.y, kDragAngleMode);
}

}  // namespace

// ---- hit test and segments ----

int CPolygon::HitTestLine(int x, int y, int* outKind, const tagVIEW_XFORM* xform, tagHIT_TARGET* target, int filter,
                          CWorkBuffer* owner) {
  if (CCurve::HitTestLine(x, y, outKind, xform, target, filter, owner) != 0) return -1;
  target->m_hit.m_byKind = 255;
  return 0;
}

int CPolygon::FindSegmentEnds(POSITION, POSITION& start, POSITION& end) {
  if (m_points.IsEmpty()) return 0;
  start = m_points.GetHeadPosition();
  end = m_points.GetTailPosition();
  return 1;
}

// ---- node selection ----

int CPolygon::SetPointSelected(tagDRAW_CONTEXT* dc, tagHIT_TARGET* pick, int mode) {
  if (!pick || pick->m_nPartKind != HIT_PART_NODE || m_points.IsEmpty()) return 0;
  const POSITION picked = m_points.FindIndex(pick->m_nIndex);
  if (!picked) return 0;
  CCurvePoint& point = m_points.GetAt(picked);
  if (mode == SELECT_SET || mode == SELECT_SET_WHEN_CLEAR) {
    if (point.bySelected) return 0;
    for (CCurvePoint& p : m_points) SetNodeSelected(dc, p, &p == &point ? 1 : 0);
  } else if (mode == SELECT_TOGGLE) {
    SetNodeSelected(dc, point, point.bySelected ? 0 : 1);
    if (point.bySelected)
      for (CCurvePoint& p : m_points)
        if (&p != &point) SetNodeSelected(dc, p, 0);
  }
  return 1;
}

int CPolygon::SelectPointsIn(tagDRAW_CONTEXT* dc, const RECT& rect, int mode) {
  if (m_points.IsEmpty()) return 0;
  const auto inside = [&rect](const CCurvePoint& p) { return PtInRect(&rect, POINT{p.x, p.y}) != 0; };
  switch (mode) {
    case SELECT_SET:
      for (CCurvePoint& p : m_points) {
        SetNodeSelected(dc, p, inside(p) ? 1 : 0);
        if (inside(p)) break;
      }
      break;
    case SELECT_SET_WHEN_CLEAR:
      for (const CCurvePoint& p : m_points)
        if (p.bySelected) return 0;
      for (CCurvePoint& p : m_points) {
        if (!inside(p)) continue;
        SetNodeSelected(dc, p, 1);
        break;
      }
      return 1;
    case SELECT_TOGGLE:
      for (CCurvePoint& p : m_points) {
        if (inside(p) && !p.bySelected) {
          SetNodeSelected(dc, p, 1);
          break;
        }
        if (inside(p)) {
          SetNodeSelected(dc, p, 0);
        } else if (p.bySelected) {
          break;
        }
      }
      break;
    default:
      return 1;
  }
  // One selected node at most: the first one keeps it.
  bool seen = false;
  for (CCurvePoint& p : m_points) {
    if (seen)
      SetNodeSelected(dc, p, 0);
    else
      seen = p.bySelected != 0;
  }
  return 1;
}

// ---- drags ----

int CPolygon::MovePoints(tagDRAW_CONTEXT* dc, tagHIT_TARGET* pick, int x0, int y0, int x1, int y1) {
  if (!pick) return 0;
  if (pick->m_pTarget != this) return DragVertex(dc, pick, x0, y0, x1, y1);
  if (pick->m_nPartKind == HIT_PART_LINE) return DragWhole(dc, x0, y0, x1, y1);
  if (pick->m_nPartKind == HIT_PART_NODE) return DragVertex(dc, pick, x0, y0, x1, y1);
  return 0;
}

void CPolygon::RecalcUnlessDragging() {
  if (m_nEditMode && IsRectEmpty(&m_head.m_rcBound)) return;
  RecalcShape(0, nullptr, 0, UsableWorkBuffer(nullptr));
  SetObjectHeadCenter(&m_head, 0);
}

int CPolygon::DragWhole(tagDRAW_CONTEXT* dc, int x0, int y0, int x1, int y1) {
  if (x0 == x1 && y0 == y1) return 0;
  DrawNodes(dc);
  DrawOutline(dc, 0);
  tagMATRIX3 shift;
  SetTranslateMatrixInt(shift, x1 - x0, y1 - y0);
  MultiplyMatrix(m_matrix, shift);
  m_ptPlacedCentre = m_ptCentre;
  TransformPointByMatrix(m_ptPlacedCentre, m_matrix);
  m_head.m_ptCenter.x += x1 - x0;
  m_head.m_ptCenter.y += y1 - y0;
  Regenerate(&shift);
  RecalcUnlessDragging();
  DrawNodes(dc);
  DrawOutline(dc, 0);
  return 1;
}

int CPolygon::DragVertex(tagDRAW_CONTEXT* dc, const tagHIT_TARGET* pick, int x0, int y0, int x1, int y1) {
  if (m_points.IsEmpty()) return 0;
  const bool onThis = pick->m_pTarget == this;
  int s = -1;
  if (onThis) {
    s = pick->m_nIndex;
  } else {
    int index = 0;
    for (const CCurvePoint& p : m_points) {
      if (p.bySelected) {
        s = index;
        break;
      }
      ++index;
    }
  }
  const POSITION pos = s >= 0 ? m_points.FindIndex(s) : nullptr;
  if (!pos || !m_points.GetAt(pos).bySelected) return 0;
  const CCurvePoint& vertex = m_points.GetAt(pos);
  const POINT old{vertex.x, vertex.y};
  POINT moved{x1, y1};
  if (onThis) {
    if (moved.x == old.x && moved.y == old.y) return 0;
  } else {
    if (x1 == x0 && y1 == y0) return 0;
    moved = POINT{old.x + (x1 - x0), old.y + (y1 - y0)};
  }
  DrawNodes(dc);
  DrawOutline(dc, 0);
  tagMATRIX3 inverse;
  if (InvertMatrix3(m_matrix, inverse)) {
    POINT local = moved;
    TransformPointByMatrix(local, inverse);
    double angle = 0.0, ratio = 0.0;
    ComputeVertexParams(local, s, angle, ratio);
    if (IsInnerIndex(s)) {
      m_dInnerAngle = angle;
      m_dInnerRatio = ratio;
    } else {
      m_dOuterAngle = angle;
      m_dOuterRatio = ratio;
    }
  } else {
    ApplyVertexDragWithoutInverse(old, moved, s);
  }
  Regenerate(nullptr);
  RecalcUnlessDragging();
  DrawNodes(dc);
  DrawOutline(dc, 0);
  return 1;
}

void CPolygon::ComputeVertexParams(POINT p, int s, double& angle, double& ratio) {
  const bool inner = IsInnerIndex(s);
  angle = inner ? m_dInnerAngle : m_dOuterAngle;
  ratio = inner ? m_dInnerRatio : m_dOuterRatio;
  CWorkBuffer* buffer = UsableWorkBuffer(m_pWorkOwner);
  if (!buffer) return;
  const int n = GenerationSides();
  // A polygon without inner points has an outer vertex at every index.
  const int base = inner ? (s - 1) / 2 : m_nInnerPoints ? s / 2 : s;
  if (base < 0 || base + (inner ? 1 : 0) > n) return;
  POINT v{0, 0};
  tagENGINE_EXIT exit;
  CWorkMemPool pool;
  const int code = RunToExit(exit, [&] {
    pool.Attach(buffer->m_pBase, static_cast<int>(buffer->m_nSize), &exit);
    const POINT* b = GenerateBaseVertices(pool, n);
    if (inner)
      InterpolatePoint(v, b[base].x, b[base].y, b[base + 1].x, b[base + 1].y, 0.5);
    else
      v = b[base];
  });
  if (code != 0) return;
  angle = AngleAbout(v, m_ptCentre) - AngleAbout(p, m_ptCentre);
  const double r0 = inner ? Distance(v, m_ptCentre) : static_cast<double>(m_nRadius);
  ratio = r0 < 1.0 ? 0.0 : Distance(p, m_ptCentre) / r0;
}

void CPolygon::ApplyVertexDragWithoutInverse(POINT from, POINT to, int s) {
  const POINT c = m_ptPlacedCentre;
  const bool zero = (from.x == c.x && from.y == c.y) || (to.x == c.x && to.y == c.y);
  const double dA = zero ? 0.0 : VectorAngle(to.x - c.x, to.y - c.y) - VectorAngle(from.x - c.x, from.y - c.y);
  const double d1 = Distance(to, c);
  const double d0 = Distance(from, c);
  double u = 0.0;
  if (d0 >= 0.00001)
    u = d1 / d0;
  else if (m_nRadius >= 1)
    u = -d1 / m_nRadius;
  const auto newRatio = [&](double ratio) {
    if (ratio < 0.00001) return m_nRadius < 1 ? 0.0 : d1 / m_nRadius;
    return u > 0 ? ratio * u : -u;
  };
  if (!m_nInnerPoints) {
    m_dOuterAngle += dA;
    m_dOuterRatio = newRatio(m_dOuterRatio);
  } else if (s & 1) {
    m_dInnerAngle += dA;
    m_dInnerRatio = newRatio(m_dInnerRatio);
  } else {
    m_dOuterAngle += dA;
    if (u > 0) m_dOuterRatio *= u;
  }
}

}  // namespace plintor
