// plat::Graphics: the small part of GDI+ the Parts use, over a DC's pixels or a Surface: float coordinates,
// optional anti-aliasing, colours with alpha, transforms, the "thread" gradient line of realistic stitches and
// images drawn onto three points. Drawing goes through cairo on the same buffer (RGB24); the DC's clip applies.
// As in GDI+, integer coordinates are pixel centres, and on a DC the DC's origin offset applies (its scaling does
// not: coordinates are pixels).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/base/types.h"
#include "platform/gfx/surface.h"

class CDC;
struct _cairo;
struct _cairo_surface;

namespace plat {

using ARGB = std::uint32_t;  // 0xAARRGGBB
constexpr ARGB MakeArgb(BYTE a, BYTE r, BYTE g, BYTE b) {
  return ARGB(a) << 24 | ARGB(r) << 16 | ARGB(g) << 8 | ARGB(b);
}
// An opaque ARGB from a COLORREF.
constexpr ARGB ArgbFromColorref(COLORREF c, BYTE alpha = 255) {
  return MakeArgb(alpha, GetRValue(c), GetGValue(c), GetBValue(c));
}

struct PointF {
  float X = 0;
  float Y = 0;
};

enum class SmoothingMode { None, AntiAlias };
enum class LineCap { Flat, Square, Round };
enum class LineJoin { Miter, Bevel, Round };
enum class FillMode { Alternate, Winding };

struct GraphicsPen {
  ARGB color = MakeArgb(255, 0, 0, 0);
  float width = 1;
  LineCap startCap = LineCap::Flat;
  LineCap endCap = LineCap::Flat;
  LineJoin join = LineJoin::Miter;
};

class Graphics {
 public:
  // Over the DC's pixels with its clip region; a DC without pixels gives a Graphics that draws nothing.
  explicit Graphics(CDC* dc);
  explicit Graphics(Surface& surface);
  ~Graphics();
  Graphics(const Graphics&) = delete;
  Graphics& operator=(const Graphics&) = delete;

  bool IsValid() const { return m_cairo != nullptr; }

  void SetSmoothingMode(SmoothingMode mode) { m_smoothing = mode; }
  SmoothingMode GetSmoothingMode() const { return m_smoothing; }

  // Transforms apply before the current one (GDI+'s default order): the last call acts first on the points.
  void ResetTransform();
  void TranslateTransform(float dx, float dy);
  void RotateTransform(float degrees);
  void ScaleTransform(float sx, float sy);

  void DrawLine(const GraphicsPen& pen, float x1, float y1, float x2, float y2);
  void DrawLine(const GraphicsPen& pen, PointF a, PointF b) { DrawLine(pen, a.X, a.Y, b.X, b.Y); }
  void DrawLines(const GraphicsPen& pen, const PointF* points, int count);
  void DrawPolygon(const GraphicsPen& pen, const PointF* points, int count);
  void FillPolygon(ARGB color, const PointF* points, int count, FillMode mode = FillMode::Alternate);
  void DrawBezier(const GraphicsPen& pen, PointF p1, PointF p2, PointF p3, PointF p4);
  // 1 + 3n points.
  void DrawBeziers(const GraphicsPen& pen, const PointF* points, int count);
  void DrawEllipse(const GraphicsPen& pen, float x, float y, float width, float height);
  void FillEllipse(ARGB color, float x, float y, float width, float height);
  void FillRectangle(ARGB color, float x, float y, float width, float height);

  // A thread: a stroke of `penWidth` from a to b with round ends whose colour runs from `centre` on the
  // stitch's middle to `surround` at the outline of a lens `shapeWidth` wide at its middle (so wider than the
  // stroke: the flanks fade only part of the way) and closing round around both ends.
  void DrawGradientLine(PointF a, PointF b, float penWidth, float shapeWidth, ARGB centre, ARGB surround);

  // Draws `image` onto the parallelogram of its upper-left, upper-right and lower-left corners (dest[0..2]).
  // `imageAlpha` (one byte per pixel, rows top-down) gives per-pixel transparency; `opacity` multiplies it.
  void DrawImage(const Surface& image, const PointF dest[3], float opacity = 1,
                 const std::vector<BYTE>* imageAlpha = nullptr);
  void DrawImage(const Surface& image, float x, float y, float width, float height, float opacity = 1);

 private:
  void Attach(Surface* surface);
  void Begin();  // matrix, clip and antialias for one operation
  void StrokeCurrentPath(const GraphicsPen& pen);
  void SetColor(ARGB color);

  Surface* m_surface = nullptr;
  ::_cairo_surface* m_cairoSurface = nullptr;
  ::_cairo* m_cairo = nullptr;
  SmoothingMode m_smoothing = SmoothingMode::None;
  double m_matrix[6] = {1, 0, 0, 1, 0, 0};  // xx, yx, xy, yy, x0, y0 (cairo's order)
  double m_origin[2] = {0, 0};              // the DC's origin offset, kept by ResetTransform
  std::vector<int> m_clip;                  // x, y, w, h per clip rectangle; empty: the whole surface
};

}  // namespace plat
