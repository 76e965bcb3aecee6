// Cubic Bezier subdivision. Pieces are found by their list positions: points equal by value (a control point on
// its end point, a loop through its start) must neither end a walk early nor be dropped from the result.
#include "plintor/geometry/outline/cube_bezier.h"

#include <cmath>

#include "plintor/base/units.h"

namespace plintor {

namespace {

// A sub-piece this many halvings deep is taken as it is, so that a tolerance no piece can meet still ends.
constexpr int kMaxHalvings = 20;

// The four points of the group that starts at pos, with the position of its last point.
bool ReadGroup(const CList<CubeBezier::dBPoint, CubeBezier::dBPoint&>& list, POSITION pos, CubeBezier::dBPoint* g,
               POSITION& last) {
  for (int k = 0; k < 4; ++k) {
    if (!pos) return false;
    last = pos;
    g[k] = list.GetNext(pos);
  }
  return true;
}

}  // namespace

CubeBezier::CubeBezier(int x0, int y0, int x1, int y1, int x2, int y2, int x3, int y3, double tolerance)
    : m_dTolerance(tolerance) {
  const int xy[8] = {x0, y0, x1, y1, x2, y2, x3, y3};
  for (int i = 0; i < 8; i += 2) {
    dBPoint p{};
    p.Set(xy[i], xy[i + 1], 0);
    m_points.AddTail(p);
  }
}

CubeBezier::CubeBezier(int x0, int y0, int x1, int y1, int x2, int y2, int x3, int y3, CPoint*& points, int& count)
    : CubeBezier(x0, y0, x1, y1, x2, y2, x3, y3, 1.0) {
  Flatten();
  count = GetPoints(points);
}

int CubeBezier::GetPoints(CPoint*& points) const {
  const int count = static_cast<int>(m_points.GetCount());
  points = count > 0 ? new CPoint[static_cast<std::size_t>(count)] : nullptr;
  int i = 0;
  for (POSITION pos = m_points.GetHeadPosition(); pos; ++i) {
    const dBPoint& p = m_points.GetNext(pos);
    points[i] = CPoint(RoundToInt(p.x), RoundToInt(p.y));
  }
  return count;
}

double CubeBezier::TriangleArea(const dBPoint& u, const dBPoint& v, const dBPoint& w) {
  return std::fabs((u.x - w.x) * (v.y - w.y) - (v.x - w.x) * (u.y - w.y)) / 2;
}

double CubeBezier::ControlDistance(const dBPoint& u, const dBPoint& v, const dBPoint& w) {
  if (u.x == v.x && u.y == v.y) return -1;
  return TriangleArea(u, v, w) / std::sqrt((u.x - v.x) * (u.x - v.x) + (u.y - v.y) * (u.y - v.y));
}

int CubeBezier::IsFlat(const dBPoint* g) const {
  return ControlDistance(g[0], g[3], g[1]) <= m_dTolerance && ControlDistance(g[0], g[3], g[2]) <= m_dTolerance;
}

void CubeBezier::SplitHalf(const dBPoint* g, POSITION at) {
  const auto mid = [](const dBPoint& a, const dBPoint& b) {
    dBPoint m{};
    m.Set((a.x + b.x) * 0.5, (a.y + b.y) * 0.5, 0);
    return m;
  };
  dBPoint m01 = mid(g[0], g[1]);
  dBPoint m12 = mid(g[1], g[2]);
  dBPoint m23 = mid(g[2], g[3]);
  dBPoint m012 = mid(m01, m12);
  dBPoint m123 = mid(m12, m23);
  dBPoint m0123 = mid(m012, m123);
  at = m_work.InsertAfter(at, m01);
  at = m_work.InsertAfter(at, m012);
  at = m_work.InsertAfter(at, m0123);
  at = m_work.InsertAfter(at, m123);
  m_work.InsertAfter(at, m23);
}

void CubeBezier::SubdivideGroup(const dBPoint* group, POSITION after) {
  m_work.RemoveAll();
  dBPoint p0 = group[0];
  dBPoint p3 = group[3];
  m_work.AddTail(p0);
  m_work.AddTail(p3);
  SplitHalf(group, m_work.GetHeadPosition());

  // Each pass halves every piece that is still not flat; the halves made in a pass wait for the next one.
  for (int pass = 1; pass < kMaxHalvings; ++pass) {
    bool split = false;
    POSITION pos = m_work.GetHeadPosition();
    dBPoint g[4];
    POSITION last = nullptr;
    while (ReadGroup(m_work, pos, g, last)) {
      if (!IsFlat(g)) {
        POSITION inner = pos;
        m_work.GetNext(inner);
        POSITION second = inner;
        m_work.GetNext(second);
        m_work.RemoveAt(inner);
        m_work.RemoveAt(second);
        SplitHalf(g, pos);
        split = true;
      }
      pos = last;
      POSITION next = last;
      m_work.GetNext(next);
      if (!next) break;
    }
    if (!split) break;
  }

  // Everything between the work list's ends goes in after the piece's start, in order.
  POSITION pos = m_work.GetHeadPosition();
  m_work.GetNext(pos);
  while (pos && pos != m_work.GetTailPosition()) after = m_points.InsertAfter(after, m_work.GetNext(pos));
  m_work.RemoveAll();
}

int CubeBezier::Flatten() {
  const INT_PTR count = m_points.GetCount();
  if (count < 4 || (count - 1) % 3 != 0) return 0;
  if (!(m_dTolerance > 0) || !std::isfinite(m_dTolerance)) return 0;
  POSITION pos = m_points.GetHeadPosition();
  dBPoint g[4];
  POSITION last = nullptr;
  while (ReadGroup(m_points, pos, g, last)) {
    if (!IsFlat(g)) {
      POSITION inner = pos;
      m_points.GetNext(inner);
      POSITION second = inner;
      m_points.GetNext(second);
      m_points.RemoveAt(inner);
      m_points.RemoveAt(second);
      SubdivideGroup(g, pos);
    }
    POSITION next = last;
    m_points.GetNext(next);
    if (!next) break;
    pos = last;
  }
  return (m_points.GetCount() - 1) % 3 == 0 ? 1 : 0;
}

}  // namespace plintor
