// The raster backend: devices, clip bands, brushes, strokes, polygon fills, shapes, rectangles and pixels.
#include "platform/gfx/raster_dc.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "platform/gfx/raster_backend.h"
#include "platform/gfx/raster_lines.h"
#include "platform/gfx/raster_polygon.h"
#include "platform/gfx/raster_shapes.h"
#include "platform/gfx/raster_stroke.h"

namespace plat {

using namespace raster;

namespace {

constexpr double kPi = 3.14159265358979323846;

// Hatch patterns, bit 7 being the leftmost pixel of a row.
constexpr std::array<std::array<std::uint8_t, 8>, 6> kHatches{{
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF},  // HS_HORIZONTAL
    {0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08},  // HS_VERTICAL
    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01},  // HS_FDIAGONAL
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},  // HS_BDIAGONAL
    {0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0xFF},  // HS_CROSS
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},  // HS_DIAGCROSS
}};

DashPattern PenDash(const PenHandle& pen) {
  if ((pen.style & PS_STYLE_MASK) == PS_USERSTYLE) {
    DashPattern d;
    for (DWORD r : pen.userStyle) d.runs.push_back(int(std::min<DWORD>(r, 1u << 16)));
    if (d.Period() <= 0) d.runs.clear();
    return d;
  }
  return DashPatternForStyle(pen.style);
}

// The outline's centre line as a rounded box in sample coordinates (pixel centres on integers).
RoundedBox CentreLine(ShapeCall::Kind kind, const RECT& b, SIZE corner) {
  RoundedBox c{double(b.left), double(b.top), double(b.right - 1), double(b.bottom - 1), 0, 0};
  const double halfW = (c.right - c.left) / 2, halfH = (c.bottom - c.top) / 2;
  if (kind == ShapeCall::kRoundRect) {
    c.rx = std::clamp(corner.cx / 2.0 - 0.5, 0.0, halfW);
    c.ry = std::clamp(corner.cy / 2.0 - 0.5, 0.0, halfH);
    if (c.rx == 0 || c.ry == 0) c.rx = c.ry = 0;
  } else if (kind != ShapeCall::kRectangle) {
    c.rx = halfW;
    c.ry = halfH;
  }
  return c;
}

// The centre line as a closed polygon of integer points (for styled pens).
std::vector<POINT> CentrePolygon(const RoundedBox& c) {
  std::vector<POINT> pts;
  auto add = [&](double x, double y) {
    const POINT p{LONG(std::lround(x)), LONG(std::lround(y))};
    if (pts.empty() || pts.back().x != p.x || pts.back().y != p.y) pts.push_back(p);
  };
  if (c.rx <= 0 || c.ry <= 0) {
    add(c.left, c.top);
    add(c.right, c.top);
    add(c.right, c.bottom);
    add(c.left, c.bottom);
    return pts;
  }
  const int steps = std::clamp(int(std::ceil((c.rx + c.ry) * 0.8)), 2, 4096);
  const double corners[4][3] = {{c.right - c.rx, c.top + c.ry, -kPi / 2},
                                {c.right - c.rx, c.bottom - c.ry, 0},
                                {c.left + c.rx, c.bottom - c.ry, kPi / 2},
                                {c.left + c.rx, c.top + c.ry, kPi}};
  for (const auto& k : corners)
    for (int i = 0; i <= steps; ++i) {
      const double a = k[2] + (kPi / 2) * i / steps;
      add(k[0] + c.rx * std::cos(a), k[1] + c.ry * std::sin(a));
    }
  if (pts.size() > 1 && pts.front().x == pts.back().x && pts.front().y == pts.back().y) pts.pop_back();
  return pts;
}

// The arc part of an ellipse: radial vectors (y up) and the angular test.
struct Sector {
  double cx = 0, cy = 0;
  double sx = 1, sy = 0, ex = 1, ey = 0;
  bool full = true;

  bool Contains(double vx, double vy) const {
    if (full) return true;
    const double cse = sx * ey - sy * ex;
    const double c1 = sx * vy - sy * vx;
    const double c2 = vx * ey - vy * ex;
    if (cse > 0 || (cse == 0 && sx * ex + sy * ey < 0)) return c1 >= 0 && c2 >= 0;
    return !(c1 < 0 && c2 < 0);
  }
  bool ContainsPixel(int x, int y) const { return Contains(x - cx, cy - y); }
};

