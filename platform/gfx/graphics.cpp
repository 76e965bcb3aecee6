#include "platform/gfx/graphics.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "platform/gfx/dc.h"

namespace plat {

namespace {

constexpr double kPi = 3.14159265358979323846;

double Channel(ARGB c, int shift) { return double((c >> shift) & 0xFF) / 255.0; }

cairo_line_cap_t CairoCap(LineCap c) {
  switch (c) {
    case LineCap::Round: return CAIRO_LINE_CAP_ROUND;
    case LineCap::Square: return CAIRO_LINE_CAP_SQUARE;
    default: return CAIRO_LINE_CAP_BUTT;
  }
}

}  // namespace

Graphics::Graphics(CDC* dc) {
  Surface* s = dc ? dc->GetSurface() : nullptr;
  if (!s) return;
  if (dc->State().hasClip) {
    for (const RECT& r : dc->State().clip.GetRects()) {
      const int l = std::max<int>(r.left, 0), t = std::max<int>(r.top, 0);
      const int rr = std::min<int>(r.right, s->Width()), b = std::min<int>(r.bottom, s->Height());
      if (rr > l && b > t) m_clip.insert(m_clip.end(), {l, t, rr - l, b - t});
    }
    if (m_clip.empty()) return;  // nothing visible
  }
  Attach(s);
  // Like GDI+ on a DC handle: the DC's origin offset applies, its scaling does not.
  const plat::MapState& map = dc->State().map;
  m_matrix[4] = double(map.viewportOrg.x) - map.windowOrg.x * (map.IsUnscaled() ? 1.0 : map.ScaleX());
  m_matrix[5] = double(map.viewportOrg.y) - map.windowOrg.y * (map.IsUnscaled() ? 1.0 : map.ScaleY());
  m_origin[0] = m_matrix[4];
  m_origin[1] = m_matrix[5];
}

Graphics::Graphics(Surface& surface) { Attach(&surface); }

void Graphics::Attach(Surface* surface) {
  if (!surface || surface->IsEmpty()) return;
  m_surface = surface;
  m_cairoSurface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(surface->Data()),
                                                       CAIRO_FORMAT_RGB24, surface->Width(), surface->Height(),
                                                       surface->StrideBytes());
  m_cairo = cairo_create(m_cairoSurface);
}

Graphics::~Graphics() {
  if (m_cairo) cairo_destroy(m_cairo);
  if (m_cairoSurface) {
    cairo_surface_flush(m_cairoSurface);
    cairo_surface_destroy(m_cairoSurface);
  }
}

void Graphics::ResetTransform() {
  const double id[6] = {1, 0, 0, 1, m_origin[0], m_origin[1]};
  std::copy(id, id + 6, m_matrix);
}

namespace {
// m := t * m, with t applied to points first (prepend).
void Prepend(double m[6], const double t[6]) {
  const double r[6] = {t[0] * m[0] + t[1] * m[2], t[0] * m[1] + t[1] * m[3], t[2] * m[0] + t[3] * m[2],
                       t[2] * m[1] + t[3] * m[3], t[4] * m[0] + t[5] * m[2] + m[4], t[4] * m[1] + t[5] * m[3] + m[5]};
  std::copy(r, r + 6, m);
}
}  // namespace

void Graphics::TranslateTransform(float dx, float dy) {
  const double t[6] = {1, 0, 0, 1, dx, dy};
  Prepend(m_matrix, t);
}

void Graphics::RotateTransform(float degrees) {
  const double a = degrees * kPi / 180, c = std::cos(a), s = std::sin(a);
  const double t[6] = {c, s, -s, c, 0, 0};
  Prepend(m_matrix, t);
}

void Graphics::ScaleTransform(float sx, float sy) {
  const double t[6] = {sx, 0, 0, sy, 0, 0};
  Prepend(m_matrix, t);
}

