#include "kuv/geometry/points/design_angles.h"

#include <algorithm>
#include <cmath>

#include "kuv/geometry/points/design_distances.h"
#include "kuv/geometry/points/planar_primitives.h"

namespace kuv {

namespace {

constexpr double kAngleTolerance = 1e-6;

// Distance of (x, y) from the line.
double DistanceFromLine(const LineEquation& line, double x, double y) {
  return std::fabs(line.a * x + line.b * y + line.c) / std::sqrt(line.a * line.a + line.b * line.b);
}

tagxypoint Lerp(const tagsu_dPOINT& p, const tagsu_dPOINT& q, double f) {
  return {p.x + f * (q.x - p.x), p.y + f * (q.y - p.y)};
}

}  // namespace

double VectorDirectionAngle(const tagsu_dPOINT& from, const tagsu_dPOINT& to) {
  return GetVectorAngleAcos(from.x, from.y, to.x, to.y);
}

double LineAngleToXAxis(const tagsu_dPOINT& origin, const tagsu_dPOINT& point) {
  // The signed angle from the ray towards origin + (100, 0) to the ray towards point.
  return GetAngleBetweenRays(origin.x, origin.y, point.x, point.y, origin.x + 100, origin.y);
}

double AngleAtVertex(const tagsu_dPOINT& first, const tagsu_dPOINT& second, const tagsu_dPOINT& vertex) {
  return GetAngleBetweenRays(vertex, second, first);
}

double UnsignedAngleAtVertex(const tagsu_dPOINT& first, const tagsu_dPOINT& vertex, const tagsu_dPOINT& second) {
  if (first.x == vertex.x && first.y == vertex.y) return kPi;
  if (vertex.x == second.x && vertex.y == second.y) return 0;
  const double toFirst = GetVectorAngleAcos(vertex.x, vertex.y, first.x, first.y);
  const double toSecond = GetVectorAngleAcos(vertex.x, vertex.y, second.x, second.y);
  if (std::fabs(toFirst - toSecond) < kAngleTolerance) return 0;
  const double dot = (first.x - vertex.x) * (second.x - vertex.x) + (first.y - vertex.y) * (second.y - vertex.y);
  const double cosine = dot / (PointDistance(second, vertex) * PointDistance(first, vertex));
  return std::acos(std::clamp(cosine, -1.0, 1.0));
}

void RotatePointAroundCenter(tagsu_dPOINT& point, const tagsu_dPOINT& centre, double angle) {
  RotatePointAboutCentre(point, centre, angle);
}

void RotateStitchPointAroundCenter(const tagsu_dPOINT& centre, tagSTITCH_PT& stitch, double angle) {
  RotatePointAboutCentre(stitch, centre, angle);
  if (stitch.angle == kStitchAngleUnset) return;
  double direction = stitch.angle + angle * kDegreesPerRadian;
  if (direction < 0) {
    direction += 360;
  } else if (direction > 360) {
    direction -= 360 * std::floor(direction / 360);
  }
  stitch.angle = direction;
}

void FitPointToSegment(const tagsu_dPOINT& start, const tagsu_dPOINT& end, tagsu_dPOINT& out, const tagsu_dBOX& box,
                       const tagsu_dPOINT& point) {
  const double width = std::fabs(box.max.x - box.min.x);
  const double scale = width < 1 ? 1 : PointDistance(start, end) / width;
  // Minus the direction of the segment: the rotation below turns by minus this.
  const double theta = GetAngleBetweenRays(start.x, start.y, end.x, end.y, start.x + 100, start.y);
  const double startX = start.x, startY = start.y;
  double x = startX + scale * (point.x - startX);
  double y = startY + scale * (point.y - startY);
  RotatePointAboutCentre(x, y, startX, startY, theta);
  out.x = x;
  out.y = y;
}

void ClampPointToBoxDiagonal(int cornerCode, const tagsu_dBOX& box, tagsu_dPOINT& point) {
  const double x0 = box.min.x, y0 = box.min.y, x1 = box.max.x, y1 = box.max.y;
  const double w = x1 - x0, h = y1 - y0;
  const double px = point.x, py = point.y;
  // The rising diagonal joins (x0, y0) and (x1, y1), the falling one (x0, y1) and (x1, y0).
  const LineEquation rising = GetLineCoefficients(x0, y0, x1, y1);
  const LineEquation falling = GetLineCoefficients(x0, y1, x1, y0);
  const auto side = [px, py](const LineEquation& l) { return l.a * px + l.b * py + l.c; };

  bool horizontal;
  double newX = 0, newY = 0;
  switch (cornerCode) {
    case -17:
      horizontal = side(falling) < 0;
      newX = x1 + w * (y0 - py) / h;
      newY = y0 + h * (x1 - px) / w;
      break;
    case -15:
      horizontal = side(rising) < 0;
      newX = x1 - w * (y1 - py) / h;
      newY = y1 - h * (x1 - px) / w;
      break;
    case -13:
      horizontal = side(falling) > 0;
      newX = x0 + w * (y1 - py) / h;
      newY = y1 + h * (x0 - px) / w;
      break;
    case -11:
      horizontal = side(rising) > 0;
      newX = x0 - w * (y0 - py) / h;
      newY = y0 - h * (x0 - px) / w;
      break;
    default:
      return;
  }
  if (horizontal) {
    if (h > kAngleTolerance) point.x = newX;
  } else if (w > kAngleTolerance) {
    point.y = newY;
  }
}

void MapPointsBetweenQuads(std::span<const tagsu_dPOINT, 4> source, std::span<const tagsu_dPOINT, 4> target,
                           DesignPointList& list) {
  const double a = PointDistance(source[0], source[1]);
  const double b = PointDistance(source[0], source[3]);
  if (a < kAngleTolerance || b < kAngleTolerance) return;  // no frame to measure in
  const LineEquation l1 = GetLineCoefficients(source[0].x, source[0].y, source[1].x, source[1].y);
  const LineEquation l3 = GetLineCoefficients(source[0].x, source[0].y, source[3].x, source[3].y);
  for (tagsu_dPOINT& p : list) {
    const double v = DistanceFromLine(l1, p.x, p.y) / b;
    const double u = DistanceFromLine(l3, p.x, p.y) / a;
    const tagxypoint across1 = Lerp(target[0], target[1], u);
    const tagxypoint across2 = Lerp(target[3], target[2], u);
    const tagxypoint along1 = Lerp(target[0], target[3], v);
    const tagxypoint along2 = Lerp(target[1], target[2], v);
    tagxypoint mapped;
    if (SolveLineIntersection(GetLineCoefficients(across1.x, across1.y, across2.x, across2.y),
                              GetLineCoefficients(along1.x, along1.y, along2.x, along2.y), mapped) == 1) {
      p.x = mapped.x;
      p.y = mapped.y;
    }
  }
}

}  // namespace kuv
