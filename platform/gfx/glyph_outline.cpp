#include "platform/gfx/glyph_outline.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include "platform/gfx/font_service.h"

namespace plat {

FIXED DoubleToFixed(double v) {
  double raw = std::round(v * 65536.0);
  raw = std::clamp(raw, double(std::numeric_limits<std::int32_t>::min()),
                   double(std::numeric_limits<std::int32_t>::max()));
  return RawToFixed(std::int32_t(raw));
}

double FixedToDouble(FIXED f) { return FixedToRaw(f) / 65536.0; }

std::int32_t FixedToRaw(FIXED f) { return std::int32_t((std::uint32_t(std::uint16_t(f.value)) << 16) | f.fract); }

FIXED RawToFixed(std::int32_t raw) {
  const auto bits = std::uint32_t(raw);
  return FIXED{WORD(bits & 0xFFFF), SHORT(std::uint16_t(bits >> 16))};
}

MAT2 IdentityMat2() { return MAT2{RawToFixed(65536), RawToFixed(0), RawToFixed(0), RawToFixed(65536)}; }

namespace {

GlyphPoint Mid(const GlyphPoint& a, const GlyphPoint& b) { return GlyphPoint{(a.x + b.x) / 2, (a.y + b.y) / 2}; }

GlyphPoint TwoThirdsToward(const GlyphPoint& from, const GlyphPoint& to) {
  return GlyphPoint{from.x + 2.0 / 3.0 * (to.x - from.x), from.y + 2.0 / 3.0 * (to.y - from.y)};
}

// Font units to outline pixels: scale, synthetic slant, then the caller's matrix; points snapped to the
// 16.16 grid the buffer holds.
struct PointMapper {
  double xScale, yScale, shear;
  double m11, m12, m21, m22;

