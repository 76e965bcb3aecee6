#include "platform/gfx/text_render.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <string>
#include <tuple>

#include <cairo-ft.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include "platform/gfx/font_service.h"

namespace plat {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr double kLargestCachedEm = 256.0;

// Code points of UTF-16 text with, for each, the index of its first unit; lone surrogates become U+FFFD.
template <class Fn>
void ForEachCodePoint(std::u16string_view text, Fn&& fn) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t u = text[i];
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      fn(i, char32_t(0x10000 + ((u - 0xD800) << 10) + (text[i + 1] - 0xDC00)));
      ++i;
    } else {
      fn(i, (u >= 0xD800 && u <= 0xDFFF) ? kReplacement : char32_t(u));
    }
  }
}

// cairo keeps its own FreeType face per file, so drawing needs no lock of the font service. One cairo face per
// (file, index, synthetic bold), kept for the life of the process.
cairo_font_face_t* CairoFace(const FontFace& face) {
  static std::mutex mutex;
  static std::map<std::tuple<std::string, int, bool>, cairo_font_face_t*> faces;
  std::lock_guard<std::mutex> lock(mutex);
  const auto key = std::make_tuple(face.file, face.faceIndex, face.syntheticBold);
  const auto found = faces.find(key);
  if (found != faces.end()) return found->second;
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FILE, reinterpret_cast<const FcChar8*>(face.file.c_str()));
  FcPatternAddInteger(pattern, FC_INDEX, face.faceIndex);
  cairo_font_face_t* result = cairo_ft_font_face_create_for_pattern(pattern);
  FcPatternDestroy(pattern);
  if (cairo_font_face_status(result) != CAIRO_STATUS_SUCCESS) {
    cairo_font_face_destroy(result);
    result = nullptr;
  } else if (face.syntheticBold) {
    cairo_ft_font_face_set_synthesize(result, CAIRO_FT_SYNTHESIZE_BOLD);
  }
  faces.emplace(key, result);
  return result;
}

// What drawing needs from the font, gathered under the service's lock.
struct LaidOutText {
  FontFace face;
  double xEm = 0, yEm = 0, shear = 0;  // pixels per em, synthetic slant
  int ascent = 0;
  int height = 0;
  int width = 0;
  double underlinePosition = 0, underlineThickness = 0, strikeoutPosition = 0, strikeoutThickness = 0;
  std::vector<cairo_glyph_t> glyphs;  // x relative to the pen start, y 0 on the baseline
};

bool LayOut(const LOGFONTW& lf, std::u16string_view text, LaidOutText& out) {
  return FontService::Instance().WithFont(lf, false, [&](const ScaledFont& font) {
    out.face = *font.source;
    out.xEm = font.xScale * font.unitsPerEm;
    out.yEm = font.yScale * font.unitsPerEm;
    out.shear = font.shear;
    out.ascent = font.metrics.tmAscent;
    out.height = font.metrics.tmHeight;
    out.underlinePosition = font.underlinePosition;
    out.underlineThickness = font.underlineThickness;
    out.strikeoutPosition = font.strikeoutPosition;
    out.strikeoutThickness = font.strikeoutThickness;
    out.glyphs.reserve(text.size());
    int pen = 0;
    ForEachCodePoint(text, [&](std::size_t, char32_t code) {
      const UINT glyph = font.GlyphIndex(code);
      out.glyphs.push_back(cairo_glyph_t{glyph, double(pen), 0.0});
      pen += font.Advance(glyph);
    });
    out.width = pen;
    return true;
  });
}