Sector MakeSector(const RoundedBox& centre, const ShapeCall& c) {
  Sector s;
  s.cx = (centre.left + centre.right) / 2;
  s.cy = (centre.top + centre.bottom) / 2;
  auto radial = [&](POINT p, double& x, double& y) {
    x = p.x - s.cx;
    y = s.cy - p.y;
    if (x == 0 && y == 0) x = 1;
  };
  radial(c.start, s.sx, s.sy);
  radial(c.end, s.ex, s.ey);
  if (c.clockwise) {
    std::swap(s.sx, s.ex);
    std::swap(s.sy, s.ey);
  }
  const double cross = s.sx * s.ey - s.sy * s.ex, dot = s.sx * s.ex + s.sy * s.ey;
  s.full = cross == 0 && dot > 0;
  return s;
}

// Where a radial (y up, from the centre) meets the centre-line ellipse, in device coordinates.
DPoint RadialPoint(const RoundedBox& centre, const Sector& s, double vx, double vy) {
  const double rx = std::max(centre.rx, 0.5), ry = std::max(centre.ry, 0.5);
  const double k = 1 / std::sqrt((vx / rx) * (vx / rx) + (vy / ry) * (vy / ry));
  return DPoint{s.cx + k * vx, s.cy - k * vy};
}

POINT RoundPt(DPoint p) { return POINT{LONG(std::lround(p.x)), LONG(std::lround(p.y))}; }

}  // namespace

// ---- Devices ----

RasterBackend::RasterBackend(Surface* target, std::unique_ptr<Surface> owned, int dpiX, int dpiY)
    : m_target(target), m_owned(std::move(owned)), m_dpiX(dpiX), m_dpiY(dpiY) {
  if (m_owned) m_target = m_owned.get();
}

RasterBackend::RasterBackend(int dpiX, int dpiY) : m_memory(true), m_dpiX(dpiX), m_dpiY(dpiY) {}

Surface* RasterBackend::Target() {
  if (!m_memory) return m_target;
  // The shared one-pixel stock bitmap is never painted.
  if (!m_bitmap || m_bitmap->stock) return nullptr;
  return &m_bitmap->surface;
}

DeviceInfo RasterBackend::Device() const {
  DeviceInfo d;
  const Surface* t = m_memory ? (m_bitmap ? &m_bitmap->surface : nullptr) : m_target;
  if (t) {
    d.width = t->Width();
    d.height = t->Height();
  }
  d.dpiX = m_dpiX;
  d.dpiY = m_dpiY;
  return d;
}

const ClipBands& RasterBackend::Clip(const DcState& s) {
  const Surface* t = Target();
  const int w = t ? t->Width() : 0, h = t ? t->Height() : 0;
  if (s.clipSerial != m_clipSerial || t != m_clipSurface || w != m_clipW || h != m_clipH) {
    m_clip = s.hasClip ? ClipBands::FromRects(s.clip.GetRects(), RECT{0, 0, w, h}) : ClipBands::Whole(w, h);
    m_clipSerial = s.clipSerial;
    m_clipSurface = t;
    m_clipW = w;
    m_clipH = h;
  }
  return m_clip;
}

namespace {

// On a monochrome bitmap every colour becomes black or white.
std::uint32_t ToDevicePixel(COLORREF c, bool mono) {
  if (!mono) return ColorToPixel(c);
  const int lum = GetRValue(c) * 30 + GetGValue(c) * 59 + GetBValue(c) * 11;
  return lum >= 128 * 100 ? 0xFFFFFF : 0;
}

}  // namespace

PaintSource RasterBackend::BrushSource(const DcState& s, const BrushHandle& b) {
  PaintSource src;
  src.originX = s.brushOrg.x;
  src.originY = s.brushOrg.y;
  switch (b.style) {
    case BS_HATCHED:
      src.kind = PaintSource::kHatch;
      src.pixel = ColorToPixel(s.BrushColor(b));
      src.background = ColorToPixel(s.bkColor);
      src.opaqueBackground = s.bkMode == OPAQUE;
      src.hatchRows = kHatches[std::size_t(std::clamp(b.hatch, 0, 5))];
      break;
    case BS_PATTERN:
    case BS_PATTERN8X8:
      if (b.pattern && !b.pattern->IsEmpty()) {
        src.kind = PaintSource::kPattern;
        if (b.monoPattern) {
          auto conv = std::make_shared<Surface>(*b.pattern);
          const std::uint32_t fg = ColorToPixel(s.textColor), bg = ColorToPixel(s.bkColor);
          for (int y = 0; y < conv->Height(); ++y)
            for (int x = 0; x < conv->Width(); ++x) conv->Row(y)[x] = conv->Row(y)[x] ? bg : fg;
          src.pattern = std::move(conv);
        } else {
          src.pattern = b.pattern;
        }
        break;
      }
      [[fallthrough]];
    default:
      src.kind = PaintSource::kSolid;
      src.pixel = ColorToPixel(s.BrushColor(b));
      break;
  }
  return src;
}