  GlyphPoint Map(double ux, double uy) const {
    const double x = ux * xScale + shear * uy * yScale;
    const double y = uy * yScale;
    return GlyphPoint{Snap(m11 * x + m21 * y), Snap(m12 * x + m22 * y)};
  }
  static double Snap(double v) { return FixedToDouble(DoubleToFixed(v)); }
};

// One contour of a FreeType outline as native records: line runs, quadratic runs (controls then the on-curve
// end) and cubic curves. The closing straight line is left implied.
bool BuildNativeContour(const FT_Outline& o, int first, int last, const PointMapper& map, GlyphContour& out) {
  if (last - first < 1) return false;
  auto point = [&](int i) { return map.Map(double(o.points[i].x), double(o.points[i].y)); };
  auto tag = [&](int i) { return FT_CURVE_TAG(o.tags[i]); };

  int startIndex = -1;
  for (int i = first; i <= last; ++i) {
    if (tag(i) == FT_CURVE_TAG_ON) {
      startIndex = i;
      break;
    }
  }
  // The points after the start, once round, ending on the start again.
  std::vector<std::pair<GlyphPoint, int>> sequence;
  const int count = last - first + 1;
  if (startIndex >= 0) {
    out.start = point(startIndex);
    for (int k = 1; k <= count; ++k) {
      const int i = first + (startIndex - first + k) % count;
      sequence.emplace_back(point(i), tag(i));
    }
  } else {  // only quadratic controls: start half way between the last and the first
    out.start = Mid(point(last), point(first));
    for (int i = first; i <= last; ++i) sequence.emplace_back(point(i), tag(i));
    sequence.emplace_back(out.start, FT_CURVE_TAG_ON);
  }

  std::vector<GlyphCurve> curves;
  auto append = [&](WORD type, std::vector<GlyphPoint> points, bool mergeable) {
    if (mergeable && !curves.empty() && curves.back().type == type) {
      curves.back().points.insert(curves.back().points.end(), points.begin(), points.end());
    } else {
      curves.push_back(GlyphCurve{type, std::move(points)});
    }
  };
  std::vector<GlyphPoint> controls;
  int controlTag = FT_CURVE_TAG_CONIC;
  bool lastWasLine = false;
  for (const auto& [p, t] : sequence) {
    if (t != FT_CURVE_TAG_ON) {
      if (!controls.empty() && t != controlTag) controls.clear();  // mixed controls: malformed, drop them
      controlTag = t;
      controls.push_back(p);
      continue;
    }
    lastWasLine = false;
    if (controls.empty()) {
      append(TT_PRIM_LINE, {p}, true);
      lastWasLine = true;
    } else if (controlTag == FT_CURVE_TAG_CONIC) {
      controls.push_back(p);
      append(TT_PRIM_QSPLINE, std::move(controls), false);  // each run keeps its own on-curve end
    } else if (controls.size() == 2) {
      append(TT_PRIM_CSPLINE, {controls[0], controls[1], p}, true);
    } else {
      append(TT_PRIM_LINE, {p}, true);  // a cubic run of other than two controls is malformed: go straight on
      lastWasLine = true;
    }
    controls.clear();
  }
  // The straight line back to the start is implied, as the system left it out.
  if (lastWasLine && !curves.empty()) {
    GlyphCurve& tail = curves.back();
    tail.points.pop_back();
    if (tail.points.empty()) curves.pop_back();
  }
  if (curves.empty()) return false;
  out.curves = std::move(curves);
  return true;
}

// Native records to lines and cubics: quadratic runs split at their implied mid-points and elevated exactly.
GlyphContour ToBezier(const GlyphContour& native) {
  GlyphContour out;
  out.start = native.start;
  GlyphPoint current = native.start;
  auto append = [&](WORD type, std::initializer_list<GlyphPoint> points) {
    if (out.curves.empty() || out.curves.back().type != type) out.curves.push_back(GlyphCurve{type, {}});
    out.curves.back().points.insert(out.curves.back().points.end(), points);
  };
  for (const GlyphCurve& curve : native.curves) {
    const std::vector<GlyphPoint>& pts = curve.points;
    if (curve.type == TT_PRIM_QSPLINE) {
      for (std::size_t k = 0; k + 1 < pts.size(); ++k) {
        const GlyphPoint& q = pts[k];
        const GlyphPoint end = k + 2 < pts.size() ? Mid(pts[k], pts[k + 1]) : pts[k + 1];
        append(TT_PRIM_CSPLINE, {TwoThirdsToward(current, q), TwoThirdsToward(end, q), end});
        current = end;
      }
    } else {
      for (const GlyphPoint& p : pts) append(curve.type, {p});
      if (!pts.empty()) current = pts.back();
    }
  }
  return out;
}

void PutDword(std::vector<BYTE>& out, std::size_t at, DWORD v) {
  for (int i = 0; i < 4; ++i) out[at + std::size_t(i)] = BYTE(v >> (8 * i));
}
void AppendWord(std::vector<BYTE>& out, WORD v) {
  out.push_back(BYTE(v));
  out.push_back(BYTE(v >> 8));
}
void AppendDword(std::vector<BYTE>& out, DWORD v) {
  for (int i = 0; i < 4; ++i) out.push_back(BYTE(v >> (8 * i)));
}
void AppendPoint(std::vector<BYTE>& out, const GlyphPoint& p) {
  const POINTFX f = p.ToPointFx();
  AppendDword(out, DWORD(FixedToRaw(f.x)));
  AppendDword(out, DWORD(FixedToRaw(f.y)));
}

bool LoadOutline(const LOGFONTW& lf, char32_t code, GlyphFormat format, const MAT2* transform, GlyphOutline& out) {
  const MAT2 m = transform ? *transform : IdentityMat2();
  return FontService::Instance().WithFont(lf, false, [&](const ScaledFont& font) {
    FT_Face face = font.face;
    const FT_UInt glyph = font.GlyphIndex(code);
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE | FT_LOAD_NO_BITMAP) != 0) return false;
    FT_GlyphSlot slot = face->glyph;
    out = GlyphOutline{};
    const PointMapper map{font.xScale, font.yScale, font.shear, FixedToDouble(m.eM11), FixedToDouble(m.eM12),
                          FixedToDouble(m.eM21), FixedToDouble(m.eM22)};

    std::vector<GlyphContour> native;
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
      FT_Outline& outline = slot->outline;
      if (font.emboldenStrength > 0) FT_Outline_Embolden(&outline, font.emboldenStrength);
      int first = 0;
      for (int c = 0; c < outline.n_contours; ++c) {
        const int last = outline.contours[c];
        GlyphContour contour;
        if (last >= first && last < outline.n_points && BuildNativeContour(outline, first, last, map, contour))
          native.push_back(std::move(contour));
        first = last + 1;
      }
    }

