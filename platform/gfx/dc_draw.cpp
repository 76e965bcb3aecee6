// CDC: lines, curves, shapes, rectangles, pixels and regions.
#include <algorithm>
#include <cmath>

#include "platform/gfx/dc.h"
#include "platform/gfx/rop.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

std::vector<POINT> Corners(int l, int t, int r, int b) { return {POINT{l, t}, POINT{r, b}}; }

POINT RoundPoint(plat::DoublePoint p) { return POINT{LONG(std::lround(p.x)), LONG(std::lround(p.y))}; }

// The ROP2 a source-less ROP3 amounts to; 0 when the ROP3 reads a source.
int Rop3ToRop2(DWORD rop) {
  const std::uint8_t t3 = plat::raster::Rop3Table(rop);
  if (plat::raster::Rop3UsesSource(t3)) return 0;
  int t2 = 0;
  for (int p = 0; p < 2; ++p)
    for (int d = 0; d < 2; ++d)
      if ((t3 >> (4 * p + d)) & 1) t2 |= 1 << (2 * p + d);
  return t2 + 1;
}

// The focus frame's brush: every other pixel white, to be XORed.
const plat::BrushHandle& CheckerBrush() {
  static const plat::BrushHandle* brush = [] {
    auto* b = new plat::BrushHandle;
    plat::Surface s(8, 8, 0);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x)
        if ((x + y) % 2 == 0) s.Row(y)[x] = 0xFFFFFF;
    b->style = BS_PATTERN;
    b->pattern = std::make_shared<const plat::Surface>(std::move(s));
    return b;
  }();
  return *brush;
}

const plat::BrushHandle& SolidBrush(COLORREF color, plat::BrushHandle& storage) {
  storage.style = BS_SOLID;
  storage.color = color & 0x00FFFFFF;
  return storage;
}

// The parametric angle where the radial from the ellipse's centre through p meets the ellipse (y up).
double RadialAngle(const RECT& box, POINT p) {
  const double cx = (box.left + box.right - 1) / 2.0, cy = (box.top + box.bottom - 1) / 2.0;
  const double rx = std::max(0.5, (box.right - box.left - 1) / 2.0), ry = std::max(0.5, (box.bottom - box.top - 1) / 2.0);
  return std::atan2(-(p.y - cy) / ry, (p.x - cx) / rx);
}

double ArcSweep(double a0, double a1, bool clockwise) {
  double sweep = a1 - a0;
  if (!clockwise) {
    while (sweep <= 1e-12) sweep += 2 * kPi;
    while (sweep > 2 * kPi + 1e-12) sweep -= 2 * kPi;
  } else {
    while (sweep >= -1e-12) sweep -= 2 * kPi;
    while (sweep < -2 * kPi - 1e-12) sweep += 2 * kPi;
  }
  return sweep;
}

}  // namespace

// ---- Helpers ----

void CDC::StrokePolyline(const POINT* devPts, int n, bool closed) {
  if (!m_backend || m_state.PenIsNull() || n < 2) return;
  m_figures.points.assign(devPts, devPts + n);
  m_figures.counts.assign(1, n);
  m_figures.closed.assign(1, closed);
  m_backend->Stroke(m_state, m_figures);
}

void CDC::FillDeviceRects(const std::vector<RECT>& rects, const plat::BrushHandle& brush, int rop2) {
  if (m_backend && !rects.empty()) m_backend->FillRects(m_state, rects, brush, rop2);
}

void CDC::PatBltWith(int x, int y, int width, int height, const plat::BrushHandle& brush, int rop2) {
  const RECT r = ToDeviceRect(x, y, x + width, y + height);
  if (r.right > r.left && r.bottom > r.top) FillDeviceRects({r}, brush, rop2);
}

plat::ShapeCall CDC::MakeShape(plat::ShapeCall::Kind kind, int l, int t, int r, int b) const {
  plat::ShapeCall s;
  s.kind = kind;
  s.box = ToDeviceRect(l, t, r, b);
  const bool mirrored = (m_state.map.ScaleX() < 0) != (m_state.map.ScaleY() < 0);
  s.clockwise = (m_state.arcDirection == AD_CLOCKWISE) != mirrored;
  return s;
}

