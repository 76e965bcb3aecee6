#include "platform/gfx/raster_polygon.h"

#include <algorithm>
#include <cmath>

namespace plat::raster {

namespace {

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {  // b > 0
  std::int64_t q = a / b;
  if ((a % b) != 0 && a < 0) --q;
  return q;
}
std::int64_t CeilDiv(std::int64_t a, std::int64_t b) { return -FloorDiv(-a, b); }

struct Edge {
  std::int64_t xTop, yTop, dx, dy;  // dy > 0
  int dir;                          // +1 downward, -1 upward
  int rowStart, rowEnd;             // rows whose sample y is in [yTop, yTop + dy)
};

struct Crossing {
  int x, dir;
};

}  // namespace

std::int32_t ToFx(double v) {
  const double limit = double(kMaxDeviceCoord) * kFxOne;
  double f = std::nearbyint(v * kFxOne);
  if (!(f > -limit)) f = -limit;  // also catches NaN
  if (f > limit) f = limit;
  return std::int32_t(f);
}

void FillPolyPolygon(const PolyPolygon& poly, bool winding, SpanSink& sink, int rowFrom, int rowTo) {
  std::vector<Edge> edges;
  edges.reserve(poly.points.size());
  std::size_t base = 0;
  for (int n : poly.counts) {
    if (n < 0 || base + std::size_t(n) > poly.points.size()) break;
    const FxPoint* p = poly.points.data() + base;
    base += std::size_t(n);
    for (int i = 0; i < n; ++i) {
      const FxPoint a = p[i], b = p[(i + 1) % n];
      if (a.y == b.y) continue;
      const FxPoint& top = a.y < b.y ? a : b;
      const FxPoint& bot = a.y < b.y ? b : a;
      Edge e;
      e.xTop = top.x;
      e.yTop = top.y;
      e.dx = std::int64_t(bot.x) - top.x;
      e.dy = std::int64_t(bot.y) - top.y;
      e.dir = a.y < b.y ? 1 : -1;
      e.rowStart = int(std::max<std::int64_t>(CeilDiv(top.y, kFxOne), rowFrom));
      e.rowEnd = int(std::min<std::int64_t>(CeilDiv(bot.y, kFxOne), rowTo));
      if (e.rowStart < e.rowEnd) edges.push_back(e);
    }
  }
  if (edges.empty()) return;
  std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.rowStart < b.rowStart; });
  int lastRow = 0;
  for (const Edge& e : edges) lastRow = std::max(lastRow, e.rowEnd);

  std::vector<const Edge*> active;
  std::vector<Crossing> xs;
  std::size_t next = 0;
  int y = edges.front().rowStart;
  while (y < lastRow) {
    while (next < edges.size() && edges[next].rowStart <= y) active.push_back(&edges[next++]);
    active.erase(std::remove_if(active.begin(), active.end(), [y](const Edge* e) { return e->rowEnd <= y; }),
                 active.end());
    if (active.empty()) {
      if (next >= edges.size()) break;
      y = edges[next].rowStart;
      continue;
    }
    xs.clear();
    const std::int64_t sampleY = std::int64_t(y) * kFxOne;
    for (const Edge* e : active) {
      const std::int64_t num = e->xTop * e->dy + (sampleY - e->yTop) * e->dx;
      xs.push_back({int(CeilDiv(num, e->dy * kFxOne)), e->dir});
    }
    std::sort(xs.begin(), xs.end(), [](const Crossing& a, const Crossing& b) { return a.x < b.x; });
    if (winding) {
      int wind = 0, start = 0;
      for (const Crossing& c : xs) {
        const int before = wind;
        wind += c.dir;
        if (before == 0 && wind != 0) start = c.x;
        else if (before != 0 && wind == 0 && c.x > start) sink.Span(y, start, c.x);
      }
    } else {
      for (std::size_t i = 0; i + 1 < xs.size(); i += 2)
        if (xs[i + 1].x > xs[i].x) sink.Span(y, xs[i].x, xs[i + 1].x);
    }
    ++y;
  }
}

}  // namespace plat::raster
