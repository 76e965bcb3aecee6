// The catalogue of envelope shapes: for each kind its default handle, the range its handle may set, the edge
// curves, and where the handle is shown afterwards.
#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "plintor/geometry/arttext/envelope.h"

namespace plintor {

namespace {

const double kPi = 2 * std::asin(1.0);
constexpr int kMaxPoints = 1000;

// Below lo the value becomes lo, above hi it becomes hi.
int Clamp(int s, int lo, int hi) { return s < lo ? lo : s > hi ? hi : s; }

using Generator = std::function<int(POINT*)>;

struct GeneratedCurve {
  int index;  // 0 to 5
  Generator make;
};

struct FixedCurve {
  int index;
  std::vector<POINT> points;
};

class ShapeBuilder {
 public:
  ShapeBuilder(tagENVELOPE_CURVE* curves, int l, int t, int r, int b, POINT& handle)
      : c_(curves), L(l), T(t), R(r), B(b), W(r - l), H(b - t), cx((l + r) / 2), cy((t + b) / 2), P(handle) {}

  bool Build(int kind, int reset, double* bandTop, double& bandHeight);

 private:
  // Generated curves are counted first; only when all have points are they and the fixed ones made.
  bool Emit(const std::vector<GeneratedCurve>& generated, const std::vector<FixedCurve>& fixed) {
    std::vector<int> counts;
    for (const GeneratedCurve& g : generated) {
      const int n = g.make(nullptr);
      if (n <= 0) return false;
      counts.push_back(n);
    }
    for (size_t i = 0; i < generated.size(); ++i) {
      tagENVELOPE_CURVE& c = c_[generated[i].index];
      c.pPoints = new POINT[counts[i]]();
      c.nCount = generated[i].make(c.pPoints);
    }
    for (const FixedCurve& f : fixed) {
      tagENVELOPE_CURVE& c = c_[f.index];
      c.nCount = static_cast<int>(f.points.size());
      c.pPoints = new POINT[c.nCount];
      std::copy(f.points.begin(), f.points.end(), c.pPoints);
    }
    return true;
  }

  bool Lines(std::vector<POINT> upper, std::vector<POINT> lower) {
    return Emit({}, {{0, std::move(upper)}, {1, std::move(lower)}});
  }

  static Generator Bez(POINT p0, POINT p1, POINT p2) {
    return [=](POINT* out) { return CArtTextEnvelope::BezierPoints(out, p0, p1, p2); };
  }
  static Generator Arc(RECT r, POINT start, POINT end, int direction) {
    return [=](POINT* out) {
      return CArtTextEnvelope::EllipseArcPoints(out, r.left, r.top, r.right, r.bottom, start, end, direction);
    };
  }
  static Generator Sine(RECT r, int period, double phase) {
    return [=](POINT* out) {
      return CArtTextEnvelope::SinePoints(out, r.left, r.top, r.right, r.bottom, period, phase);
    };
  }

  // s measured down from the top edge to the handle, clamped by moving the handle.
  int FromTop(int lo, int hi) {
    const int s = Clamp(P.y - T, lo, hi);
    P.y = T + s;
    return s;
  }
  // s measured up from the bottom edge to the handle.
  int FromBottom(int lo, int hi) {
    const int s = Clamp(B - P.y, lo, hi);
    P.y = B - s;
    return s;
  }
  void Reset(int reset, int x, int y) {
    if (reset) P = POINT{x, y};
  }

  bool Ellipses(int kind, int reset);

