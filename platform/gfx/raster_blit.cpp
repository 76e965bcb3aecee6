// The raster backend's blits: ROP3 per pixel with source, pattern and destination, stretching (nearest or
// averaged), mirroring, monochrome conversions and a transparent colour.
#include <algorithm>
#include <cstring>

#include "platform/gfx/raster_backend.h"
#include "platform/gfx/rop.h"

namespace plat {

using namespace raster;

namespace {

std::uint32_t PatternPixel(const PaintSource& p, int x, int y) {
  switch (p.kind) {
    case PaintSource::kSolid: return p.pixel;
    case PaintSource::kHatch: {
      const std::uint8_t bits = p.hatchRows[unsigned(y - p.originY) & 7u];
      return ((bits >> (7 - (unsigned(x - p.originX) & 7u))) & 1) ? p.pixel : p.background;
    }
    case PaintSource::kPattern: {
      const Surface& s = *p.pattern;
      const int w = s.Width(), h = s.Height();
      return s.Row(((y - p.originY) % h + h) % h)[((x - p.originX) % w + w) % w];
    }
  }
  return 0;
}

// For each destination step along one axis, the first and one-past-last source index it takes; kept for the
// visible steps only (from `first` on), so that a huge destination costs no more than what shows.
struct AxisMap {
  int first = 0;
  std::vector<int> from, to;
  int From(int u) const { return from[std::size_t(u - first)]; }
  int To(int u) const { return to[std::size_t(u - first)]; }
};

AxisMap MapAxis(int destLen, int srcStart, int srcLen, bool flip, bool average, int first, int last) {
  AxisMap m;
  m.first = first;
  m.from.resize(std::size_t(std::max(last - first, 0)));
  m.to.resize(m.from.size());
  for (int u = first; u < last; ++u) {
    const std::int64_t v = flip ? std::int64_t(destLen) - 1 - u : u;
    const std::size_t i = std::size_t(u - first);
    if (average && srcLen > destLen) {
      int a = int(v * srcLen / destLen), b = int((v + 1) * srcLen / destLen);
      if (b <= a) b = a + 1;
      m.from[i] = srcStart + a;
      m.to[i] = srcStart + b;
    } else {
      const int a = int((2 * v + 1) * srcLen / (2 * std::int64_t(destLen)));
      m.from[i] = srcStart + a;
      m.to[i] = srcStart + a + 1;
    }
  }
  return m;
}

}  // namespace

void RasterBackend::Blit(const DcState& s, const BlitCall& c) {
  Surface* target = Target();
  if (!target || c.dw == 0 || c.dh == 0) return;
  const std::uint8_t table = Rop3Table(c.rop);
  const bool useSource = Rop3UsesSource(table), usePattern = Rop3UsesPattern(table);
  if (useSource && (!c.source || c.source->IsEmpty() || c.sw == 0 || c.sh == 0)) return;
  const ClipBands& clip = Clip(s);
  if (clip.IsEmpty()) return;

  const int x0 = std::min(c.dx, c.dx + c.dw), x1 = std::max(c.dx, c.dx + c.dw);
  const int y0 = std::min(c.dy, c.dy + c.dh), y1 = std::max(c.dy, c.dy + c.dh);
  const int W = x1 - x0, H = y1 - y0;
  const RECT box = clip.Box();
  const int rowFrom = std::max<int>(y0, box.top), rowTo = std::min<int>(y1, box.bottom);
  if (rowFrom >= rowTo || std::max<int>(x0, box.left) >= std::min<int>(x1, box.right)) return;

  // Reading and writing the same pixels: read from a copy.
  Surface copy;
  const Surface* src = c.source;
  if (useSource && src == target) {
    copy = *target;
    src = &copy;
  }

  AxisMap mx, my;
  bool plainCopy = false;
  if (useSource) {
    const bool flipX = (c.dw < 0) != (c.sw < 0), flipY = (c.dh < 0) != (c.sh < 0);
    const int sx0 = std::min(c.sx, c.sx + c.sw), sy0 = std::min(c.sy, c.sy + c.sh);
    const int SW = std::abs(c.sw), SH = std::abs(c.sh);
    const bool average = c.stretchMode == HALFTONE;
    mx = MapAxis(W, sx0, SW, flipX, average, std::max<int>(x0, box.left) - x0, std::min<int>(x1, box.right) - x0);
    my = MapAxis(H, sy0, SH, flipY, average, rowFrom - y0, rowTo - y0);
    plainCopy = table == 0xCC && !flipX && !flipY && SW == W && SH == H && !c.sourceMono && !TargetIsMono() &&
                !c.transparent;
  }
  const PaintSource pattern = usePattern ? BrushSource(s, s.Brush()) : PaintSource{};
  const std::uint32_t textPx = ColorToPixel(s.textColor), bkPx = ColorToPixel(s.bkColor);
  const bool toMono = TargetIsMono() && !c.sourceMono;
  const std::uint32_t srcBkPx = ColorToPixel(c.sourceBkColor);

  // One source pixel as the operation sees it; false when it is transparent or outside the source.
  auto sourceAt = [&](int u, int v, std::uint32_t& out) {
    const int syA = my.From(v), syB = my.To(v);
    const int sxA = mx.From(u), sxB = mx.To(u);
    if (syA < 0 || sxA < 0 || syB > src->Height() || sxB > src->Width()) return false;
    std::uint32_t px;
    if (syB - syA == 1 && sxB - sxA == 1) {
      px = src->Row(syA)[sxA] & kRgbMask;
    } else {
      std::uint64_t r = 0, g = 0, b = 0, n = 0;
      for (int yy = syA; yy < syB; ++yy)
        for (int xx = sxA; xx < sxB; ++xx, ++n) {
          const std::uint32_t q = src->Row(yy)[xx];
          r += (q >> 16) & 0xFF;
          g += (q >> 8) & 0xFF;
          b += q & 0xFF;
        }
      px = std::uint32_t((r + n / 2) / n) << 16 | std::uint32_t((g + n / 2) / n) << 8 | std::uint32_t((b + n / 2) / n);
    }
    if (c.transparent && px == ColorToPixel(c.transparentColor)) return false;
    if (c.sourceMono)
      px = px ? bkPx : textPx;
    else if (toMono)
      px = px == srcBkPx ? 0xFFFFFF : 0;
    out = px;
    return true;
  };

  int hint = -1;
  for (int y = rowFrom; y < rowTo; ++y) {
    const int b = clip.FindBand(y, hint);
    if (b < 0) continue;
    hint = b;
    const ClipBands::Band& band = clip.Bands()[b];
    std::uint32_t* row = target->Row(y);
    const int v = y - y0;
    for (int i = band.first; i < band.first + band.count; ++i) {
      const int l = std::max(x0, clip.Runs()[i].left), r = std::min(x1, clip.Runs()[i].right);
      if (l >= r) continue;
      if (plainCopy) {
        const int sy = my.From(v), sx = mx.From(l - x0);
        if (sy < 0 || sy >= src->Height()) continue;
        int a = l, e = r, sxa = sx;
        if (sxa < 0) {
          a -= sxa;
          sxa = 0;
        }
        e = std::min(e, a + (src->Width() - sxa));
        if (e > a) std::memcpy(row + a, src->Row(sy) + sxa, std::size_t(e - a) * 4);
        continue;
      }
      for (int x = l; x < r; ++x) {
        std::uint32_t S = 0;
        if (useSource && !sourceAt(x - x0, v, S)) continue;
        const std::uint32_t P = usePattern ? PatternPixel(pattern, x, y) : 0;
        row[x] = table == 0xCC ? S : Rop3Pixel(table, P, S, row[x] & kRgbMask);
      }
    }
  }
}

}  // namespace plat
