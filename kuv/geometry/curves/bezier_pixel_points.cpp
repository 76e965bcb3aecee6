#include "kuv/geometry/curves/bezier_pixel_points.h"

#include <cmath>
#include <limits>

namespace kuv {

namespace {

// 3h, 3h², h³, 6h³ and 6h² for h = 1/13, as single precision values.
constexpr float k3h = 0.23076925f;
constexpr float k3h2 = 0.017751481f;
constexpr float kh3 = 0.00045516618f;
constexpr float k6h3 = 0.002730997f;
constexpr float k6h2 = 0.035502963f;
constexpr int kSteps = 12;

// A value given times 100 back in units, truncated toward zero and held inside the int range.
int Unscaled(float scaled) {
  const float v = std::trunc(scaled / 100.0f);
  if (!(v == v)) return 0;
  if (v >= float(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (v <= float(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return int(v);
}

// The running value of one axis and its three forward differences.
struct AxisDifferences {
  AxisDifferences(float p0, float p1, float p2, float p3) : position(p0) {
    const float c3 = -p0 + 3 * p1 - 3 * p2 + p3;
    const float c2 = p0 - 2 * p1 + p2;
    d1 = (p1 - p0) * k3h + c2 * k3h2 + c3 * kh3;
    d2 = c3 * k6h3 + c2 * k6h2;
    d3 = c3 * k6h3;
  }
  float Step() {
    position += d1;
    d1 += d2;
    d2 += d3;
    return position;
  }
  float position;
  float d1 = 0;
  float d2 = 0;
  float d3 = 0;
};

}  // namespace

void AppendBezierPixelPoints(PixelPointArray& out, float x0, float y0, float x1, float y1, float x2, float y2,
                             float x3, float y3, int originX, int originY) {
  auto append = [&](float x, float y) { out.Add(CPoint(originX + Unscaled(x), originY + Unscaled(y))); };
  append(x0, y0);
  AxisDifferences x(x0, x1, x2, x3);
  AxisDifferences y(y0, y1, y2, y3);
  for (int i = 0; i < kSteps; ++i) {
    const float px = x.Step();
    const float py = y.Step();
    append(px, py);
  }
  append(x3, y3);
}

void AppendBezierPixelPointsD(double x0, double y0, double x1, double y1, double x2, double y2, double x3,
                              double y3, int originX, int originY, PixelPointArray& out) {
  AppendBezierPixelPoints(out, float(x0 * 100), float(y0 * 100), float(x1 * 100), float(y1 * 100),
                          float(x2 * 100), float(y2 * 100), float(x3 * 100), float(y3 * 100), originX, originY);
}

}  // namespace kuv
