#include "platform/gfx/region.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "platform/base/exceptions.h"

namespace {

using i64 = std::int64_t;
constexpr LONG kMaxLong = std::numeric_limits<LONG>::max();
constexpr LONG kMinLong = std::numeric_limits<LONG>::min();

// Division rounding toward minus / plus infinity, for a positive divisor.
i64 FloorDiv(i64 n, i64 d) { return n / d - (n % d < 0 ? 1 : 0); }
i64 CeilDiv(i64 n, i64 d) { return n / d + (n % d > 0 ? 1 : 0); }

bool InsideFor(int mode, bool inA, bool inB) {
  switch (mode) {
    case RGN_AND: return inA && inB;
    case RGN_OR: return inA || inB;
    case RGN_XOR: return inA != inB;
    default: return inA && !inB;  // RGN_DIFF
  }
}

RECT Ordered(int x1, int y1, int x2, int y2) {
  return RECT{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

}  // namespace

// Collects rows top to bottom and keeps the region canonical as it goes: a row range whose runs equal those of
// the band just above it (and touching it) extends that band.
class CRgn::Builder {
 public:
  void AddRows(i64 top, i64 bottom, const Span* spans, std::size_t count) {
    if (count == 0 || top >= bottom) return;
    if (!m_bands.empty()) {
      Band& last = m_bands.back();
      if (last.bottom == top && last.spanCount == count &&
          std::equal(spans, spans + count, m_spans.begin() + last.firstSpan)) {
        last.bottom = LONG(bottom);
        return;
      }
    }
    if (m_spans.size() + count > std::numeric_limits<UINT>::max()) throw CMemoryException();
    m_bands.push_back(Band{LONG(top), LONG(bottom), UINT(m_spans.size()), UINT(count)});
    m_spans.insert(m_spans.end(), spans, spans + count);
  }

  void MoveInto(CRgn& rgn) {
    RECT bound{};
    if (!m_bands.empty()) {
      bound = RECT{kMaxLong, m_bands.front().top, kMinLong, m_bands.back().bottom};
      for (const Band& band : m_bands) {
        bound.left = std::min(bound.left, m_spans[band.firstSpan].left);
        bound.right = std::max(bound.right, m_spans[band.firstSpan + band.spanCount - 1].right);
      }
    }
    rgn.m_bands = std::move(m_bands);
    rgn.m_spans = std::move(m_spans);
    rgn.m_bound = bound;
    rgn.m_created = true;
  }

  // a <mode> b, band by band: the rows are cut wherever a band of either input starts or ends, and each piece's
  // runs come from one merge of the two sorted run lists. Linear in the number of rectangles.
  static void Combine(const CRgn& a, const CRgn& b, int mode, Builder& out) {
    const std::vector<Band>& bandsA = a.m_bands;
    const std::vector<Band>& bandsB = b.m_bands;
    std::size_t ia = 0, ib = 0;
    std::vector<Span> result;
    i64 y = std::numeric_limits<i64>::max();
    if (!bandsA.empty()) y = bandsA.front().top;
    if (!bandsB.empty()) y = std::min<i64>(y, bandsB.front().top);
    for (;;) {
      while (ia < bandsA.size() && bandsA[ia].bottom <= y) ++ia;
      while (ib < bandsB.size() && bandsB[ib].bottom <= y) ++ib;
      if (ia == bandsA.size() && ib == bandsB.size()) break;
      i64 next = std::numeric_limits<i64>::max();
      const Span* spansA = nullptr;
      const Span* spansB = nullptr;
      std::size_t countA = 0, countB = 0;
      if (ia < bandsA.size()) {
        const Band& band = bandsA[ia];
        if (band.top <= y) {
          spansA = a.SpansOf(band);
          countA = band.spanCount;
          next = std::min<i64>(next, band.bottom);
        } else {
          next = std::min<i64>(next, band.top);
        }
      }
      if (ib < bandsB.size()) {
        const Band& band = bandsB[ib];
        if (band.top <= y) {
          spansB = b.SpansOf(band);
          countB = band.spanCount;
          next = std::min<i64>(next, band.bottom);
        } else {
          next = std::min<i64>(next, band.top);
        }
      }
      MergeSpans(spansA, countA, spansB, countB, mode, result);
      out.AddRows(y, next, result.data(), result.size());
      y = next;
    }
  }

 private:
  // Walks the run edges of both lists in x order; a run of the result starts or ends wherever the combined
  // inside-ness changes, so the result's runs are maximal.
  static void MergeSpans(const Span* a, std::size_t countA, const Span* b, std::size_t countB, int mode,
                         std::vector<Span>& out) {
    out.clear();
    std::size_t edgeA = 0, edgeB = 0;  // edge k of a list: left of run k/2 when k is even, else its right
    const std::size_t endA = 2 * countA, endB = 2 * countB;
    auto edgeX = [](const Span* s, std::size_t k) { return k % 2 == 0 ? s[k / 2].left : s[k / 2].right; };
    bool inside = false;
    LONG start = 0;
    while (edgeA < endA || edgeB < endB) {
      LONG x = kMaxLong;
      if (edgeA < endA) x = std::min(x, edgeX(a, edgeA));
      if (edgeB < endB) x = std::min(x, edgeX(b, edgeB));
      if (edgeA < endA && edgeX(a, edgeA) == x) ++edgeA;
      if (edgeB < endB && edgeX(b, edgeB) == x) ++edgeB;
      const bool now = InsideFor(mode, edgeA % 2 == 1, edgeB % 2 == 1);
      if (now && !inside) start = x;
      if (!now && inside) out.push_back(Span{start, x});
      inside = now;
    }
  }

  std::vector<Band> m_bands;
  std::vector<Span> m_spans;
};

// Scan conversion with an active edge list. Rows are sampled at their centres (y + 0.5); since vertices lie on
// the integer grid no vertex ever sits on a sample line, so an edge covers exactly the rows [top, bottom) of its
// end points and horizontal edges play no part. In each row an edge is reduced to the first pixel whose centre is
// on or right of it, stepped from row to row in exact integer arithmetic.
class CRgn::PolygonScanner {
 public:
  explicit PolygonScanner(int mode) : m_winding(mode == WINDING) {}

  void AddPolygon(const POINT* points, std::size_t count) {
    if (count < 3) return;
    for (std::size_t i = 0; i < count; ++i) AddEdge(points[i], points[(i + 1) % count]);
  }

  void Scan(Builder& out) {
    std::sort(m_edges.begin(), m_edges.end(), [](const Edge& a, const Edge& b) { return a.top < b.top; });
    std::vector<Edge*> active;
    std::vector<Span> spans;
    std::size_t next = 0;
    i64 y = 0;
    while (next < m_edges.size() || !active.empty()) {
      if (active.empty()) y = m_edges[next].top;
      while (next < m_edges.size() && m_edges[next].top == y) active.push_back(&m_edges[next++]);
      // Edges keep their order from row to row except where they cross: insertion sort is near linear.
      for (std::size_t i = 1; i < active.size(); ++i) {
        Edge* e = active[i];
        std::size_t j = i;
        for (; j > 0 && active[j - 1]->x > e->x; --j) active[j] = active[j - 1];
        active[j] = e;
      }
      i64 event = next < m_edges.size() ? i64(m_edges[next].top) : std::numeric_limits<i64>::max();
      bool allVertical = true;
      for (const Edge* e : active) {
        event = std::min<i64>(event, e->bottom);
        if (e->stepWhole != 0 || e->stepRem != 0) allVertical = false;
      }
      RowSpans(active, spans);
      // Between events, vertical edges give the same runs in every row: one band, however tall.
      const i64 rowsEnd = allVertical ? event : y + 1;
      out.AddRows(y, rowsEnd, spans.data(), spans.size());
      y = rowsEnd;
      if (!allVertical) {
        for (Edge* e : active) e->Step();
      }
      active.erase(std::remove_if(active.begin(), active.end(), [y](const Edge* e) { return e->bottom <= y; }),
                   active.end());
    }
  }

 private:
  struct Edge {
    i64 x;          // first pixel whose centre is on or right of the edge, in the current row
    i64 remainder;  // in (-denominator, 0]: x - 0.5 of the crossing is x + remainder / denominator
    i64 stepWhole, stepRem, denominator;
    LONG top, bottom;
    int direction;  // +1 downward, -1 upward

    void Step() {
      x += stepWhole;
      remainder += stepRem;
      if (remainder > 0) {
        ++x;
        remainder -= denominator;
      }
    }
  };

  void AddEdge(POINT a, POINT b) {
    if (a.y == b.y) return;
    int direction = 1;
    if (a.y > b.y) {
      std::swap(a, b);
      direction = -1;
    }
    const i64 dx = i64(b.x) - a.x, dy = i64(b.y) - a.y;
    // In row k below the top the crossing is at a.x + (2k + 1) dx / (2 dy); the first pixel at or right of it
    // is a.x + ceil(((2k + 1) dx - dy) / (2 dy)). Each row adds 2 dx to that numerator.
    const i64 denominator = 2 * dy;
    const i64 numerator = dx - dy;
    const i64 whole = CeilDiv(numerator, denominator);
    Edge e;
    e.x = a.x + whole;
    e.remainder = numerator - whole * denominator;
    e.stepWhole = FloorDiv(2 * dx, denominator);
    e.stepRem = 2 * dx - e.stepWhole * denominator;
    e.denominator = denominator;
    e.top = a.y;
    e.bottom = b.y;
    e.direction = direction;
    m_edges.push_back(e);
  }

  // Pixel x is right of every edge whose x is <= it; its winding number is the sum of those edges' directions.
  void RowSpans(const std::vector<Edge*>& active, std::vector<Span>& spans) const {
    spans.clear();
    i64 winding = 0;
    bool inside = false;
    i64 start = 0;
    for (std::size_t i = 0; i < active.size();) {
      const i64 x = active[i]->x;
      for (; i < active.size() && active[i]->x == x; ++i) winding += active[i]->direction;
      const bool now = m_winding ? winding != 0 : (winding & 1) != 0;
      if (now && !inside) start = x;
      if (!now && inside) spans.push_back(Span{LONG(start), LONG(x)});
      inside = now;
    }
  }

  bool m_winding;
  std::vector<Edge> m_edges;
};

// ---- Creation ----

BOOL CRgn::CreateRectRgn(int x1, int y1, int x2, int y2) {
  SetRectRgn(x1, y1, x2, y2);
  return TRUE;
}

BOOL CRgn::CreateRectRgnIndirect(const RECT* rect) {
  if (!rect) return FALSE;
  return CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom);
}

void CRgn::SetRectRgn(int x1, int y1, int x2, int y2) {
  const RECT r = Ordered(x1, y1, x2, y2);
  Builder builder;
  const Span span{r.left, r.right};
  if (r.left < r.right) builder.AddRows(r.top, r.bottom, &span, 1);
  builder.MoveInto(*this);
}

void CRgn::SetRectRgn(const RECT* rect) {
  if (rect) SetRectRgn(rect->left, rect->top, rect->right, rect->bottom);
}

BOOL CRgn::CreateEllipticRgn(int x1, int y1, int x2, int y2) {
  const RECT r = Ordered(x1, y1, x2, y2);
  Builder builder;
  if (r.left < r.right && r.top < r.bottom) {
    // In doubled coordinates about the centre, pixel centre X = 2x + 1 - (left + right), Y likewise, and the
    // pixel is in when X²/A² + Y²/B² <= 1 with A, B the width and height. X has the parity of A + 1.
    using u128 = unsigned __int128;
    const i64 sumX = i64(r.left) + r.right, sumY = i64(r.top) + r.bottom;
    const std::uint64_t a = std::uint64_t(i64(r.right) - r.left), b = std::uint64_t(i64(r.bottom) - r.top);
    const u128 a2 = u128(a) * a, b2 = u128(b) * b;
    const i64 parity = i64((a + 1) % 2);
    for (i64 y = r.top; y < r.bottom; ++y) {
      const i64 bigY = 2 * y + 1 - sumY;
      const std::uint64_t absY = std::uint64_t(bigY < 0 ? -bigY : bigY);
      const u128 limit = a2 * (b2 - u128(absY) * absY);  // X² B² must not exceed this
      auto fits = [&](i64 bigX) { return u128(bigX) * u128(bigX) * b2 <= limit; };
      const double ratio = double(bigY) / double(b);
      i64 bigX = i64(std::floor(double(a) * std::sqrt(std::max(0.0, 1.0 - ratio * ratio))));
      if (((bigX % 2) + 2) % 2 != parity) --bigX;
      while (fits(bigX + 2)) bigX += 2;
      while (bigX >= 0 && !fits(bigX)) bigX -= 2;
      if (bigX < 0) continue;
      const Span span{LONG((sumX - 1 - bigX) / 2), LONG((sumX - 1 + bigX) / 2 + 1)};
      builder.AddRows(y, y + 1, &span, 1);
    }
  }
  builder.MoveInto(*this);
  return TRUE;
}

BOOL CRgn::CreateEllipticRgnIndirect(const RECT* rect) {
  if (!rect) return FALSE;
  return CreateEllipticRgn(rect->left, rect->top, rect->right, rect->bottom);
}

BOOL CRgn::CreatePolygonRgn(const POINT* points, int count, int mode) {
  return CreatePolyPolygonRgn(points, &count, 1, mode);
}

BOOL CRgn::CreatePolyPolygonRgn(const POINT* points, const int* counts, int polygons, int mode) {
  if (polygons < 0 || (polygons > 0 && !counts) || (mode != ALTERNATE && mode != WINDING)) return FALSE;
  std::size_t total = 0;
  for (int i = 0; i < polygons; ++i) {
    if (counts[i] < 0) return FALSE;
    total += std::size_t(counts[i]);
  }
  if (total > 0 && !points) return FALSE;
  PolygonScanner scanner(mode);
  const POINT* p = points;
  for (int i = 0; i < polygons; ++i) {
    scanner.AddPolygon(p, std::size_t(counts[i]));
    p += counts[i];
  }
  Builder builder;
  scanner.Scan(builder);
  builder.MoveInto(*this);
  return TRUE;
}

CRgn CRgn::FromPolygons(const POINT* points, const int* counts, int polygons, int mode) {
  CRgn rgn;
  if (!rgn.CreatePolyPolygonRgn(points, counts, polygons, mode)) throw CInvalidArgException();
  return rgn;
}

// ---- Operations ----

int CRgn::CombineRgn(const CRgn* src1, const CRgn* src2, int mode) {
  if (mode < RGN_AND || mode > RGN_COPY) return ERROR;
  if (!m_created || !src1 || !src1->m_created) return ERROR;
  if (mode == RGN_COPY) {
    if (src1 != this) *this = *src1;
    return Type();
  }
  if (!src2 || !src2->m_created) return ERROR;
  Builder builder;
  Builder::Combine(*src1, *src2, mode, builder);
  builder.MoveInto(*this);  // after both sources are read, so either may be this region
  return Type();
}

int CRgn::OffsetRgn(int dx, int dy) {
  if (!m_created) return ERROR;
  if (m_bands.empty()) return NULLREGION;
  auto fits = [](i64 v) { return v >= kMinLong && v <= kMaxLong; };
  if (!fits(i64(m_bound.left) + dx) || !fits(i64(m_bound.right) + dx) || !fits(i64(m_bound.top) + dy) ||
      !fits(i64(m_bound.bottom) + dy))
    return ERROR;
  for (Band& band : m_bands) {
    band.top += dy;
    band.bottom += dy;
  }
  for (Span& span : m_spans) {
    span.left += dx;
    span.right += dx;
  }
  ::OffsetRect(&m_bound, dx, dy);
  return Type();
}

BOOL CRgn::DeleteObject() {
  const bool was = m_created;
  *this = CRgn();
  return was ? TRUE : FALSE;
}

// ---- Queries ----

int CRgn::Type() const {
  if (m_spans.empty()) return NULLREGION;
  return m_spans.size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

const CRgn::Band* CRgn::FindBand(LONG y) const {
  auto it = std::upper_bound(m_bands.begin(), m_bands.end(), y,
                             [](LONG value, const Band& band) { return value < band.bottom; });
  return it != m_bands.end() && it->top <= y ? &*it : nullptr;
}

BOOL CRgn::PtInRegion(int x, int y) const {
  const Band* band = FindBand(y);
  if (!band) return FALSE;
  const Span* first = SpansOf(*band);
  const Span* last = first + band->spanCount;
  const Span* it = std::upper_bound(first, last, x, [](LONG value, const Span& s) { return value < s.right; });
  return it != last && it->left <= x;
}

BOOL CRgn::RectInRegion(const RECT* rect) const {
  if (!rect) return FALSE;
  const RECT r = Ordered(rect->left, rect->top, rect->right, rect->bottom);
  if (r.left == r.right || r.top == r.bottom) return FALSE;
  auto band = std::upper_bound(m_bands.begin(), m_bands.end(), r.top,
                               [](LONG value, const Band& b) { return value < b.bottom; });
  for (; band != m_bands.end() && band->top < r.bottom; ++band) {
    const Span* first = SpansOf(*band);
    const Span* last = first + band->spanCount;
    const Span* it =
        std::upper_bound(first, last, r.left, [](LONG value, const Span& s) { return value < s.right; });
    if (it != last && it->left < r.right) return TRUE;
  }
  return FALSE;
}

int CRgn::GetRgnBox(RECT* box) const {
  if (!m_created || !box) return ERROR;
  *box = m_bound;
  return Type();
}

BOOL CRgn::EqualRgn(const CRgn* other) const {
  if (!other || !m_created || !other->m_created) return FALSE;
  return m_bands == other->m_bands && m_spans == other->m_spans;
}

int CRgn::GetRegionData(RGNDATA* data, int dataSize) const {
  if (!m_created) return 0;
  const std::size_t rectBytes = m_spans.size() * sizeof(RECT);
  const std::size_t needed = sizeof(RGNDATAHEADER) + rectBytes;
  if (needed > std::size_t(INT_MAX)) return 0;
  if (!data) return int(needed);
  if (dataSize < 0 || std::size_t(dataSize) < needed) return 0;
  const RGNDATAHEADER header{sizeof(RGNDATAHEADER), RDH_RECTANGLES, DWORD(m_spans.size()), DWORD(rectBytes),
                             m_bound};
  std::memcpy(data, &header, sizeof header);
  char* out = reinterpret_cast<char*>(data) + sizeof(RGNDATAHEADER);
  for (const Band& band : m_bands) {
    for (const Span* s = SpansOf(band); s != SpansOf(band) + band.spanCount; ++s) {
      const RECT r{s->left, band.top, s->right, band.bottom};
      std::memcpy(out, &r, sizeof r);
      out += sizeof r;
    }
  }
  return dataSize;
}

std::vector<RECT> CRgn::GetRects() const {
  std::vector<RECT> rects;
  rects.reserve(m_spans.size());
  for (const Band& band : m_bands) {
    for (const Span* s = SpansOf(band); s != SpansOf(band) + band.spanCount; ++s)
      rects.push_back(RECT{s->left, band.top, s->right, band.bottom});
  }
  return rects;
}
