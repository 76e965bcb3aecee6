// The matrices that carry the motif onto each copy: its base matrix (scale, turn, mirror about the base line) and
// each copy's placement (base line onto slot). Points are mapped with the kernel's own 0.50001 rounding; the
// working base line is rounded after every step, as the copies' points would be.
#include <cmath>

#include "plintor/base/matrix.h"
#include "plintor/geometry/curvekernel/curve_kernel.h"
#include "plintor/geometry/dupfill/dupfill_kernel.h"

namespace plintor {

namespace {

int RoundTransformed(double v) { return static_cast<int>(v >= 0 ? v + 0.50001 : v - 0.50001); }

// Angle of the step a -> b with the y axis turned upward; -2 pi for a zero step.
double StepAngle(POINT a, POINT b) { return CCurveKernel::VectorAngle(b.x - a.x, -(b.y - a.y)); }

// Appends steps to a matrix while keeping a working base line mapped through each of them.
struct BaseLineSteps {
  tagMATRIX3& m;
  POINT a;
  POINT b;

  void Append(const tagMATRIX3& step) {
    CDupFillKernel::MultiplyMatrix(m, step);
    CDupFillKernel::TransformPoint(a, step);
    CDupFillKernel::TransformPoint(b, step);
  }
  void Translate(double dx, double dy) {
    tagMATRIX3 t;
    CDupFillKernel::MakeTranslation(t, dx, dy);
    Append(t);
  }
};

}  // namespace

void CDupFillKernel::MakeTranslation(tagMATRIX3& m, double dx, double dy) { SetTranslateMatrix(m, dx, dy); }

void CDupFillKernel::MakeScale(tagMATRIX3& m, double sx, double sy) { SetScaleMatrix(m, sx, sy); }

void CDupFillKernel::MakeRotation(tagMATRIX3& m, double angle, int x0, int y0) { SetRotateMatrix(m, angle, x0, y0); }

void CDupFillKernel::MakeMirrorX(tagMATRIX3& m, double c) { SetMirrorXMatrix(m, c); }

void CDupFillKernel::MakeMirrorY(tagMATRIX3& m, double c) { SetMirrorYMatrix(m, c); }

void CDupFillKernel::MakeReflection(tagMATRIX3& m, POINT p1, POINT p2) {
  if (p1.x == p2.x && p1.y == p2.y) {
    SetScaleMatrix(m, -1, -1);
    m.m[2][0] = 2.0 * p1.x;
    m.m[2][1] = 2.0 * p1.y;
    return;
  }
  if (p1.x == p2.x) return MakeMirrorX(m, p1.x);
  if (p1.y == p2.y) return MakeMirrorY(m, p1.y);
  // Reflection in y = k x + b.
  const double k = static_cast<double>(p2.y - p1.y) / (p2.x - p1.x);
  const double b = p1.y - k * p1.x;
  const double q = 1 + k * k;
  SetIdentityMatrix(m);
  m.m[0][0] = (1 - k * k) / q;
  m.m[0][1] = m.m[1][0] = 2 * k / q;
  m.m[1][1] = (k * k - 1) / q;
  m.m[2][0] = -2 * k * b / q;
  m.m[2][1] = 2 * b / q;
}

void CDupFillKernel::MultiplyMatrix(tagMATRIX3& m, const tagMATRIX3& s) { plintor::MultiplyMatrix(m, s); }

void CDupFillKernel::TransformPoint(POINT& p, const tagMATRIX3& m) {
  const double x = p.x * m.m[0][0] + p.y * m.m[1][0] + m.m[2][0];
  const double y = p.x * m.m[0][1] + p.y * m.m[1][1] + m.m[2][1];
  p.x = RoundTransformed(x);
  p.y = RoundTransformed(y);
}

void CDupFillKernel::TransformRecordPoint(tagCEED_POINT& record, const tagMATRIX3& m) {
  POINT p{record.x, record.y};
  TransformPoint(p, m);
  record.x = p.x;
  record.y = p.y;
}

void CDupFillKernel::TransformRecordPoint(tagNEEDLE_REC& record, const tagMATRIX3& m) {
  POINT p{record.x, record.y};
  TransformPoint(p, m);
  record.x = p.x;
  record.y = p.y;
}

double CDupFillKernel::Distance(POINT a, POINT b) {
  const double dx = static_cast<double>(a.x) - b.x, dy = static_cast<double>(a.y) - b.y;
  return std::sqrt(dx * dx + dy * dy);
}

void CDupFillKernel::MakeSegmentMapping(tagMATRIX3& m, POINT p, POINT q, POINT a, POINT b) {
  SetIdentityMatrix(m);
  BaseLineSteps steps{m, a, b};
  steps.Translate(static_cast<double>(p.x) - steps.a.x, static_cast<double>(p.y) - steps.a.y);

  const double slot = StepAngle(p, q), base = StepAngle(steps.a, steps.b);
  if (slot > -1 && base > -1 && slot - base != 0) {
    tagMATRIX3 r;
    MakeRotation(r, slot - base, steps.a.x, steps.a.y);
    steps.Append(r);
  }

  const double d = Distance(steps.a, steps.b);
  const double s = d < 1 ? 1.0 : Distance(p, q) / d;
  tagMATRIX3 scale;
  MakeScale(scale, s, s);
  steps.Append(scale);
  // Scaled about the origin: back onto P.
  steps.Translate(static_cast<double>(p.x) - steps.a.x, static_cast<double>(p.y) - steps.a.y);
}

void CDupFillKernel::MakeBaseTransform(tagMATRIX3& m, POINT a, POINT b, double scale, double angle, int mirror) {
  SetIdentityMatrix(m);
  BaseLineSteps steps{m, a, b};
  if (scale != 1) {
    const POINT before = steps.a;
    tagMATRIX3 s;
    MakeScale(s, scale, scale);
    steps.Append(s);
    steps.Translate(static_cast<double>(before.x) - steps.a.x, static_cast<double>(before.y) - steps.a.y);
  }
  if (angle != 0) {
    tagMATRIX3 r;
    MakeRotation(r, angle, steps.a.x, steps.a.y);
    steps.Append(r);
  }
  if (mirror != 0) {
    tagMATRIX3 f;
    MakeReflection(f, steps.a, steps.b);
    steps.Append(f);
  }
}

}  // namespace plintor
