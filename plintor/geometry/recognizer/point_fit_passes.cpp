// The point-fit kernel's two passes: circular arcs first over the whole run, then straight lines over what the
// arcs left. Each fit is tested against the deviations of the inner points from the circle or the chord; a seed
// fit is judged by the length of one-sided runs, a growing fit by how much its deviations grow.
#include <algorithm>
#include <cmath>

#include "plintor/base/angles.h"
#include "plintor/base/arcs.h"
#include "plintor/geometry/recognizer/point_fit_kernel.h"

namespace plintor {

namespace {

// Seeds and steps.
constexpr double kArcMinChord = 50;
constexpr double kArcMinBulge = 10;
constexpr double kLineMinChord = 15;
constexpr double kOnChord = 0.00001;
constexpr int kMaxMisses = 5;  // the sixth failed candidate stops the growth
constexpr double kShortStep = 5;

// Signed deviations of the tested points: one-sided runs (beyond 0.1 on the same side as the point before),
// their sum and maximum. A run still open after the last point is not counted.
struct DeviationStats {
  void Add(double d) {
    if (d > 0.1 && prev > 0.1) {
      ++curPos;
    } else if (d < -0.1 && prev < -0.1) {
      ++curNeg;
    } else {
      longPos = std::max(longPos, curPos);
      longNeg = std::max(longNeg, curNeg);
      curPos = curNeg = 0;
    }
    sum += std::fabs(d);
    max = std::max(max, std::fabs(d));
    prev = d;
  }
  double Mean(int tested) const { return sum / tested; }
  // Share of the stretch s..e taken by the longest run.
  double Ratio(int s, int e) const { return (std::max(longPos, longNeg) + 1) / static_cast<double>(e - s + 1); }

  int curPos = 0, curNeg = 0, longPos = 0, longNeg = 0;
  double prev = 0, sum = 0, max = 0;
};

// Gives back what a test took at the high end, on every way out.
class HighMark {
 public:
  explicit HighMark(CPointFitKernel& kernel) : m_kernel(kernel), m_pMark(kernel.GetHighPtr()) {}
  ~HighMark() { m_kernel.SetHighPtr(m_pMark); }
  HighMark(const HighMark&) = delete;
  HighMark& operator=(const HighMark&) = delete;

 private:
  CPointFitKernel& m_kernel;
  BYTE* m_pMark;
};

// Turns points by a, as RotateToChord does.
struct ChordFrame {
  ChordFrame(tagCEED_POINT s, tagCEED_POINT e)
      : a(-CPointFitKernel::DirectionAngle(e.x - s.x, s.y - e.y)), c(std::cos(a)), n(std::sin(a)) {
    ref = (Y(s) + Y(e)) / 2;
  }
  double X(tagCEED_POINT p) const { return p.x * c + p.y * n; }
  double Y(tagCEED_POINT p) const { return -p.x * n + p.y * c; }

