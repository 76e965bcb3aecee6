// Generating the polygon: base vertices on the circle (in star order for a star), the two rings turned and scaled
// about the local centre, written into the point list and placed by the matrix; and placing by a mouse drag.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdlib>

#include "plintor/base/angles.h"
#include "plintor/base/distances.h"
#include "plintor/base/drag_constraints.h"
#include "plintor/base/matrix.h"
#include "plintor/base/objhead.h"
#include "plintor/base/units.h"
#include "plintor/base/work_buffer.h"
#include "plintor/base/workpool.h"
#include "plintor/objects/curves/polygon.h"

namespace plintor {

int CPolygon::GenerationSides() const { return std::clamp(m_nSides, POLYGON_MIN_SIDES, POLYGON_MAX_SIDES); }

// ---- stars ----

int CPolygon::FindStarOrder(int k, int count, int* order, BYTE* visited) {
  if (count <= 4) return -1;
  std::memset(visited, 0, static_cast<size_t>(count));
  int i = 0;
  int a = 0;
  while (k > 0 && i < count) {
    if (visited[a]) {
      std::memset(visited, 0, static_cast<size_t>(count));
      i = 0;
      a = 0;
      --k;
      continue;
    }
    order[i++] = a;
    visited[a] = 1;
    // Modulo, not one subtraction: a step of a count or more must stay inside the table too.
    a = static_cast<int>((static_cast<long long>(a) + k + 1) % count);
  }
  return i == count ? k : -1;
}

int CPolygon::MaxStarStep(int n) {
  n = std::clamp(n, POLYGON_MIN_SIDES, POLYGON_MAX_SIDES);
  int order[POLYGON_MAX_SIDES];
  BYTE visited[POLYGON_MAX_SIDES];
  return FindStarOrder(n / 2, n, order, visited);
}

// ---- generation ----

POINT* CPolygon::GenerateBaseVertices(CWorkMemPool& pool, int n) {
  auto* base = pool.AllocLowOf<POINT>(n + 1);
  const double step = g_TwoPi / n;
  const auto vertex = [&](int j) {
    const double a = g_Pi / 2 - j * step;
    return POINT{RoundToInt(m_ptCentre.x + std::cos(a) * m_nRadius),
                 RoundToInt(m_ptCentre.y - std::sin(a) * m_nRadius)};
  };
  int k = 0;
  int* order = nullptr;
  if (IsStar() && m_nSharpness >= 1) {
    order = pool.AllocLowOf<int>(n);
    BYTE* visited = pool.AllocLow(n, 1);
    // An unusable step is lowered in place; -1 turns the star back into plain vertices.
    k = m_nSharpness = FindStarOrder(m_nSharpness, n, order, visited);
  }
  for (int i = 0; i < n; ++i) base[i] = vertex(k >= 1 ? order[i] : i);
  base[n] = base[0];
  return base;
}

namespace {

// Turns (when angle is not 0) and scales from the centre (when ratio is not 1) the first n points of the ring.
void TurnAndScaleRing(POINT* ring, int n, POINT centre, double angle, double ratio) {
  if (angle == 0.0 && ratio == 1.0) return;
  for (int i = 0; i < n; ++i) {
    POINT& p = ring[i];
    if (angle != 0.0) {
      double x = p.x, y = p.y;
      RotateDPointAbout(x, y, centre.x, centre.y, angle);
      p = POINT{RoundToInt(x), RoundToInt(y)};
    }
    if (ratio != 1.0) InterpolatePoint(p, centre.x, centre.y, p.x, p.y, ratio);
  }
  ring[n] = ring[0];
}

}  // namespace

int CPolygon::Generate() {
  CWorkBuffer* buffer = UsableWorkBuffer(m_pWorkOwner);
  if (!buffer) return 0;
  const int n = GenerationSides();
  const bool withInner = m_nInnerPoints != 0;
  POINT* outer = nullptr;
  POINT* inner = nullptr;
  tagENGINE_EXIT exit;
  CWorkMemPool pool;
  const int code = RunToExit(exit, [&] {
    pool.Attach(buffer->m_pBase, static_cast<int>(buffer->m_nSize), &exit);
    outer = GenerateBaseVertices(pool, n);
    if (withInner) {
      inner = pool.AllocLowOf<POINT>(n + 1);
      for (int i = 0; i < n; ++i) InterpolatePoint(inner[i], outer[i].x, outer[i].y, outer[i + 1].x, outer[i + 1].y, 0.5);
      inner[n] = inner[0];
    }
  });
  if (code != 0) return 0;
  TurnAndScaleRing(outer, n, m_ptCentre, m_dOuterAngle, m_dOuterRatio);
  if (withInner) TurnAndScaleRing(inner, n, m_ptCentre, m_dInnerAngle, m_dInnerRatio);

  if (m_points.IsEmpty()) {
    for (int i = 0; i < n; ++i) {
      m_points.AddTail(CCurvePoint(outer[i], NODE_STRAIGHT, 0));
      if (withInner) m_points.AddTail(CCurvePoint(inner[i], NODE_STRAIGHT, 0));
    }
    m_points.AddTail(m_points.GetHead());
    return 1;
  }
  // The points keep their bytes; only their places change.
  POSITION pos = m_points.GetHeadPosition();
  for (int i = 0; i < n && pos; ++i) {
    m_points.GetNext(pos).SetXY(outer[i].x, outer[i].y);
    if (withInner && pos) m_points.GetNext(pos).SetXY(inner[i].x, inner[i].y);
  }
  CCurvePoint& last = m_points.GetTail();
  last = m_points.GetHead();
  last.bySelected = 0;
  return 1;
}

void CPolygon::Regenerate(const tagMATRIX3* change) {
  if (Generate()) {
    TransformPointsOnly(m_matrix);
  } else if (change) {
    TransformPointsOnly(*change);
  }
}

// ---- transforms ----

void CPolygon::Transform(const tagMATRIX3& m, int xRef, int yRef, BOOL bSetRef) {
  MultiplyMatrix(m_matrix, m);
  m_ptPlacedCentre = m_ptCentre;
  TransformPointByMatrix(m_ptPlacedCentre, m_matrix);
  Regenerate(&m);
  RecalcShape(0, nullptr, 0, UsableWorkBuffer(nullptr));
  SetObjectHeadCenter(&m_head, 0);
  if (bSetRef)
    m_head.m_ptCenter = POINT{xRef, yRef};
  else
    TransformPointByMatrix(m_head.m_ptCenter, m);
}

// ---- placing by a drag ----

double CPolygon::CircleInRect(int x1, int y1, int x2, int y2, POINT& centre, int& radius, BOOL* tall) {
  // In 64 bits: sums and differences of far-apart corners do not fit an int.
  const long long w = std::llabs(static_cast<long long>(x1) - x2);
  const long long h = std::llabs(static_cast<long long>(y1) - y2);
  const bool isTall = w < h;
  long long cx = 0, cy = 0, r = 0;
  if (x1 < x2) {
    if (isTall) {
      cy = (static_cast<long long>(y1) + y2) / 2;
      r = std::llabs(cy - y1);
      cx = x1 + r;
    } else {
      cx = (static_cast<long long>(x1) + x2) / 2;
      r = std::llabs(cx - x1);
      cy = y1 < y2 ? y1 + r : y1 - r;
    }
  } else if (isTall) {
    cy = (static_cast<long long>(y1) + y2) / 2;
    r = std::llabs(cy - y2);
    cx = x2 + r;
  } else {
    cx = (static_cast<long long>(x1) + x2) / 2;
    r = std::llabs(cx - x2);
    cy = y1 < y2 ? y2 - r : y2 + r;
  }
  centre = POINT{static_cast<LONG>(cx), static_cast<LONG>(cy)};
  radius = static_cast<int>(r);
  if (tall) *tall = isTall ? TRUE : FALSE;
  if (!isTall && w != 0) return static_cast<double>(h) / static_cast<double>(w);
  if (isTall && h != 0) return static_cast<double>(w) / static_cast<double>(h);
  return 1.0;
}

void CPolygon::SetFromDrag(int x1, int y1, int x2, int y2, BOOL bSquare) {
  POINT first{x1, y1};
  POINT second{x2, y2};
  if (bSquare) ConstrainToSquare(first, second);
  BOOL tall = FALSE;
  const double ratio = CircleInRect(first.x, first.y, second.x, second.y, m_ptCentre, m_nRadius, &tall);
  m_ptPlacedCentre = m_ptCentre;
  SetIdentityMatrix(m_matrix);
  if (ratio != 1.0) {
    // Squashed about the side the circle touches, so the polygon fills the rectangle.
    const bool forward = first.x < second.x;
    tagMATRIX3 step;
    if (tall) {
      const int e = forward ? first.x : second.x;
      SetTranslateMatrixInt(m_matrix, -e, 0);
      SetScaleMatrix(step, ratio, 1.0);
      MultiplyMatrix(m_matrix, step);
      SetTranslateMatrixInt(step, e, 0);
      MultiplyMatrix(m_matrix, step);
    } else {
      const int e = forward ? first.y : second.y;
      SetTranslateMatrixInt(m_matrix, 0, -e);
      SetScaleMatrix(step, 1.0, ratio);
      MultiplyMatrix(m_matrix, step);
      SetTranslateMatrixInt(step, 0, e);
      MultiplyMatrix(m_matrix, step);
    }
    TransformPointByMatrix(m_ptPlacedCentre, m_matrix);
  }
  if (!IsStar() && m_nSharpness > 0) m_dInnerRatio = 1.0 - m_nSharpness / 100.0;
  tagMATRIX3 identity;
  SetIdentityMatrix(identity);
  Transform(identity, m_ptPlacedCentre.x, m_ptPlacedCentre.y, TRUE);
}

void CPolygon::FinishDrag(int x1, int y1, int x2, int y2, BOOL bSquare) {
  SetFromDrag(x1, y1, x2, y2, bSquare);
  if (!IsStar() && m_nSharpness > 0) {
    m_dInnerRatio = 1.0 - m_nSharpness / 100.0;
    m_nSharpness = 0;
  }
  SetEditMode(0);
  RecalcShape(1, nullptr, 0, UsableWorkBuffer(nullptr));
}

}  // namespace plintor