// ---- Strokes ----

void RasterBackend::StrokeWide(const DcState& s, const StrokeFigures& f, SpanPainter& painter) {
  const PenHandle& pen = s.Pen();
  StrokeStyle style;
  style.width = s.PenDeviceWidth();
  if (pen.extended && (pen.style & PS_TYPE_MASK) == PS_GEOMETRIC) {
    style.endCap = pen.style & PS_ENDCAP_MASK;
    style.join = pen.style & PS_JOIN_MASK;
  }
  PolyPolygon poly;
  std::vector<DPoint> pts;
  std::size_t at = 0;
  for (std::size_t i = 0; i < f.counts.size(); ++i) {
    const int n = f.counts[i];
    pts.clear();
    for (int k = 0; k < n; ++k) pts.push_back({double(f.points[at + std::size_t(k)].x), double(f.points[at + std::size_t(k)].y)});
    at += std::size_t(n);
    if (n == 1 || (n == 2 && pts[0].x == pts[1].x && pts[0].y == pts[1].y)) continue;
    StrokePolyline(pts.data(), n, f.closed[i], style, poly);
  }
  FillPolyPolygon(poly, true, painter, painter.ClipTop(), painter.ClipBottom());
}

void RasterBackend::Stroke(const DcState& s, const StrokeFigures& f) {
  Surface* target = Target();
  if (!target || s.PenIsNull()) return;
  const ClipBands& clip = Clip(s);
  if (clip.IsEmpty()) return;
  const bool mono = TargetIsMono();
  SpanPainter on(*target, clip, s.rop2, PaintSource::Solid(ToDevicePixel(s.PenColor(), mono)));
  if (s.PenDeviceWidth() > 1) {
    StrokeWide(s, f, on);
    return;
  }
  const DashPattern dash = PenDash(s.Pen());
  std::optional<SpanPainter> off;
  if (!dash.IsSolid() && s.bkMode == OPAQUE)
    off.emplace(*target, clip, s.rop2, PaintSource::Solid(ToDevicePixel(s.bkColor, mono)));
  const RECT box = on.ClipBox();
  std::size_t at = 0;
  for (std::size_t i = 0; i < f.counts.size(); ++i) {
    const int n = f.counts[i];
    const POINT* p = f.points.data() + at;
    at += std::size_t(n);
    int phase = 0;
    for (int k = 0; k + 1 < n; ++k) CosmeticLine(p[k], p[k + 1], box, on, &dash, off ? &*off : nullptr, phase);
    if (f.closed[i] && n > 2) CosmeticLine(p[n - 1], p[0], box, on, &dash, off ? &*off : nullptr, phase);
  }
}

void RasterBackend::FillPolygons(const DcState& s, const POINT* pts, const int* counts, int polygons, int fillMode) {
  Surface* target = Target();
  if (!target || s.BrushIsNull() || polygons <= 0) return;
  const ClipBands& clip = Clip(s);
  if (clip.IsEmpty()) return;
  PaintSource src = BrushSource(s, s.Brush());
  if (TargetIsMono() && src.kind == PaintSource::kSolid) src.pixel = ToDevicePixel(PixelToColor(src.pixel), true);
  SpanPainter painter(*target, clip, s.rop2, src);
  PolyPolygon poly;
  int at = 0;
  for (int i = 0; i < polygons; ++i) {
    std::vector<FxPoint> ring;
    ring.reserve(std::size_t(counts[i]));
    for (int k = 0; k < counts[i]; ++k) ring.push_back(ToFx(pts[at + k]));
    at += counts[i];
    poly.AddRing(ring.data(), int(ring.size()));
  }
  FillPolyPolygon(poly, fillMode == WINDING, painter, painter.ClipTop(), painter.ClipBottom());
}

// ---- Shapes ----

