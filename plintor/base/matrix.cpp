#include "plintor/base/matrix.h"

#include <cmath>

#include "plintor/base/angles.h"
#include "plintor/base/distances.h"
#include "plintor/base/tolerance.h"
#include "plintor/base/units.h"

namespace plintor {

namespace {

// All zero but m22 = 1.
void ClearMatrix(tagMATRIX3& M) {
  for (auto& row : M.m)
    for (double& v : row) v = 0;
  M.m[2][2] = 1;
}

tagMATRIX3 Translation(double dx, double dy) {
  tagMATRIX3 T;
  SetTranslateMatrix(T, dx, dy);
  return T;
}

// One product term: zeros skipped, a factor of +-1 taken as a sign (keeps exact zeros and signs of the mostly
// sparse edit matrices).
double Term(double a, double b) {
  if (a == 0 || b == 0) return 0;
  if (a == 1) return b;
  if (a == -1) return -b;
  if (b == 1) return a;
  if (b == -1) return -a;
  return a * b;
}

}  // namespace

void SetIdentityMatrix(tagMATRIX3& M) {
  ClearMatrix(M);
  M.m[0][0] = M.m[1][1] = 1;
}

void SetTranslateMatrix(tagMATRIX3& M, double dx, double dy) {
  SetIdentityMatrix(M);
  M.m[2][0] = dx;
  M.m[2][1] = dy;
}

void SetTranslateMatrixInt(tagMATRIX3& M, int dx, int dy) { SetTranslateMatrix(M, dx, dy); }

void SetScaleMatrix(tagMATRIX3& M, double sx, double sy) {
  ClearMatrix(M);
  M.m[0][0] = sx;
  M.m[1][1] = sy;
}

void SetScaleMatrixAt(tagMATRIX3& M, double sx, double sy, double cx, double cy) {
  SetScaleMatrix(M, sx, sy);
  tagDPOINT c{cx, cy};
  TransformDPointByMatrix(c, M);
  MultiplyMatrix(M, Translation(cx - c.x, cy - c.y));
}

void SetScaleMatrixAtInt(tagMATRIX3& M, double sx, double sy, int cx, int cy) { SetScaleMatrixAt(M, sx, sy, cx, cy); }

void SetRotateMatrix(tagMATRIX3& M, double a, double cx, double cy) {
  const double c = std::cos(a), s = std::sin(a);
  ClearMatrix(M);
  M.m[0][0] = c;
  M.m[0][1] = -s;
  M.m[1][0] = s;
  M.m[1][1] = c;
  M.m[2][0] = (1 - c) * cx - s * cy;
  M.m[2][1] = s * cx + (1 - c) * cy;
}

void SetRotateMatrixInt(tagMATRIX3& M, double a, int cx, int cy) { SetRotateMatrix(M, a, cx, cy); }

void SetMirrorXMatrix(tagMATRIX3& M, double x0) {
  ClearMatrix(M);
  M.m[0][0] = -1;
  M.m[1][1] = 1;
  M.m[2][0] = 2 * x0;
}

void SetMirrorYMatrix(tagMATRIX3& M, double y0) {
  ClearMatrix(M);
  M.m[0][0] = 1;
  M.m[1][1] = -1;
  M.m[2][1] = 2 * y0;
}

void SetMirrorLineMatrix(tagMATRIX3& M, int x1, int y1, int x2, int y2) {
  if (x1 == x2 && y1 == y2) {
    ClearMatrix(M);
    M.m[0][0] = M.m[1][1] = -1;
    M.m[2][0] = 2.0 * x1;
    M.m[2][1] = 2.0 * y1;
    return;
  }
  if (x1 == x2) return SetMirrorXMatrix(M, x1);
  if (y1 == y2) return SetMirrorYMatrix(M, y1);
  const double dx = static_cast<double>(x2) - x1, dy = static_cast<double>(y2) - y1;
  const double e = -dx / dy;  // slope of the normal
  const double d = dy / dx;   // slope of the line
  const double f = e / (e - d), g = 1 / (e - d), b = (y1 - d * x1) / (e - d);
  ClearMatrix(M);
  M.m[0][0] = 2 * f - 1;
  M.m[0][1] = 2 * (e * f - e);
  M.m[1][0] = -2 * g;
  M.m[1][1] = 2 * (1 - e * g) - 1;
  M.m[2][0] = 2 * b;
  M.m[2][1] = 2 * b * e;
}

void SetShearXMatrix(tagMATRIX3& M, double a, double y0) {
  SetIdentityMatrix(M);
  const double s = std::sin(a);
  if (std::fabs(s) < 1e-10) return;
  const double k = -std::cos(a) / s;
  M.m[1][0] = k;
  M.m[2][0] = -k * y0;
}

void SetShearYMatrix(tagMATRIX3& M, double a, double x0) {
  SetIdentityMatrix(M);
  const double c = std::cos(a);
  if (std::fabs(c) < 1e-10) return;
  const double t = std::sin(a) / c;
  M.m[0][1] = -t;
  M.m[2][1] = t * x0;
}

void SetSegmentMapMatrix(tagMATRIX3& M, int ax1, int ay1, int ax2, int ay2, int bx1, int by1, int bx2, int by2) {
  // B's ends follow every step, rounded each time as the objects' points would be.
  POINT b1{bx1, by1}, b2{bx2, by2};
  auto apply = [&](const tagMATRIX3& step) {
    MultiplyMatrix(M, step);
    TransformPointByMatrix(b1, step);
    TransformPointByMatrix(b2, step);
  };
  SetIdentityMatrix(M);
  apply(Translation(static_cast<double>(ax1) - b1.x, static_cast<double>(ay1) - b1.y));

  // Directions with y up; -2*pi marks a zero-length segment.
  const double angA = VectorAngleInModeD(static_cast<double>(ax2) - ax1, static_cast<double>(ay2) - ay1, 1);
  const double angB = VectorAngleInModeD(static_cast<double>(b2.x) - b1.x, static_cast<double>(b2.y) - b1.y, 1);
  if (angA > -1 && angB > -1 && angA - angB != 0) {
    tagMATRIX3 R;
    SetRotateMatrixInt(R, angA - angB, b1.x, b1.y);
    apply(R);
  }

  const double dB = IntPointDistance(b1, b2.x, b2.y);
  const double s = dB < 1 ? 1.0 : IntPointDistanceXY(ax1, ay1, ax2, ay2) / dB;
  tagMATRIX3 S;
  SetScaleMatrix(S, s, s);
  apply(S);

  MultiplyMatrix(M, Translation(static_cast<double>(ax1) - b1.x, static_cast<double>(ay1) - b1.y));
}

void ComposeTransformMatrix(tagMATRIX3& M, POINT c, POINT p, double s, double a, int mirror) {
  auto apply = [&](const tagMATRIX3& step) {
    MultiplyMatrix(M, step);
    TransformPointByMatrix(c, step);
    TransformPointByMatrix(p, step);
  };
  SetIdentityMatrix(M);
  if (s != 1) {
    const POINT before = c;
    tagMATRIX3 S;
    SetScaleMatrix(S, s, s);
    apply(S);
    apply(Translation(static_cast<double>(before.x) - c.x, static_cast<double>(before.y) - c.y));
  }
  if (a != 0) {
    tagMATRIX3 R;
    SetRotateMatrixInt(R, a, c.x, c.y);
    apply(R);
  }
  if (mirror) {
    tagMATRIX3 F;
    SetMirrorLineMatrix(F, c.x, c.y, p.x, p.y);
    apply(F);
  }
}

void CopyMatrix(tagMATRIX3& dst, const tagMATRIX3& src) { dst = src; }

void MultiplyMatrix(tagMATRIX3& M, const tagMATRIX3& N) {
  const tagMATRIX3 A = M;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      double sum = 0;
      for (int k = 0; k < 3; ++k) sum += Term(A.m[i][k], N.m[k][j]);
      M.m[i][j] = sum;
    }
}

