#include "kuv/stitch/regionfill/graded_scan_lines.h"

#include <cmath>

#include "kuv/model/parm/generation_blocks.h"
#include "kuv/stitch/regionfill/work_limits.h"

namespace kuv::regionfill {

namespace {

// A base shorter than this lays no graded line at all.
constexpr double kShortestGradedBase = 2;

double OrOne(double s1, double s2) { return s1 == 0 || s2 == 0 ? 1 : s1; }

// k t^3 / 3 + s t with k chosen so that n steps cover `span`.
struct Cubic {
  double k;
  double s;
  Cubic(double span, double s, int n) : k(3 * (span - s * n) / (double(n) * n * n)), s(s) {}
  double operator()(int t) const { return k * t * t * t / 3 + s * t; }
};

// v(1) ... v(n - 1), v(n), end - v(n - 1) ... end - v(1), each added to `offset`.
void AppendMirrored(std::vector<double>& out, const Cubic& v, int n, double offset, double end) {
  for (int t = 1; t <= n; ++t) out.push_back(offset + v(t));
  for (int t = n - 1; t >= 1; --t) out.push_back(end - v(t));
}

std::vector<double> Closed(std::vector<double> distances, double length) {
  distances.push_back(length);
  return distances;
}

std::vector<double> Quadratic(double length, double start, double denominator) {
  std::vector<double> distances;
  const int n = GradedLineCount(3 * length / denominator);
  if (n >= 2) {
    const Cubic v(length, start, n);
    for (int t = 1; t < n; ++t) distances.push_back(v(t));
  }
  return Closed(std::move(distances), length);
}

std::vector<double> Symmetric(double length, double end, double denominator) {
  std::vector<double> distances;
  const double half = length / 2;
  const int n = GradedLineCount(3 * half / denominator);
  if (n >= 2)
    AppendMirrored(distances, Cubic(half, end, n), n, 0, length);
  else if (n == 1)
    distances.push_back(half);
  return Closed(std::move(distances), length);
}

std::vector<double> Wave(double length, double mean, double firstDenominator, double secondDenominator) {
  std::vector<double> distances;
  const double half = length / 2;
  const int p = GradedLineCount(1.5 * half / firstDenominator);
  if (p >= 2) {
    AppendMirrored(distances, Cubic(half / 2, mean, p), p, 0, half);
  } else if (p == 1) {
    distances.push_back(half / 2);
  }
  distances.push_back(half);
  const int r = GradedLineCount(1.5 * half / secondDenominator);
  if (r >= 2)
    AppendMirrored(distances, Cubic(half / 2, mean, r), r, half, length);
  else if (r == 1)
    distances.push_back(0.75 * length);
  return Closed(std::move(distances), length);
}

std::vector<double> Linear(double length, double start, double s1, double s2, bool withStart) {
  std::vector<double> distances;
  const int n = GradedLineCount(length / ((s1 + s2) / 2));
  if (n >= 2) {
    const double m = 2 * (length / n - start) / n;
    if (withStart) distances.push_back(start);
    const int last = withStart ? n : n - 1;
    for (int t = 1; t <= last; ++t) distances.push_back(start * t + m * t * t / 2);
  }
  return Closed(std::move(distances), length);
}

std::vector<double> Build(int mode, double length, double s1, double s2) {
  switch (mode) {
    case 0: return GradeLinear(length, s1, s2);
    case 1: return GradeQuadratic(length, s1, s2);
    case 2: return GradeSymmetric(length, s1, s2);
    case 3: return GradeWave(length, s1, s2);
    case 4: return GradeLinearReverse(length, s1, s2);
    case 5: return GradeQuadraticReverse(length, s1, s2);
    case 6: return GradeSymmetricReverse(length, s1, s2);
    case 7: return GradeWaveReverse(length, s1, s2);
    default: return {};
  }
}

void LayGraded(su_CalcList& scanLines, const tagEffectParamBlock& effects, su_CalcList& scanPoints,
               const su_CalcList& direction, const FillFrame& frame, double first, bool halved) {
  const double length = std::hypot(frame[0].x - frame[1].x, frame[0].y - frame[1].y);
  if (!(length >= kShortestGradedBase)) return;
  const double scale = halved ? 5 : 10;
  const std::vector<double> distances =
      Build(effects.m_Degrade.m_byType, length, scale * effects.m_Degrade.m_dMaxSpacing,
            scale * effects.m_Degrade.m_dMinSpacing);
  if (distances.empty()) return;
  LayScanLinesAt(frame, distances, direction, scanPoints, scanLines, first);
}

}  // namespace

int GradedLineCount(double ratio) {
  if (!std::isfinite(ratio)) return 0;
  CheckAddedCount(ratio);
  const double whole = std::trunc(ratio);
  return int(whole) + (ratio - whole > 0.5 ? 1 : 0);
}

std::vector<double> GradeLinear(double length, double s1, double s2) {
  return Linear(length, s1 == 0 ? 1 : s1, s1, s2, true);
}

std::vector<double> GradeLinearReverse(double length, double s1, double s2) {
  return Linear(length, s2, s1, s2, false);
}

std::vector<double> GradeQuadratic(double length, double s1, double s2) {
  const double start = OrOne(s1, s2);
  return Quadratic(length, start, s2 + 2 * start);
}

std::vector<double> GradeQuadraticReverse(double length, double s1, double s2) {
  return Quadratic(length, s2, OrOne(s1, s2) + 2 * s2);
}

std::vector<double> GradeSymmetric(double length, double s1, double s2) {
  const double end = OrOne(s1, s2);
  return Symmetric(length, end, s2 + 2 * end);
}

std::vector<double> GradeSymmetricReverse(double length, double s1, double s2) {
  return Symmetric(length, s2, OrOne(s1, s2) + 2 * s2);
}

std::vector<double> GradeWave(double length, double s1, double s2) {
  const double mean = (s1 + s2) / 2;
  return Wave(length, mean, s2 + 2 * mean, 2 * mean + OrOne(s1, s2));
}

std::vector<double> GradeWaveReverse(double length, double s1, double s2) {
  const double mean = (s1 + s2) / 2;
  return Wave(length, mean, OrOne(s1, s2) + 2 * mean, 2 * mean + s2);
}

void LayGradedScanLines(su_CalcList& scanLines, const tagEffectParamBlock& effects, su_CalcList& scanPoints,
                        const su_CalcList& direction, const FillFrame& frame, double first) {
  LayGraded(scanLines, effects, scanPoints, direction, frame, first, false);
}

void LayGradedScanLinesHalf(su_CalcList& scanLines, const tagEffectParamBlock& effects, su_CalcList& scanPoints,
                            const su_CalcList& direction, const FillFrame& frame, double first) {
  LayGraded(scanLines, effects, scanPoints, direction, frame, first, true);
}

}  // namespace kuv::regionfill