void RasterBackend::Shape(const DcState& s, const ShapeCall& c) {
  Surface* target = Target();
  if (!target) return;
  const bool hasPen = !s.PenIsNull();
  const bool hasBrush = c.kind != ShapeCall::kArc && !s.BrushIsNull();
  if (!hasPen && !hasBrush) return;
  RECT box = c.box;
  if (!hasPen) {
    // Without an outline the filled shape is one pixel smaller.
    --box.right;
    --box.bottom;
  }
  if (box.right <= box.left || box.bottom <= box.top) return;
  const ClipBands& clip = Clip(s);
  if (clip.IsEmpty()) return;

  const bool mono = TargetIsMono();
  SpanPainter penPaint(*target, clip, s.rop2, PaintSource::Solid(ToDevicePixel(s.PenColor(), mono)));
  std::optional<SpanPainter> brushPaint;
  if (hasBrush) {
    PaintSource src = BrushSource(s, s.Brush());
    if (mono && src.kind == PaintSource::kSolid) src.pixel = ToDevicePixel(PixelToColor(src.pixel), true);
    brushPaint.emplace(*target, clip, s.rop2, src);
  }
  const int rowFrom = penPaint.ClipTop(), rowTo = penPaint.ClipBottom();

  const int width = hasPen ? s.PenDeviceWidth() : 1;
  const bool insideFrame = hasPen && (s.Pen().style & PS_STYLE_MASK) == PS_INSIDEFRAME && width > 1;
  const DashPattern dash = hasPen && width <= 1 ? PenDash(s.Pen()) : DashPattern{};
  RoundedBox centre = CentreLine(c.kind, box, c.corner);
  if (insideFrame) centre = centre.Inflated(0.5 - width / 2.0);

  // Arcs, chords and pies keep part of the ellipse.
  const bool isArc = c.kind == ShapeCall::kArc || c.kind == ShapeCall::kChord || c.kind == ShapeCall::kPie;
  const Sector sector = isArc ? MakeSector(centre, c) : Sector{};
  const DPoint startPt = RadialPoint(centre, sector, sector.sx, sector.sy);
  const DPoint endPt = RadialPoint(centre, sector, sector.ex, sector.ey);
  std::optional<FilterSink> outlineFilter, interiorFilter;
  const int xMin = penPaint.ClipBox().left, xMax = penPaint.ClipBox().right;
  SpanSink* outline = hasPen ? &penPaint : nullptr;
  SpanSink* interior = hasBrush ? &*brushPaint : nullptr;
  if (isArc && !sector.full) {
    if (outline) {
      outlineFilter.emplace(*outline, [&sector](int x, int y) { return sector.ContainsPixel(x, y); }, xMin, xMax);
      outline = &*outlineFilter;
    }
    if (interior) {
      if (c.kind == ShapeCall::kPie) {
        interiorFilter.emplace(*interior, [&sector](int x, int y) { return sector.ContainsPixel(x, y); }, xMin,
                               xMax);
      } else {
        // The chord's side of the line between the arc's ends (y up, relative to the centre).
        const double ax = startPt.x - sector.cx, ay = sector.cy - startPt.y;
        const double bx = endPt.x - sector.cx, by = sector.cy - endPt.y;
        interiorFilter.emplace(*interior, [=, &sector](int x, int y) {
          const double vx = x - sector.cx, vy = sector.cy - y;
          return (bx - ax) * (vy - ay) - (by - ay) * (vx - ax) <= 1e-9;
        }, xMin, xMax);
      }
      interior = &*interiorFilter;
    }
  }

  if (!hasPen) {
    ShapeOutline1px(centre.Inflated(0.5), rowFrom, rowTo, interior, interior);
  } else if (!dash.IsSolid()) {
    ShapeOutline1px(centre.Inflated(0.5), rowFrom, rowTo, nullptr, interior);
    // A styled outline follows the centre line as a polyline.
    std::vector<POINT> line;
    bool closed = true;
    if (isArc) {
      const double a0 = std::atan2(sector.sy / std::max(centre.ry, 0.5), sector.sx / std::max(centre.rx, 0.5));
      double a1 = std::atan2(sector.ey / std::max(centre.ry, 0.5), sector.ex / std::max(centre.rx, 0.5));
      while (a1 <= a0) a1 += 2 * kPi;
      const auto bz = EllipseArcBeziers(centre.left, centre.top, centre.right, centre.bottom, a0,
                                        sector.full ? 2 * kPi : a1 - a0);
      line.push_back(RoundPt({bz[0].x, bz[0].y}));
      for (std::size_t i = 1; i + 2 < bz.size(); i += 3)
        FlattenBezier(line.back(), RoundPt({bz[i].x, bz[i].y}), RoundPt({bz[i + 1].x, bz[i + 1].y}),
                      RoundPt({bz[i + 2].x, bz[i + 2].y}), line);
      closed = sector.full;
    } else {
      line = CentrePolygon(centre);
    }
    std::optional<SpanPainter> off;
    if (s.bkMode == OPAQUE) off.emplace(*target, clip, s.rop2, PaintSource::Solid(ToDevicePixel(s.bkColor, mono)));
    int phase = 0;
    const RECT cb = penPaint.ClipBox();
    for (std::size_t k = 0; k + 1 < line.size(); ++k)
      CosmeticLine(line[k], line[k + 1], cb, penPaint, &dash, off ? &*off : nullptr, phase);
    if (closed && line.size() > 2) CosmeticLine(line.back(), line.front(), cb, penPaint, &dash, off ? &*off : nullptr, phase);
  } else if (width <= 1) {
    ShapeOutline1px(centre.Inflated(0.5), rowFrom, rowTo, outline, interior);
  } else {
    ShapeBand(centre.Inflated(width / 2.0), centre.Inflated(-width / 2.0), rowFrom, rowTo, outline, interior);
  }

  // The straight edges of chords and pies.
  if (hasPen && !sector.full && (c.kind == ShapeCall::kChord || c.kind == ShapeCall::kPie)) {
    StrokeFigures edges;
    edges.points.push_back(RoundPt(endPt));
    if (c.kind == ShapeCall::kPie) edges.points.push_back(RoundPt({sector.cx, sector.cy}));
    edges.points.push_back(RoundPt(startPt));
    edges.counts.push_back(int(edges.points.size()));
    edges.closed.push_back(false);
    if (width > 1 || dash.IsSolid()) {
      if (width > 1) {
        StrokeWide(s, edges, penPaint);
      } else {
        int phase = 0;
        for (std::size_t k = 0; k + 1 < edges.points.size(); ++k)
          CosmeticLine(edges.points[k], edges.points[k + 1], penPaint.ClipBox(), penPaint, nullptr, nullptr, phase);
      }
    } else {
      Stroke(s, edges);
    }
  }
}