void PreMultiplyMatrix(tagMATRIX3& M, const tagMATRIX3& N) {
  tagMATRIX3 P = N;
  MultiplyMatrix(P, M);
  M = P;
}

void OffsetMatrix(tagMATRIX3& M, double dx, double dy) {
  M.m[2][0] += dx;
  M.m[2][1] += dy;
}

tagMATRIX3& ScaleMatrixDiagonal(tagMATRIX3& M, double sx, double sy) {
  M.m[0][0] *= sx;
  M.m[1][1] *= sy;
  return M;
}

int InvertMatrix3(const tagMATRIX3& M, tagMATRIX3& R) {
  const auto& m = M.m;
  double C[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      const int r0 = i == 0 ? 1 : 0, r1 = i == 2 ? 1 : 2;
      const int c0 = j == 0 ? 1 : 0, c1 = j == 2 ? 1 : 2;
      const double minor = m[r0][c0] * m[r1][c1] - m[r0][c1] * m[r1][c0];
      C[i][j] = (i + j) % 2 ? -minor : minor;
    }
  const double det = m[0][0] * C[0][0] + m[0][1] * C[0][1] + m[0][2] * C[0][2];
  if (std::fabs(det) < 1e-6) return 0;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) R.m[i][j] = C[j][i] / det;
  return 1;
}