    // Bounds over the native points: elevated control points lie inside them.
    bool any = false;
    auto extend = [&](const GlyphPoint& p) {
      if (!any) {
        out.left = out.right = p.x;
        out.bottom = out.top = p.y;
        any = true;
      }
      out.left = std::min(out.left, p.x);
      out.right = std::max(out.right, p.x);
      out.bottom = std::min(out.bottom, p.y);
      out.top = std::max(out.top, p.y);
    };
    for (const GlyphContour& contour : native) {
      extend(contour.start);
      for (const GlyphCurve& curve : contour.curves)
        for (const GlyphPoint& p : curve.points) extend(p);
    }

    // With no scaling FreeType gives the advance in font units.
    const double advance = double(slot->advance.x + font.emboldenStrength) * font.xScale;
    out.advanceX = map.m11 * advance;
    out.advanceY = map.m12 * advance;
    GLYPHMETRICS& gm = out.metrics;
    // Whole pixels first, so that with the identity the advance is GetCharWidth's.
    const double whole = double(std::lround(advance));
    gm.gmCellIncX = SHORT(std::lround(map.m11 * whole));
    gm.gmCellIncY = SHORT(std::lround(map.m12 * whole));
    if (any) {
      const double left = std::floor(out.left), top = std::ceil(out.top);
      gm.gmptGlyphOrigin = POINT{LONG(left), LONG(top)};
      gm.gmBlackBoxX = UINT(std::max(1.0, std::ceil(out.right) - left));
      gm.gmBlackBoxY = UINT(std::max(1.0, top - std::floor(out.bottom)));
    } else {
      gm.gmptGlyphOrigin = POINT{0, 0};
      gm.gmBlackBoxX = gm.gmBlackBoxY = 1;
    }

    if (format == GlyphFormat::Native) {
      out.contours = std::move(native);
    } else {
      out.contours.reserve(native.size());
      for (const GlyphContour& contour : native) out.contours.push_back(ToBezier(contour));
    }
    return true;
  });
}

}  // namespace

std::vector<BYTE> GlyphOutline::ToBuffer() const {
  std::vector<BYTE> out;
  for (const GlyphContour& contour : contours) {
    const std::size_t headerAt = out.size();
    AppendDword(out, 0);  // cb, filled in below
    AppendDword(out, TT_POLYGON_TYPE);
    AppendPoint(out, contour.start);
    for (const GlyphCurve& curve : contour.curves) {
      AppendWord(out, curve.type);
      AppendWord(out, WORD(curve.points.size()));
      for (const GlyphPoint& p : curve.points) AppendPoint(out, p);
    }
    PutDword(out, headerAt, DWORD(out.size() - headerAt));
  }
  return out;
}

bool GetGlyphOutline(const LOGFONTW& lf, char32_t code, GlyphOutline& out, GlyphFormat format,
                     const MAT2* transform) {
  return LoadOutline(lf, code, format, transform, out);
}

DWORD GetGlyphOutlineData(const LOGFONTW& lf, char32_t code, UINT format, GLYPHMETRICS* metrics, DWORD bufferSize,
                          void* buffer, const MAT2* transform) {
  if (format != GGO_METRICS && format != GGO_NATIVE && format != GGO_BEZIER) return GDI_ERROR;
  GlyphOutline outline;
  const GlyphFormat kind = format == GGO_NATIVE ? GlyphFormat::Native : GlyphFormat::Bezier;
  if (!LoadOutline(lf, code, kind, transform, outline)) return GDI_ERROR;
  if (metrics) *metrics = outline.metrics;
  if (format == GGO_METRICS) return 0;
  const std::vector<BYTE> bytes = outline.ToBuffer();
  if (!buffer || bufferSize == 0) return DWORD(bytes.size());
  if (bufferSize < bytes.size()) return GDI_ERROR;
  if (!bytes.empty()) std::memcpy(buffer, bytes.data(), bytes.size());
  return DWORD(bytes.size());
}

}  // namespace plat
