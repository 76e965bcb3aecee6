// The row pattern of marked and mixed rows: the stitch length from the even rows, and the shifts from where the
// needle points of the first three rows start against their row starts.
#include <cmath>
#include <optional>

#include "plintor/base/angles.h"
#include "plintor/base/numeric.h"
#include "plintor/geometry/recognizer/stitch_recognizer.h"

namespace plintor {

namespace {

constexpr int kMinRows = 4;
constexpr double kGoodRowShare = 0.8;
constexpr double kWholeStitch = 0.9;  // a first point this far into the row starts a stitch
constexpr double kFar = 30000;        // a crossing beyond this counts as none

double Slope(double x1, double y1, double x2, double y2) { return (y2 - y1) / (x2 - x1); }

// The direction perpendicular to a line of slope m, as an angle in [0, pi).
double NormalAngle(double m) {
  double a = std::atan(-1 / m);
  if (a < 0) a += g_Pi;
  return a;
}

int Direction(double a, double& x, double& y) {
  x = std::cos(a);
  y = std::sin(a);
  return 0;
}

tagCEED_POINT AsPoint(const tagROW_POINT& r) {
  tagCEED_POINT p{};
  p.x = r.x;
  p.y = r.y;
  return p;
}

bool IsMarked(const tagCEED_POINT& p) { return p.byKind == RECOG_MARK_FILL_CORNER || p.byKind == RECOG_MARK_ROW_RAIL; }

}  // namespace

int CStitchRecognizer::IntersectLines(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, double& x,
                                      double& y, int& ok) {
  ok = 1;
  const bool firstPoint = x1 == x2 && y1 == y2;
  const bool secondPoint = x3 == x4 && y3 == y4;
  // Both lines single points: the direction from one to the other.
  auto bothPoints = [&](int ax, int ay, int bx, int by) {
    if (ax == bx) {
      x = 0, y = 1;
      return -2;
    }
    double a = std::atan(Slope(ax, ay, bx, by));
    if (a < 0) a += g_Pi;
    Direction(a, x, y);
    return -3;
  };
  auto across = [](double g) { return g > 0.25 * g_Pi && g < 1.25 * g_Pi; };
  if (firstPoint && secondPoint) return bothPoints(x1, y1, x3, y3);
  if (firstPoint) {
    if (across(std::fabs(GetSignedAngleAbout(x1, y1, x4, y4, x3, y3, 0)))) {
      if (x3 == x4) {
        x = 1, y = 0;
        return -4;
      }
      Direction(NormalAngle(Slope(x3, y3, x4, y4)), x, y);
      return -5;
    }
    return bothPoints(x1, y1, (x3 + x4) / 2, (y3 + y4) / 2);
  }
  if (secondPoint) {
    if (across(std::fabs(GetSignedAngleAbout(x3, y3, x2, y2, x1, y1, 0)))) {
      if (x1 == x2) {
        x = 1, y = 0;
        return -6;
      }
      Direction(NormalAngle(Slope(x1, y1, x2, y2)), x, y);
      return -7;
    }
    return bothPoints((x1 + x2) / 2, (y1 + y2) / 2, x3, y3);
  }

  const bool firstVertical = x1 == x2, secondVertical = x3 == x4;
  if (firstVertical && secondVertical) {
    x = 1, y = 0;
    return 0;
  }
  auto farOut = [&](double cx, double cy) { return std::fabs(cx) > kFar || std::fabs(cy) > kFar; };
  if (firstVertical || secondVertical) {
    const double vx = firstVertical ? x1 : x3;
    const double m = firstVertical ? Slope(x3, y3, x4, y4) : Slope(x1, y1, x2, y2);
    const double oy = firstVertical ? y3 + m * (vx - x3) : y1 + m * (vx - x1);
    if (farOut(vx, oy)) {
      x = 1, y = 0;
      ok = 0;
      return 0;
    }
    x = vx, y = oy;
    return 1;
  }
  const double m1 = Slope(x1, y1, x2, y2), m2 = Slope(x3, y3, x4, y4);
  if (m1 == m2) {
    if (m1 == 0) {
      x = 0, y = 1;
      return -1;
    }
    return Direction(NormalAngle(m1), x, y);
  }
  const double cx = (y3 - y1 - m2 * x3 + m1 * x1) / (m1 - m2);
  const double cy = y1 + m1 * (cx - x1);
  if (farOut(cx, cy)) {
    ok = 0;
    if (std::fabs(m1) < 1e-15) {
      x = 0, y = 1;
      return -1;
    }
    return Direction(NormalAngle(m1), x, y);
  }
  x = cx, y = cy;
  return 1;
}

int CStitchRecognizer::FindMarkedRowPattern(const tagCEED_POINT* points) {
  if (m_nRows < kMinRows) return 0;
  const tagROW_POINT* rp = m_pRowPoints;
  auto rowDistance = [rp](int a, int b) { return Distance(AsPoint(rp[a]), AsPoint(rp[b])); };

  // Step 1: the stitch length from the rows whose steps agree.
  int good = 0;
  double h = 0;
  for (int r = 0; r < m_nRows; ++r) {
    const int a = m_pRowStarts[r];
    const int n = m_pRowStarts[r + 1] - a;
    if (n <= 1) {
      ++good;
    } else if (n == 2) {
      const double f = rowDistance(a, a + 1);
      if (f < 1) continue;
      if (h < 1) {
        ++good;  // counts, but gives no estimate
      } else if (std::fabs(f - h) < 0.3 * h) {
        h = (h + f) / 2;
        ++good;
      }
    } else {
      const double g = rowDistance(a, a + n - 1) / (n - 1);
      if (g < 1) continue;
      bool even = true;
      for (int i = a + 1; i < a + n && even; ++i) {
        const double step = rowDistance(i - 1, i);
        even = step > 1 && step <= g + 2;
      }
      if (!even) continue;
      if (h < 1) {
        h = g;
        ++good;
      } else if (std::fabs(g - h) < 0.3 * h) {
        h = (h + g) / 2;
        ++good;
      }
    }
  }
  if (static_cast<double>(good) / m_nRows < kGoodRowShare) return 0;
  const int length = TruncToInt(h + 0.50001);
  if (length < 2) return 0;

  // Step 2: where rows 0, 1 and 2 start. A row whose first point is marked starts where its line crosses the
  // line through the neighbouring rows' starts; parallel lines give no measurement.
  const int* b = m_pRowBounds;
  auto start = [&](int r) { return points[b[2 * r]]; };
  const double d0 = Distance(points[0], AsPoint(rp[0]));
  auto measure = [&](int r, const tagCEED_POINT& before, const tagCEED_POINT& after) -> std::optional<double> {
    if (m_pRowStarts[r] == m_pRowStarts[r + 1]) return std::nullopt;  // an empty row has no first point
    const tagROW_POINT& first = rp[m_pRowStarts[r]];
    const tagCEED_POINT from = start(r);
    if (!IsMarked(points[first.nSource])) return Distance(from, AsPoint(first));
    const tagCEED_POINT& end = points[b[2 * r + 1]];
    double cx = 0, cy = 0;
    int ok = 0;
    if (IntersectLines(before.x, before.y, after.x, after.y, from.x, from.y, end.x, end.y, cx, cy, ok) != 1) {
      return std::nullopt;
    }
    return std::hypot(cx - from.x, cy - from.y);
  };
  const std::optional<double> d1 = measure(1, points[0], start(2));
  const std::optional<double> d2 = measure(2, start(1), start(3));

  // Step 3: the pattern.
  m_rowPattern = tagROW_PATTERN{};
  m_rowPattern.nStitchLength = length;
  double shiftA = 0.2, shiftB = 0.2;
  if (d0 >= kWholeStitch * h) {
    if (d1 && d2) {
      shiftA = *d1 / h;
      shiftB = std::fabs(*d2 - *d1) / h;
    } else if (d2) {
      shiftB = *d2 / h;
      shiftA = shiftB < 0.5 ? shiftB : std::fabs(1 - shiftB);
    } else if (d1) {
      shiftA = *d1 / h;
      shiftB = shiftA < 0.5 ? shiftA : std::fabs(1 - shiftA);
    }
  } else {
    m_rowPattern.nStartOffset = TruncToInt(d0 + 0.50001);
    if (d1 && d2) {
      shiftA = (d0 <= *d1 ? *d1 - d0 : h + *d1 - d0) / h;
      shiftB = (*d1 <= *d2 ? *d2 - *d1 : h + *d2 - *d1) / h;
    }
  }
  m_rowPattern.dShiftA = shiftA;
  m_rowPattern.dShiftB = shiftB;
  m_rowPattern.nRepeat = 1;
  m_rowPattern.nPatternFlags = 0;

  FreeLow(8 * m_nRows);
  FreeRowArrays();
  return 1;
}

}  // namespace plintor