int IsTranslateOnlyMatrix(const tagMATRIX3& M) {
  return M.m[0][0] == 1 && M.m[0][1] == 0 && M.m[1][0] == 0 && M.m[1][1] == 1 ? 1 : 0;
}

int IsAxisParallelMatrix(const tagMATRIX3& M, int allowMirror) {
  if (!IsNearZero(M.m[0][1]) || !IsNearZero(M.m[1][0])) return 0;
  if (allowMirror) return 1;
  return M.m[0][0] >= 0 && M.m[1][1] >= 0 ? 1 : 0;
}

int ClassifyMatrix(const tagMATRIX3& M) {
  const double a = M.m[0][0], b = M.m[0][1], c = M.m[1][0], d = M.m[1][1];
  if (a == 1 && b == 0 && c == 0 && d == 1) return MATRIX_TRANSLATE;
  if (a == 1 && b == 0 && d == 1) return MATRIX_SHEAR_X;
  if (a == 1 && c == 0 && d == 1) return MATRIX_SHEAR_Y;
  if (a == -1 && b == 0 && c == 0 && d == 1) return MATRIX_MIRROR_VERTICAL_LINE;
  if (a == 1 && b == 0 && c == 0 && d == -1) return MATRIX_MIRROR_HORIZONTAL_LINE;
  if (a == -1 && b == 0 && c == 0 && d == -1) return MATRIX_MIRROR_POINT_OR_LINE;
  if (b == 0 && c == 0) return MATRIX_SCALE;
  if (a == d && a >= -1 && a <= 1 && b == -c && b >= -1 && b <= 1 && IsNearZero(a * a + b * b - 1))
    return MATRIX_ROTATE;

  // An oblique mirror as SetMirrorLineMatrix builds it: recover the line from the translation and compare.
  const double tx = M.m[2][0], ty = M.m[2][1];
  if (IsNearZero(tx)) return MATRIX_OTHER;
  const double q = ty / tx;
  if (IsNearZero(q)) return MATRIX_OTHER;
  const double e = -1 / q;
  if (IsNearZero(e)) return MATRIX_OTHER;
  const double g = q / (q - e);
  if (!IsNearZero(a - 2 * g + 1) || !IsNearZero(b - 2 * (q * g - q))) return MATRIX_OTHER;
  const double h = 1 / (q - e);
  if (!IsNearZero(2 * h + c) || !IsNearZero(d - 2 * (1 - q * h) + 1)) return MATRIX_OTHER;
  const double l = tx / 2;
  return IsNearZero(tx - 2 * l) && IsNearZero(ty - 2 * l * q) ? MATRIX_MIRROR_POINT_OR_LINE : MATRIX_OTHER;
}

int TransformPointByMatrix(POINT& p, const tagMATRIX3& M) {
  const double x = p.x, y = p.y;
  p.x = RoundToInt(x * M.m[0][0] + y * M.m[1][0] + M.m[2][0]);
  p.y = RoundToInt(x * M.m[0][1] + y * M.m[1][1] + M.m[2][1]);
  return p.y;
}

void TransformDPointByMatrix(tagDPOINT& p, const tagMATRIX3& M) {
  const double x = p.x, y = p.y;
  p.x = x * M.m[0][0] + y * M.m[1][0] + M.m[2][0];
  p.y = x * M.m[0][1] + y * M.m[1][1] + M.m[2][1];
}

void RotateDPoint(double& x, double& y, double a) {
  const double c = std::cos(a), s = std::sin(a);
  const double nx = x * c - y * s;
  y = x * s + y * c;
  x = nx;
}

void RotateDPointAbout(double& x, double& y, int cx, int cy, double a) {
  x -= cx;
  y -= cy;
  RotateDPoint(x, y, a);
  x += cx;
  y += cy;
}

tagDPOINT RotateDPointAboutInMode(tagDPOINT p, double cx, double cy, double a, int mode) {
  const bool flip = mode != AXIS_Y_UP;
  if (flip) {
    p.y = -p.y;
    cy = -cy;
  }
  p.x -= cx;
  p.y -= cy;
  RotateDPoint(p.x, p.y, a);
  p.x += cx;
  p.y += cy;
  if (flip) p.y = -p.y;
  return p;
}

}  // namespace plintor