void Graphics::Begin() {
  cairo_t* cr = m_cairo;
  cairo_new_path(cr);
  cairo_reset_clip(cr);
  cairo_identity_matrix(cr);
  for (std::size_t i = 0; i + 3 < m_clip.size(); i += 4) cairo_rectangle(cr, m_clip[i], m_clip[i + 1], m_clip[i + 2], m_clip[i + 3]);
  if (!m_clip.empty()) cairo_clip(cr);
  // Integer coordinates are pixel centres, as in GDI+.
  cairo_matrix_t m;
  cairo_matrix_init(&m, m_matrix[0], m_matrix[1], m_matrix[2], m_matrix[3], m_matrix[4] + 0.5, m_matrix[5] + 0.5);
  cairo_set_matrix(cr, &m);
  cairo_set_antialias(cr, m_smoothing == SmoothingMode::AntiAlias ? CAIRO_ANTIALIAS_GOOD : CAIRO_ANTIALIAS_NONE);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

void Graphics::SetColor(ARGB c) {
  cairo_set_source_rgba(m_cairo, Channel(c, 16), Channel(c, 8), Channel(c, 0), Channel(c, 24));
}

void Graphics::StrokeCurrentPath(const GraphicsPen& pen) {
  cairo_t* cr = m_cairo;
  SetColor(pen.color);
  cairo_set_line_width(cr, std::max(pen.width, 1.0f / 64));
  cairo_set_line_cap(cr, CairoCap(pen.startCap == pen.endCap ? pen.startCap : LineCap::Flat));
  cairo_set_line_join(cr, pen.join == LineJoin::Round   ? CAIRO_LINE_JOIN_ROUND
                          : pen.join == LineJoin::Bevel ? CAIRO_LINE_JOIN_BEVEL
                                                        : CAIRO_LINE_JOIN_MITER);
  cairo_stroke(cr);
}

void Graphics::DrawLine(const GraphicsPen& pen, float x1, float y1, float x2, float y2) {
  const PointF pts[2] = {{x1, y1}, {x2, y2}};
  DrawLines(pen, pts, 2);
}

void Graphics::DrawLines(const GraphicsPen& pen, const PointF* p, int n) {
  if (!m_cairo || !p || n < 2) return;
  Begin();
  cairo_move_to(m_cairo, p[0].X, p[0].Y);
  for (int i = 1; i < n; ++i) cairo_line_to(m_cairo, p[i].X, p[i].Y);
  StrokeCurrentPath(pen);
}

void Graphics::DrawPolygon(const GraphicsPen& pen, const PointF* p, int n) {
  if (!m_cairo || !p || n < 2) return;
  Begin();
  cairo_move_to(m_cairo, p[0].X, p[0].Y);
  for (int i = 1; i < n; ++i) cairo_line_to(m_cairo, p[i].X, p[i].Y);
  cairo_close_path(m_cairo);
  StrokeCurrentPath(pen);
}

void Graphics::FillPolygon(ARGB color, const PointF* p, int n, FillMode mode) {
  if (!m_cairo || !p || n < 3) return;
  Begin();
  cairo_move_to(m_cairo, p[0].X, p[0].Y);
  for (int i = 1; i < n; ++i) cairo_line_to(m_cairo, p[i].X, p[i].Y);
  cairo_close_path(m_cairo);
  cairo_set_fill_rule(m_cairo, mode == FillMode::Winding ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
  SetColor(color);
  cairo_fill(m_cairo);
}

void Graphics::DrawBezier(const GraphicsPen& pen, PointF p1, PointF p2, PointF p3, PointF p4) {
  const PointF pts[4] = {p1, p2, p3, p4};
  DrawBeziers(pen, pts, 4);
}

void Graphics::DrawBeziers(const GraphicsPen& pen, const PointF* p, int n) {
  if (!m_cairo || !p || n < 4 || (n - 1) % 3 != 0) return;
  Begin();
  cairo_move_to(m_cairo, p[0].X, p[0].Y);
  for (int i = 1; i + 2 < n; i += 3) cairo_curve_to(m_cairo, p[i].X, p[i].Y, p[i + 1].X, p[i + 1].Y, p[i + 2].X, p[i + 2].Y);
  StrokeCurrentPath(pen);
}

namespace {
void EllipsePath(cairo_t* cr, double x, double y, double w, double h) {
  cairo_save(cr);
  cairo_translate(cr, x + w / 2, y + h / 2);
  cairo_scale(cr, w / 2, h / 2);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_close_path(cr);
  cairo_restore(cr);
}
}  // namespace

void Graphics::DrawEllipse(const GraphicsPen& pen, float x, float y, float w, float h) {
  if (!m_cairo || w <= 0 || h <= 0) return;
  Begin();
  EllipsePath(m_cairo, x, y, w, h);
  StrokeCurrentPath(pen);
}

void Graphics::FillEllipse(ARGB color, float x, float y, float w, float h) {
  if (!m_cairo || w <= 0 || h <= 0) return;
  Begin();
  EllipsePath(m_cairo, x, y, w, h);
  SetColor(color);
  cairo_fill(m_cairo);
}

void Graphics::FillRectangle(ARGB color, float x, float y, float w, float h) {
  if (!m_cairo || w <= 0 || h <= 0) return;
  Begin();
  cairo_rectangle(m_cairo, x, y, w, h);
  SetColor(color);
  cairo_fill(m_cairo);
}

void Graphics::DrawGradientLine(PointF pa, PointF pb, float penWidth, float shapeWidth, ARGB centre, ARGB surround) {
  if (!m_cairo || !(penWidth > 0)) return;
  cairo_surface_flush(m_cairoSurface);
  const double* m = m_matrix;
  auto map = [m](PointF p) {
    return std::pair<double, double>{m[0] * p.X + m[2] * p.Y + m[4], m[1] * p.X + m[3] * p.Y + m[5]};
  };
  const auto [ax, ay] = map(pa);
  const auto [bx, by] = map(pb);
  const double scale = std::sqrt(std::fabs(m[0] * m[3] - m[1] * m[2]));
  const double radius = penWidth * scale / 2, lensWidth = std::max(shapeWidth * scale, 1e-6);
  const double dx = bx - ax, dy = by - ay, len = std::hypot(dx, dy);
  if (len == 0) return;
  const double ux = dx / len, uy = dy / len;
  const double mx = (ax + bx) / 2, my = (ay + by) / 2;
  // The lens: half length to the tip of the round ends, half width at the middle.
  const double lensA = len / 2 + lensWidth / 2, lensB = lensWidth;
  const bool aa = m_smoothing == SmoothingMode::AntiAlias;

  const int x0 = std::max(0, int(std::floor(std::min(ax, bx) - radius - 1)));
  const int x1 = std::min(m_surface->Width() - 1, int(std::ceil(std::max(ax, bx) + radius + 1)));
  const int y0 = std::max(0, int(std::floor(std::min(ay, by) - radius - 1)));
  const int y1 = std::min(m_surface->Height() - 1, int(std::ceil(std::max(ay, by) + radius + 1)));
  auto visible = [this](int x, int y) {
    for (std::size_t i = 0; i + 3 < m_clip.size(); i += 4)
      if (x >= m_clip[i] && y >= m_clip[i + 1] && x < m_clip[i] + m_clip[i + 2] && y < m_clip[i + 1] + m_clip[i + 3])
        return true;
    return false;
  };
  double c0[4], c1[4];  // alpha, red, green, blue of both ends of the gradient, 0..1
  for (int k = 0; k < 4; ++k) {
    c0[k] = Channel(centre, 24 - 8 * k);
    c1[k] = Channel(surround, 24 - 8 * k);
  }
  const double reach = aa ? radius + 0.5 : radius;
  const double reach2 = reach * reach;
  const double invA2 = 1 / (lensA * lensA), invB2 = 1 / (lensB * lensB);
  for (int y = y0; y <= y1; ++y) {
    std::uint32_t* row = m_surface->Row(y);
    for (int x = x0; x <= x1; ++x) {
      const double px = x - ax, py = y - ay;
      const double along = std::clamp(px * ux + py * uy, 0.0, len);
      const double ex = px - along * ux, ey = py - along * uy;
      const double dist2 = ex * ex + ey * ey;
      if (dist2 > reach2) continue;
      const double cover = aa ? std::min(1.0, reach - std::sqrt(dist2)) : 1.0;
      if (cover <= 0 || (!m_clip.empty() && !visible(x, y))) continue;
      const double u = (x - mx) * ux + (y - my) * uy, v = -(x - mx) * uy + (y - my) * ux;
      const double t = std::min(1.0, std::sqrt(u * u * invA2 + v * v * invB2));
      const double alpha = (c0[0] + (c1[0] - c0[0]) * t) * cover;
      const std::uint32_t d = row[x];
      std::uint32_t out = 0;
      for (int k = 1; k < 4; ++k) {
        const int shift = 24 - 8 * k;
        const double dst = double((d >> shift) & 0xFF);
        const double src = (c0[k] + (c1[k] - c0[k]) * t) * 255;
        out |= std::uint32_t(dst + (src - dst) * alpha + 0.5) << shift;
      }
      row[x] = out;
    }
  }
  cairo_surface_mark_dirty(m_cairoSurface);
}

void Graphics::DrawImage(const Surface& image, const PointF dest[3], float opacity, const std::vector<BYTE>* imageAlpha) {
  if (!m_cairo || image.IsEmpty() || !dest) return;
  const int w = image.Width(), h = image.Height();
  const bool withAlpha = imageAlpha && imageAlpha->size() == std::size_t(w) * std::size_t(h);
  // cairo wants premultiplied ARGB when there is alpha; otherwise the pixels serve as they are.
  Surface premultiplied;
  const Surface* src = &image;
  if (withAlpha) {
    premultiplied = image;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const std::uint32_t a = (*imageAlpha)[std::size_t(y) * std::size_t(w) + std::size_t(x)];
        const std::uint32_t p = image.Row(y)[x];
        auto pm = [a](std::uint32_t c) { return (c * a + 127) / 255; };
        premultiplied.Row(y)[x] = a << 24 | pm((p >> 16) & 0xFF) << 16 | pm((p >> 8) & 0xFF) << 8 | pm(p & 0xFF);
      }
    src = &premultiplied;
  }
  cairo_surface_t* img = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(src->Data())),
      withAlpha ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, w, h, src->StrideBytes());
  Begin();
  // Image pixel edges map onto the parallelogram's edges.
  cairo_matrix_t place;
  cairo_matrix_init(&place, (dest[1].X - dest[0].X) / w, (dest[1].Y - dest[0].Y) / w, (dest[2].X - dest[0].X) / h,
                    (dest[2].Y - dest[0].Y) / h, dest[0].X - 0.5, dest[0].Y - 0.5);
  cairo_transform(m_cairo, &place);
  cairo_set_source_surface(m_cairo, img, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(m_cairo), CAIRO_FILTER_BILINEAR);
  cairo_pattern_set_extend(cairo_get_source(m_cairo), CAIRO_EXTEND_PAD);
  cairo_rectangle(m_cairo, 0, 0, w, h);
  cairo_clip(m_cairo);
  cairo_paint_with_alpha(m_cairo, std::clamp(double(opacity), 0.0, 1.0));
  cairo_set_source_rgb(m_cairo, 0, 0, 0);
  cairo_surface_destroy(img);
  cairo_surface_flush(m_cairoSurface);
}

void Graphics::DrawImage(const Surface& image, float x, float y, float width, float height, float opacity) {
  const PointF dest[3] = {{x, y}, {x + width, y}, {x, y + height}};
  DrawImage(image, dest, opacity);
}

}  // namespace plat
