#include "platform/gfx/gdi_path.h"

#include <algorithm>
#include <cmath>

#include "platform/gfx/gdi_constants.h"

namespace plat {

namespace {

constexpr double kPi = 3.14159265358979323846;

POINT Round(DoublePoint p) { return POINT{LONG(std::lround(p.x)), LONG(std::lround(p.y))}; }

double DistanceToChord(DoublePoint p, DoublePoint a, DoublePoint b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double len = std::hypot(dx, dy);
  if (len < 1e-12) return std::hypot(p.x - a.x, p.y - a.y);
  return std::fabs((p.x - a.x) * dy - (p.y - a.y) * dx) / len;
}

void Subdivide(DoublePoint p0, DoublePoint p1, DoublePoint p2, DoublePoint p3, std::vector<DoublePoint>& out,
               double tol, int depth) {
  if (depth >= 16 || (DistanceToChord(p1, p0, p3) <= tol && DistanceToChord(p2, p0, p3) <= tol)) {
    out.push_back(p3);
    return;
  }
  auto mid = [](DoublePoint a, DoublePoint b) { return DoublePoint{(a.x + b.x) / 2, (a.y + b.y) / 2}; };
  const DoublePoint p01 = mid(p0, p1), p12 = mid(p1, p2), p23 = mid(p2, p3);
  const DoublePoint p012 = mid(p01, p12), p123 = mid(p12, p23);
  const DoublePoint m = mid(p012, p123);
  Subdivide(p0, p01, p012, m, out, tol, depth + 1);
  Subdivide(m, p123, p23, p3, out, tol, depth + 1);
}

}  // namespace

void FlattenBezier(DoublePoint p0, DoublePoint p1, DoublePoint p2, DoublePoint p3, std::vector<DoublePoint>& out,
                   double tolerance) {
  Subdivide(p0, p1, p2, p3, out, tolerance, 0);
}

void FlattenBezier(POINT p0, POINT p1, POINT p2, POINT p3, std::vector<POINT>& out) {
  std::vector<DoublePoint> pts;
  auto d = [](POINT p) { return DoublePoint{double(p.x), double(p.y)}; };
  FlattenBezier(d(p0), d(p1), d(p2), d(p3), pts);
  POINT last = p0;
  for (std::size_t i = 0; i < pts.size(); ++i) {
    const POINT q = i + 1 == pts.size() ? p3 : Round(pts[i]);
    if (q.x == last.x && q.y == last.y) continue;
    out.push_back(q);
    last = q;
  }
}

std::vector<DoublePoint> EllipseArcBeziers(double left, double top, double right, double bottom, double start,
                                           double sweep) {
  const double cx = (left + right) / 2, cy = (top + bottom) / 2;
  const double rx = (right - left) / 2, ry = (bottom - top) / 2;
  // Screen y grows downward: counter-clockwise on the screen is y = cy - ry*sin.
  auto at = [&](double a) { return DoublePoint{cx + rx * std::cos(a), cy - ry * std::sin(a)}; };
  auto deriv = [&](double a) { return DoublePoint{-rx * std::sin(a), -ry * std::cos(a)}; };
  std::vector<DoublePoint> out{at(start)};
  const int pieces = std::max(1, int(std::ceil(std::fabs(sweep) / (kPi / 2) - 1e-9)));
  const double step = sweep / pieces;
  const double k = 4.0 / 3.0 * std::tan(step / 4);
  for (int i = 0; i < pieces; ++i) {
    const double a0 = start + step * i, a1 = a0 + step;
    const DoublePoint p0 = at(a0), p3 = at(a1), d0 = deriv(a0), d1 = deriv(a1);
    out.push_back({p0.x + k * d0.x, p0.y + k * d0.y});
    out.push_back({p3.x - k * d1.x, p3.y - k * d1.y});
    out.push_back(p3);
  }
  return out;
}

// ---- GdiPath ----

void GdiPath::Clear() {
  m_points.clear();
  m_types.clear();
  m_newFigure = true;
}

void GdiPath::MoveTo(POINT p) {
  m_current = p;
  m_newFigure = true;
}

void GdiPath::StartFigureIfNeeded() {
  if (!m_newFigure) return;
  m_points.push_back(m_current);
  m_types.push_back(PT_MOVETO);
  m_newFigure = false;
}

void GdiPath::LineTo(POINT p) {
  StartFigureIfNeeded();
  m_points.push_back(p);
  m_types.push_back(PT_LINETO);
  m_current = p;
}

void GdiPath::BezierTo(POINT c1, POINT c2, POINT end) {
  StartFigureIfNeeded();
  for (POINT p : {c1, c2, end}) {
    m_points.push_back(p);
    m_types.push_back(PT_BEZIERTO);
  }
  m_current = end;
}

void GdiPath::CloseFigure() {
  if (!m_newFigure && !m_types.empty()) {
    m_types.back() |= PT_CLOSEFIGURE;
    m_newFigure = true;
  }
}

void GdiPath::AddFigure(const POINT* pts, int n, bool closed) {
  if (n <= 0) return;
  MoveTo(pts[0]);
  StartFigureIfNeeded();
  for (int i = 1; i < n; ++i) LineTo(pts[i]);
  if (closed) CloseFigure();
}

void GdiPath::AddBezierFigure(const POINT* pts, int n, bool closed) {
  if (n <= 0) return;
  MoveTo(pts[0]);
  StartFigureIfNeeded();
  for (int i = 1; i + 2 < n; i += 3) BezierTo(pts[i], pts[i + 1], pts[i + 2]);
  if (closed) CloseFigure();
}

void GdiPath::Flatten() {
  std::vector<POINT> pts;
  std::vector<BYTE> types;
  pts.reserve(m_points.size());
  types.reserve(m_types.size());
  std::vector<POINT> flat;
  for (std::size_t i = 0; i < m_points.size(); ++i) {
    const BYTE t = m_types[i] & ~PT_CLOSEFIGURE;
    if (t == PT_BEZIERTO && i + 2 < m_points.size() && !pts.empty()) {
      flat.clear();
      FlattenBezier(pts.back(), m_points[i], m_points[i + 1], m_points[i + 2], flat);
      const BYTE close = m_types[i + 2] & PT_CLOSEFIGURE;
      if (flat.empty()) flat.push_back(m_points[i + 2]);
      for (std::size_t k = 0; k < flat.size(); ++k) {
        pts.push_back(flat[k]);
        types.push_back(BYTE(PT_LINETO | (k + 1 == flat.size() ? close : 0)));
      }
      i += 2;
    } else {
      pts.push_back(m_points[i]);
      types.push_back(t == PT_BEZIERTO ? BYTE(PT_LINETO | (m_types[i] & PT_CLOSEFIGURE)) : m_types[i]);
    }
  }
  m_points = std::move(pts);
  m_types = std::move(types);
}

GdiPath::Figures GdiPath::ToFigures() const {
  GdiPath flat = *this;
  flat.Flatten();
  Figures f;
  for (std::size_t i = 0; i < flat.m_points.size(); ++i) {
    const BYTE t = flat.m_types[i];
    if ((t & ~PT_CLOSEFIGURE) == PT_MOVETO || f.counts.empty()) {
      f.counts.push_back(0);
      f.closed.push_back(false);
    }
    f.points.push_back(flat.m_points[i]);
    ++f.counts.back();
    if (t & PT_CLOSEFIGURE) f.closed.back() = true;
  }
  return f;
}

}  // namespace plat
