// TrueType glyph outlines as the system's glyph-outline query gave them to lettering: contours of line and
// spline records with 16.16 fixed-point points, in device pixels at 96 dpi (the LOGFONT rules of
// font_service.h), with the y axis UP from the baseline and x from the pen position. Outlines are unhinted,
// so shapes follow the font's design rather than the pixel grid.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/base/types.h"
#include "platform/gfx/gdi_constants.h"
#include "platform/gfx/logfont.h"

// 16.16 fixed point as stored: the fraction word first, then the signed integer part. Read as one
// little-endian 32-bit value it is the number times 65536.
struct FIXED {
  WORD fract = 0;
  SHORT value = 0;
};
struct POINTFX {
  FIXED x;
  FIXED y;
};
// Outline transformation: x' = eM11 x + eM21 y, y' = eM12 x + eM22 y.
struct MAT2 {
  FIXED eM11;
  FIXED eM12;
  FIXED eM21;
  FIXED eM22;
};
struct GLYPHMETRICS {
  UINT gmBlackBoxX = 0;
  UINT gmBlackBoxY = 0;
  POINT gmptGlyphOrigin{0, 0};  // top-left of the black box, y up
  SHORT gmCellIncX = 0;
  SHORT gmCellIncY = 0;
};
static_assert(sizeof(FIXED) == 4 && sizeof(POINTFX) == 8 && sizeof(MAT2) == 16 && sizeof(GLYPHMETRICS) == 20);

// The outline buffer: per contour a TTPOLYGONHEADER {cb (bytes of the contour, header included), dwType =
// TT_POLYGON_TYPE, pfxStart} followed by curve records TTPOLYCURVE {wType, cpfx, apfx[cpfx]}. A contour is
// closed: when its last point is not its start, a straight line back to the start is implied.
struct TTPOLYGONHEADER {
  DWORD cb = 0;
  DWORD dwType = 0;
  POINTFX pfxStart;
};
struct TTPOLYCURVE {
  WORD wType = 0;
  WORD cpfx = 0;
  POINTFX apfx[1];
};
static_assert(sizeof(TTPOLYGONHEADER) == 16 && sizeof(TTPOLYCURVE) == 12);

constexpr DWORD TT_POLYGON_TYPE = 24;
constexpr WORD TT_PRIM_LINE = 1;     // polyline: each point a line end
constexpr WORD TT_PRIM_QSPLINE = 2;  // quadratic B-spline: control points, implied mid-points, last on the curve
constexpr WORD TT_PRIM_CSPLINE = 3;  // cubic Beziers: (control, control, end) per curve

constexpr UINT GGO_METRICS = 0;
constexpr UINT GGO_NATIVE = 2;
constexpr UINT GGO_BEZIER = 3;

namespace plat {

// Fixed-point conversions: nearest 1/65536 (saturating at the 32-bit range) and exact back.
FIXED DoubleToFixed(double v);
double FixedToDouble(FIXED f);
std::int32_t FixedToRaw(FIXED f);
FIXED RawToFixed(std::int32_t raw);
MAT2 IdentityMat2();

struct GlyphPoint {
  double x = 0;
  double y = 0;
  POINTFX ToPointFx() const { return POINTFX{DoubleToFixed(x), DoubleToFixed(y)}; }
};

enum class GlyphFormat {
  Native,  // as the font stores it: lines and quadratic splines (cubic for CFF fonts)
  Bezier   // lines and cubic Beziers; quadratics elevated exactly: c1 = p0 + 2/3 (q - p0), c2 = p2 + 2/3 (q - p2)
};

struct GlyphCurve {
  WORD type = TT_PRIM_LINE;  // TT_PRIM_*
  std::vector<GlyphPoint> points;
};

struct GlyphContour {
  GlyphPoint start;
  std::vector<GlyphCurve> curves;
};

struct GlyphOutline {
  // Points of the font lie on the 16.16 grid; elevated control points are exact and ToBuffer rounds them.
  std::vector<GlyphContour> contours;
  // The advance (transformed) and the outline's bounds (all points, control points included), unrounded.
  double advanceX = 0;
  double advanceY = 0;
  double left = 0, bottom = 0, right = 0, top = 0;
  // The same rounded as the system reported them: the black box encloses the bounds; an empty glyph (a space)
  // has a 1 x 1 box at the origin.
  GLYPHMETRICS metrics;

  bool IsEmpty() const { return contours.empty(); }
  // The outline buffer in its stored (little-endian) form; empty for an empty glyph.
  std::vector<BYTE> ToBuffer() const;
};

// The outline of `code` in the face `lf` resolves to; `transform` (identity when null) is applied to the
// outline and the advance. False when no font can be found. A character the face lacks gives the face's
// missing-glyph outline, as the system did.
bool GetGlyphOutline(const LOGFONTW& lf, char32_t code, GlyphOutline& out, GlyphFormat format = GlyphFormat::Bezier,
                     const MAT2* transform = nullptr);

// The system call's shape: `format` GGO_METRICS, GGO_NATIVE or GGO_BEZIER. Fills `metrics` when given; with no
// buffer (or size 0) answers the size the outline needs; otherwise writes it and answers its size. GDI_ERROR
// for another format, no font, or a buffer too small.
DWORD GetGlyphOutlineData(const LOGFONTW& lf, char32_t code, UINT format, GLYPHMETRICS* metrics, DWORD bufferSize,
                          void* buffer, const MAT2* transform);

}  // namespace plat