// ---- Lines and curves ----

CPoint CDC::MoveTo(int x, int y) {
  const POINT p{x, y};
  if (Wants()) Note("MoveTo", &p, 1);
  if (PathOpen()) m_state.path.MoveTo(ToDevice(p));
  return std::exchange(m_state.currentPos, p);
}

BOOL CDC::LineTo(int x, int y) {
  const POINT p{x, y};
  if (!m_backend) {
    m_state.currentPos = p;
    return FALSE;
  }
  if (Wants()) Note("LineTo", &p, 1);
  const POINT to = ToDevice(p);
  if (PathOpen()) {
    m_state.path.LineTo(to);
  } else {
    const POINT pts[2] = {ToDevice(m_state.currentPos), to};
    StrokePolyline(pts, 2, false);
  }
  m_state.currentPos = p;
  return TRUE;
}

BOOL CDC::Polyline(const POINT* points, int count) {
  if (!m_backend || !points || count < 2) return FALSE;
  if (Wants()) Note("Polyline", points, count);
  std::vector<POINT> dev(points, points + count);
  LPtoDP(dev.data(), count);
  if (PathOpen())
    m_state.path.AddFigure(dev.data(), count, false);
  else
    StrokePolyline(dev.data(), count, false);
  return TRUE;
}

BOOL CDC::PolylineTo(const POINT* points, int count) {
  if (!m_backend || !points || count < 1) return FALSE;
  if (Wants()) Note("PolylineTo", points, count);
  std::vector<POINT> dev;
  dev.reserve(std::size_t(count) + 1);
  dev.push_back(ToDevice(m_state.currentPos));
  for (int i = 0; i < count; ++i) dev.push_back(ToDevice(points[i]));
  if (PathOpen()) {
    for (std::size_t i = 1; i < dev.size(); ++i) m_state.path.LineTo(dev[i]);
  } else {
    StrokePolyline(dev.data(), int(dev.size()), false);
  }
  m_state.currentPos = points[count - 1];
  return TRUE;
}

BOOL CDC::PolyPolyline(const POINT* points, const DWORD* counts, int polylines) {
  if (!m_backend || !points || !counts || polylines <= 0) return FALSE;
  std::size_t total = 0;
  for (int i = 0; i < polylines; ++i) {
    if (counts[i] < 2) return FALSE;
    total += counts[i];
  }
  if (Wants()) {
    std::vector<int> c(counts, counts + polylines);
    Note("PolyPolyline", points, int(total), {}, c.data(), polylines);
  }
  std::vector<POINT> dev(points, points + total);
  LPtoDP(dev.data(), int(total));
  if (PathOpen()) {
    std::size_t at = 0;
    for (int i = 0; i < polylines; ++i) {
      m_state.path.AddFigure(dev.data() + at, int(counts[i]), false);
      at += counts[i];
    }
    return TRUE;
  }
  if (m_state.PenIsNull()) return TRUE;
  m_figures.points = std::move(dev);
  m_figures.counts.assign(counts, counts + polylines);
  m_figures.closed.assign(std::size_t(polylines), false);
  m_backend->Stroke(m_state, m_figures);
  return TRUE;
}

BOOL CDC::PolyBezier(const POINT* points, int count) {
  if (!m_backend || !points || count < 1 || (count - 1) % 3 != 0) return FALSE;
  if (Wants()) Note("PolyBezier", points, count);
  std::vector<POINT> dev(points, points + count);
  LPtoDP(dev.data(), count);
  if (PathOpen()) {
    m_state.path.AddBezierFigure(dev.data(), count, false);
    return TRUE;
  }
  std::vector<POINT> flat{dev[0]};
  for (int i = 1; i + 2 < count; i += 3) plat::FlattenBezier(flat.back(), dev[i], dev[i + 1], dev[i + 2], flat);
  StrokePolyline(flat.data(), int(flat.size()), false);
  return TRUE;
}

