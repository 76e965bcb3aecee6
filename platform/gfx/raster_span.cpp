#include "platform/gfx/raster_span.h"

#include <algorithm>
#include <utility>

#include "platform/gfx/rop.h"

namespace plat::raster {

// ---- ClipBands ----

ClipBands ClipBands::Whole(int width, int height) {
  ClipBands c;
  if (width > 0 && height > 0) {
    c.m_bands.push_back({0, height, 0, 1});
    c.m_runs.push_back({0, width});
  }
  return c;
}

ClipBands ClipBands::FromRects(const std::vector<RECT>& rects, const RECT& bounds) {
  std::vector<RECT> rs;
  rs.reserve(rects.size());
  for (const RECT& r : rects) {
    RECT c;
    if (IntersectRect(&c, &r, &bounds)) rs.push_back(c);
  }
  ClipBands out;
  if (rs.empty()) return out;
  std::sort(rs.begin(), rs.end(), [](const RECT& a, const RECT& b) { return a.top < b.top; });
  std::vector<int> edges;
  edges.reserve(rs.size() * 2);
  for (const RECT& r : rs) {
    edges.push_back(r.top);
    edges.push_back(r.bottom);
  }
  std::sort(edges.begin(), edges.end());
  edges.erase(std::unique(edges.begin(), edges.end()), edges.end());

  std::vector<const RECT*> active;
  std::vector<Run> runs;
  std::size_t next = 0;
  for (std::size_t e = 0; e + 1 < edges.size(); ++e) {
    const int y0 = edges[e], y1 = edges[e + 1];
    while (next < rs.size() && rs[next].top <= y0) active.push_back(&rs[next++]);
    active.erase(std::remove_if(active.begin(), active.end(), [y0](const RECT* r) { return r->bottom <= y0; }),
                 active.end());
    if (active.empty()) continue;
    runs.clear();
    for (const RECT* r : active) runs.push_back({r->left, r->right});
    std::sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) { return a.left < b.left; });
    std::vector<Run> merged;
    for (const Run& r : runs) {
      if (!merged.empty() && r.left <= merged.back().right)
        merged.back().right = std::max(merged.back().right, r.right);
      else
        merged.push_back(r);
    }
    // Coalesce with the band above when it touches and has the same runs.
    if (!out.m_bands.empty()) {
      Band& prev = out.m_bands.back();
      if (prev.bottom == y0 && prev.count == int(merged.size()) &&
          std::equal(merged.begin(), merged.end(), out.m_runs.begin() + prev.first,
                     [](const Run& a, const Run& b) { return a.left == b.left && a.right == b.right; })) {
        prev.bottom = y1;
        continue;
      }
    }
    out.m_bands.push_back({y0, y1, int(out.m_runs.size()), int(merged.size())});
    out.m_runs.insert(out.m_runs.end(), merged.begin(), merged.end());
  }
  return out;
}

RECT ClipBands::Box() const {
  if (m_bands.empty()) return RECT{0, 0, 0, 0};
  RECT box{m_runs[m_bands.front().first].left, m_bands.front().top, m_runs[m_bands.front().first].right,
           m_bands.back().bottom};
  for (const Band& b : m_bands) {
    box.left = std::min(box.left, m_runs[b.first].left);
    box.right = std::max(box.right, m_runs[b.first + b.count - 1].right);
  }
  return box;
}

int ClipBands::FindBand(int y, int hint) const {
  const int n = int(m_bands.size());
  if (hint >= 0 && hint < n) {
    const Band& b = m_bands[hint];
    if (y >= b.top && y < b.bottom) return hint;
    if (hint + 1 < n && y >= m_bands[hint + 1].top && y < m_bands[hint + 1].bottom) return hint + 1;
    if (hint > 0 && y >= m_bands[hint - 1].top && y < m_bands[hint - 1].bottom) return hint - 1;
  }
  auto it = std::upper_bound(m_bands.begin(), m_bands.end(), y, [](int v, const Band& b) { return v < b.bottom; });
  if (it == m_bands.end() || y < it->top) return -1;
  return int(it - m_bands.begin());
}

bool ClipBands::Contains(int x, int y) const {
  const int b = FindBand(y, -1);
  if (b < 0) return false;
  const Band& band = m_bands[b];
  for (int i = band.first; i < band.first + band.count; ++i)
    if (x >= m_runs[i].left && x < m_runs[i].right) return true;
  return false;
}

std::vector<RECT> ClipBands::Rects() const {
  std::vector<RECT> out;
  out.reserve(m_runs.size());
  for (const Band& b : m_bands)
    for (int i = b.first; i < b.first + b.count; ++i) out.push_back({m_runs[i].left, b.top, m_runs[i].right, b.bottom});
  return out;
}

