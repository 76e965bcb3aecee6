#include "kuv/geometry/points/point_markers.h"

#include <cmath>

namespace kuv {
namespace {

// Offsets in units of r. The square and circle use the rounded factors the view has always drawn with.
constexpr double kSquareHalf = 0.707;
constexpr tagxypoint kSquare[4] = {{-kSquareHalf, -kSquareHalf}, {-kSquareHalf, kSquareHalf},
                                   {kSquareHalf, kSquareHalf}, {kSquareHalf, -kSquareHalf}};
constexpr double kCircleFactors[5] = {1.0, 0.92388, 0.707, 0.38268, 0.0};
constexpr tagxypoint kDiamond[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};

// cos and sin of k * 22.5 degrees from the factor table: k in 0..4 is the first quadrant, the rest by symmetry.
tagxypoint CircleOffset(int k) {
  const int quarter = k / 4, within = k % 4;
  const double c = kCircleFactors[within], s = kCircleFactors[4 - within];
  switch (quarter) {
    case 0: return {c, s};
    case 1: return {-s, c};
    case 2: return {-c, -s};
    default: return {s, -c};
  }
}

void TriangleOffsets(tagxypoint out[3]) {
  const double c = std::cos(0.5235987755982988);
  out[0] = {0, -1};
  out[1] = {c, 0.5};
  out[2] = {-c, 0.5};
}

double RoundCorner(double v, MarkerRounding rounding) {
  return rounding == MarkerRounding::kFloor ? std::floor(v) : RoundNearestHalfUp(v);
}

POINT RoundedCorner(double cx, double cy, const tagxypoint& offset, double r, MarkerRounding rounding) {
  return POINT{INT(RoundCorner(cx + offset.x * r, rounding)), INT(RoundCorner(cy + offset.y * r, rounding))};
}

void IntCorners(POINT* out, const tagxypoint* offsets, int n, double cx, double cy, double r,
                MarkerRounding rounding = MarkerRounding::kHalfUp) {
  for (int i = 0; i < n; ++i) out[i] = RoundedCorner(cx, cy, offsets[i], r, rounding);
}

void DoubleCorners(tagsu_dPOINT* out, const tagxypoint* offsets, int n, const tagxypoint& centre, double r) {
  for (int i = 0; i < n; ++i) {
    out[i].x = centre.x + offsets[i].x * r;
    out[i].y = centre.y + offsets[i].y * r;
  }
}

struct CircleOffsets {
  tagxypoint at[16];
  CircleOffsets() {
    for (int k = 0; k < 16; ++k) at[k] = CircleOffset(k);
  }
};
const CircleOffsets kCircle;

}  // namespace

ControlMarkType ControlMarkOfKind(BYTE kind) {
  switch (kind) {
    case kPointLine:
    case kPointSpline:
    case kPointSpline2:
      return kMarkSquare;
    case kPointBezier:
    case kPointBezierInRun:
      return kMarkCircle;
    case kPointArcStart:
    case kPointArcMiddle:
      return kMarkTriangle;
    case kPointBezierControl:
      return kMarkDiamond;
    default:
      return kMarkNone;
  }
}

void SquareMarkerPoints(POINT out[4], const tagxypoint& centre, double r, MarkerRounding rounding) {
  IntCorners(out, kSquare, 4, centre.x, centre.y, r, rounding);
}
void SquareMarkerPointsInt(POINT out[4], const POINT& centre, double r, MarkerRounding rounding) {
  IntCorners(out, kSquare, 4, centre.x, centre.y, r, rounding);
}
tagsu_dPOINT* SquareMarkerPointsD(tagsu_dPOINT out[4], const tagxypoint& centre, double r) {
  DoubleCorners(out, kSquare, 4, centre, r);
  return out;
}

void CircleMarkerPoints(POINT out[16], const tagxypoint& centre, double r) {
  IntCorners(out, kCircle.at, 16, centre.x, centre.y, r);
}
void CircleMarkerPointsInt(POINT out[16], const POINT& centre, double r) {
  IntCorners(out, kCircle.at, 16, centre.x, centre.y, r);
}
void CircleMarkerPointsD(tagsu_dPOINT out[16], const tagxypoint& centre, double r) {
  DoubleCorners(out, kCircle.at, 16, centre, r);
}

void TriangleMarkerPoints(POINT out[3], const tagxypoint& centre, double r) {
  tagxypoint offsets[3];
  TriangleOffsets(offsets);
  IntCorners(out, offsets, 3, centre.x, centre.y, r);
}
void TriangleMarkerPointsInt(POINT out[3], const POINT& centre, double r) {
  tagxypoint offsets[3];
  TriangleOffsets(offsets);
  IntCorners(out, offsets, 3, centre.x, centre.y, r);
}

void DiamondMarkerPoints(POINT out[4], const tagxypoint& centre, double r) {
  IntCorners(out, kDiamond, 4, centre.x, centre.y, r);
}
void DiamondMarkerPointsInt(POINT out[4], const POINT& centre, double r) {
  IntCorners(out, kDiamond, 4, centre.x, centre.y, r);
}

}  // namespace kuv
