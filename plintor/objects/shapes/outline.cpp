#include "plintor/objects/shapes/outline.h"

#include <algorithm>
#include <cmath>

#include "plintor/stitch/stitchposition.h"

namespace plintor {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kUnset = -1;
// A sector this much shorter than both neighbours is a notch.
constexpr double kNotchDepth = 5;
constexpr double kMargin = 10;

int RoundHalfAway(double v) { return static_cast<int>(v >= 0 ? v + 0.5 : v - 0.5); }

int Scaled(int v, double scale) { return scale == 1.0 ? v : RoundHalfAway(v / scale); }

// Whole degrees of the vector's direction (y down, as stored), 0..360.
int Degrees(int dx, int dy) {
  double a = 0;
  if (dx == 0 && dy == 0) {
    a = 0;
  } else if (dx == 0) {
    a = dy > 0 ? kPi / 2 : 3 * kPi / 2;
  } else if (dy == 0) {
    a = dx > 0 ? 0 : kPi;
  } else {
    const double t = std::fabs(std::atan(double(dy) / dx));
    if (dx > 0 && dy > 0)
      a = t;
    else if (dx < 0 && dy > 0)
      a = kPi - t;
    else if (dx < 0)
      a = kPi + t;
    else
      a = 2 * kPi - t;
  }
  return RoundHalfAway(a * 180 / kPi);
}

}  // namespace

COutLine::COutLine(const STITCHPOSITION* records, int count, double scale, int xRef, int yRef) : m_dScale(scale) {
  if (records && count > 0) m_input.reserve(static_cast<size_t>(count));
  for (int i = 0; records && i < count; ++i) {
    const STITCHPOSITION& r = records[i];
    if (r.byKind == 0 || r.byKind == 1) m_input.push_back(POINT{Scaled(r.x, scale), Scaled(r.y, scale)});
  }
  m_reference = POINT{Scaled(xRef, scale), Scaled(yRef, scale)};
  Compute();
}

int COutLine::Compute() {
  // Bounds from the first point, so clouds far out get a centre inside them.
  if (!m_input.empty()) {
    m_nMinX = m_nMaxX = m_input.front().x;
    m_nMinY = m_nMaxY = m_input.front().y;
  }
  for (const POINT& p : m_input) {
    m_nMinX = std::min<int>(m_nMinX, p.x);
    m_nMaxX = std::max<int>(m_nMaxX, p.x);
    m_nMinY = std::min<int>(m_nMinY, p.y);
    m_nMaxY = std::max<int>(m_nMaxY, p.y);
  }
  m_centre = POINT{m_nMinX + (m_nMaxX - m_nMinX) / 2, m_nMinY + (m_nMaxY - m_nMinY) / 2};
  const int cx = m_centre.x;
  const int cy = m_centre.y;

  std::fill(std::begin(m_sectors), std::end(m_sectors), 0.0);
  for (const POINT& p : m_input) {
    int k = Degrees(p.x - cx, p.y - cy);
    if (k >= kSectors) k = 0;
    const double dx = double(p.x) - cx;
    const double dy = double(p.y) - cy;
    m_sectors[k] = std::max(m_sectors[k], dx * dx + dy * dy);
  }
  for (double& s : m_sectors) s = std::sqrt(s);

  // Notches: a sector (or a run of two or three) well below both sectors around it.
  const auto at = [](int i) { return ((i % kSectors) + kSectors) % kSectors; };
  const auto mark = [&](int j, int a, int b) {
    double& s = m_sectors[at(j)];
    if (s + kNotchDepth < m_sectors[at(a)] && s + kNotchDepth < m_sectors[at(b)]) s = kUnset;
  };
  for (int width = 1; width <= 3; ++width) {
    // First the windows across the wrap from 359 to 0, then the plain ones, in the stored order.
    for (int first = -width; first <= 0; ++first) {
      if (width == 1 && first < 0) continue;
      if (width == 1) {
        mark(0, -1, 1);
        continue;
      }
      for (int j = 0; j < width; ++j) mark(first + j, first - 1, first + width);
    }
    for (int i = 0; i + width + 1 < kSectors; ++i)
      for (int j = 1; j <= width; ++j) mark(i + j, i, i + width + 1);
  }
  for (double& s : m_sectors)
    if (s == 0) s = kUnset;

  const int b = Degrees(m_reference.x - cx, m_reference.y - cy) % kSectors;
  const int start = (b == 0 || (m_reference.x == cx && m_reference.y == cy)) ? 0 : b;
  int written = 0;
  for (int n = 0; n < kSectors; ++n) {
    const int k = (start + n) % kSectors;
    if (m_sectors[k] == kUnset) continue;
    const double a = k * kPi / 180;
    const double r = m_sectors[k] + kMargin;
    m_points[written++] = POINT{static_cast<LONG>((RoundHalfAway(std::cos(a) * r) + cx) * m_dScale),
                                static_cast<LONG>((RoundHalfAway(std::sin(a) * r) + cy) * m_dScale)};
  }
  m_points[written] = m_points[0];
  m_nCount = written + 1;
  return m_nCount;
}

}  // namespace plintor