ClipBands ClipBands::Intersect(const RECT& r) const {
  const RECT box = Box();
  return FromRects(Rects(), RECT{std::max(box.left, r.left), std::max(box.top, r.top), std::min(box.right, r.right),
                                 std::min(box.bottom, r.bottom)});
}

// ---- ROP2 runs ----

namespace {

template <int T>
void RunConst(std::uint32_t* d, int n, std::uint32_t p) {
  for (int i = 0; i < n; ++i) d[i] = Rop2Eval<T>(p, d[i]);
}
template <int T>
void RunVarying(std::uint32_t* d, int n, const std::uint32_t* p) {
  for (int i = 0; i < n; ++i) d[i] = Rop2Eval<T>(p[i], d[i]);
}

using ConstFn = void (*)(std::uint32_t*, int, std::uint32_t);
using VaryingFn = void (*)(std::uint32_t*, int, const std::uint32_t*);

template <std::size_t... I>
constexpr std::array<ConstFn, 16> MakeConstTable(std::index_sequence<I...>) {
  return {&RunConst<int(I)>...};
}
template <std::size_t... I>
constexpr std::array<VaryingFn, 16> MakeVaryingTable(std::index_sequence<I...>) {
  return {&RunVarying<int(I)>...};
}
constexpr auto kConstRuns = MakeConstTable(std::make_index_sequence<16>());
constexpr auto kVaryingRuns = MakeVaryingTable(std::make_index_sequence<16>());

}  // namespace

void Rop2Run(int rop2, std::uint32_t* dst, int n, std::uint32_t p) {
  const int t = (rop2 - 1) & 15;
  if (t == 12) {  // R2_COPYPEN, by far the most common
    std::fill(dst, dst + n, p & kRgbMask);
    return;
  }
  if (t == 10) return;  // R2_NOP
  kConstRuns[t](dst, n, p);
}

void Rop2RunVarying(int rop2, std::uint32_t* dst, int n, const std::uint32_t* p) {
  kVaryingRuns[(rop2 - 1) & 15](dst, n, p);
}

// ---- SpanPainter ----

SpanPainter::SpanPainter(Surface& target, const ClipBands& clip, int rop2, const PaintSource& source)
    : m_target(target), m_clip(clip), m_rop2(rop2), m_source(source) {
  const RECT box = clip.Box();
  const RECT surf{0, 0, target.Width(), target.Height()};
  if (!IntersectRect(&m_box, &box, &surf)) m_box = RECT{0, 0, 0, 0};
}

void SpanPainter::Span(int y, int x0, int x1) {
  if (y < m_box.top || y >= m_box.bottom || x1 <= m_box.left || x0 >= m_box.right || x1 <= x0) return;
  const int b = m_clip.FindBand(y, m_bandHint);
  if (b < 0) return;
  m_bandHint = b;
  const ClipBands::Band& band = m_clip.Bands()[b];
  const auto& runs = m_clip.Runs();
  for (int i = band.first; i < band.first + band.count; ++i) {
    const int l = std::max({x0, runs[i].left, int(m_box.left)});
    const int r = std::min({x1, runs[i].right, int(m_box.right)});
    if (l < r) PaintRun(y, l, r);
    if (runs[i].left >= x1) break;
  }
}

void SpanPainter::PaintRun(int y, int x0, int x1) {
  std::uint32_t* row = m_target.Row(y);
  const int n = x1 - x0;
  switch (m_source.kind) {
    case PaintSource::kSolid:
      Rop2Run(m_rop2, row + x0, n, m_source.pixel);
      return;
    case PaintSource::kHatch: {
      const std::uint8_t bits = m_source.hatchRows[unsigned(y - m_source.originY) & 7u];
      for (int x = x0; x < x1; ++x) {
        const bool on = (bits >> (7 - (unsigned(x - m_source.originX) & 7u))) & 1;
        if (on)
          row[x] = Rop2Pixel(m_rop2, m_source.pixel, row[x]);
        else if (m_source.opaqueBackground)
          row[x] = Rop2Pixel(m_rop2, m_source.background, row[x]);
      }
      return;
    }
    case PaintSource::kPattern: {
      const Surface& pat = *m_source.pattern;
      if (pat.IsEmpty()) return;
      const int pw = pat.Width(), ph = pat.Height();
      const std::uint32_t* prow = pat.Row(((y - m_source.originY) % ph + ph) % ph);
      m_scratch.resize(std::size_t(n));
      int px = ((x0 - m_source.originX) % pw + pw) % pw;
      for (int i = 0; i < n; ++i) {
        m_scratch[std::size_t(i)] = prow[px];
        if (++px == pw) px = 0;
      }
      Rop2RunVarying(m_rop2, row + x0, n, m_scratch.data());
      return;
    }
  }
}

}  // namespace plat::raster