BOOL CDC::PolyBezierTo(const POINT* points, int count) {
  if (!m_backend || !points || count < 3 || count % 3 != 0) return FALSE;
  if (Wants()) Note("PolyBezierTo", points, count);
  std::vector<POINT> dev(points, points + count);
  LPtoDP(dev.data(), count);
  if (PathOpen()) {
    for (int i = 0; i + 2 < count; i += 3) m_state.path.BezierTo(dev[i], dev[i + 1], dev[i + 2]);
  } else {
    std::vector<POINT> flat{ToDevice(m_state.currentPos)};
    POINT from = flat[0];
    for (int i = 0; i + 2 < count; i += 3) {
      plat::FlattenBezier(from, dev[i], dev[i + 1], dev[i + 2], flat);
      from = dev[i + 2];
    }
    StrokePolyline(flat.data(), int(flat.size()), false);
  }
  m_state.currentPos = points[count - 1];
  return TRUE;
}

BOOL CDC::PolyDraw(const POINT* points, const BYTE* types, int count) {
  if (!m_backend || !points || !types || count < 0) return FALSE;
  // Validate first: Beziers come in threes.
  for (int i = 0; i < count; ++i) {
    const BYTE t = types[i] & ~PT_CLOSEFIGURE;
    if (t == PT_BEZIERTO) {
      if (i + 2 >= count || (types[i + 1] & ~PT_CLOSEFIGURE) != PT_BEZIERTO ||
          (types[i + 2] & ~PT_CLOSEFIGURE) != PT_BEZIERTO)
        return FALSE;
      i += 2;
    } else if (t != PT_MOVETO && t != PT_LINETO) {
      return FALSE;
    }
  }
  if (Wants()) {
    const std::vector<int> kinds(types, types + count);
    Note("PolyDraw", points, count, {}, kinds.data(), count);
  }
  plat::GdiPath local;
  plat::GdiPath& path = PathOpen() ? m_state.path : local;
  path.MoveTo(ToDevice(m_state.currentPos));
  for (int i = 0; i < count; ++i) {
    const BYTE t = types[i] & ~PT_CLOSEFIGURE;
    if (t == PT_MOVETO) {
      path.MoveTo(ToDevice(points[i]));
    } else if (t == PT_LINETO) {
      path.LineTo(ToDevice(points[i]));
    } else {
      path.BezierTo(ToDevice(points[i]), ToDevice(points[i + 1]), ToDevice(points[i + 2]));
      i += 2;
    }
    if (types[i] & PT_CLOSEFIGURE) path.CloseFigure();
  }
  if (count > 0) m_state.currentPos = points[count - 1];
  if (!PathOpen()) StrokePathFigures(local);
  return TRUE;
}

BOOL CDC::ArcShape(plat::ShapeCall::Kind kind, std::string_view op, int x1, int y1, int x2, int y2, int x3, int y3,
                   int x4, int y4) {
  if (!m_backend) return FALSE;
  if (Wants()) {
    const POINT pts[4] = {{x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}};
    Note(op, pts, 4);
  }
  plat::ShapeCall s = MakeShape(kind, x1, y1, x2, y2);
  s.start = ToDevice(POINT{x3, y3});
  s.end = ToDevice(POINT{x4, y4});
  if (PathOpen()) {
    AddArcToPath(s, false);
    return TRUE;
  }
  m_backend->Shape(m_state, s);
  return TRUE;
}

void CDC::AddArcToPath(const plat::ShapeCall& s, bool lineToStart) {
  const RECT& b = s.box;
  const double l = b.left, t = b.top, r = b.right - 1, btm = b.bottom - 1;
  const double a0 = RadialAngle(b, s.start), a1 = RadialAngle(b, s.end);
  const double sweep = ArcSweep(a0, a1, s.clockwise);
  const std::vector<plat::DoublePoint> bz = plat::EllipseArcBeziers(l, t, r, btm, a0, sweep);
  plat::GdiPath& path = m_state.path;
  const POINT start = RoundPoint(bz[0]);
  if (s.kind == plat::ShapeCall::kPie) {
    path.MoveTo(POINT{LONG(std::lround((l + r) / 2)), LONG(std::lround((t + btm) / 2))});
    path.LineTo(start);
  } else if (lineToStart) {
    path.LineTo(start);
  } else {
    path.MoveTo(start);
  }
  for (std::size_t i = 1; i + 2 < bz.size(); i += 3)
    path.BezierTo(RoundPoint(bz[i]), RoundPoint(bz[i + 1]), RoundPoint(bz[i + 2]));
  if (s.kind == plat::ShapeCall::kChord || s.kind == plat::ShapeCall::kPie) path.CloseFigure();
}

