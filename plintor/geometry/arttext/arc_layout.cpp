// Setting letters along an arc: the arc, each letter's place on it, and the mapping of a letter's points.
#include "plintor/geometry/arttext/arc_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "plintor/base/angles.h"
#include "plintor/geometry/arttext/envelope.h"

namespace plintor {

namespace {

const double kPi = 2 * std::asin(1.0);

int Round(double x) { return CArtTextEnvelope::Round(x); }

}  // namespace

void CArtTextArcLayout::Release() {
  delete[] m_pPath;
  delete[] m_pLengths;
  delete[] m_pBoxes;
  delete[] m_pPlaces;
  m_pPath = nullptr;
  m_pLengths = nullptr;
  m_pBoxes = nullptr;
  m_pPlaces = nullptr;
  m_nPathCount = 0;
  m_nBoxCount = 0;
}

int CArtTextArcLayout::GetPath(POINT*& points) const {
  if (m_nPathCount != 0) points = m_pPath;
  return m_nPathCount;
}

int CArtTextArcLayout::EllipseArcPoints(POINT* out, int l, int t, int r, int b, POINT start, POINT end,
                                        int direction) {
  return CArtTextEnvelope::EllipseArcPoints(out, l, t, r, b, start, end, direction, 1);
}

double* CArtTextArcLayout::SegmentLengths(const POINT* points, int count) {
  auto* lengths = new double[count > 1 ? count - 1 : 1];
  CArtTextEnvelope::CurveLengths(points, count, lengths);
  return lengths;
}

CArtTextArcLayout& CArtTextArcLayout::Build(int kind, int left, int top, int right, int bottom, POINT& handle,
                                            const RECT* boxes, int boxCount, int reset, int mode, int keepSize) {
  Release();
  if (!boxes || boxCount <= 0) return *this;
  m_pBoxes = new RECT[boxCount];
  std::copy(boxes, boxes + boxCount, m_pBoxes);
  m_nBoxCount = boxCount;
  m_ptStart = POINT{boxes[0].left, boxes[0].bottom};
  m_ptEnd = POINT{boxes[boxCount - 1].right, boxes[boxCount - 1].bottom};
  if (kind < 8 || kind > 11) return *this;

  const int W = right - left, H = bottom - top;
  const int cx = (left + right) / 2, cy = (top + bottom) / 2;
  const bool circle = kind >= 10;
  const int m = std::min(W / 2, H / 2);
  if (reset) handle = circle ? POINT{left + W / 2 - m, top + H / 2} : POINT{left, top + H / 2};
  if (handle.x == cx && handle.y == cy) return *this;
  const RECT curve = circle ? RECT{cx - m, cy - m, cx + m, cy + m} : RECT{left, top, right, bottom};
  const int direction = kind % 2 == 0 ? 1 : 0;
  const POINT mirror{2 * cx - handle.x, handle.y};
  const auto arc = [&](POINT* out) {
    return EllipseArcPoints(out, curve.left, curve.top, curve.right, curve.bottom, handle, mirror, direction);
  };
  const int count = arc(nullptr);
  if (count == 0) return *this;
  m_pPath = new POINT[count]();
  m_nPathCount = arc(m_pPath);
  handle = m_pPath[0];
  if (m_nPathCount < 2) return *this;

  m_dBaseLength = CArtTextEnvelope::Distance(m_ptStart, m_ptEnd);
  m_pLengths = SegmentLengths(m_pPath, m_nPathCount);
  m_dPathLength = 0;
  for (int i = 0; i + 1 < m_nPathCount; ++i) m_dPathLength += m_pLengths[i];
  PlaceBoxes(m_pBoxes, m_nBoxCount, mode, keepSize);
  return *this;
}

POINT CArtTextArcLayout::PathPointAt(int x, double& angle) const {
  // A text without length stands at the arc's start.
  double rest = m_dBaseLength == 0 ? 0 : (x - m_ptStart.x) * m_dPathLength / m_dBaseLength;
  int segment = 0;
  double d = 0;
  int taken = -1;
  for (int i = 0; rest > 0 && i + 1 < m_nPathCount; ++i) {
    rest -= m_pLengths[i];
    taken = i;
  }
  // Past the arc's end the point goes on along the last segment.
  if (taken >= 0) {
    segment = taken;
    d = rest + m_pLengths[taken];
  }
  const POINT p = m_pPath[segment], q = m_pPath[segment + 1];
  angle = std::atan2(double(q.y) - p.y, double(q.x) - p.x);
  const POINT at{Round(p.x + d * std::cos(angle)), Round(p.y + d * std::sin(angle))};
  NormalizeRadians(angle);
  return at;
}

void CArtTextArcLayout::PlaceBoxes(const RECT* boxes, int count, int mode, int keepSize) {
  delete[] m_pPlaces;
  m_pPlaces = new tagCHAR_PLACE[count];
  const double k = m_dBaseLength == 0 ? 1 : m_dPathLength / m_dBaseLength;
  for (int i = 0; i < count; ++i) {
    const RECT& box = boxes[i];
    double angle = 0;
    const POINT a = PathPointAt((box.left + box.right) / 2, angle);
    tagCHAR_PLACE& place = m_pPlaces[i];
    place.width = keepSize ? box.right - box.left : Round((box.right - box.left) * k);
    place.height = keepSize ? box.bottom - box.top : Round(k * (box.bottom - box.top));
    place.angle = angle;
    const double h2 = place.height / 2.0;
    place.x = a.x;
    place.y = a.y;
    if (mode == 0) {
      place.x = Round(std::cos(angle + kPi / 2) * h2) + a.x;
      place.y = Round(std::sin(angle + kPi / 2) * h2) + a.y;
    } else if (mode == 2) {
      place.x = Round(std::cos(angle - kPi / 2) * h2) + a.x;
      place.y = Round(std::sin(angle - kPi / 2) * h2) + a.y;
    }
  }
}

tagDPOINT CArtTextArcLayout::MapPoint(int x, int y, int i) const {
  if (i < 0 || i >= m_nBoxCount || !m_pPlaces) return tagDPOINT{double(x), double(y)};
  const RECT& box = m_pBoxes[i];
  const tagCHAR_PLACE& place = m_pPlaces[i];
  const POINT c{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
  const double beta = std::atan2(double(y) - c.y, double(x) - c.x);
  const double r = CArtTextEnvelope::Distance(c, POINT{x, y});
  const int w = std::abs(box.right - box.left);
  const double scaled = w < 1 ? 0 : r * place.width / w;
  return tagDPOINT{place.x + std::cos(beta + place.angle) * scaled, place.y + std::sin(beta + place.angle) * scaled};
}

}  // namespace plintor
