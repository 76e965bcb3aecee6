// The raster backend's text: background boxes in software, glyphs through the text renderer (cairo) on the same
// pixels, limited to the DC's clip rectangles.
#include <algorithm>

#include "platform/gfx/raster_backend.h"
#include "platform/gfx/text_render.h"

namespace plat {

using namespace raster;

namespace {

constexpr BYTE kNonAntialiasedQuality = 3;

bool Intersect(const RECT& a, const RECT& b, RECT& out) { return IntersectRect(&out, &a, &b) != FALSE; }

}  // namespace

void RasterBackend::Text(const DcState& s, const TextCall& t) {
  Surface* target = Target();
  if (!target) return;
  const ClipBands& clip = Clip(s);
  if (clip.IsEmpty()) return;
  const bool mono = TargetIsMono();
  auto fill = [&](const RECT& r, COLORREF color) {
    SpanPainter painter(*target, clip, R2_COPYPEN,
                        PaintSource::Solid(mono ? (ColorToPixel(color) == 0 ? 0 : 0xFFFFFF) : ColorToPixel(color)));
    for (int y = std::max<int>(r.top, painter.ClipTop()); y < std::min<int>(r.bottom, painter.ClipBottom()); ++y)
      painter.Span(y, r.left, r.right);
  };
  if ((t.options & ETO_OPAQUE) && t.hasRect) fill(t.rect, t.bkColor);
  if (t.text.empty()) return;

  int width = 0;
  for (int a : t.advances) width += a;
  const RECT surfaceRect{0, 0, target->Width(), target->Height()};
  const RECT limit = (t.options & ETO_CLIPPED) && t.hasRect ? t.rect : surfaceRect;
  const RECT cell{std::min(t.x, t.x + width), t.baselineY - t.ascent, std::max(t.x, t.x + width),
                  t.baselineY + t.descent};
  if (t.opaqueBackground) {
    RECT r;
    if (Intersect(cell, limit, r)) fill(r, t.bkColor);
  }

  // Glyphs may reach past their cell (overhangs, accents): look a cell height around it.
  const int margin = std::max(1, t.ascent + t.descent);
  const RECT reach{cell.left - margin, cell.top - margin / 2, cell.right + margin, cell.bottom + margin / 2};
  RECT area;
  if (!Intersect(reach, limit, area)) return;
  const bool antialias = t.font.lfQuality != kNonAntialiasedQuality && !mono;
  const COLORREF color = mono ? (ColorToPixel(t.color) == 0 ? RGB(0, 0, 0) : RGB(255, 255, 255)) : t.color;
  for (const RECT& c : clip.Rects()) {
    RECT r;
    if (!Intersect(c, area, r)) continue;
    if (t.naturalAdvances) {
      DrawTextOnSurfaceAtBaseline(*target, t.font, t.x, t.baselineY, t.text, color, antialias, &r);
      continue;
    }
    // Caller-given spacing: one character (or surrogate pair) at a time.
    int x = t.x;
    for (std::size_t i = 0; i < t.text.size(); ++i) {
      std::size_t n = 1;
      if (t.text[i] >= 0xD800 && t.text[i] < 0xDC00 && i + 1 < t.text.size()) n = 2;
      DrawTextOnSurfaceAtBaseline(*target, t.font, x, t.baselineY, t.text.substr(i, n), color, antialias, &r);
      for (std::size_t k = 0; k < n && i + k < t.advances.size(); ++k) x += t.advances[i + k];
      i += n - 1;
    }
  }
}

}  // namespace plat
