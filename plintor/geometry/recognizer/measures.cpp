// The classifier's geometry measures: distances, line orientation, curvature, bands, straightness and
// parallelism of stretches of needle points.
#include <cmath>

#include "plintor/base/angles.h"
#include "plintor/geometry/recognizer/stitch_recognizer.h"

namespace plintor {

namespace {

// Heron's area of a triangle from its sides; 0 when rounding makes the product negative (nearly collinear).
double HeronArea(double f, double h, double m) {
  const double s = (f + h + m) / 2;
  const double product = s * (s - f) * (s - h) * (s - m);
  return product > 0 ? std::sqrt(product) : 0.0;
}

}  // namespace

double CStitchRecognizer::Distance(tagCEED_POINT a, tagCEED_POINT b) {
  const double dx = static_cast<double>(b.x) - a.x;
  const double dy = static_cast<double>(b.y) - a.y;
  return std::sqrt(dx * dx + dy * dy);
}

double CStitchRecognizer::PointDistance(const tagCEED_POINT* points, int i, int j) {
  return Distance(points[i], points[j]);
}

double CStitchRecognizer::PointLineDistance(tagCEED_POINT p, tagCEED_POINT a, tagCEED_POINT b) {
  if (a.x == b.x && a.y == b.y) return Distance(p, a);
  const double dx = static_cast<double>(b.x) - a.x;
  const double dy = static_cast<double>(b.y) - a.y;
  const double c = static_cast<double>(b.x) * a.y - static_cast<double>(b.y) * a.x;
  return std::fabs(dy * p.x - dx * p.y + c) / std::sqrt(dx * dx + dy * dy);
}

int CStitchRecognizer::LineOrientation(tagCEED_POINT a, tagCEED_POINT b) const {
  const double dx = static_cast<double>(b.x) - a.x;
  const double dy = static_cast<double>(b.y) - a.y;
  const double length = std::sqrt(dx * dx + dy * dy);
  if (length == 0) return m_nWildTurn;
  double angle = std::asin(std::fabs(dy) / length);
  if (!((dx > 0 && dy > 0) || (dx < 0 && dy < 0))) angle = g_Pi - angle;
  return static_cast<int>(angle * 1800 / g_Pi);
}

int CStitchRecognizer::OrientationDifference(int u, int v) {
  const int d = std::abs(u - v);
  return d > 900 ? 1800 - d : d;
}

int CStitchRecognizer::IsWithinRatio(double x, double r, double t) {
  if (r > 0) return r * (1 - t) < x && x < r * (1 + t) ? 1 : 0;
  return r * (1 + t) < x && x < r * (1 - t) ? 1 : 0;
}

double CStitchRecognizer::MeanStepBetween(int a, int b) const {
  double sum = 0;
  for (int i = a + 1; i <= b; ++i) sum += PointDistance(m_pPoints, i - 1, i);
  return sum / (b - a);
}

double CStitchRecognizer::MeanSideChord(int a, int b, int parity) const {
  if ((a & 1) != (parity & 1)) ++a;
  double sum = 0;
  int n = 0;
  for (int j = a; j <= b - 2; j += 2, ++n) sum += PointDistance(m_pPoints, j, j + 2);
  return n ? sum / n : 0.0;
}

double CStitchRecognizer::Curvature3(tagCEED_POINT p1, tagCEED_POINT p2, tagCEED_POINT p3) {
  const double f = Distance(p1, p2);
  const double h = Distance(p2, p3);
  const double m = Distance(p3, p1);
  if (f == 0 || h == 0 || m == 0) return -1;
  const double area = HeronArea(f, h, m);
  return area == 0 ? 0.0 : 4 * area / (f * h * m);
}

double CStitchRecognizer::BandHeight(tagCEED_POINT q1, tagCEED_POINT q2, tagCEED_POINT q3, tagCEED_POINT q4) {
  const double d12 = Distance(q1, q2);
  const double d34 = Distance(q3, q4);
  // Two single points: no band.
  if (d12 + d34 == 0) return 0.0;
  const double first = HeronArea(Distance(q1, q3), d34, Distance(q4, q1));
  const double second = HeronArea(d12, Distance(q2, q4), Distance(q4, q1));
  return (first + second) * 2 / (d12 + d34);
}

int CStitchRecognizer::AreParallel(const tagCEED_POINT* points, int a, int b, int c, int d, int tol) {
  const double alpha = GetDirectionAngle(points[b].x - points[a].x, points[a].y - points[b].y);
  const double beta = GetDirectionAngle(points[d].x - points[c].x, points[c].y - points[d].y);
  double delta = std::fabs(alpha - beta);
  if (delta >= g_Pi) delta -= g_Pi;
  if (delta >= g_Pi / 2) delta = g_Pi - delta;
  return static_cast<int>(delta * 180 / g_Pi) <= tol ? 1 : 0;
}

int CStitchRecognizer::IsStraightRun(const tagCEED_POINT* points, int a, int b) {
  if (points[a].x == points[b].x && points[a].y == points[b].y) return 0;
  if (b == a + 1) return 1;
  const bool shortChord = PointDistance(points, a, b) <= 15;
  const double limit = shortChord ? 1.6 : 2.0;
  const double meanLimit = shortChord ? 1.2 : 1.0;
  double sum = 0;
  for (int i = a + 1; i < b; ++i) {
    const double d = PointLineDistance(points[i], points[a], points[b]);
    if (d > limit) return 0;
    sum += d;
  }
  return sum / (b - a - 1) < meanLimit ? 1 : 0;
}

void CStitchRecognizer::MeasureStepRange(const tagCEED_POINT* points, int count, double* minStep,
                                         double* maxStep) const {
  *minStep = 127 * m_dScale;
  *maxStep = 1.0;
  for (int i = 1; i < count; ++i) {
    const double d = PointDistance(points, i - 1, i);
    if (d <= 0) continue;
    if (d < *minStep) *minStep = d;
    else if (d > *maxStep) *maxStep = d;
  }
}

}  // namespace plintor
