#include "plintor/base/matrix.h"

#include <gtest/gtest.h>

#include <cmath>

namespace plintor {
namespace {

const double kPi = std::acos(-1.0);

tagMATRIX3 Scale(double sx, double sy) {
  tagMATRIX3 M;
  SetScaleMatrix(M, sx, sy);
  return M;
}

tagMATRIX3 Translate(double dx, double dy) {
  tagMATRIX3 M;
  SetTranslateMatrix(M, dx, dy);
  return M;
}

bool IsIdentity(const tagMATRIX3& M) {
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      if (M.m[i][j] != (i == j ? 1.0 : 0.0)) return false;
  return true;
}

POINT Mapped(POINT p, const tagMATRIX3& M) {
  TransformPointByMatrix(p, M);
  return p;
}

void ExpectPoint(const POINT& p, int x, int y) {
  EXPECT_EQ(p.x, x);
  EXPECT_EQ(p.y, y);
}

TEST(ClassifyMatrix, KindsOfEdit) {
  tagMATRIX3 identity, rotation, mirrorX, mirrorY, oblique, throughOrigin, shearX, shearY;
  SetIdentityMatrix(identity);
  SetRotateMatrix(rotation, 30 * kPi / 180, 4, 7);
  SetMirrorXMatrix(mirrorX, 3);
  SetMirrorYMatrix(mirrorY, -2);
  SetMirrorLineMatrix(oblique, 0, 10, 10, 15);
  SetMirrorLineMatrix(throughOrigin, 0, 0, 10, 5);  // m20 = 0: not recognised
  SetShearXMatrix(shearX, kPi / 4, 5);
  SetShearYMatrix(shearY, kPi / 4, 5);
  const struct {
    const char* name;
    tagMATRIX3 M;
    int kind;
  } cases[] = {
      {"identity", identity, 0},
      {"translation", Translate(5, -3), 0},
      {"scale", Scale(2, 3), 1},
      {"point reflection", Scale(-1, -1), 5},
      {"rotation", rotation, 2},
      {"vertical mirror", mirrorX, 3},
      {"horizontal mirror", mirrorY, 4},
      {"oblique mirror", oblique, 5},
      {"mirror through origin", throughOrigin, -1},
      {"shear x", shearX, 6},
      {"shear y", shearY, 7},
  };
  for (const auto& c : cases) EXPECT_EQ(ClassifyMatrix(c.M), c.kind) << c.name;

  // The oblique mirror really mirrors: points on the line stay, others swap sides.
  ExpectPoint(Mapped(POINT{0, 10}, oblique), 0, 10);
  ExpectPoint(Mapped(POINT{10, 15}, oblique), 10, 15);
  ExpectPoint(Mapped(POINT{0, 0}, oblique), -8, 16);
}

TEST(InvertMatrix3, InverseAndSingularMatrix) {
  tagMATRIX3 R;
  for (auto& row : R.m)
    for (double& v : row) v = 7;
  EXPECT_EQ(InvertMatrix3(Scale(1e-4, 1e-4), R), 0);  // det 1e-8
  for (const auto& row : R.m)
    for (double v : row) EXPECT_EQ(v, 7);

  tagMATRIX3 M;
  SetRotateMatrix(M, 0.7, 12, -5);
  MultiplyMatrix(M, Scale(2, 0.5));
  OffsetMatrix(M, 3, 4);
  ASSERT_EQ(InvertMatrix3(M, R), 1);
  MultiplyMatrix(M, R);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) EXPECT_NEAR(M.m[i][j], i == j ? 1 : 0, 1e-12) << i << j;
}

TEST(ShearMatrices, DegenerateAnglesGiveTheIdentity) {
  tagMATRIX3 M;
  SetShearXMatrix(M, 0, 5);
  EXPECT_TRUE(IsIdentity(M));
  SetShearYMatrix(M, kPi / 2, 5);
  EXPECT_TRUE(IsIdentity(M));
  SetShearXMatrix(M, kPi / 4, 10);  // x' = x - (y - 10)
  ExpectPoint(Mapped(POINT{0, 14}, M), -4, 14);
  SetShearYMatrix(M, kPi / 4, 10);  // y' = y - (x - 10)
  ExpectPoint(Mapped(POINT{14, 0}, M), 14, -4);
}

TEST(SegmentMapMatrix, CarriesBOntoA) {
  tagMATRIX3 M;
  SetSegmentMapMatrix(M, 0, 0, 0, 20, 10, 10, 20, 10);  // turned a quarter and scaled by 2
  ExpectPoint(Mapped(POINT{10, 10}, M), 0, 0);
  ExpectPoint(Mapped(POINT{20, 10}, M), 0, 20);

  SetSegmentMapMatrix(M, 0, 0, 10, 0, 5, 5, 5, 5);  // zero-length B: moved only, scale 1, no turn
  EXPECT_EQ(ClassifyMatrix(M), 0);
  EXPECT_EQ(M.m[0][0], 1);
  EXPECT_EQ(M.m[2][0], -5);
  EXPECT_EQ(M.m[2][1], -5);
}

TEST(ComposeTransformMatrix, ScaleTurnAndMirrorAboutTheCentre) {
  tagMATRIX3 M;
  ComposeTransformMatrix(M, POINT{10, 10}, POINT{20, 10}, 2, 0, 0);
  ExpectPoint(Mapped(POINT{10, 10}, M), 10, 10);
  ExpectPoint(Mapped(POINT{20, 10}, M), 30, 10);

  ComposeTransformMatrix(M, POINT{10, 10}, POINT{20, 10}, 1, 0, 1);  // mirror about y = 10
  ExpectPoint(Mapped(POINT{5, 15}, M), 5, 5);

  ComposeTransformMatrix(M, POINT{10, 10}, POINT{20, 10}, 1, kPi / 2, 0);
  ExpectPoint(Mapped(POINT{10, 10}, M), 10, 10);
  ExpectPoint(Mapped(POINT{20, 10}, M), 10, 0);  // turned up the screen
}

TEST(MatrixProducts, OrderAndShortcuts) {
  tagMATRIX3 M = Translate(1, 2);
  MultiplyMatrix(M, Scale(2, 3));  // translate first, then scale
  ExpectPoint(Mapped(POINT{0, 0}, M), 2, 6);

  tagMATRIX3 P = Scale(2, 3);
  PreMultiplyMatrix(P, Translate(1, 2));  // the same order from the other side
  ExpectPoint(Mapped(POINT{0, 0}, P), 2, 6);

  tagMATRIX3 At;
  SetScaleMatrixAt(At, 2, 3, 10, 20);
  EXPECT_EQ(At.m[2][0], -10);
  EXPECT_EQ(At.m[2][1], -40);
  SetScaleMatrixAtInt(At, 2, 3, 10, 20);
  ExpectPoint(Mapped(POINT{10, 20}, At), 10, 20);

  tagMATRIX3 C;
  CopyMatrix(C, At);
  ScaleMatrixDiagonal(C, 0.5, 2);
  EXPECT_EQ(C.m[0][0], 1);
  EXPECT_EQ(C.m[1][1], 6);
  EXPECT_EQ(IsTranslateOnlyMatrix(Translate(3, 3)), 1);
  EXPECT_EQ(IsTranslateOnlyMatrix(C), 0);

  tagMATRIX3 mirror;
  SetMirrorXMatrix(mirror, 0);
  EXPECT_EQ(IsAxisParallelMatrix(mirror, 1), 1);
  EXPECT_EQ(IsAxisParallelMatrix(mirror, 0), 0);
  SetRotateMatrix(mirror, 0.5, 0, 0);
  EXPECT_EQ(IsAxisParallelMatrix(mirror, 1), 0);
}

TEST(PointMapping, RoundsHalfAwayFromZero) {
  const tagMATRIX3 S = Scale(2.5, 2.5);
  POINT p{1, 0};
  EXPECT_EQ(TransformPointByMatrix(p, S), 0);
  ExpectPoint(p, 3, 0);
  p = POINT{-1, 0};
  TransformPointByMatrix(p, S);
  ExpectPoint(p, -3, 0);
  p = POINT{1, 1};
  EXPECT_EQ(TransformPointByMatrix(p, S), 3);

  tagDPOINT d{1, 0};
  TransformDPointByMatrix(d, S);
  EXPECT_EQ(d.x, 2.5);
}

TEST(PointRotation, SensesOfTheTwoRotations) {
  tagMATRIX3 R;
  SetRotateMatrix(R, kPi / 2, 0, 0);
  tagDPOINT viaMatrix{1, 0};
  TransformDPointByMatrix(viaMatrix, R);
  EXPECT_NEAR(viaMatrix.x, 0, 1e-12);
  EXPECT_NEAR(viaMatrix.y, -1, 1e-12);

  double x = 1, y = 0;
  RotateDPoint(x, y, kPi / 2);
  EXPECT_NEAR(x, 0, 1e-12);
  EXPECT_NEAR(y, 1, 1e-12);

  x = 2;
  y = 0;
  RotateDPointAbout(x, y, 1, 0, kPi);
  EXPECT_NEAR(x, 0, 1e-12);
  EXPECT_NEAR(y, 0, 1e-12);

  const tagDPOINT up = RotateDPointAboutInMode(tagDPOINT{2, 0}, 1, 0, kPi / 2, 3);
  EXPECT_NEAR(up.x, 1, 1e-12);
  EXPECT_NEAR(up.y, 1, 1e-12);
  const tagDPOINT down = RotateDPointAboutInMode(tagDPOINT{2, 0}, 1, 0, kPi / 2, 1);
  EXPECT_NEAR(down.x, 1, 1e-12);
  EXPECT_NEAR(down.y, -1, 1e-12);
}

}  // namespace
}  // namespace plintor