BOOL CDC::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  return ArcShape(plat::ShapeCall::kArc, "Arc", x1, y1, x2, y2, x3, y3, x4, y4);
}

BOOL CDC::Arc(LPCRECT r, POINT a, POINT b) {
  return r && Arc(r->left, r->top, r->right, r->bottom, a.x, a.y, b.x, b.y);
}

BOOL CDC::ArcTo(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  if (!m_backend) return FALSE;
  if (Wants()) {
    const POINT pts[4] = {{x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}};
    Note("ArcTo", pts, 4);
  }
  plat::ShapeCall s = MakeShape(plat::ShapeCall::kArc, x1, y1, x2, y2);
  s.start = ToDevice(POINT{x3, y3});
  s.end = ToDevice(POINT{x4, y4});
  // Draw through a temporary path: a line from the current position, then the arc.
  plat::GdiPath saved = std::move(m_state.path);
  m_state.path = plat::GdiPath{};
  m_state.path.MoveTo(ToDevice(m_state.currentPos));
  AddArcToPath(s, true);
  plat::GdiPath arc = std::move(m_state.path);
  m_state.path = std::move(saved);
  const POINT endDev = arc.CurrentPoint();
  if (PathOpen()) {
    const auto& pts = arc.Points();
    const auto& types = arc.Types();
    for (std::size_t i = 1; i < pts.size(); ++i) {
      if (types[i] == PT_BEZIERTO) {
        m_state.path.BezierTo(pts[i], pts[i + 1], pts[i + 2]);
        i += 2;
      } else {
        m_state.path.LineTo(pts[i]);
      }
    }
  } else {
    StrokePathFigures(arc);
  }
  m_state.currentPos = m_state.map.ToLogical(endDev);
  return TRUE;
}

BOOL CDC::ArcTo(LPCRECT r, POINT a, POINT b) {
  return r && ArcTo(r->left, r->top, r->right, r->bottom, a.x, a.y, b.x, b.y);
}

BOOL CDC::AngleArc(int x, int y, int radius, float startAngle, float sweepAngle) {
  if (!m_backend || radius < 0) return FALSE;
  if (Wants()) {
    const POINT c{x, y};
    Note("AngleArc", &c, 1, {radius, std::int64_t(std::lround(startAngle * 1000)), std::int64_t(std::lround(sweepAngle * 1000))});
  }
  const plat::DoublePoint c = m_state.map.ToDeviceExact(x, y);
  const double rx = m_state.map.DeviceLengthX(radius), ry = m_state.map.DeviceLengthY(radius);
  // The arc runs through (x + r cos a, y - r sin a) in logical space; flipped axes change its angles on the device.
  double a0 = startAngle * kPi / 180, sweep = sweepAngle * kPi / 180;
  const bool flipX = m_state.map.ScaleX() < 0, flipY = m_state.map.ScaleY() < 0;
  if (flipX) a0 = kPi - a0;
  if (flipY) a0 = -a0;
  if (flipX != flipY) sweep = -sweep;
  const auto bz = plat::EllipseArcBeziers(c.x - rx, c.y - ry, c.x + rx, c.y + ry, a0, sweep);
  plat::GdiPath local;
  plat::GdiPath& path = PathOpen() ? m_state.path : local;
  if (!PathOpen()) path.MoveTo(ToDevice(m_state.currentPos));
  path.LineTo(RoundPoint(bz[0]));
  for (std::size_t i = 1; i + 2 < bz.size(); i += 3)
    path.BezierTo(RoundPoint(bz[i]), RoundPoint(bz[i + 1]), RoundPoint(bz[i + 2]));
  m_state.currentPos = m_state.map.ToLogical(RoundPoint(bz.back()));
  if (!PathOpen()) StrokePathFigures(local);
  return TRUE;
}

// ---- Filled shapes ----

BOOL CDC::Polygon(const POINT* points, int count) {
  if (!points || count < 2) return FALSE;
  return PolyPolygon(points, &count, 1);
}