  tagENVELOPE_CURVE* c_;
  const int L, T, R, B, W, H, cx, cy;
  POINT& P;
};

bool ShapeBuilder::Build(int kind, int reset, double* bandTop, double& bandHeight) {
  switch (kind) {
    case 0: {
      Reset(reset, cx, B + 5);
      const int lo = -((2 * W) / 5), hi = (2 * W) / 5;
      int s = 2 * (P.x - L - W / 2);
      if (s < lo || s > hi) {
        s = Clamp(s, lo, hi);
        P.x = L + W / 2 + s / 2;
      }
      if (s >= 0)
        Lines({{L, T}, {R - s, T}}, {{L + s, B}, {R, B}});
      else
        Lines({{L - s, T}, {R, T}}, {{L, B}, {R + s, B}});
      P = POINT{(c_[1].pPoints[0].x + c_[1].pPoints[1].x) / 2, B + 5};
      return true;
    }
    case 1: {
      Reset(reset, L - 5, (B + 2 * T) / 3);
      const int s = FromTop(H / 6, H / 2);
      Lines({{L, P.y}, {L + W / 3, T}, {R - W / 3, T}, {R, P.y}},
            {{L, B - s}, {L + W / 3, B}, {R - W / 3, B}, {R, B - s}});
      P.x = L - 5;
      return true;
    }
    case 2:
    case 3:
      Reset(reset, L - 5, cy);
      FromTop(0, H);
      if (kind == 2)
        Lines({{L, P.y}, {L + W / 2, T}, {R, P.y}}, {{L, B}, {R, B}});
      else
        Lines({{L, T}, {R, T}}, {{L, P.y}, {L + W / 2, B}, {R, P.y}});
      P.x = L - 5;
      return true;
    case 4: {
      Reset(reset, L - 5, T + H / 4);
      const int s = FromTop(0, H / 2);
      Lines({{L, P.y}, {L + W / 2, T}, {R, P.y}}, {{L, B}, {L + W / 2, B - s}, {R, B}});
      P.x = L - 5;
      return true;
    }
    case 5: {
      Reset(reset, L - 5, B - H / 4);
      const int s = FromBottom(0, H / 2);
      Lines({{L, T}, {L + W / 2, T + s}, {R, T}}, {{L, P.y}, {L + W / 2, B}, {R, P.y}});
      P.x = L - 5;
      return true;
    }
    case 6:
    case 7: {
      Reset(reset, L + W / 2, B - H / 4);
      const int s = FromTop(H / 2, H);
      const int dir = kind == 6 ? 1 : 0;
      Emit({{0, Arc(RECT{L, T, R, P.y}, {L, T + s / 2}, {L, T + s / 2}, dir)},
            {1, Arc(RECT{L, B - s, R, B}, {L, B - s / 2}, {L, B - s / 2}, dir)}},
           {});
      P.x = L + W / 2;
      return true;
    }
    case 12:
    case 13:
    case 14:
    case 15:
      return Ellipses(kind, reset);
    case 16:
    case 17: {
      Reset(reset, kind == 16 ? L - 5 : R + 5, T + H / 2);
      const int s = FromTop(0, (3 * H) / 5);
      const Generator upper = kind == 16 ? Bez({L, P.y}, {L + W / 4, T + (5 * s) / 4}, {R, T})
                                         : Bez({L, T}, {L + (3 * W) / 4, T + (5 * s) / 4}, {R, P.y});
      Emit({{0, upper}, {1, Bez({L, B - s / 3}, {L + W / 2, B + s / 3}, {R, B - s / 3})}}, {});
      P.x = kind == 16 ? L - 5 : R + 5;
      return true;
    }
    case 18: {
      Reset(reset, L + W / 2, B - H / 6);
      const int s = FromBottom(0, H / 3);
      Emit({{0, Arc(RECT{L, T, R, T + 2 * s}, {L, T + s}, {R, T + s}, 1)},
            {1, Arc(RECT{L, P.y, R, B + s}, {L, B}, {R, B}, 1)}},
           {});
      P.x = L + W / 2;
      return true;
    }
    case 19: {
      Reset(reset, L + W / 2, T + H / 6);
      const int s = FromTop(0, H / 3);
      Emit({{0, Arc(RECT{L, T - s, R, P.y}, {L, T}, {R, T}, 0)},
            {1, Arc(RECT{L, B - 2 * s, R, B}, {L, B - s}, {R, B - s}, 0)}},
           {});
      P.x = L + W / 2;
      return true;
    }
    case 20:
    case 21:
    case 22:
    case 23: {
      const bool twice = kind >= 22;
      Reset(reset, L - 5, twice ? T + H / 10 : T + H / 6);
      const int s = FromTop(0, twice ? H / 10 : H / 5);
      const int period = twice ? W / 2 : W;
      const double phase = kind == 21 || kind == 23 ? kPi : 0;
      Emit({{0, Sine(RECT{L, T, R, 2 * P.y - T}, period, phase)}, {1, Sine(RECT{L, B - 2 * s, R, B}, period, phase)}},
           {});
      P.x = L - 5;
      return true;
    }
    case 24: {
      Reset(reset, L - 5, T + H / 3);
      const int s = FromTop(0, H / 3);
      Emit({{0, Bez({L, P.y}, {L + W / 2, T - s}, {R, P.y})}, {1, Bez({L, B - s}, {L + W / 2, B + s}, {R, B - s})}},
           {});
      P.x = L - 5;
      return true;
    }
    case 25: {
      Reset(reset, L + W / 2, T + H / 3);
      const int s = FromTop(0, H / 3);
      Emit({{0, Bez({L, T}, {L + W / 2, P.y + s}, {R, T})}, {1, Bez({L, B}, {L + W / 2, B - 2 * s}, {R, B})}}, {});
      P.x = L + W / 2;
      return true;
    }
    case 26: {
      Reset(reset, L - 5, T + H / 2);
      const int s = FromBottom(0, H / 2);
      Emit({{1, Bez({L, P.y}, {L + W / 2, B + s}, {R, P.y})}}, {{0, {{L, T}, {R, T}}}});
      P.x = L - 5;
      return true;
    }
    case 27: {
      Reset(reset, L + W / 2, T + H / 2);
      const int s = FromBottom(0, (7 * H) / 8);
      Emit({{1, Bez({L, B}, {L + W / 2, P.y - s}, {R, B})}}, {{0, {{L, T}, {R, T}}}});
      P.x = L + W / 2;
      return true;
    }
    case 28: {
      Reset(reset, L - 5, T + H / 2);
      const int s = FromTop(0, H / 2);
      Emit({{0, Bez({L, P.y}, {L + W / 2, T - s}, {R, P.y})}}, {{1, {{L, B}, {R, B}}}});
      P.x = L - 5;
      return true;
    }
    case 29: {
      Reset(reset, L + W / 2, T + H / 2);
      const int s = FromTop(0, (7 * H) / 8);
      Emit({{0, Bez({L, T}, {L + W / 2, P.y + s}, {R, T})}}, {{1, {{L, B}, {R, B}}}});
      P.x = L + W / 2;
      return true;
    }
    case 30: {
      Reset(reset, L + W / 2, T + H / 2);
      const int s = Clamp(P.y - cy, -((3 * H) / 8), (3 * H) / 8);
      P.y = cy + s;
      bandTop[1] = cy;
      bandHeight = H / 2.0;
      const int g = H / 20;
      Emit({{1, Bez({L, cy - g}, {L + W / 2, P.y + s - g}, {R, cy - g})},
            {2, Bez({L, cy + g}, {L + W / 2, P.y + s + g}, {R, cy + g})}},
           {{0, {{L, T}, {R, T}}}, {3, {{L, B}, {R, B}}}});
      P.x = L + W / 2;
      return true;
    }
    case 31: {
      Reset(reset, L + W / 2, T + H / 4);
      const int m1 = T + H / 3, m2 = T + (2 * H) / 3;
      const int s = Clamp(P.y - m1, -((5 * H) / 24), (5 * H) / 48);
      P.y = m1 + s;
      bandTop[1] = m1;
      bandTop[2] = m2;
      bandHeight = H / 3.0;
      const int g = H / 20;
      Emit({{1, Bez({L, m1 - g}, {L + W / 2, P.y + s - g}, {R, m1 - g})},
            {2, Bez({L, m1 + g}, {L + W / 2, P.y + s + g}, {R, m1 + g})},
            {3, Bez({L, m2 - g}, {L + W / 2, m2 + 2 * s - g}, {R, m2 - g})},
            {4, Bez({L, m2 + g}, {L + W / 2, m2 + 2 * s + g}, {R, m2 + g})}},
           {{0, {{L, T}, {R, T}}}, {5, {{L, B}, {R, B}}}});
      P.x = L + W / 2;
      return true;
    }
    case 32:
    case 33: {
      Reset(reset, kind == 32 ? R + 5 : L - 5, T + H / 3);
      const int s = FromTop(0, H / 2);
      if (kind == 32)
        Lines({{L, T}, {R, P.y}}, {{L, B}, {R, B - s}});
      else
        Lines({{L, P.y}, {R, T}}, {{L, B - s}, {R, B}});
      P.x = kind == 32 ? R + 5 : L - 5;
      return true;
    }
    case 34:
    case 35: {
      Reset(reset, L + W / 4, kind == 34 ? T - 5 : B + 5);
      if (P.x < L) P.x = L;
      if (P.x - L > W / 2) P.x = L + W / 2 - 1;
      const int s = P.x - L;
      if (kind == 34)
        Lines({{P.x, T}, {R - s, T}}, {{L, B}, {R, B}});
      else
        Lines({{L, T}, {R, T}}, {{P.x, B}, {R - s, B}});
      P.y = kind == 34 ? T - 5 : B + 5;
      return true;
    }
    case 36: {
      Reset(reset, L - 5, T + H / 2);
      const int s = FromTop(0, (3 * H) / 4);
      Lines({{L, P.y}, {R, T}}, {{L, B}, {R, B - s}});
      P.x = L - 5;
      return true;
    }
    case 37: {
      Reset(reset, L - 5, T + H / 2);
      const int s = FromBottom(0, (3 * H) / 4);
      Lines({{L, T}, {R, T + s}}, {{L, P.y}, {R, B}});
      P.x = L - 5;
      return true;
    }
    case 38: {
      Reset(reset, R + 5, T + H / 4);
      const int s = FromBottom(0, (3 * H) / 4);
      Lines({{L, T + s / 6}, {R, T}}, {{L, B}, {R, P.y}});
      P.x = R + 5;
      return true;
    }
    case 39: {
      Reset(reset, L - 5, T + H / 4);
      const int s = FromBottom(0, (3 * H) / 4);
      Lines({{L, T}, {R, T + s / 6}}, {{L, P.y}, {R, B}});
      P.x = L - 5;
      return true;
    }
    default:
      return false;  // arc layouts (8 to 11) and unknown kinds
  }
}

// Arches between the outer ellipse and an inner one through the handle (kinds 12 to 15).
bool ShapeBuilder::Ellipses(int kind, int reset) {
  const int a = W / 2, b = H / 2;
  // Too thin a rectangle has no ellipse to scale by.
  if (a == 0 || b == 0) return false;
  if (kind == 14)
    Reset(reset, L + W / 2, B - H / 4);
  else
    Reset(reset, L + W / 4, T + H / 2);
  if (P.x == cx && P.y == cy) return false;
  const int dx = P.x - cx, dy = P.y - cy;
  const double scaled = double(dy * a) / b;
  int rx = CArtTextEnvelope::Round(std::sqrt(double(dx) * dx + scaled * scaled));
  int ry = CArtTextEnvelope::Round(double(rx) * b / a);
  if (rx > a) {
    rx = a;
    ry = b;
  }
  if (kind == 15 && rx < a / 3) {
    rx = a / 3;
    ry = b / 3;
  }
  const int least = kind == 15 ? a / 3 : 0, leastY = kind == 15 ? b / 3 : 0;
  if (rx < least || rx > a || ry < leastY || ry > b) return false;
  if (kind == 15) {
    double theta = std::atan2(double(dy), double(dx));
    if (theta < 0) theta += 2 * kPi;
    if (theta > kPi / 2 && theta < kPi) theta = kPi;
    P = POINT{cx + CArtTextEnvelope::Round(rx * std::cos(theta)), cy + CArtTextEnvelope::Round(ry * std::sin(theta))};
  }
  const RECT outer{L, T, R, B};
  const RECT inner{cx - rx, cy - ry, cx + rx, cy + ry};
  const auto mirrorV = [&](POINT p) { return POINT{2 * cx - p.x, p.y}; };
  const auto mirrorH = [&](POINT p) { return POINT{p.x, 2 * cy - p.y}; };
  const POINT p = P;
  bool built = false;
  switch (kind) {
    case 12:
      built = Emit({{0, Arc(outer, p, mirrorV(p), 1)}, {1, Arc(inner, p, mirrorV(p), 1)}}, {});
      break;
    case 13:
      built = Emit({{0, Arc(inner, p, mirrorV(p), 0)}, {1, Arc(outer, p, mirrorV(p), 0)}}, {});
      break;
    case 14:
      built = Emit({{0, Arc(outer, p, mirrorH(p), 1)}, {1, Arc(inner, p, mirrorH(p), 1)}}, {});
      break;
    default: {
      const POINT q = mirrorH(p);
      built = Emit({{0, Arc(outer, p, mirrorV(p), 1)},
                    {1, Arc(inner, p, mirrorV(p), 1)},
                    {4, Arc(inner, q, mirrorV(q), 0)},
                    {5, Arc(outer, q, mirrorV(q), 0)}},
                   {{2, {{p.x, cy - b + ry}, {2 * cx - p.x, cy - b + ry}}},
                    {3, {{p.x, cy + b - ry}, {2 * cx - p.x, cy + b - ry}}}});
      break;
    }
  }
  if (built) P = kind == 13 ? c_[0].pPoints[0] : c_[1].pPoints[0];
  return built;
}

}  // namespace

CArtTextEnvelope& CArtTextEnvelope::Build(int kind, int left, int top, int right, int bottom, POINT& handle,
                                          int reset) {
  Release();
  m_rect = RECT{left, top, right, bottom};
  m_dBandTop[0] = m_dBandTop[1] = m_dBandTop[2] = top;
  m_dBandHeight = bottom - top;
  ShapeBuilder(m_curves, left, top, right, bottom, handle).Build(kind, reset, m_dBandTop, m_dBandHeight);
  for (int band = 0; band < 3; ++band) {
    tagENVELOPE_CURVE& upper = m_curves[2 * band];
    tagENVELOPE_CURVE& lower = m_curves[2 * band + 1];
    const auto measurable = [](const tagENVELOPE_CURVE& c) { return c.nCount >= 2 && c.nCount <= kMaxPoints; };
    if (!measurable(upper) || !measurable(lower)) continue;
    for (tagENVELOPE_CURVE* c : {&upper, &lower}) {
      c->pLengths = new double[c->nCount - 1];
      c->dTotal = CurveLengths(c->pPoints, c->nCount, c->pLengths);
    }
  }
  return *this;
}

}  // namespace plintor
