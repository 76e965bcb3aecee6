// Building the spiral: axis points where the spiral crosses the lines through its centre (equally spaced loops,
// or an Archimedean or exponential curve for the expanding type), joined by quarter-ellipse Bezier arcs.
#include <algorithm>
#include <cmath>

#include "plintor/base/angles.h"
#include "plintor/base/numeric.h"
#include "plintor/base/work_buffer.h"
#include "plintor/base/workpool.h"
#include "plintor/objects/curves/spiral.h"

namespace plintor {

namespace {

// The control points lie 5/9 of the way from each end towards the corner.
constexpr double kQuarterArcWeight = 0.4444444444444444;
// Angles of the samplers are counted in steps of pi/72.
constexpr double kAngleSteps = 72.0;

int T(double v) { return TruncToInt(v); }

// The rectangle of the two corners with its signed sides.
struct SpiralFrame {
  int x1, y1, x2, y2;
  double w, h;
};

// Equally spaced loops: every turn widens by two steps on each side and the last one touches all four sides.
void FillEqualSpacing(const SpiralFrame& f, int t, POINT* a) {
  const double dx = f.w / (4.0 * t);
  const double dy = f.h / (4.0 * t - 1.0);
  const int cx = static_cast<int>((static_cast<long long>(f.x1) + f.x2) / 2);
  const int midY = f.y1 + T((2.0 * t - 1.0) * dy);
  a[0] = POINT{cx, midY};
  for (int i = 0; i < t; ++i) {
    const double r2 = 2.0 * (t - 1 - i);
    a[4 * i + 1] = POINT{f.x1 + T((2.0 * t - 1.0) * dx), f.y1 + T(r2 * dy)};
    a[4 * i + 2] = POINT{f.x1 + T(r2 * dx), midY};
    a[4 * i + 3] = POINT{cx, f.y2 - T(r2 * dy)};
    a[4 * i + 4] = POINT{f.x2 - T(r2 * dx), midY};
  }
}

// r = theta: the samples at every quarter turn.
void FillArchimedean(const SpiralFrame& f, int t, POINT* a) {
  const double ax = f.w / ((4.0 * t - 1.0) * g_Pi);
  const double ay = f.h / ((4.0 * t - 2.0) * g_Pi);
  const POINT o{f.x1 + T((2.0 * t - 1.0) * ax * g_Pi), f.y1 + T((2.0 * t - 1.5) * ay * g_Pi)};
  a[0] = o;
  int m = 1;
  for (int j = 1; j <= 2 * t; ++j) {
    for (int s = 36; s <= 72; s += 36) {
      const double th = (j - 1 + s / kAngleSteps) * g_Pi;
      a[m++] = POINT{o.x + T(ax * th * std::cos(th)), o.y - T(ay * th * std::sin(th))};
    }
  }
  const auto cosX = [&](double th) { return o.x + T(ax * th * std::cos(th)); };
  a[4 * t + 1] = POINT{cosX(0.125 * g_Pi), 0};
  a[4 * t + 2] = POINT{cosX(0.375 * g_Pi), 0};
}

// r = theta e^(x theta), scaled so it reaches the four sides in its last turn.
void FillExponential(const SpiralFrame& f, int t, double x, POINT* a) {
  const int b = CSpiral::AngleOffsetSteps(x);
  const double thA = (2.0 * t + b / kAngleSteps) * g_Pi;
  const double thB = (2.0 * t - 1.5 + b / kAngleSteps) * g_Pi;
  const double kx = (thA + (thA - g_Pi) * std::exp(-x * g_Pi)) * std::exp(x * thA) * std::cos(thA);
  const double ky = (thB + (thB + g_Pi) * std::exp(x * g_Pi)) * std::exp(x * thB) * std::sin(thB);
  const double ax = f.w / kx;
  const double ay = f.h / ky;
  const auto radius = [x](double th) { return th * std::exp(x * th); };
  const POINT o{f.x2 - T(ax * radius(thA) * std::cos(thA)), f.y1 + T(ay * radius(thB) * std::sin(thB))};
  a[0] = o;
  int c = 1;
  for (int j = 1; j <= 2 * t; ++j) {
    for (int s = 1; s <= 72; ++s) {
      if (!(s == b + 36 || (j > 1 && s == b) || (j == 2 * t && s == 72)) || c > 4 * t) continue;
      const double th = (j - 1 + s / kAngleSteps) * g_Pi;
      a[c++] = POINT{o.x + T(ax * radius(th) * std::cos(th)), o.y - T(ay * radius(th) * std::sin(th))};
    }
  }
  const double thC = 0.3055555555555556 * g_Pi;
  const double thD = 0.5 * g_Pi;
  a[4 * t + 1] = POINT{o.x + T(ax * radius(thC) * std::cos(thC)), 0};
  // The sine here: this control point lies to the positive-x side of the centre.
  a[4 * t + 2] = POINT{o.x + T(ax * radius(thD) * std::sin(thD)), 0};
}

}  // namespace

void CSpiral::QuarterArc(POINT s, POINT e, POINT* q) {
  const double k = kQuarterArcWeight;
  q[0] = s;
  q[1] = POINT{s.x, T(k * s.y + (1 - k) * e.y)};
  q[2] = POINT{T(k * e.x + (1 - k) * s.x), e.y};
  q[3] = e;
}

double CSpiral::GrowthRate(int growth) { return (growth - 1) / 900.0; }

int CSpiral::AngleOffsetSteps(double x) {
  if (x > 0.075) return 5;
  if (x > 0.05) return 3;
  return 2;
}

int CSpiral::GenerationTurns() const { return std::clamp(m_nTurns, SPIRAL_MIN_TURNS, SPIRAL_MAX_TURNS); }

int CSpiral::GenerationGrowth() const { return std::clamp(m_nGrowth, SPIRAL_MIN_GROWTH, SPIRAL_MAX_GROWTH); }

int CSpiral::GeneratePoints(POINT* out, POINT* work) const {
  const int t = GenerationTurns();
  const SpiralFrame f{m_ptFirst.x, m_ptFirst.y, m_ptSecond.x, m_ptSecond.y,
                      static_cast<double>(m_ptSecond.x) - m_ptFirst.x, static_cast<double>(m_ptSecond.y) - m_ptFirst.y};
  POINT* a = work;
  const bool expanding = m_nSpiralType == SPIRAL_EXPANDING;
  if (expanding) {
    std::fill(a, a + 4 * t + 3, POINT{0, 0});
    const double x = GrowthRate(GenerationGrowth());
    if (x == 0.0)
      FillArchimedean(f, t, a);
    else
      FillExponential(f, t, x, a);
  } else {
    FillEqualSpacing(f, t, a);
  }
  POINT q[4];
  for (int i = 0; i < t; ++i) {
    POINT* b = out + 12 * i;
    QuarterArc(a[4 * i], a[4 * i + 1], q);
    b[0] = q[0], b[1] = q[1], b[2] = q[2];
    QuarterArc(a[4 * i + 2], a[4 * i + 1], q);
    b[3] = q[3], b[4] = q[2], b[5] = q[1];
    QuarterArc(a[4 * i + 2], a[4 * i + 3], q);
    b[6] = q[0], b[7] = q[1], b[8] = q[2];
    QuarterArc(a[4 * i + 4], a[4 * i + 3], q);
    b[9] = q[3], b[10] = q[2], b[11] = q[1];
  }
  out[12 * t] = a[4 * t];
  if (expanding) {
    // The first arc starts at the centre with control points of its own.
    out[1] = POINT{a[4 * t + 1].x, a[0].y};
    out[2] = POINT{a[4 * t + 2].x, a[1].y};
  }
  return 12 * t + 1;
}

void CSpiral::Regenerate() {
  CWorkBuffer* buffer = UsableWorkBuffer(m_pWorkOwner);
  if (!buffer) return;
  const int t = GenerationTurns();
  POINT* generated = nullptr;
  int n = 0;
  tagENGINE_EXIT exit;
  CWorkMemPool pool;
  const int code = RunToExit(exit, [&] {
    pool.Attach(buffer->m_pBase, static_cast<int>(buffer->m_nSize), &exit);
    generated = reinterpret_cast<POINT*>(pool.AllocLow(12 * t + 1, sizeof(POINT)));
    POINT* work = reinterpret_cast<POINT*>(pool.AllocLow(4 * t + 3, sizeof(POINT)));
    n = GeneratePoints(generated, work);
  });
  if (code != 0) return;
  if (n <= 0) {
    m_points.RemoveAll();
    return;
  }
  POSITION pos = m_points.GetHeadPosition();
  for (int k = 0; k < n; ++k) {
    const CCurvePoint point(generated[k], k % 3 == 0 ? NODE_STRAIGHT : NODE_CUBIC, 0);
    if (pos)
      m_points.GetNext(pos) = point;
    else
      m_points.AddTail(point);
  }
  while (m_points.GetCount() > n) m_points.RemoveTail();
}

}  // namespace plintor