BOOL CDC::PolyPolygon(const POINT* points, const int* counts, int polygons) {
  if (!m_backend || !points || !counts || polygons <= 0) return FALSE;
  int total = 0;
  for (int i = 0; i < polygons; ++i) {
    if (counts[i] < 2) return FALSE;
    total += counts[i];
  }
  if (Wants()) Note(polygons == 1 ? "Polygon" : "PolyPolygon", points, total, {m_state.polyFillMode}, counts, polygons);
  std::vector<POINT> dev(points, points + total);
  LPtoDP(dev.data(), total);
  if (PathOpen()) {
    int at = 0;
    for (int i = 0; i < polygons; ++i) {
      m_state.path.AddFigure(dev.data() + at, counts[i], true);
      at += counts[i];
    }
    return TRUE;
  }
  if (!m_state.BrushIsNull()) m_backend->FillPolygons(m_state, dev.data(), counts, polygons, m_state.polyFillMode);
  if (!m_state.PenIsNull()) {
    m_figures.points = std::move(dev);
    m_figures.counts.assign(counts, counts + polygons);
    m_figures.closed.assign(std::size_t(polygons), true);
    m_backend->Stroke(m_state, m_figures);
  }
  return TRUE;
}

BOOL CDC::Rectangle(int left, int top, int right, int bottom) {
  if (!m_backend) return FALSE;
  if (Wants()) Note("Rectangle", Corners(left, top, right, bottom).data(), 2);
  const plat::ShapeCall s = MakeShape(plat::ShapeCall::kRectangle, left, top, right, bottom);
  if (PathOpen()) {
    const RECT& b = s.box;
    POINT pts[4] = {{b.right - 1, b.top}, {b.left, b.top}, {b.left, b.bottom - 1}, {b.right - 1, b.bottom - 1}};
    if (s.clockwise) std::reverse(pts + 1, pts + 4);
    m_state.path.AddFigure(pts, 4, true);
    return TRUE;
  }
  m_backend->Shape(m_state, s);
  return TRUE;
}

BOOL CDC::RoundRect(int left, int top, int right, int bottom, int width, int height) {
  if (!m_backend) return FALSE;
  if (Wants()) Note("RoundRect", Corners(left, top, right, bottom).data(), 2, {width, height});
  plat::ShapeCall s = MakeShape(plat::ShapeCall::kRoundRect, left, top, right, bottom);
  s.corner = SIZE{LONG(std::lround(m_state.map.DeviceLengthX(width))),
                  LONG(std::lround(m_state.map.DeviceLengthY(height)))};
  if (PathOpen()) {
    const double l = s.box.left, t = s.box.top, r = s.box.right - 1, b = s.box.bottom - 1;
    const double rx = std::min(s.corner.cx / 2.0, (r - l) / 2), ry = std::min(s.corner.cy / 2.0, (b - t) / 2);
    plat::GdiPath& path = m_state.path;
    path.MoveTo(POINT{LONG(std::lround(l + rx)), LONG(std::lround(t))});
    auto corner = [&](double cl, double ct, double a0) {
      const auto bz = plat::EllipseArcBeziers(cl, ct, cl + 2 * rx, ct + 2 * ry, a0, -kPi / 2);
      path.LineTo(RoundPoint(bz[0]));
      for (std::size_t i = 1; i + 2 < bz.size(); i += 3)
        path.BezierTo(RoundPoint(bz[i]), RoundPoint(bz[i + 1]), RoundPoint(bz[i + 2]));
    };
    corner(r - 2 * rx, t, kPi / 2);
    corner(r - 2 * rx, b - 2 * ry, 0);
    corner(l, b - 2 * ry, -kPi / 2);
    corner(l, t, kPi);
    path.CloseFigure();
    return TRUE;
  }
  m_backend->Shape(m_state, s);
  return TRUE;
}

BOOL CDC::Ellipse(int left, int top, int right, int bottom) {
  if (!m_backend) return FALSE;
  if (Wants()) Note("Ellipse", Corners(left, top, right, bottom).data(), 2);
  const plat::ShapeCall s = MakeShape(plat::ShapeCall::kEllipse, left, top, right, bottom);
  if (PathOpen()) {
    const RECT& b = s.box;
    const auto bz = plat::EllipseArcBeziers(b.left, b.top, b.right - 1, b.bottom - 1, 0, s.clockwise ? -2 * kPi : 2 * kPi);
    std::vector<POINT> pts;
    for (const auto& p : bz) pts.push_back(RoundPoint(p));
    m_state.path.AddBezierFigure(pts.data(), int(pts.size()), true);
    return TRUE;
  }
  m_backend->Shape(m_state, s);
  return TRUE;
}