  double a, c, n;
  double ref = 0;  // y of the chord
};

}  // namespace

// ---- Geometry ----

double CPointFitKernel::Distance(tagCEED_POINT a, tagCEED_POINT b) {
  const double dx = static_cast<double>(b.x) - a.x;
  const double dy = static_cast<double>(b.y) - a.y;
  return std::sqrt(dx * dx + dy * dy);
}

double CPointFitKernel::DirectionAngle(int dx, int dy) { return GetDirectionAngle(dx, dy); }

double CPointFitKernel::DirectionAngle(double dx, double dy) { return VectorAngleInModeD(dx, dy, AXIS_Y_UP); }

int CPointFitKernel::Quadrant(int dx, int dy) { return VectorQuadrant(dx, dy); }

int CPointFitKernel::Quadrant(double dx, double dy) { return VectorQuadrantD(dx, dy); }

tagDPOINT* CPointFitKernel::RotateToChord(int s, int e, double a) {
  tagDPOINT* out = m_block.AllocTopOf<tagDPOINT>(e - s + 1);
  const double c = std::cos(a), n = std::sin(a);
  for (int i = s; i <= e; ++i) {
    const tagCEED_POINT& p = m_pWork[i];
    out[i - s] = tagDPOINT{p.x * c + p.y * n, -p.x * n + p.y * c};
  }
  return out;
}

double CPointFitKernel::ArcSweep(tagCEED_POINT p0, tagCEED_POINT pm, tagCEED_POINT p1, double& radius) {
  double cx = 0, cy = 0;
  radius = 0;
  if (CircleFrom3PointsInt(p0.x, p0.y, pm.x, pm.y, p1.x, p1.y, cx, cy, radius) != 1) return 0;
  auto angle = [&](tagCEED_POINT p) { return DirectionAngle(p.x - cx, -(p.y - cy)); };
  const double a0 = angle(p0), am = angle(pm), a1 = angle(p1);
  const int direction = IsAngleInArc(a0, am, a1);
  if (direction < 0) return 0;
  double sweep = AngleSweep(a0, a1, direction);
  NormalizeRadians(sweep);
  return sweep;
}

double CPointFitKernel::ArcLength(tagCEED_POINT p0, tagCEED_POINT pm, tagCEED_POINT p1) {
  double radius = 0;
  const double sweep = ArcSweep(p0, pm, p1, radius);
  return sweep > 0 ? sweep * radius : Distance(p0, p1);
}

// ---- Needle steps and bulge ----

bool CPointFitKernel::StepsCompatible(double a, double b) {
  if (a < kShortStep && b < kShortStep) return true;
  if (a > kShortStep && b > kShortStep) return a / b >= 0.333 && a / b <= 3;
  const double longer = a >= kShortStep ? a : b;
  const double shorter = a >= kShortStep ? b : a;
  return !(shorter / longer < 0.333 && longer - shorter > 6);
}

bool CPointFitKernel::StepsEven(int s, int e, double& meanStep, double& stepSum) const {
  const double first = IndexDistance(s, s + 1);
  stepSum = first;
  for (int i = s + 2; i <= e; ++i) {
    const double step = IndexDistance(i - 1, i);
    if (!StepsCompatible(first, step)) return false;
    stepSum += step;
  }
  meanStep = stepSum / (e - s);
  return true;
}

bool CPointFitKernel::ChordBulge(int s, int e, int& far, double& bulge) {
  if (s + 1 >= e) return false;
  // The rotated copy is filled as the test goes: it ends at the first point off the one side.
  const HighMark release(*this);
  tagDPOINT* rotated = m_block.AllocTopOf<tagDPOINT>(e - s + 1);
  const ChordFrame frame(m_pWork[s], m_pWork[e]);
  bool upper = false;
  bulge = -1;
  bool ok = true;
  for (int i = s + 1; i < e && ok; ++i) {
    const tagCEED_POINT& p = m_pWork[i];
    rotated[i - s] = tagDPOINT{frame.X(p), frame.Y(p)};
    const double y = rotated[i - s].y;
    const double d = std::fabs(y - frame.ref);
    if (!(d > kOnChord)) {
      ok = false;
    } else if (i == s + 1) {
      upper = y >= frame.ref;
    } else if (upper ? y < frame.ref : y > frame.ref) {
      ok = false;
    }
    if (ok && d > bulge) {
      bulge = d;
      far = i;
    }
  }
  return ok && bulge >= kArcMinBulge;
}

// ---- Fits ----

bool CPointFitKernel::FitCircle(int s, int e, int far, double bulge) {
  if (e - s < 2) return false;
  const tagCEED_POINT& ps = m_pWork[s];
  const tagCEED_POINT& pf = m_pWork[far];
  const tagCEED_POINT& pe = m_pWork[e];
  const int xs[3] = {ps.x, pf.x, pe.x}, ys[3] = {ps.y, pf.y, pe.y};
  int roundedRadius = 0, rcx = 0, rcy = 0, halfUp = 0;
  double r = 0, cx = 0, cy = 0;
  FitCircleToPointTriple(xs, ys, roundedRadius, rcx, rcy, r, cx, cy, halfUp);
  if (roundedRadius == 0) return false;
  if (e - s == 2) return true;

  // Limits by radius band: maximum, mean and maximum against the bulge.
  double maxLimit = 2.5, meanLimit = 1.8, bulgeShare = 0.25;
  if (r > 200) {
    maxLimit = 2, meanLimit = 1, bulgeShare = 0.2;
  } else if (r > 100) {
    maxLimit = 2.2, meanLimit = 1.5, bulgeShare = 0.2;
  }
  // One deviation beyond the limits below fails the fit whatever the others are.
  auto beyond = [&](double m) { return m > maxLimit || m / bulge > bulgeShare || (r > 200 && m / r > 0.01); };

  DeviationStats stats;
  for (int i = s + 1; i < e; ++i) {
    if (i == far) continue;
    const double dx = m_pWork[i].x - cx, dy = m_pWork[i].y - cy;
    const double d = std::sqrt(dx * dx + dy * dy) - r;
    if (beyond(std::fabs(d))) return false;
    stats.Add(d);
  }
  const double mean = stats.Mean(e - s - 2);
  const double ratio = stats.Ratio(s, e);
  if (m_bArcSeeking) {
    if (e - s > 8 && (ratio > 0.5 || (stats.max > 1.8 && ratio > 0.4))) return false;
  } else if (stats.max > 1.2 && stats.max - m_dLastMaxDeviation > 0.2 * m_dLastMaxDeviation &&
             mean - m_dLastMeanDeviation > 0.15 * m_dLastMeanDeviation) {
    return false;
  }
  if (mean > meanLimit || beyond(stats.max) || (r > 200 && mean / r > 0.01)) return false;
  m_dLastMeanDeviation = mean;
  m_dLastMaxDeviation = stats.max;
  return true;
}

bool CPointFitKernel::FitLine(int s, int e) {
  if (s >= e) return false;
  if (e == s + 1) return true;
  constexpr double kMaxLimit = 1.5;
  const HighMark release(*this);
  const tagDPOINT* rotated =
      RotateToChord(s, e, -DirectionAngle(m_pWork[e].x - m_pWork[s].x, m_pWork[s].y - m_pWork[e].y));
  const double ref = (rotated[0].y + rotated[e - s].y) / 2;
  // One point beyond the maximum fails the fit: on a bent stretch that is most often the middle one.
  if (std::fabs(rotated[(e - s) / 2].y - ref) > kMaxLimit) return false;
  DeviationStats stats;
  for (int i = s + 1; i < e; ++i) {
    const double d = rotated[i - s].y - ref;
    if (std::fabs(d) > kMaxLimit) return false;
    stats.Add(d);
  }
  const double mean = stats.Mean(e - s - 1);
  const double ratio = stats.Ratio(s, e);
  if (m_bLineSeeking) {
    if (e - s > 8 && (ratio > 0.5 || (stats.max > 1.2 && ratio > 0.4))) return false;
  } else if (stats.max > 1 && stats.max - m_dLastMaxDeviation > 0.2 * m_dLastMaxDeviation &&
             mean - m_dLastMeanDeviation > 0.15 * m_dLastMeanDeviation) {
    return false;
  }
  if (mean > 1 || stats.max > kMaxLimit) return false;
  m_dLastMeanDeviation = mean;
  m_dLastMaxDeviation = stats.max;
  return true;
}

// ---- Arcs ----

void CPointFitKernel::ArcPass(tagCEED_POINT* points, int count) {
  m_pWork = points;
  m_nWork = count;
  int s = 0;
  while (s < count - 1) {
    int e = 0;
    if (!TryArc(s, e)) break;
    s = e;  // the next arc may start at this one's end
  }
}

bool CPointFitKernel::SeedArc(int s, int& e, int& far, double& bulge, double& meanStep) {
  const int last = m_nWork - 1;
  e = s + 3;
  if (e > last) return false;
  double sum = 0;
  if (!StepsEven(s, e, meanStep, sum)) return false;
  // One more point, when its step suits the seed's mean step.
  auto grow = [&] {
    const double step = IndexDistance(e, e + 1);
    if (!StepsCompatible(step, meanStep)) return false;
    ++e;
    sum += step;
    meanStep = sum / (e - s);
    return true;
  };
  while (IndexDistance(s, e) < kArcMinChord && e < last) {
    if (!grow()) return false;
  }
  if (IndexDistance(s, e) < kArcMinChord) return false;
  bool ok = ChordBulge(s, e, far, bulge);
  while (!ok && e < last) {
    if (!grow()) return false;
    ok = ChordBulge(s, e, far, bulge);
  }
  return ok;
}

bool CPointFitKernel::SeekArc(int& s, int& e, int& far, double& bulge, double& meanStep) {
  const int last = m_nWork - 1;
  bool seeded = SeedArc(s, e, far, bulge, meanStep);
  while (!seeded && s < last) seeded = SeedArc(++s, e, far, bulge, meanStep);
  if (!seeded) return false;
  bool fitted = FitCircle(s, e, far, bulge);
  while (!fitted && s < last) {
    if (SeedArc(++s, e, far, bulge, meanStep)) fitted = FitCircle(s, e, far, bulge);
  }
  return fitted;
}

bool CPointFitKernel::TryArc(int& s, int& e) {
  const int last = m_nWork - 1;
  int far = 0;
  double bulge = 0, meanStep = 0;
  m_bArcSeeking = 1;
  if (!SeekArc(s, e, far, bulge, meanStep)) return false;
  int mid = far;
  m_bArcSeeking = 0;
  int misses = 0;
  while (e + misses < last) {
    if (!StepsCompatible(IndexDistance(e + misses, e + misses + 1), meanStep)) break;
    const int candidate = e + misses + 1;
    int candidateFar = 0;
    double candidateBulge = 0;
    if (ChordBulge(s, candidate, candidateFar, candidateBulge) &&
        FitCircle(s, candidate, candidateFar, candidateBulge)) {
      mid = candidateFar;
      e = candidate;  // the misses so far still count
    } else if (++misses > kMaxMisses) {
      break;
    }
  }
  // Points that pass every fit may still wander back and forth along the circle.
  double path = 0;
  for (int i = s + 1; i <= e; ++i) path += IndexDistance(i - 1, i);
  if (std::fabs(path - ArcLength(m_pWork[s], m_pWork[mid], m_pWork[e])) > 0.2 * path) return false;
  for (int i = s + 1; i < e; ++i) m_pWork[i].byKind = i == mid ? FIT_MARK_ARC_MIDDLE : FIT_MARK_DROPPED;
  return true;
}

// ---- Lines ----

void CPointFitKernel::LinePass(tagCEED_POINT* points, int count) {
  m_pWork = points;
  m_nWork = count;
  if (count < 3) return;
  int j = 0;
  while (j < count - 1) {
    while (Marked(j) && j < count - 1) ++j;
    if (Marked(j)) break;
    int i = j;
    while (i < count - 1 && !Marked(i + 1)) ++i;
    // The stretch's end points stay: so an arc's ends are never dropped by a line.
    if (i - j >= 2) LineRun(j, i);
    j = i + 2;
  }
}

void CPointFitKernel::LineRun(int j, int last) {
  int s = j;
  while (s < last - 1) {
    int e = 0;
    if (!TryLine(s, e, last)) break;
    s = e;
  }
}

bool CPointFitKernel::SeedLine(int s, int& e, int last) {
  e = s + 2;
  if (e > last) return false;
  while (IndexDistance(s, e) < kLineMinChord && e < last) ++e;
  if (IndexDistance(s, e) < kLineMinChord) return false;
  bool ok = FitLine(s, e);
  while (!ok && e < last) ok = FitLine(s, ++e);
  return ok;
}

bool CPointFitKernel::TryLine(int& s, int& e, int last) {
  m_bLineSeeking = 1;
  bool seeded = SeedLine(s, e, last);
  while (!seeded && s < last - 2) seeded = SeedLine(++s, e, last);
  if (!seeded) return false;
  m_bLineSeeking = 0;
  int misses = 0;
  while (e + misses < last) {
    const int candidate = e + misses + 1;
    if (FitLine(s, candidate)) {
      e = candidate;
    } else if (++misses > kMaxMisses) {
      break;
    }
  }
  for (int i = s + 1; i < e; ++i) m_pWork[i].byKind = FIT_MARK_DROPPED;
  return true;
}

}  // namespace plintor