void Draw(Surface& surface, const LOGFONTW& lf, int x, int baselineY, bool baselineGiven, std::u16string_view text,
          COLORREF color, bool antialias, const RECT* clip) {
  // Far-off positions draw nothing and would overflow the region arithmetic.
  constexpr int kFar = 1 << 28;
  if (surface.IsEmpty() || text.empty() || std::abs(x) > kFar || std::abs(baselineY) > kFar) return;
  LaidOutText laid;
  if (!LayOut(lf, text, laid)) return;
  cairo_font_face_t* face = CairoFace(laid.face);
  if (!face) return;
  const int top = baselineGiven ? baselineY - laid.ascent : baselineY;
  const int baseline = top + laid.ascent;

  // Only a region around the text is handed to cairo: ink may overhang the cell by up to about an em.
  const int margin = int(std::ceil(std::max(laid.xEm, laid.yEm))) + 2;
  RECT region{std::max(0, x - margin), std::max(0, top - margin),
              std::min(surface.Width(), x + laid.width + margin), std::min(surface.Height(), top + laid.height + margin)};
  if (clip) {
    region.left = std::max(region.left, clip->left);
    region.top = std::max(region.top, clip->top);
    region.right = std::min(region.right, clip->right);
    region.bottom = std::min(region.bottom, clip->bottom);
  }
  if (region.left >= region.right || region.top >= region.bottom) return;

  const int regionWidth = region.right - region.left, regionHeight = region.bottom - region.top;
  auto* data = reinterpret_cast<unsigned char*>(surface.Row(region.top) + region.left);
  cairo_surface_t* target =
      cairo_image_surface_create_for_data(data, CAIRO_FORMAT_RGB24, regionWidth, regionHeight, surface.StrideBytes());
  cairo_t* cr = cairo_create(target);
  cairo_translate(cr, -region.left, -region.top);
  cairo_set_source_rgb(cr, GetRValue(color) / 255.0, GetGValue(color) / 255.0, GetBValue(color) / 255.0);
  cairo_set_antialias(cr, antialias ? CAIRO_ANTIALIAS_GRAY : CAIRO_ANTIALIAS_NONE);

  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, antialias ? CAIRO_ANTIALIAS_GRAY : CAIRO_ANTIALIAS_NONE);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
  cairo_set_font_face(cr, face);
  // Font space has y down: the slant moves points above the baseline (negative y) to the right.
  cairo_matrix_t fontMatrix;
  cairo_matrix_init(&fontMatrix, laid.xEm, 0.0, -laid.shear * laid.yEm, laid.yEm, 0.0, 0.0);
  cairo_set_font_matrix(cr, &fontMatrix);

  for (cairo_glyph_t& g : laid.glyphs) {
    g.x += x;
    g.y = baseline;
  }
  if (std::max(laid.xEm, laid.yEm) > kLargestCachedEm) {
    // Large glyphs are filled as paths, clipped to the region, instead of being cached as whole bitmaps.
    cairo_glyph_path(cr, laid.glyphs.data(), int(laid.glyphs.size()));
    cairo_fill(cr);
  } else {
    cairo_show_glyphs(cr, laid.glyphs.data(), int(laid.glyphs.size()));
  }

  auto bar = [&](double positionUp, double thickness) {
    const double h = std::max(1.0, std::round(thickness));
    cairo_rectangle(cr, x, std::round(baseline - positionUp), laid.width, h);
    cairo_fill(cr);
  };
  if (lf.lfUnderline) bar(laid.underlinePosition, laid.underlineThickness);
  if (lf.lfStrikeOut) bar(laid.strikeoutPosition, laid.strikeoutThickness);

  cairo_destroy(cr);
  cairo_surface_flush(target);
  cairo_surface_destroy(target);
  // cairo may fill the unused byte of RGB24 pixels; the surface keeps it zero.
  for (int row = region.top; row < region.bottom; ++row) {
    std::uint32_t* p = surface.Row(row);
    for (int col = region.left; col < region.right; ++col) p[col] &= 0x00FFFFFF;
  }
}

}  // namespace

SIZE MeasureText(const LOGFONTW& lf, std::u16string_view text) {
  return FontService::Instance().WithFont(lf, SIZE{0, 0}, [&](const ScaledFont& font) {
    int width = 0;
    ForEachCodePoint(text, [&](std::size_t, char32_t code) { width += font.Advance(font.GlyphIndex(code)); });
    return SIZE{width, font.metrics.tmHeight};
  });
}

std::vector<int> MeasureTextAdvances(const LOGFONTW& lf, std::u16string_view text) {
  return FontService::Instance().WithFont(lf, std::vector<int>(text.size(), 0), [&](const ScaledFont& font) {
    std::vector<int> advances(text.size(), 0);
    ForEachCodePoint(text, [&](std::size_t index, char32_t code) {
      advances[index] = font.Advance(font.GlyphIndex(code));
    });
    return advances;
  });
}

void DrawTextOnSurface(Surface& surface, const LOGFONTW& lf, int x, int y, std::u16string_view text, COLORREF color,
                       bool antialias, const RECT* clip) {
  Draw(surface, lf, x, y, false, text, color, antialias, clip);
}

void DrawTextOnSurfaceAtBaseline(Surface& surface, const LOGFONTW& lf, int x, int baselineY, std::u16string_view text,
                                 COLORREF color, bool antialias, const RECT* clip) {
  Draw(surface, lf, x, baselineY, true, text, color, antialias, clip);
}

}  // namespace plat