BOOL CDC::Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  return ArcShape(plat::ShapeCall::kChord, "Chord", x1, y1, x2, y2, x3, y3, x4, y4);
}

BOOL CDC::Chord(LPCRECT r, POINT a, POINT b) {
  return r && Chord(r->left, r->top, r->right, r->bottom, a.x, a.y, b.x, b.y);
}

BOOL CDC::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  return ArcShape(plat::ShapeCall::kPie, "Pie", x1, y1, x2, y2, x3, y3, x4, y4);
}

BOOL CDC::Pie(LPCRECT r, POINT a, POINT b) { return r && Pie(r->left, r->top, r->right, r->bottom, a.x, a.y, b.x, b.y); }

// ---- Rectangles and pixels ----

void CDC::FillRect(LPCRECT rect, CBrush* brush) {
  if (!m_backend || !rect || !brush || !brush->Data()) return;
  if (Wants()) Note("FillRect", Corners(rect->left, rect->top, rect->right, rect->bottom).data(), 2, {brush->Data()->color});
  PatBltWith(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, *brush->Data(), R2_COPYPEN);
}

void CDC::FillSolidRect(LPCRECT rect, COLORREF color) {
  if (rect) FillSolidRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, color);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color) {
  SetBkColor(color);
  if (!m_backend) return;
  if (Wants()) Note("FillSolidRect", Corners(x, y, x + cx, y + cy).data(), 2, {color});
  plat::BrushHandle solid;
  PatBltWith(x, y, cx, cy, SolidBrush(color, solid), R2_COPYPEN);
}

void CDC::FrameRect(LPCRECT rect, CBrush* brush) {
  if (!m_backend || !rect || !brush || !brush->Data()) return;
  if (Wants()) Note("FrameRect", Corners(rect->left, rect->top, rect->right, rect->bottom).data(), 2, {brush->Data()->color});
  const int l = rect->left, t = rect->top, r = rect->right, b = rect->bottom;
  if (r <= l || b <= t) return;
  const plat::BrushHandle& br = *brush->Data();
  PatBltWith(l, t, r - l, 1, br, R2_COPYPEN);
  PatBltWith(l, b - 1, r - l, 1, br, R2_COPYPEN);
  PatBltWith(l, t + 1, 1, b - t - 2, br, R2_COPYPEN);
  PatBltWith(r - 1, t + 1, 1, b - t - 2, br, R2_COPYPEN);
}

void CDC::InvertRect(LPCRECT rect) {
  if (!m_backend || !rect) return;
  if (Wants()) Note("InvertRect", Corners(rect->left, rect->top, rect->right, rect->bottom).data(), 2);
  PatBltWith(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, m_state.Brush(), R2_NOT);
}

void CDC::Draw3dRect(LPCRECT rect, COLORREF topLeft, COLORREF bottomRight) {
  if (rect)
    Draw3dRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, topLeft, bottomRight);
}

void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight) {
  FillSolidRect(x, y, cx - 1, 1, topLeft);
  FillSolidRect(x, y, 1, cy - 1, topLeft);
  FillSolidRect(x + cx, y, -1, cy, bottomRight);
  FillSolidRect(x, y + cy, cx, -1, bottomRight);
}

void CDC::DrawFocusRect(LPCRECT rect) {
  if (!m_backend || !rect) return;
  if (Wants()) Note("DrawFocusRect", Corners(rect->left, rect->top, rect->right, rect->bottom).data(), 2);
  const RECT d = ToDeviceRect(rect->left, rect->top, rect->right, rect->bottom);
  if (d.right <= d.left || d.bottom <= d.top) return;
  std::vector<RECT> edges{{d.left, d.top, d.right, d.top + 1}};
  if (d.bottom - d.top > 1) edges.push_back({d.left, d.bottom - 1, d.right, d.bottom});
  if (d.bottom - d.top > 2) {
    edges.push_back({d.left, d.top + 1, d.left + 1, d.bottom - 1});
    if (d.right - d.left > 1) edges.push_back({d.right - 1, d.top + 1, d.right, d.bottom - 1});
  }
  plat::DcState s = m_state;
  s.brushOrg = POINT{0, 0};
  m_backend->FillRects(s, edges, CheckerBrush(), R2_XORPEN);
}

