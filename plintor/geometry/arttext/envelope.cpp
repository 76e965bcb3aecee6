// The envelope's curves: generators, measures, and the mapping of a text point into a band.
#include "plintor/geometry/arttext/envelope.h"

#include <cmath>

#include "plintor/base/numeric.h"

namespace plintor {

namespace {

const double kPi = 2 * std::asin(1.0);
// Arcs and waves advance by 10 degrees; 1000 steps or more give no curve.
const double kStep = kPi / 18;
constexpr int kMaxSteps = 1000;
constexpr double kShortSegment = 0.00001;

int RoundHalf(double x) { return TruncToInt(x >= 0 ? x + 0.5 : x - 0.5); }

}  // namespace

int CArtTextEnvelope::Round(double x) { return TruncToInt(x >= 0 ? x + 0.500001 : x - 0.500001); }

double CArtTextEnvelope::Distance(POINT a, POINT b) {
  const double dx = double(b.x) - a.x, dy = double(b.y) - a.y;
  return std::sqrt(dx * dx + dy * dy);
}

void CArtTextEnvelope::Release() {
  for (tagENVELOPE_CURVE& c : m_curves) {
    if (c.nCount == 0) continue;
    delete[] c.pPoints;
    delete[] c.pLengths;
    c = tagENVELOPE_CURVE{};
  }
}

int CArtTextEnvelope::GetCurve(int k, POINT*& points) const {
  if (k < 1 || k > 6) return -1;
  points = m_curves[k - 1].pPoints;
  return m_curves[k - 1].nCount;
}

int CArtTextEnvelope::GetCurveCount(int k) const { return k < 1 || k > 6 ? -1 : m_curves[k - 1].nCount; }

int CArtTextEnvelope::BezierPoints(POINT* out, POINT p0, POINT p1, POINT p2) {
  constexpr int kPoints = 17;
  if (!out) return kPoints;
  const int ax = p0.x + p2.x - 2 * p1.x, ay = p0.y + p2.y - 2 * p1.y;
  const int bx = 2 * (p1.x - p0.x), by = 2 * (p1.y - p0.y);
  for (int i = 0; i < kPoints; ++i) {
    const double t = i / 16.0;
    out[i] = POINT{RoundHalf(ax * t * t + bx * t + p0.x), RoundHalf(ay * t * t + by * t + p0.y)};
  }
  return kPoints;
}

int CArtTextEnvelope::EllipseArcPoints(POINT* out, int l, int t, int r, int b, POINT start, POINT end, int direction,
                                       int atLeastOneStep) {
  const int cx = (l + r) / 2, cy = (t + b) / 2;
  const int rx = (r - l) / 2, ry = (b - t) / 2;
  double a0 = std::atan2(double(start.y) - cy, double(start.x) - cx);
  double a1 = std::atan2(double(end.y) - cy, double(end.x) - cx);
  double sweep = 0;
  if (direction == 1) {
    if (a1 <= a0) a1 += 2 * kPi;
    sweep = a1 - a0;
  } else {
    if (a1 >= a0) a0 += 2 * kPi;
    sweep = a0 - a1;
  }
  int n = Round(sweep / kStep);
  if (atLeastOneStep && direction == 1 && n <= 0) {
    n = 1;
    sweep = kStep;
  }
  if (n >= kMaxSteps) return 0;
  if (!out) return n + 1;
  const double step = n > 0 ? (direction == 1 ? sweep / n : -sweep / n) : 0;
  double g = a0;
  for (int i = 0; i <= n; ++i) {
    out[i] = POINT{cx + Round(rx * std::cos(g)), cy + Round(ry * std::sin(g))};
    g += step;
  }
  return n + 1;
}

int CArtTextEnvelope::SinePoints(POINT* out, int l, int t, int r, int b, int period, double phase) {
  if (period == 0) return 0;  // no period: no wave
  const int y0 = (t + b) / 2;
  const int amplitude = (b - t) / 2;
  const int width = r - l;
  const double steps = (2 * kPi * width / period) / kStep;
  if (!(std::fabs(steps) < kMaxSteps)) return 0;
  const int n = Round(steps);
  if (n >= kMaxSteps || n < 0) return 0;
  if (!out) return n + 1;
  const double e = n > 0 ? width * 2 * kPi / period / n : 0;
  double phi = phase;
  for (int i = 0; i <= n; ++i) {
    const double x = n > 0 ? l + double(width) * i / n : l;
    out[i] = POINT{Round(x), Round(y0 - std::sin(phi) * amplitude)};
    phi += e;
  }
  return n + 1;
}

double CArtTextEnvelope::CurveLengths(const POINT* points, int count, double* lengths) {
  double total = 0;
  for (int i = 0; i + 1 < count; ++i) {
    lengths[i] = Distance(points[i], points[i + 1]);
    total += lengths[i];
  }
  return total;
}

tagDPOINT CArtTextEnvelope::PointAtFraction(double f, double total, const POINT* points, const double* lengths,
                                            int count) {
  double rest = total * f;
  for (int i = 0; i < count - 1; ++i) {
    rest -= lengths[i];
    if (rest > 0) continue;
    const double length = lengths[i];
    const double within = length < kShortSegment ? 0 : (length + rest) / length;
    return tagDPOINT{points[i].x * (1 - within) + points[i + 1].x * within,
                     points[i].y * (1 - within) + points[i + 1].y * within};
  }
  return count > 0 ? tagDPOINT{double(points[count - 1].x), double(points[count - 1].y)} : tagDPOINT{0, 0};
}

tagDPOINT CArtTextEnvelope::MapPoint(int x, int y, int band) const {
  const tagDPOINT unchanged{double(x), double(y)};
  if (band < 1 || band > 3) return unchanged;
  const tagENVELOPE_CURVE& upper = m_curves[2 * (band - 1)];
  const tagENVELOPE_CURVE& lower = m_curves[2 * (band - 1) + 1];
  // A band without curves, or whose lengths were never measured, leaves the point where it is.
  if (upper.nCount < 2 || lower.nCount < 2 || !upper.pLengths || !lower.pLengths) return unchanged;

  const int width = m_rect.right - m_rect.left;
  double u = width == 0 ? 0 : double(x - m_rect.left) / width;
  if (u < 0) u = 0;
  if (u > 1) u = 1;
  double v = m_dBandHeight == 0 ? 0 : (y - m_dBandTop[band - 1]) / m_dBandHeight;
  // Only the first band's top and the last band's bottom hold the text in.
  if (band == 1 && v < 0) v = 0;
  const bool last = band == 3 || m_curves[2 * band].nCount == 0;
  if (last && v > 1) v = 1;

  const tagDPOINT a = PointAtFraction(u, upper.dTotal, upper.pPoints, upper.pLengths, upper.nCount);
  const tagDPOINT b = PointAtFraction(u, lower.dTotal, lower.pPoints, lower.pLengths, lower.nCount);
  return tagDPOINT{(1 - v) * a.x + v * b.x, (1 - v) * a.y + v * b.y};
}

}  // namespace plintor
