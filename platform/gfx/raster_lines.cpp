#include "platform/gfx/raster_lines.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "platform/gfx/gdi_constants.h"

namespace plat::raster {

int DashPattern::Period() const {
  int total = 0;
  for (int r : runs) total += r;
  return total;
}

bool DashPattern::IsOn(int pos) const {
  const int period = Period();
  if (period <= 0) return true;
  pos %= period;
  if (pos < 0) pos += period;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    if (pos < runs[i]) return (i % 2) == 0;
    pos -= runs[i];
  }
  return true;
}

// Dash 18 on 6 off, dot 3/3, dash-dot 9/6/3/6, dash-dot-dot 9/3/3/3/3/3, in pixels; alternate 1/1.
DashPattern DashPatternForStyle(unsigned style) {
  switch (style & PS_STYLE_MASK) {
    case PS_DASH: return {{18, 6}};
    case PS_DOT: return {{3, 3}};
    case PS_DASHDOT: return {{9, 6, 3, 6}};
    case PS_DASHDOTDOT: return {{9, 3, 3, 3, 3, 3}};
    case PS_ALTERNATE: return {{1, 1}};
    default: return {};
  }
}

namespace {

// Groups consecutive pixels of one row and one sink into spans.
class RunEmitter {
 public:
  ~RunEmitter() { Flush(); }
  void Pixel(SpanSink* sink, int x, int y) {
    if (sink == m_sink && y == m_y && x == m_x1) {
      ++m_x1;
      return;
    }
    if (sink == m_sink && y == m_y && x == m_x0 - 1) {
      --m_x0;
      return;
    }
    Flush();
    m_sink = sink;
    m_y = y;
    m_x0 = x;
    m_x1 = x + 1;
  }
  void Flush() {
    if (m_sink && m_x1 > m_x0) m_sink->Span(m_y, m_x0, m_x1);
    m_sink = nullptr;
  }

 private:
  SpanSink* m_sink = nullptr;
  int m_y = 0, m_x0 = 0, m_x1 = 0;
};

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {  // b > 0
  std::int64_t q = a / b;
  if ((a % b) != 0 && a < 0) --q;
  return q;
}

}  // namespace

void CosmeticLine(POINT a, POINT b, const RECT& box, SpanSink& on, const DashPattern* dash, SpanSink* off,
                  int& phase) {
  const std::int64_t dx = std::int64_t(b.x) - a.x, dy = std::int64_t(b.y) - a.y;
  if (dx == 0 && dy == 0) return;
  const bool xMajor = std::llabs(dx) >= std::llabs(dy);
  // Major axis m, minor axis n.
  const std::int64_t m0 = xMajor ? a.x : a.y, n0 = xMajor ? a.y : a.x;
  const std::int64_t dm = xMajor ? dx : dy, dn = xMajor ? dy : dx;
  const std::int64_t len = std::llabs(dm), adn = std::llabs(dn);
  const int sm = dm > 0 ? 1 : -1, sn = dn > 0 ? 1 : (dn < 0 ? -1 : 0);
  // Ties go to the smaller minor coordinate: rounding half down when n grows, half up when it shrinks.
  const std::int64_t bias = sn > 0 ? len - 1 : len;
  const std::int64_t mMin = xMajor ? box.left : box.top, mMax = xMajor ? box.right : box.bottom;
  const std::int64_t nMin = xMajor ? box.top : box.left, nMax = xMajor ? box.bottom : box.right;

  // Steps t in [0, len) whose major coordinate m0 + sm*t is inside the box.
  std::int64_t tFrom = 0, tTo = len;
  if (sm > 0) {
    tFrom = std::max(tFrom, mMin - m0);
    tTo = std::min(tTo, mMax - m0);
  } else {
    tFrom = std::max(tFrom, m0 - mMax + 1);
    tTo = std::min(tTo, m0 - mMin + 1);
  }
  // And, conservatively, whose minor coordinate can be inside.
  if (sn == 0) {
    if (n0 < nMin || n0 >= nMax) tTo = tFrom;
  } else {
    const std::int64_t kLo = sn > 0 ? nMin - n0 : n0 - nMax + 1;
    const std::int64_t kHi = sn > 0 ? nMax - 1 - n0 : n0 - nMin;
    tFrom = std::max(tFrom, FloorDiv((kLo - 1) * len, adn));
    tTo = std::min(tTo, FloorDiv((kHi + 1) * len, adn) + 2);
  }
  if (tFrom >= tTo) {
    phase += int(len);
    return;
  }

  // k(t) = floor((2*t*adn + bias) / (2*len)); keep the remainder for stepping.
  const std::int64_t twoLen = 2 * len;
  std::int64_t num = 2 * tFrom * adn + bias;
  std::int64_t k = FloorDiv(num, twoLen);
  std::int64_t rem = num - k * twoLen;
  const bool solid = !dash || dash->IsSolid();
  RunEmitter emit;
  for (std::int64_t t = tFrom; t < tTo; ++t) {
    const std::int64_t mv = m0 + sm * t, nv = n0 + sn * k;
    if (nv >= nMin && nv < nMax) {
      SpanSink* sink = &on;
      if (!solid && !dash->IsOn(phase + int(t))) sink = off;
      if (sink) {
        if (xMajor)
          emit.Pixel(sink, int(mv), int(nv));
        else
          emit.Pixel(sink, int(nv), int(mv));
      }
    }
    rem += 2 * adn;
    if (rem >= twoLen) {
      rem -= twoLen;
      ++k;
    }
  }
  emit.Flush();
  phase += int(len);
}

}  // namespace plat::raster