BOOL CDC::PatBlt(int x, int y, int width, int height, DWORD rop) {
  if (!m_backend) return FALSE;
  const int rop2 = Rop3ToRop2(rop);
  if (rop2 == 0) return FALSE;
  if (Wants()) Note("PatBlt", Corners(x, y, x + width, y + height).data(), 2, {rop});
  if (m_state.BrushIsNull() && plat::raster::Rop3UsesPattern(plat::raster::Rop3Table(rop))) return TRUE;
  PatBltWith(x, y, width, height, m_state.Brush(), rop2);
  return TRUE;
}

COLORREF CDC::SetPixel(int x, int y, COLORREF color) {
  if (!m_backend) return CLR_INVALID;
  const POINT p{x, y};
  if (Wants()) Note("SetPixel", &p, 1, {color});
  return m_backend->SetPixel(m_state, ToDevice(p), color & 0x00FFFFFF);
}

COLORREF CDC::GetPixel(int x, int y) const {
  if (!m_backend) return CLR_INVALID;
  const POINT d = ToDevice(POINT{x, y});
  if (m_state.hasClip && !m_state.clip.PtInRegion(d)) return CLR_INVALID;
  return m_backend->GetPixel(m_state, d);
}

// ---- Regions ----

BOOL CDC::FillRgn(CRgn* region, CBrush* brush) {
  if (!m_backend || !region || !region->GetSafeHandle() || !brush || !brush->Data()) return FALSE;
  RECT box;
  region->GetRgnBox(&box);
  if (Wants()) Note("FillRgn", Corners(box.left, box.top, box.right, box.bottom).data(), 2, {brush->Data()->color});
  FillDeviceRects(RegionToDevice(*region), *brush->Data(), m_state.rop2);
  return TRUE;
}

BOOL CDC::PaintRgn(CRgn* region) {
  if (!m_backend || !region || !region->GetSafeHandle()) return FALSE;
  RECT box;
  region->GetRgnBox(&box);
  if (Wants()) Note("PaintRgn", Corners(box.left, box.top, box.right, box.bottom).data(), 2);
  if (!m_state.BrushIsNull()) FillDeviceRects(RegionToDevice(*region), m_state.Brush(), m_state.rop2);
  return TRUE;
}

BOOL CDC::InvertRgn(CRgn* region) {
  if (!m_backend || !region || !region->GetSafeHandle()) return FALSE;
  RECT box;
  region->GetRgnBox(&box);
  if (Wants()) Note("InvertRgn", Corners(box.left, box.top, box.right, box.bottom).data(), 2);
  FillDeviceRects(RegionToDevice(*region), m_state.Brush(), R2_NOT);
  return TRUE;
}

BOOL CDC::FrameRgn(CRgn* region, CBrush* brush, int width, int height) {
  if (!m_backend || !region || !region->GetSafeHandle() || !brush || !brush->Data() || width < 0 || height < 0)
    return FALSE;
  RECT box;
  region->GetRgnBox(&box);
  if (Wants())
    Note("FrameRgn", Corners(box.left, box.top, box.right, box.bottom).data(), 2, {brush->Data()->color, width, height});
  // The inside is what stays in the region when it is shifted by the frame size every way.
  CRgn inner = *region, shifted;
  for (const POINT d : {POINT{width, 0}, POINT{-width, 0}, POINT{0, height}, POINT{0, -height}}) {
    shifted = *region;
    shifted.OffsetRgn(d.x, d.y);
    inner.CombineRgn(&inner, &shifted, RGN_AND);
  }
  CRgn frame = *region;
  frame.CombineRgn(&frame, &inner, RGN_DIFF);
  FillDeviceRects(RegionToDevice(frame), *brush->Data(), m_state.rop2);
  return TRUE;
}