// ---- Rectangles and pixels ----

void RasterBackend::FillRects(const DcState& s, const std::vector<RECT>& rects, const BrushHandle& brush, int rop2) {
  Surface* target = Target();
  if (!target) return;
  const ClipBands& clip = Clip(s);
  if (clip.IsEmpty()) return;
  PaintSource src = BrushSource(s, brush);
  if (TargetIsMono() && src.kind == PaintSource::kSolid) src.pixel = ToDevicePixel(PixelToColor(src.pixel), true);
  SpanPainter painter(*target, clip, rop2, src);
  for (const RECT& r : rects) {
    const int y0 = std::max<int>(r.top, painter.ClipTop()), y1 = std::min<int>(r.bottom, painter.ClipBottom());
    for (int y = y0; y < y1; ++y) painter.Span(y, r.left, r.right);
  }
}

COLORREF RasterBackend::SetPixel(const DcState& s, POINT p, COLORREF color) {
  Surface* target = Target();
  if (!target || !Clip(s).Contains(p.x, p.y)) return CLR_INVALID;
  const std::uint32_t px = ToDevicePixel(color, TargetIsMono());
  target->Row(p.y)[p.x] = px;
  return PixelToColor(px);
}

COLORREF RasterBackend::GetPixel(const DcState&, POINT p) {
  Surface* target = Target();
  if (!target || !target->Contains(p.x, p.y)) return CLR_INVALID;
  return PixelToColor(target->Row(p.y)[p.x] & 0x00FFFFFF);
}

// ---- RasterDC ----

RasterDC::RasterDC(int width, int height, COLORREF fill, int dpi)
    : CDC(std::make_unique<RasterBackend>(nullptr, std::make_unique<Surface>(width, height, ColorToPixel(fill)), dpi,
                                          dpi)) {}

RasterDC::RasterDC(Surface& target, int dpi) : CDC(std::make_unique<RasterBackend>(&target, nullptr, dpi, dpi)) {}

std::unique_ptr<DcBackend> MakeMemoryBackend(int dpiX, int dpiY) {
  return std::make_unique<RasterBackend>(dpiX > 0 ? dpiX : 96, dpiY > 0 ? dpiY : 96);
}

}  // namespace plat
